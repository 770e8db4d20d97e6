/*
 * Builds and shows the message for a failure that escaped start-up: a header naming the exception
 * kind, the executable and the code offset, then the failure's own text. The kind is the program's
 * class name when the failure derives from Exception, otherwise plain "Exception".
 */
#include "app/LastChanceReport.h"

#include "platform/Platform.h"
#include "text/Failures.h"
#include "ui/MessageBoxes.h"

#include <QMessageBox>

namespace vareldo {

QString LastChanceReportText(const QString& kindName, const QString& moduleName,
                             std::uint64_t codeOffset, const QString& message)
{
    // The offset is written as 16 hex digits, zero-padded and upper-case, so an offset of 0 gives
    // 0000000000000000.
    QString text = QStringLiteral("Exception %1 in module %2 at %3.\n")
                       .arg(kindName, moduleName,
                            QStringLiteral("%1").arg(codeOffset, 16, 16, QLatin1Char('0')).toUpper());
    text += message;
    if (!message.isEmpty() && !message.endsWith(u'.'))
        text += u'.';
    return text + u'\n';
}

void ShowLastChanceReport(const std::exception& failure)
{
    const auto* own = dynamic_cast<const Exception*>(&failure);
    const QString kind = own ? QString::fromLatin1(own->ClassName()) : QStringLiteral("Exception");
    const QString module = platform::ExecutableFileName();
    // Portable C++ knows no address of the failing code; the offset is written as zero.
    ShowBox(QMessageBox::Critical, QStringLiteral("Application Error"),
            LastChanceReportText(kind, module, 0, FailureMessage(failure)), nullptr);
}

} // namespace vareldo
