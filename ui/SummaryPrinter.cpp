#include "ui/SummaryPrinter.h"

#include "platform/Platform.h"
#include "text/Amounts.h"
#include "text/Failures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdint>

namespace vareldo {

namespace {

constexpr int LeftEdge = 10; // device units, from the printable area's corner
constexpr int TopEdge = 10;
constexpr int LineGap = 5;

void drawLines(QPainter& painter, QPagedPaintDevice& pages, const QStringList& lines)
{
    QFont font(QStringLiteral("Arial"));
    // Set on the printer's painter, so the points are sized at the printer's resolution.
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = pages.height();

    std::int32_t yPos = TopEdge;
    bool pageHasLines = false;
    for (const QString& line : lines) {
        // Every text, the empty one too, measures the font's height.
        const int lineHeight = metrics.height();
        // A line below the printable area would be lost: it goes on a new page instead.
        if (pageHasLines && std::int64_t{yPos} + lineHeight > pageHeight) {
            if (!pages.newPage())
                throw EPrinter::NotPrinting();
            yPos = TopEdge;
        }
        painter.drawText(QPoint(LeftEdge, yPos + metrics.ascent()), line);
        pageHasLines = true;
        yPos = checkedAddInt(checkedAddInt(yPos, lineHeight), LineGap);
    }
}

} // namespace

QStringList DisplayLines(const QPlainTextEdit& memo)
{
    const QTextDocument* document = memo.document();
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document->documentLayout());
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (layout)
            layout->ensureBlockLayout(block);
        const QString text = block.text();
        const QTextLayout* blockLayout = block.layout();
        if (!blockLayout || blockLayout->lineCount() == 0) {
            lines << text;
            continue;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    // The block after a final line break, or the only block of an empty text.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SummaryPrinter::Print(const QStringList& lines)
{
    if (printing_)
        throw EPrinter::PrintingInProgress();
    printing_ = true;
    const auto jobClosed = qScopeGuard([this] { printing_ = false; });
    platform::PrintPages(printerName_, [&lines](QPainter& painter, QPagedPaintDevice& pages) {
        drawLines(painter, pages, lines);
    });
}

} // namespace vareldo
