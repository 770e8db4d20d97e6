#pragma once

namespace vareldo {

// Puts each designed face's stand-in in its place where the face itself is missing; to be
// called once, after the application object and before any window.
void SubstituteMissingFaces();

} // namespace vareldo
