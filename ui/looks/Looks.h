#pragma once

class QFont;
class QLabel;
class QPalette;
class QWidget;

namespace vareldo {

class ControlTable;

// The window's looks, and the one decision they keep: on a dark desktop the window keeps the
// style's light palette, because the layout's fixed colours (blue, green and red captions on the
// button face, black text in the silver panel's boxes) read only on light faces, as classic
// programs do. On a light desktop it follows the desktop.
class Looks {
public:
    // Runs, in this order: the palette decision; the controls' faces, pixel heights, weights and
    // colours, which a Designer form cannot hold (its fonts have whole points only); single-line
    // labels sized to their text in those faces; captions condensed to their boxes; wrapped
    // labels' lines at whole-pixel spacing. A tab's page not on show gets all but the palette
    // decision when it first shows.
    void Apply(QWidget& window, const ControlTable& controls);

    // A desktop that turns dark while the window is open gets the looks again, light.
    void DesktopPaletteChanged(QWidget& window, const ControlTable& controls);

    bool KeepsLightPalette() const { return keepsLightPalette_; }

    // The face of every control whose own differs in nothing. The window takes it before its
    // controls are made, so that none of them is laid out in another face first.
    static QFont WindowFont();

private:
    bool keepsLightPalette_ = false;
};

// A desktop palette is dark when its window text is lighter than its windows.
bool IsDarkPalette(const QPalette& palette);

// Single-line labels fit their text; boxed and wrapping ones, the banner and the picture keep
// their boxes.
bool FitsItsText(const QLabel& label);

} // namespace vareldo
