#include "ui/looks/DesignedFaces.h"

#include <QStringList>

namespace vareldo {

QFont DesignedFace(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    const QStringList inItsPlace = QFont::substitutes(family);
    // Stretches of 100 are skipped, and a later matching entry overrides an earlier one.
    for (const FaceStandIn& standIn : FaceStandIns)
        if (standIn.stretch != 100 && family.compare(QLatin1String(standIn.face), Qt::CaseInsensitive) == 0 &&
            inItsPlace.contains(QLatin1String(standIn.standIn), Qt::CaseInsensitive))
            font.setStretch(standIn.stretch);
    return font;
}

} // namespace vareldo
