/*
 * Checks reading decimal numbers from text under Italian settings, with a comma as the decimal
 * mark, and English settings, with a point. Three entry points are tested: ReadFloat, which
 * returns nothing on bad text; StrToFloat, which throws EConvertError; and StrToFloatDef, which
 * returns a given default. SettingsGuard switches the settings for the scope of each check.
 */
#include "text/Failures.h"
#include "text/NumberReading.h"
#include "tests/support/LongTexts.h"
#include "tests/support/Printers.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

using namespace vareldo;
using namespace vareldo::testing;

namespace {

// Holds one text and what it reads as under each setting; an empty optional means the text is not
// a number.
struct ReadingCase {
    const char16_t* text;
    std::optional<double> italian;
    std::optional<double> english;
};

// Thousands separators, tabs, blanks after a sign, a bare exponent, non-ASCII digits and overflow
// all fail under both settings. Leading and trailing spaces are allowed, and underflow reads as
// zero.
const ReadingCase readingCases[] = {
    {u"1234,5", 1234.5, std::nullopt},
    {u" 1234,5 ", 1234.5, std::nullopt},
    {u"1234.5", std::nullopt, 1234.5},
    {u"1.234,5", std::nullopt, std::nullopt},
    {u"1,234.5", std::nullopt, std::nullopt},
    {u"1e3", 1000, 1000},
    {u"1E+3", 1000, 1000},
    {u",5", 0.5, std::nullopt},
    {u"-,5", -0.5, std::nullopt},
    {u"5,", 5, std::nullopt},
    {u"+7", 7, 7},
    {u"1E-400", 0, 0},
    {u"", std::nullopt, std::nullopt},
    {u" ", std::nullopt, std::nullopt},
    {u"- 5", std::nullopt, std::nullopt},
    {u"abc", std::nullopt, std::nullopt},
    {u"1 000", std::nullopt, std::nullopt},
    {u"1E", std::nullopt, std::nullopt},
    {u"E5", std::nullopt, std::nullopt},
    {u"1E400", std::nullopt, std::nullopt},
    {u"1E1025", std::nullopt, std::nullopt},
    {u"0x10", std::nullopt, std::nullopt},
    {u"\t5", std::nullopt, std::nullopt},
    // Beyond the table: the grammar's corners.
    {u"-", std::nullopt, std::nullopt},
    {u"+", std::nullopt, std::nullopt},
    {u",", std::nullopt, std::nullopt},
    {u".", std::nullopt, std::nullopt},
    {u"1E-5", 1e-5, 1e-5},
    {u"1E1024", std::nullopt, std::nullopt},
    {u"0E1024", 0, 0},
    {u"1E-1024", 0, 0},
    {u"1E00000000000000000003", 1000, 1000},
    {u"2E-320", 2e-320, 2e-320},
    {u"5E-324", 5e-324, 5e-324},
    {u"1,7976931348623157E308", 1.7976931348623157e308, std::nullopt},
    {u"1,8E308", std::nullopt, std::nullopt},
    {u"INF", std::nullopt, std::nullopt},
    {u"NAN", std::nullopt, std::nullopt},
    {u"1\u00A0000", std::nullopt, std::nullopt},
    {u"\u0661\u0662", std::nullopt, std::nullopt},          // Arabic-Indic digits
    {u"\uFF11\uFF12", std::nullopt, std::nullopt},          // full-width digits
    {u"12\u200F", std::nullopt, std::nullopt},              // right-to-left mark
    {u"12\U0001F600", std::nullopt, std::nullopt},          // emoji
    {u"1e3e3", std::nullopt, std::nullopt},
    {u"--5", std::nullopt, std::nullopt},
    {u"5-", std::nullopt, std::nullopt},
    {u"0,1", 0.1, std::nullopt},
    {u"28000", 28000, 28000},
    {u"  -0012,50  ", -12.5, std::nullopt},
};

TEST(NumberReading, ReadsTheGrammarUnderBothSettings)
{
    for (const auto& c : readingCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE("text [" + text.toStdString() + "]");
        // Each text is read once under each setting, and the setting is named for the trace.
        for (const auto& [settings, expected, name] :
             {std::tuple{Italian, c.italian, "Italian"}, std::tuple{English, c.english, "English"}}) {
            SCOPED_TRACE(name);
            SettingsGuard guard(settings);
            const std::optional<double> read = ReadFloat(text);
            // Stops this text on a mismatch, so the value is never dereferenced when it is absent.
            ASSERT_EQ(expected.has_value(), read.has_value());
            if (expected) {
                EXPECT_EQ(*expected, *read);
            }
            // StrToFloatDef must agree with ReadFloat, giving the value when the text reads and
            // the default 0 when it doesn't.
            EXPECT_EQ(expected.value_or(0), StrToFloatDef(text, 0));
        }
    }
}

// An underflow to zero keeps its sign, as the literal -0 does.
TEST(NumberReading, UnderflowKeepsTheSign)
{
    SettingsGuard guard(Italian);
    EXPECT_TRUE(std::signbit(StrToFloat(u"-1E-400")));
    EXPECT_FALSE(std::signbit(StrToFloat(u"1E-400")));
    EXPECT_TRUE(std::signbit(StrToFloat(u"-0")));
}

// Four hundred nines pass the double range and fail, and a 1 after four hundred zeros underflows
// to 0. The text 0,000005E5 is 0.5, a thousand leading zeros don't matter, and a megabyte of ones
// or of letters simply fails.
TEST(NumberReading, LongRunsOfDigits)
{
    SettingsGuard guard(Italian);
    EXPECT_FALSE(ReadFloat(QString(400, u'9')));                  // too large
    EXPECT_EQ(0, *ReadFloat(QStringLiteral("0,") + QString(400, u'0') + QStringLiteral("1"))); // too small
    EXPECT_EQ(0.5, *ReadFloat(QStringLiteral("0,") + QString(5, u'0') + QStringLiteral("5E5")));
    EXPECT_EQ(1, *ReadFloat(QString(1000, u'0') + QStringLiteral("1")));
    EXPECT_FALSE(ReadFloat(QString(1 << 20, u'1')));
    EXPECT_FALSE(ReadFloat(QString(1 << 20, u'a')));
}

// Equality is exact against the compiler's own literal, so each text must read as the nearest
// double and not one that differs in the last bit.
TEST(NumberReading, ShortDecimalsReadAsTheNearestDouble)
{
    SettingsGuard guard(English);
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {{u"0.1", 0.1}, {u"12.425", 12.425}, {u"2.675", 2.675}, {u"1.005", 1.005},
                 {u"12345.675", 12345.675}, {u"999999999999999", 999999999999999.0},
                 {u"0.000123456789012345", 0.000123456789012345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(c.expected, StrToFloat(c.text));
    }
}

// The message quotes the text: whole up to 255 characters, beyond that its first and last 127
// around an ellipsis, never splitting a surrogate pair.
TEST(NumberReading, ConversionErrorQuotesShortTextsAsTypedLongOnesByTheirStartAndEnd)
{
    SettingsGuard guard(Italian);
    const QString a = u"a"_s;
    const QString b = u"b"_s;
    const QString emoji = u"\U0001F600"_s; // two UTF-16 units
    const QString letters256 = megabyteOf(u"abcdefghij"_s).first(256);
    const QString digits = megabyteOf(u"1234567890"_s);
    const QString ellipsis = u"\u2026"_s;
    // Worked cut: 256 units keep the first 127, an ellipsis and the last 127. When unit 127 would
    // be the first half of a pair, as after 126 letters, the start keeps 126, and the end drops a
    // half pair the same way. Two hundred emoji are 400 units, so each side keeps 63 pairs; 127
    // emoji and one letter make 255 units and stay whole.
    const struct {
        const char* name;
        QString typed;
        QString shown;
    } cases[] = {
        {"letters", u"abc"_s, u"abc"_s},
        {"empty", u""_s, u""_s},
        {"blanks kept", u"  1.5 "_s, u"  1.5 "_s},
        {"markup kept", u"abc<b>def</b>"_s, u"abc<b>def</b>"_s},
        {"placeholders kept", u"%1 %2"_s, u"%1 %2"_s},
        {"blanks, markup and a placeholder together", u"  1.5 <b>%1</b> "_s, u"  1.5 <b>%1</b> "_s},
        {"255 characters: the longest text kept whole", a.repeated(255), a.repeated(255)},
        {"256 characters: cut", letters256, letters256.first(127) + ellipsis + letters256.last(127)},
        {"a megabyte of digits", digits, digits.first(127) + ellipsis + digits.last(127)},
        {"a pair that the start would split is left out of it", a.repeated(126) + emoji + b.repeated(200),
         a.repeated(126) + ellipsis + b.repeated(127)},
        {"a pair that the end would split is left out of it", a.repeated(200) + emoji + b.repeated(126),
         a.repeated(127) + ellipsis + b.repeated(126)},
        {"nothing but pairs", emoji.repeated(200), emoji.repeated(63) + ellipsis + emoji.repeated(63)},
        {"255 units of pairs and one letter kept whole", emoji.repeated(127) + a, emoji.repeated(127) + a},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = u"'"_s + c.shown + u"' is not a valid floating point value"_s;
        // Checks the expected text itself, so a case cannot pass by matching a broken message.
        ASSERT_TRUE(expected.isValidUtf16()) << "the expected message splits a surrogate pair";
        EXPECT_THROW_MSG(StrToFloat(c.typed), EConvertError, expected) << "typed " << c.typed.size() << " units";
    }
}

TEST(NumberReading, NulInsideTheTextIsNotANumber)
{
    SettingsGuard guard(Italian);
    // A NUL inside the text makes it unreadable instead of cutting it short at 12.
    const QString text = QStringLiteral("12") + QChar(u'\0') + QStringLiteral("3");
    EXPECT_FALSE(ReadFloat(text));
    EXPECT_EQ(0, StrToFloatDef(text, 0));
}

TEST(NumberReading, OtherSeparatorsAreHonoured)
{
    // With Arabic marks as separators, the decimal mark reads and the thousands mark is still
    // rejected, as thousands separators are under the other settings.
    SettingsGuard guard(TFormatSettings{u'\u066B', u'\u066C'}); // Arabic decimal and thousands marks
    EXPECT_EQ(1.5, StrToFloat(u"1\u066B5"));
    EXPECT_FALSE(ReadFloat(u"1\u066C500"));
}

} // namespace
