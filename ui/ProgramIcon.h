#pragma once

#include <QIcon>

namespace vareldo {

// The program's icon for its window: the 256-pixel picture that the desktop entry also names.
// It is read the first time a size of it is asked for, which a system that draws no window icon
// never does; until then the window's start does not pay for decoding it.
QIcon ProgramIcon();

} // namespace vareldo
