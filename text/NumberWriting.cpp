/*
 * Turns doubles into decimal text. FloatToDecimal scales the magnitude by a power of ten to an
 * 18-digit integer, rounds half up where the significant digits or the decimals end, and returns
 * the digits without trailing zeros, the count of integer digits and the sign. generalText and
 * fixedText lay such a record out, in plain or scientific form or in fixed form with optional
 * grouping, and read the separators from FormatSettings at each call. FloatToStr, FormatFloat and
 * the printf-like Format are the entry points; the last two throw EConvertError on patterns or
 * arguments they do not accept.
 */
#include "text/NumberWriting.h"

#include "text/Failures.h"
#include "text/FormatSettings.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace vareldo {

namespace {

constexpr double OneE18 = 1e18;

// Every power of ten up to 10^22 is exactly representable as a double, so scaling by one of them
// costs a single rounding.
constexpr std::array<double, 23> exactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// a × 10^shift rounded once to the nearest double.
double scaleByPowerOfTen(double a, int shift)
{
    if (shift >= 0 && shift <= 22)
        return a * exactPowersOfTen[shift];
    if (shift < 0 && shift >= -22)
        return a / exactPowersOfTen[-shift];
    // Beyond the exact powers: shift the exponent of the exact decimal text and read it back.
    char text[1100];
    const auto written = std::to_chars(text, text + sizeof text - 16, a, std::chars_format::scientific, 770);
    char* e = std::find(text, written.ptr, 'e');
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over.
    std::from_chars(e + 1 + (e[1] == '+'), written.ptr, exponent);
    // The new exponent is written over the old one: "1.5e+30" with shift 5 becomes "1.5e35", which
    // fast_float reads back as one rounded double.
    const auto tail = std::to_chars(e + 1, text + sizeof text, exponent + shift);
    double result = 0;
    fast_float::from_chars(text, tail.ptr, result);
    return result;
}

void setZero(TFloatRec& rec)
{
    rec.Exponent = 0;
    rec.Negative = false;
    rec.DigitCount = 0;
    rec.Digits[0] = '\0';
}

// What every writer needs of an expansion.
struct Expansion {
    TFloatRec rec;
    bool isZero() const { return rec.DigitCount == 0; }
    // Places past DigitCount read as '0', restoring the trailing zeros FloatToDecimal drops: for
    // 1200, Digits is "12" and digit(3) is '0'.
    char digit(int index) const { return index < rec.DigitCount ? rec.Digits[index] : '0'; }
};

// Fixed notation below 10^17 needs at most 17 digits, 5 separators, a sign, a decimal separator
// and 2 decimals: built on the stack, the text is allocated once.
class FixedTextBuffer {
public:
    void put(char16_t c) { data_[size_++] = c; }
    QString text() const { return QString(reinterpret_cast<const QChar*>(data_), size_); }

private:
    char16_t data_[32];
    qsizetype size_ = 0;
};

void appendIntegerPart(FixedTextBuffer& out, const Expansion& x, char16_t thousandSeparator)
{
    const int integerDigits = x.rec.Exponent;
    if (integerDigits <= 0) {
        out.put(u'0');
        return;
    }
    for (int i = 0; i < integerDigits; ++i) {
        out.put(char16_t(x.digit(i)));
        const int further = integerDigits - 1 - i;
        // A separator follows a digit when the digits left after it are a positive multiple of
        // three: 1234567 with ',' gives 1,234,567.
        if (thousandSeparator != 0 && further > 0 && further % 3 == 0)
            out.put(thousandSeparator);
    }
}

void appendDecimals(FixedTextBuffer& out, const Expansion& x, int decimals)
{
    const int exponent = x.rec.Exponent;
    for (int position = 0; position < decimals; ++position) {
        // A negative index is a place before the first significant digit: 0.05 has Exponent -1 and
        // Digits "5", so two decimals give '0' then '5'.
        const int index = exponent + position; // digit index of this decimal place
        out.put(index < 0 ? u'0' : char16_t(x.digit(index)));
    }
}

// General writing with the given number of significant digits.
QString generalText(double value, int precision)
{
    const Expansion x{FloatToDecimal(value, precision, NoDecimalsLimit)};
    if (x.isZero())
        return QStringLiteral("0");
    const char16_t decimalSeparator = FormatSettings.DecimalSeparator;
    QString out;
    out.reserve(32);
    if (x.rec.Negative)
        out += u'-';
    const int exponent = x.rec.Exponent;
    // Scientific form when the integer digits outnumber precision or more than three zeros follow
    // the point: at 15, 1e20 (Exponent 21) gives "1E20", 0.0001 (Exponent -3) stays "0.0001" and
    // 0.00001 gives "1E-5".
    if (exponent > precision || exponent < -3) {
        out += QChar(char16_t(x.rec.Digits[0]));
        if (x.rec.DigitCount > 1) {
            out += QChar(decimalSeparator);
            out += QLatin1StringView(x.rec.Digits + 1, x.rec.DigitCount - 1);
        }
        out += u'E';
        out += QString::number(exponent - 1);
    } else if (exponent <= 0) {
        out += u'0';
        out += QChar(decimalSeparator);
        out += QString(-exponent, u'0');
        out += QLatin1StringView(x.rec.Digits, x.rec.DigitCount);
    } else {
        for (int i = 0; i < exponent; ++i)
            out += QChar(char16_t(x.digit(i)));
        if (x.rec.DigitCount > exponent) {
            out += QChar(decimalSeparator);
            out += QLatin1StringView(x.rec.Digits + exponent, x.rec.DigitCount - exponent);
        }
    }
    return out;
}

// Fixed notation with or without grouping; falls back to general writing from 10^17 on.
QString fixedText(double value, int decimals, bool grouped, int fallbackPrecision)
{
    const Expansion x{FloatToDecimal(value, 17, decimals)};
    // Exponent 18 or more means the rounded value is at least 10^17, more digits than the stack
    // buffer is sized for.
    if (x.rec.Exponent >= 18)
        return generalText(value, fallbackPrecision);
    FixedTextBuffer out;
    if (x.rec.Negative)
        out.put(u'-');
    appendIntegerPart(out, x, grouped ? FormatSettings.ThousandSeparator : char16_t(0));
    if (decimals > 0) {
        out.put(FormatSettings.DecimalSeparator);
        appendDecimals(out, x, decimals);
    }
    return out.text();
}

[[noreturn]] void throwBadFormat(QStringView format)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

} // namespace

