/*
 * Checks Button6Click, the stepwise calculation that walks the three brackets of the state's
 * current table, through a TestWindow with fake controls under Italian number settings. Each case
 * sets the limits and the built-in rates, types an income, and compares the remainder labels, the
 * three bracket labels, the total, the one chart and the state afterwards. The second test makes
 * the click throw. It checks that the failure leaves the click with its kind and message, that
 * nothing else is shown, and that only the labels of brackets finished before the failure changed.
 */
#include "tests/support/FakeControls.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/ThrowsWithMessage.h"

#include "text/Failures.h"

#include <gtest/gtest.h>

#include <string>

namespace vareldo::testing {
namespace {

TEST(StepwiseCalculation, WalksAllThreeBracketsOfTheCurrentTable)
{
    struct Case {
        const char* name;
        BracketValues limits;
        QString income;
        QString afterBracket1;
        QString afterBracket2;
        // One text per bracket, compared in turn with CalcoloScaglione1 to 3.
        QStringList bracketLabels;
        // The three bracket taxes, in the order the single chart holds them.
        std::array<double, 3> chart;
        QString result;
    };
    // For 100000: 28000 x 0.23 = 6440 leaves 72000; (50000 - 28000) x 0.35 = 7700 leaves 50000;
    // 50000 x 0.43 = 21500; the total is 35640. For 20000000, bracket 3 taxes only up to limit 3,
    // 9950000 x 0.43 = 4278500, and shows the untaxed 10000000 as the last remainder. A negative
    // income is taxed negatively, -5000 x 0.23 = -1150, and leaves nothing for later brackets.
    const Case cases[] = {
        {"10000", BuiltInLimits, u"10000"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 1: €0,00"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 2: €0,00"_s,
         {u"Scaglione 1: €28.000,00 (aliquota 23%), Tasse: €2.300,00, Redd. tassabile rimanente X prossimo scaglione: €0,00"_s,
          u"Scaglione 2: €50.000,00 (aliquota 35%), Tasse: €0,00, Redd. tassabile rimanente X prossimo scaglione: €0,00"_s,
          u"Scaglione 3+: €50.000,00 (aliquota 43%), Tasse: €0,00, ULTIMO SCAGLIONE: €0,00"_s},
         {2300, 0, 0}, u"Imposte Totali: €2.300,00"_s},
        {"100000", BuiltInLimits, u"100000"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 1: €72.000,00"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 2: €50.000,00"_s,
         {u"Scaglione 1: €28.000,00 (aliquota 23%), Tasse: €6.440,00, Redd. tassabile rimanente X prossimo scaglione: €72.000,00"_s,
          u"Scaglione 2: €50.000,00 (aliquota 35%), Tasse: €7.700,00, Redd. tassabile rimanente X prossimo scaglione: €50.000,00"_s,
          u"Scaglione 3+: €50.000,00 (aliquota 43%), Tasse: €21.500,00, ULTIMO SCAGLIONE: €0,00"_s},
         {6440, 7700, 21500}, u"Imposte Totali: €35.640,00"_s},
        {"above the last bracket", BuiltInLimits, u"20000000"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 1: €19.972.000,00"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 2: €19.950.000,00"_s,
         {u"Scaglione 1: €28.000,00 (aliquota 23%), Tasse: €6.440,00, Redd. tassabile rimanente X prossimo scaglione: €19.972.000,00"_s,
          u"Scaglione 2: €50.000,00 (aliquota 35%), Tasse: €7.700,00, Redd. tassabile rimanente X prossimo scaglione: €19.950.000,00"_s,
          u"Scaglione 3+: €50.000,00 (aliquota 43%), Tasse: €4.278.500,00, ULTIMO SCAGLIONE: €10.000.000,00"_s},
         {6440, 7700, 4278500}, u"Imposte Totali: €4.292.640,00"_s},
        {"negative income", BuiltInLimits, u"-5000"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 1: €0,00"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 2: €0,00"_s,
         {u"Scaglione 1: €28.000,00 (aliquota 23%), Tasse: €-1.150,00, Redd. tassabile rimanente X prossimo scaglione: €0,00"_s,
          u"Scaglione 2: €50.000,00 (aliquota 35%), Tasse: €0,00, Redd. tassabile rimanente X prossimo scaglione: €0,00"_s,
          u"Scaglione 3+: €50.000,00 (aliquota 43%), Tasse: €0,00, ULTIMO SCAGLIONE: €0,00"_s},
         {-1150, 0, 0}, u"Imposte Totali: €-1.150,00"_s},
        {"falling limit", {28000, 20000, 10000000}, u"30000"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 1: €2.000,00"_s,
         u"Reddito Rimanente Tassato dopo Scaglione 2: €10.000,00"_s,
         {u"Scaglione 1: €28.000,00 (aliquota 23%), Tasse: €6.440,00, Redd. tassabile rimanente X prossimo scaglione: €2.000,00"_s,
          u"Scaglione 2: €20.000,00 (aliquota 35%), Tasse: €-2.800,00, Redd. tassabile rimanente X prossimo scaglione: €10.000,00"_s,
          u"Scaglione 3+: €20.000,00 (aliquota 43%), Tasse: €4.300,00, ULTIMO SCAGLIONE: €0,00"_s},
         {6440, -2800, 4300}, u"Imposte Totali: €7.940,00"_s},
    };
    SettingsGuard italian(Italian);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        w.state.LimitiScaglioni = c.limits;
        w.state.Aliquote = BuiltInRates;
        w.state.DetrazioniTotali = 3000; // ticked credits and deductions play no part
        w.state.DeduzioniTotali = 1000;
        w.controls.tick(u"CheckContributiPre");
        w.controls.tick(u"ChecklavoroDipendente");
        w.controls.type(u"ComboBoxReddito", c.income);

        w.calculations.Button6Click();

        EXPECT_EQ(c.afterBracket1, w.controls.label(u"LabelRedditoRimanente1"));
        EXPECT_EQ(c.afterBracket2, w.controls.label(u"LabelRedditoRimanente2"));
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(c.bracketLabels[i - 1], w.controls.label(QStringLiteral("CalcoloScaglione%1").arg(i)));
        EXPECT_EQ(c.result, w.controls.label(u"LabelRisultatoTasse"));
        // Each click draws exactly one chart.
        ASSERT_EQ(1u, w.controls.screen.charts.size());
        EXPECT_EQ(c.chart, w.controls.screen.charts[0]);
        // The stepwise run leaves the result colour unset and writes nothing to the memo.
        EXPECT_EQ(std::nullopt, w.controls.screen.resultColour);
        EXPECT_TRUE(w.controls.screen.memo.isEmpty());
        EXPECT_EQ(3000, w.state.DetrazioniTotali);
        EXPECT_EQ(1000, w.state.DeduzioniTotali);
        // This calculation reads the table but never replaces it, unlike the progressive one.
        EXPECT_EQ(c.limits, w.state.LimitiScaglioni);
    }
}

TEST(StepwiseCalculation, FailureEscapesAndKeepsTheBracketsDone)
{
    struct Case {
        const char* name;
        BracketValues limits;
        QString income;
        std::string kind;
        QString message;
        QStringList labelsChanged;
        double taxOfBracket1;
        double incomeAfter; // a rejected text leaves the earlier income
    };
    // Letters and empty text fail conversion before any bracket, so RedditoTotale keeps 123. -1E20
    // is accepted as income, but its bracket 1 tax of about -2.3E19 fails. With limit 2 at 1E20,
    // bracket 1 finishes at 6440 and then bracket 2's tax of about 3.5E19 fails.
    const Case cases[] = {
        {"letters", BuiltInLimits, u"abc"_s, "EConvertError", u"'abc' is not a valid floating point value"_s, {}, 0, 123},
        {"empty", BuiltInLimits, u""_s, "EConvertError", u"'' is not a valid floating point value"_s, {}, 0, 123},
        {"bracket 1 beyond Round", BuiltInLimits, u"-1E20"_s, "EInvalidOp", u"Invalid floating point operation"_s, {}, 0, -1E20},
        {"bracket 2 beyond Round", {28000, 1E20, 1E21}, u"1E20"_s, "EInvalidOp",
         u"Invalid floating point operation"_s, {u"LabelRedditoRimanente1"_s, u"CalcoloScaglione1"_s}, 6440, 1E20},
    };
    SettingsGuard italian(Italian);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        w.state.LimitiScaglioni = c.limits;
        w.state.Aliquote = BuiltInRates;
        // A known earlier income, to show whether a rejected text overwrites it.
        w.state.RedditoTotale = 123;
        w.controls.type(u"ComboBoxReddito", c.income);
        // A snapshot of every text, compared after the failure to find exactly which labels
        // changed.
        const Screen before = w.controls.screen;

        EXPECT_TRUE(ThrowsWithMessage<Exception>([&] { w.calculations.Button6Click(); }, c.kind.c_str(), c.message));

        // The click itself shows no message for the failure.
        EXPECT_TRUE(w.controls.messages.empty());
        EXPECT_TRUE(w.controls.screen.charts.empty());
        // The total label keeps its starting text, since the failure comes before the sum.
        EXPECT_EQ(u"0"_s, w.controls.label(u"LabelRisultatoTasse"));
        for (const auto& [name, text] : before.texts) {
            const bool changed = w.controls.screen.texts.at(name) != text;
            EXPECT_EQ(c.labelsChanged.contains(name), changed) << name.toStdString();
        }
        // Bracket 1's tax is stored only when that bracket finished before the failure.
        EXPECT_EQ(c.taxOfBracket1, w.state.Tasse[1]);
        EXPECT_EQ(c.incomeAfter, w.state.RedditoTotale);
    }
}

} // namespace
} // namespace vareldo::testing
