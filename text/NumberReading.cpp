/*
 * Reads a decimal number strictly: surrounding spaces, an optional sign, digits with the current
 * decimal separator, and an optional exponent, with nothing else allowed. The accepted parts are
 * rebuilt in ASCII for fast_float. StrToFloat turns a rejection into an EConvertError, and
 * StrToFloatDef turns it into the caller's default.
 */
#include "text/NumberReading.h"

#include "text/Failures.h"
#include "text/FormatSettings.h"

#include <QString>

#include <fast_float/fast_float.h>

#include <cmath>
#include <string>
#include <system_error>

namespace vareldo {

namespace {

// The limit holds for both signs and also keeps the accumulation from overflowing an int, so
// "1e-1025" is rejected rather than read as zero.
constexpr int MaxExponent = 1024;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::optional<double> ReadFloat(QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    // The separator is read on each call. With ',' the text "1,5" reads as 1.5, while "1.5" leaves
    // '.' over and is rejected, as is a grouping like "1.000".
    const char16_t decimalSeparator = FormatSettings.DecimalSeparator;

    // Only U+0020 is skipped, so a tab makes the text fail.
    while (p != end && *p == u' ')
        ++p;
    if (p == end)
        return std::nullopt;

    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
        // A lone "+" or "-" is rejected.
        if (p == end)
            return std::nullopt;
    }

    // The accepted number is rebuilt in the ASCII form that fast_float reads.
    std::string ascii;
    if (negative)
        ascii += '-';

    const char16_t* const integerStart = p;
    while (p != end && isDigit(*p))
        ++p;
    const char16_t* const integerEnd = p;

    const char16_t* fractionStart = p;
    const char16_t* fractionEnd = p;
    if (p != end && *p == decimalSeparator) {
        ++p;
        fractionStart = p;
        while (p != end && isDigit(*p))
            ++p;
        fractionEnd = p;
    }

    int exponent = 0;
    if (p != end && (*p == u'e' || *p == u'E')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == u'+' || *p == u'-')) {
            exponentNegative = *p == u'-';
            ++p;
        }
        // "1e" and "1e+" are rejected: an exponent needs a digit.
        if (p == end || !isDigit(*p))
            return std::nullopt;
        for (; p != end && isDigit(*p); ++p) {
            exponent = exponent * 10 + (*p - u'0');
            if (exponent > MaxExponent)
                return std::nullopt;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    // At least one digit is needed before or after the separator: ".5" is accepted, but "." and
    // "e5" are not.
    if (integerStart == integerEnd && fractionStart == fractionEnd)
        return std::nullopt;

    while (p != end && *p == u' ')
        ++p;
    if (p != end)
        return std::nullopt;

    ascii.reserve(ascii.size() + (integerEnd - integerStart) + (fractionEnd - fractionStart) + 8);
    // ".5" is written as "0.5e0", so fast_float always sees a leading digit.
    if (integerStart == integerEnd)
        ascii += '0';
    for (const char16_t* q = integerStart; q != integerEnd; ++q)
        ascii += static_cast<char>(*q);
    if (fractionStart != fractionEnd) {
        ascii += '.';
        for (const char16_t* q = fractionStart; q != fractionEnd; ++q)
            ascii += static_cast<char>(*q);
    }
    // The exponent is always written: "-12,5e3" becomes "-12.5e3".
    ascii += 'e';
    ascii += std::to_string(exponent);

    double value = 0;
    const auto [last, error] = fast_float::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() && error != std::errc::result_out_of_range)
        return std::nullopt;
    // Releases of fast_float tell a result beyond the range apart differently: an error, or an
    // infinity or a zero without one. The range is decided here alike for all.
    if (error == std::errc::result_out_of_range || std::isinf(value)) {
        // Out of range both ways; the decimal exponent of the first significant digit tells which.
        long long firstDigitExponent = 0;
        // Example: "12e400" gives 2 + 400 > 0 and is rejected. "0,001e-400" skips two fraction
        // zeros, giving -2 - 400 < 0, and reads as zero with its sign.
        const char16_t* q = integerStart;
        while (q != integerEnd && *q == u'0')
            ++q;
        if (q != integerEnd) {
            firstDigitExponent = integerEnd - q;
        } else {
            q = fractionStart;
            while (q != fractionEnd && *q == u'0')
                ++q;
            firstDigitExponent = -(q - fractionStart);
        }
        if (firstDigitExponent + exponent > 0)
            return std::nullopt; // too large for a double
        return negative ? -0.0 : 0.0;
    }
    // Characters that fast_float left unread make the text fail.
    if (last != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

double StrToFloat(QStringView text)
{
    if (const auto value = ReadFloat(text))
        return *value;
    // The message quotes the whole text, shortened by InvalidFloat when it is long.
    throw EConvertError::InvalidFloat(text.toString());
}

double StrToFloatDef(QStringView text, double defaultValue)
{
    // Any rejected text, including an empty or blank one, yields defaultValue.
    return ReadFloat(text).value_or(defaultValue);
}

} // namespace vareldo
