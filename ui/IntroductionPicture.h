#pragma once

class QLabel;

namespace vareldo {

// The introduction's picture in its label, which scales it to its box. Decoding the photograph
// and scaling it is most of what the first page costs, so where the box is the designed one at a
// device pixel ratio of 1 the label holds the picture ready-scaled (made from the same photograph
// by tools/infografica, read in place); at any other ratio or size, the photograph. The choice is
// made again before each paint, for a window moved to a screen of another scale. Without the
// photograph among the program's resources the label stays empty.
void ShowIntroductionPicture(QLabel& label);

} // namespace vareldo
