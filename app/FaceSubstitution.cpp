#include "app/FaceSubstitution.h"

#include "ui/looks/DesignedFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace vareldo {

void SubstituteMissingFaces()
{
    // Where the face itself is installed (as on Windows) it is used as it is.
    const QStringList installed = QFontDatabase::families();
    for (const FaceStandIn& standIn : FaceStandIns) {
        const QString face = QString::fromLatin1(standIn.face);
        if (!installed.contains(face, Qt::CaseInsensitive))
            QFont::insertSubstitution(face, QString::fromLatin1(standIn.standIn));
    }
}

} // namespace vareldo
