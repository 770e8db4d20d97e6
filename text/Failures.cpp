/*
 * Gives each failure kind its message. The base Exception keeps the message both as a QString and
 * as a UTF-8 copy that what() hands out. InvalidFloat shortens a long quoted text, and
 * FailureMessage prefers an Exception's own QString over what().
 */
#include "text/Failures.h"

namespace vareldo {

// utf8_ can be built from message_ because message_ is declared first and so is already filled
// when utf8_ is initialised.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

namespace {

// A pasted megabyte would make a box wider or taller than any screen; its start and end
// are what a pupil needs to recognise the text.
constexpr qsizetype LongestQuotedText = 255;
constexpr qsizetype QuotedEnd = 127;

// The callers pass a cut of 127 or size minus 127 on a text longer than 255, so both indexes lie
// inside the text.
bool splitsAPair(const QString& text, qsizetype cut)
{
    return text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate();
}

QString quoted(const QString& text)
{
    if (text.size() <= LongestQuotedText)
        return text;
    // Example: a text of 300 characters keeps characters 0 to 126, then "…", then the part from
    // 173 on. A surrogate pair at a cut moves that cut outward, so that side keeps 126 characters.
    qsizetype startEnd = QuotedEnd;
    if (splitsAPair(text, startEnd))
        --startEnd;
    qsizetype endStart = text.size() - QuotedEnd;
    if (splitsAPair(text, endStart))
        ++endStart;
    return text.first(startEnd) + u'\u2026' + text.sliced(endStart);
}

} // namespace

QString FailureMessage(const std::exception& failure)
{
    // An Exception's QString is returned directly, not rebuilt from its UTF-8 copy.
    if (const auto* own = dynamic_cast<const Exception*>(&failure))
        return own->Message();
    return QString::fromUtf8(failure.what());
}

EConvertError EConvertError::InvalidFloat(const QString& text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(quoted(text)));
}

EOverflow::EOverflow() : Exception(QStringLiteral("Floating point overflow")) {}

EInvalidOp::EInvalidOp() : Exception(QStringLiteral("Invalid floating point operation")) {}

EIntOverflow::EIntOverflow() : Exception(QStringLiteral("Integer overflow")) {}

EPrinter EPrinter::NoDefaultPrinter()
{
    return EPrinter(QStringLiteral("There is no default printer currently selected"));
}

EPrinter EPrinter::InvalidPrinter() { return EPrinter(QStringLiteral("Printer selected is not valid")); }

EPrinter EPrinter::NotPrinting() { return EPrinter(QStringLiteral("Printer is not currently printing")); }

EPrinter EPrinter::PrintingInProgress() { return EPrinter(QStringLiteral("Printing in progress")); }

} // namespace vareldo
