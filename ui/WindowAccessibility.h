#pragma once

class QString;
class QWidget;

namespace vareldo {

// The window as a screen reader sees it: a window (a plain widget would read as a "filler"), and
// among its children one notification that nothing draws, whose text is the last result. Installed
// once per process, before the first window.
void InstallWindowAccessibility();

// Tells a screen reader a calculation's result without moving the keyboard focus: the window's
// notification takes the text and shows, which screen readers speak (on Linux, AT-SPI's
// "showing" of a notification; on Windows, the same accessibility event).
void AnnounceResult(QWidget& window, const QString& text);

} // namespace vareldo