TFloatRec FloatToDecimal(double value, int precision, int decimals)
{
    TFloatRec rec;
    if (value == 0 || !std::isfinite(value)) {
        setZero(rec);
        return rec;
    }
    const double a = std::fabs(value);
    int binaryExponent = 0;
    std::frexp(a, &binaryExponent); // a = f × 2^e with 0.5 <= f < 1
    const int e = binaryExponent - 1;
    // Floor division by 2^16: the estimate of the integer digits, true or one less.
    int k = ((e * 19728) >> 16) + 1;

    // Aims at an 18-digit integer: with k exact the product lies in [10^17, 10^18), with k one
    // short in [10^18, 10^19), which the loop below divides back.
    double n = scaleByPowerOfTen(a, 18 - k);
    while (n >= OneE18) {
        n /= 10;
        ++k;
    }
    char raw[19];
    // The cast drops the fraction, so raw holds the first 18 digits truncated; rounding starts
    // from these.
    std::uint64_t whole = static_cast<std::uint64_t>(n);
    for (int i = 17; i >= 0; --i) {
        raw[i] = char('0' + whole % 10);
        whole /= 10;
    }

    // cut is how many digits are kept: with a decimals limit, the integer digits plus the
    // decimals, so 1234.567 with 2 decimals has k = 4 and keeps 6.
    int cut = decimals == NoDecimalsLimit ? precision : k + decimals;
    // A negative cut means even the first digit lies at least two places below the last decimal,
    // so the value rounds to zero: 0.0001 with 2 decimals has k = -3 and cut -1.
    if (cut < 0) {
        setZero(rec);
        return rec;
    }
    cut = std::min(cut, precision);

    int count = 0;
    if (cut < 18 && raw[cut] >= '5') {
        // No digit is kept but the dropped one is 5 or more: 0.005 with 2 decimals has k = -2 and
        // cut 0, and becomes "1" with k = -1, that is 0.01.
        if (cut == 0) {
            raw[0] = '1';
            count = 1;
            ++k;
        } else {
            count = cut;
            int i = cut - 1;
            // The carry turns trailing 9s into 0s; if every kept digit was 9 the result is "1" one
            // place higher: 999.6 at precision 3 becomes "1" with k = 4, that is 1000.
            while (i >= 0 && raw[i] == '9') {
                raw[i] = '0';
                --i;
            }
            if (i < 0) {
                raw[0] = '1';
                count = 1;
                ++k;
            } else {
                ++raw[i];
            }
        }
    } else {
        count = std::min(cut, 18);
    }
    while (count > 0 && raw[count - 1] == '0')
        --count;
    if (count == 0) {
        setZero(rec);
        return rec;
    }
    std::memcpy(rec.Digits, raw, count);
    rec.Digits[count] = '\0';
    rec.DigitCount = count;
    // value = 0.Digits × 10^Exponent, so 123 gives "123" with Exponent 3.
    rec.Exponent = static_cast<std::int16_t>(k);
    rec.Negative = value < 0;
    return rec;
}

