#pragma once

#include <QFont>
#include <QString>

namespace vareldo {

// A face the window or the printout is designed in, and the installed face that stands in for
// it where it is missing, stretched to the designed widths.
struct FaceStandIn {
    const char* face;
    const char* standIn;
    int stretch; // percent of the stand-in's own width that gives the face's widths
};

// Measured with tools/fontfit against the widths of the window's auto-sized labels:
// Open Sans is 4.5 % wider than Segoe UI on average, and at 96 % every label is within 4.5 %.
// Liberation Sans has Arial's widths.
inline constexpr FaceStandIn FaceStandIns[] = {
    {"Segoe UI", "Open Sans", 96},
    {"Arial", "Liberation Sans", 100},
};

// The face at a pixel height and weight; where its stand-in has been put in its place (Qt's
// substitution table), stretched to the designed face's widths.
QFont DesignedFace(const QString& family, int pixelHeight, bool bold);

} // namespace vareldo