QString FloatToStr(double value) { return generalText(value, 15); }

QString FormatFloat(QStringView pattern, double value)
{
    if (pattern != u"#,##0.00")
        throw EConvertError(QStringLiteral("Unsupported number pattern '%1'").arg(pattern));
    return fixedText(value, 2, true, 15);
}

// Copies plain characters and replaces each specifier with the next argument in order: %% a
// percent sign, %s a string, %d a 64-bit integer, %n an amount grouped with two decimals, %.2f and
// %.0f ungrouped amounts. A missing argument, one of the wrong type, or any other text after '%',
// a '%' at the very end included, throws.
QString Format(QStringView format, std::initializer_list<FormatArg> args)
{
    QString out;
    out.reserve(format.size() + 32);
    auto next = args.begin();
    auto takeArgument = [&]() -> const FormatArg& {
        if (next == args.end())
            throwBadFormat(format);
        return *next++;
    };
    auto takeAmount = [&]() {
        const double* amount = std::get_if<double>(&takeArgument().value());
        if (!amount)
            throwBadFormat(format);
        return *amount;
    };

    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        const QStringView rest = format.mid(i + 1);
        if (rest.startsWith(u'%')) {
            out += u'%';
            i += 1;
        } else if (rest.startsWith(u's')) {
            const QString* text = std::get_if<QString>(&takeArgument().value());
            if (!text)
                throwBadFormat(format);
            out += *text;
            i += 1;
        } else if (rest.startsWith(u'd')) {
            const std::int64_t* number = std::get_if<std::int64_t>(&takeArgument().value());
            if (!number)
                throwBadFormat(format);
            out += QString::number(*number);
            i += 1;
        } else if (rest.startsWith(u'n')) {
            // Amounts of 10^17 and up fall back to 17 significant digits here, against 15 in
            // FormatFloat.
            out += fixedText(takeAmount(), 2, true, 17);
            i += 1;
        } else if (rest.startsWith(u".2f")) {
            out += fixedText(takeAmount(), 2, false, 17);
            i += 3;
        } else if (rest.startsWith(u".0f")) {
            out += fixedText(takeAmount(), 0, false, 17);
            i += 3;
        } else {
            throwBadFormat(format);
        }
    }
    return out;
}

} // namespace vareldo
