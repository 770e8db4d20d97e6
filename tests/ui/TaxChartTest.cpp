/*
 * Tests the tax bar chart in three ways. On the real window, it checks the model each calculation
 * leaves in the chart and what a screen reader is told. On its own, it draws the chart offscreen
 * and reads pixels and scale labels. With extreme values, it checks the chart keeps them without
 * resizing the window. Pixel checks depend on each bar being painted in an exact solid colour. The
 * series model is read through Series(), the scale through ScaleLabels(), and the picture through
 * grab().
 */
#include "tests/support/WindowHarness.h"

#include "core/CalculationState.h"
#include "ui/TaxChart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vareldo::testing {
namespace {

// The chart's title, expected both before the first rebuild and after every later one.
const QString ChartTitle = QStringLiteral("ISTOGRAMMA : IMPOSTE PER SCAGLIONI");

struct ExpectedPoint {
    double value;
    const char* label;
    Rgb colour;
};

// Checks that the chart holds exactly one series of three points in the fixed order, labels and
// colours. The size assertions stop the loop from indexing past the points.
void expectBracketSeries(const TaxChart& chart, const std::array<double, 3>& taxes)
{
    const ExpectedPoint expected[] = {{taxes[0], "Scaglione 1", 0xFF0000},
                                      {taxes[1], "Scaglione 2", 0x0000FF},
                                      {taxes[2], "Scaglione 3+", 0x008000}};
    EXPECT_EQ(str(ChartTitle), str(chart.Title()));
    ASSERT_EQ(1u, chart.Series().size()) << "an earlier series is still shown";
    const ChartSeries& series = chart.Series().front();
    EXPECT_EQ("Imposte per Scaglione", str(series.title));
    ASSERT_EQ(std::size(expected), series.points.size());
    for (std::size_t place = 0; place < std::size(expected); ++place) {
        SCOPED_TRACE(expected[place].label);
        EXPECT_EQ(expected[place].value, series.points[place].value);
        EXPECT_EQ(expected[place].label, str(series.points[place].label));
        EXPECT_EQ(expected[place].colour, series.points[place].colour);
    }
}

class ChartOnTheWindow : public WindowTest {
protected:
    TaxChart& chart() const { return find<TaxChart>("ChartTasse"); }

    // Types the income into the combo's edit text and clicks the named button. Any recorded error
    // or message fails the test here, so a rejected input is not mistaken for a wrong chart.
    void calculate(const char* income, const char* button)
    {
        find<QComboBox>("ComboBoxReddito").setEditText(QString::fromLatin1(income));
        find<QPushButton>(button).click();
        ASSERT_TRUE(sent.errors.isEmpty()) << str(sent.errors.join(u'|'));
        ASSERT_TRUE(sent.messages.isEmpty()) << str(sent.messages.join(u'|'));
    }
};

TEST_F(ChartOnTheWindow, StartsWithItsTitleAndNoSeries)
{
    EXPECT_EQ(str(ChartTitle), str(chart().Title()));
    EXPECT_TRUE(chart().Series().empty());
    // With no series there is nothing to scale, so no labels are drawn.
    EXPECT_TRUE(chart().ScaleLabels().isEmpty()) << "an empty plot has no scale";
    EXPECT_EQ(Qt::StrongFocus, chart().focusPolicy());
}

TEST_F(ChartOnTheWindow, EveryRebuildLeavesOneSeriesOfTheThreeBracketTaxes)
{
    struct Calculation {
        const char* income;
        const char* button;
    };
    // Only the taxes of a row's last calculation are expected. For 100000, bracket 3 holds 21500,
    // which is 43% of the 50000 above the last limit. For 20000 after 100000, bracket 1 holds
    // 4600, which is 23% of 20000, and the other brackets are back to 0.
    const struct {
        const char* name;
        std::vector<Calculation> calculations;
        std::array<double, 3> taxes;
    } cases[] = {
        {"progressive, bracket 1 only", {{"10000", "ButtonCalcolaTasse"}}, {2300, 0, 0}},
        {"progressive, three brackets", {{"100000", "ButtonCalcolaTasse"}}, {6440, 7700, 21500}},
        {"progressive, above the last limit", {{"20000000", "ButtonCalcolaTasse"}}, {6440, 7700, 4278500}},
        {"step-wise, negative income", {{"-5000", "Button6"}}, {-1150, 0, 0}},
        {"two progressive in a row", {{"100000", "ButtonCalcolaTasse"}, {"20000", "ButtonCalcolaTasse"}}, {4600, 0, 0}},
        {"step-wise then progressive", {{"100000", "Button6"}, {"10000", "ButtonCalcolaTasse"}}, {2300, 0, 0}},
        {"progressive then step-wise", {{"10000", "ButtonCalcolaTasse"}, {"100000", "Button6"}}, {6440, 7700, 21500}},
    };
    // All rows share one window, so each row also starts from the chart the previous row left.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (const Calculation& calculation : row.calculations)
            calculate(calculation.income, calculation.button);
        expectBracketSeries(chart(), row.taxes);
    }
}

TEST_F(ChartOnTheWindow, ScreenReaderHearsTheTitleAndEveryBarOfTheLastRebuild)
{
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&chart());
    ASSERT_NE(nullptr, told);
    EXPECT_EQ(str(ChartTitle), str(told->text(QAccessible::Name)));
    EXPECT_EQ(QAccessible::Chart, told->role());
    // The description lists the bars; before any rebuild there are none.
    EXPECT_EQ("", str(told->text(QAccessible::Description))) << "no bars before the first rebuild";

    calculate("50000", "ButtonCalcolaTasse");
    // The expected description holds 21.070,00 for bracket 3, which 50000 alone would leave at
    // zero. This shows the description follows the latest rebuild, the worked example, written
    // with the Italian "." grouping and "," decimal.
    runWorkedExample();

    EXPECT_EQ("Scaglione 1: 6.440,00; Scaglione 2: 7.700,00; Scaglione 3+: 21.070,00",
              str(told->text(QAccessible::Description)));
    EXPECT_EQ(str(ChartTitle), str(told->text(QAccessible::Name)));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(ChartOnTheWindow, ChartOnScreenIsRepaintedByEveryRebuild)
{
    // Selects the second page so the chart is on screen; a hidden widget receives no paint events.
    find<QTabWidget>("PageControl1").setCurrentIndex(1);
    calculate("100000", "ButtonCalcolaTasse");
    // Flushes the paints of the first calculation before counting starts.
    QCoreApplication::processEvents();

    PaintCounter counter;
    chart().installEventFilter(&counter);
    // The repeated 75000 checks that a rebuild with identical values still repaints.
    for (const char* income : {"75000", "75000", "20000"}) {
        SCOPED_TRACE(income);
        counter.paints = 0;
        calculate(income, "ButtonCalcolaTasse");
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, 0) << "the bars on screen still show the previous calculation";
    }
}

// The chart alone, drawn offscreen at its size on the window.
class ChartPicture : public ::testing::Test {
protected:
    // The size the chart has on the window, so that scale and bar heights match what a user sees.
    ChartPicture() { chart.setGeometry(0, 0, 357, 294); }

    // Builds a series with labels "Scaglione 1", "Scaglione 2" and so on, and colours red, blue,
    // green repeating by place. It then replaces whatever series the chart held and grabs the
    // result.
    void show(std::initializer_list<double> values)
    {
        const Rgb colours[] = {ColourRed, ColourBlue, ColourGreen};
        ChartSeries series{QStringLiteral("Imposte per Scaglione"), {}};
        std::size_t place = 0;
        for (const double value : values) {
            series.points.push_back({value, QStringLiteral("Scaglione %1").arg(place + 1), colours[place % 3]});
            ++place;
        }
        chart.RemoveAllSeries();
        chart.AddSeries(std::move(series));
        // RGB32 makes pixel() & 0xFFFFFF yield just the colour bits that the Rgb constants are
        // compared with.
        picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The smallest rectangle holding every pixel of exactly this colour; empty if none.
    QRect box(Rgb colour) const
    {
        // Uniting an empty QRect with a 1×1 rect gives that rect, so the loop grows a bounding box
        // from nothing.
        QRect found;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                    found |= QRect(x, y, 1, 1);
        return found;
    }

    int pixelsOf(Rgb colour) const
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += (picture.pixel(x, y) & 0xFFFFFF) == colour;
        return count;
    }

    SettingsGuard italian{Italian};
    QWidget window;
    // The window is the chart's parent and deletes it; the fixture only keeps a reference.
    TaxChart& chart = *new TaxChart(&window);
    QImage picture;
};

TEST_F(ChartPicture, BarsStandSideBySideInTheirExactColoursAndInProportion)
{
    const std::array<double, 3> taxes = {6440, 7700, 21070};
    show({taxes[0], taxes[1], taxes[2]});

    const Rgb colours[] = {ColourRed, ColourBlue, ColourGreen};
    const QRect bars[] = {box(ColourRed), box(ColourBlue), box(ColourGreen)};
    for (std::size_t place = 0; place < 3; ++place) {
        SCOPED_TRACE(place + 1);
        ASSERT_FALSE(bars[place].isEmpty()) << "no pixel of the bar's exact colour";
        // The area equals the pixel count only if every pixel of the bounding box has the bar's
        // colour.
        EXPECT_EQ(bars[place].width() * bars[place].height(), pixelsOf(colours[place]))
            << "a bar is one solid rectangle";
        EXPECT_EQ(bars[2].bottom(), bars[place].bottom()) << "the bars stand on one line";
        // Heights follow the values, within a pixel of rounding at each end.
        const double expected = bars[2].height() * taxes[place] / taxes[2];
        EXPECT_NEAR(expected, bars[place].height(), 1.0);
        EXPECT_TRUE(QRect(0, 0, 357, 294).contains(bars[place]));
    }
    // Bars run left to right in series order and do not touch.
    EXPECT_LT(bars[0].right(), bars[1].left());
    EXPECT_LT(bars[1].right(), bars[2].left());
    EXPECT_GT(bars[2].height(), 150) << "the tallest bar takes most of the plot";
}

TEST_F(ChartPicture, ZeroBarsHaveNoHeight)
{
    show({2300, 0, 0});
    EXPECT_FALSE(box(ColourRed).isEmpty());
    // A zero value draws no pixel of its colour at all.
    EXPECT_EQ(0, pixelsOf(ColourBlue));
    EXPECT_EQ(0, pixelsOf(ColourGreen));

    show({0, 0, 0});
    EXPECT_EQ(0, pixelsOf(ColourRed) + pixelsOf(ColourBlue) + pixelsOf(ColourGreen));
    // With all values zero the scale still spans 0 to 1.
    EXPECT_EQ((QStringList{QStringLiteral("0"), QStringLiteral("1")}), chart.ScaleLabels());
}

TEST_F(ChartPicture, NegativeBarHangsBelowTheLineThePositiveOneStandsOn)
{
    // -1150 is half of 2300, so the red bar hanging down should be about half the height of the
    // blue one standing up.
    show({-1150, 2300, 0});
    const QRect below = box(ColourRed);
    const QRect above = box(ColourBlue);
    ASSERT_FALSE(below.isEmpty());
    ASSERT_FALSE(above.isEmpty());
    // One pixel row apart: the zero line between them.
    EXPECT_EQ(above.bottom() + 2, below.top());
    EXPECT_NEAR(above.height() / 2.0, below.height(), 1.0);
    const QStringList labels = chart.ScaleLabels();
    EXPECT_TRUE(labels.contains(QStringLiteral("0"))) << str(labels.join(u' '));
    EXPECT_TRUE(labels.front().startsWith(u'-')) << str(labels.join(u' '));
}

// Each expected scale starts and ends on a whole mark beyond the extreme values and includes 0.
// For 6440, -2800 and 4300, the marks go by 2000 from -4000 to 8000, since 6000 would not reach
// 6440.
TEST_F(ChartPicture, ScaleHoldsZeroAndEveryBarInRoundWholeMarks)
{
    const struct {
        std::initializer_list<double> values;
        const char* labels;
    } cases[] = {
        {{6440, 7700, 21070}, "0 5000 10000 15000 20000 25000"},
        {{6440, 7700, 4278500}, "0 1000000 2000000 3000000 4000000 5000000"},
        {{-1150, 0, 0}, "-1500 -1000 -500 0"},
        {{6440, -2800, 4300}, "-4000 -2000 0 2000 4000 6000 8000"},
        {{3, 0, 0}, "0 1 2 3"},
    };
    for (const auto& row : cases) {
        show(row.values);
        SCOPED_TRACE(row.labels);
        EXPECT_EQ(row.labels, str(chart.ScaleLabels().join(u' ')));
    }
}

// Huge values get exponent labels such as "1E300"; DBL_MAX is written with the Italian decimal
// comma. Every label must be narrower than half the chart.
TEST_F(ChartPicture, BarsFarBeyondAnyTaxDrawWithFewShortMarksInsideTheBox)
{
    const struct {
        std::initializer_list<double> values;
        const char* labels;
    } cases[] = {
        {{1e300, 0, 0}, "0 1E300"},
        {{-1e300, 0, 0}, "-1E300 0"},
        {{1e300, -1e300, 1e300}, "-1E300 0 1E300"},
        {{0, 1e300, 1}, "0 1E300"},
        {{DBL_MAX, -DBL_MAX, 0}, "-1,79769313486232E308 0 1,79769313486232E308"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.labels);
        show(row.values);
        const QStringList labels = chart.ScaleLabels();
        EXPECT_EQ(row.labels, str(labels.join(u' ')));
        const QFontMetrics metrics(chart.font());
        for (const QString& label : labels)
            EXPECT_LT(metrics.horizontalAdvance(label), chart.width() / 2) << str(label);
        // The tallest bar is the first one whenever the first value is non-zero. In the one row
        // where it is zero, {0, 1e300, 1}, the tallest is the blue second one.
        const QRect tallest = box(*row.values.begin() != 0 ? ColourRed : ColourBlue);
        EXPECT_GT(tallest.height(), 80) << "the bar of the largest value fills its side of the plot";
    }
}

TEST_F(ChartPicture, FocusFrameShowsOnlyWithKeyboardFocus)
{
    // A second focusable widget placed below the chart's 294 px, so it takes focus without
    // appearing in the picture.
    auto* other = new QWidget(&window);
    other->setGeometry(0, 300, 10, 10);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    // Focus only moves within the active window, so the two focus checks depend on activation
    // succeeding.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    show({2300, 0, 0});
    const QImage withoutFocus = picture;

    chart.setFocus();
    ASSERT_TRUE(chart.hasFocus());
    show({2300, 0, 0});

    // The ring of the two outermost rows and columns, scanned along every edge; the outermost
    // pixel of each corner is bevelled off.
    const Rgb frame = chart.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    const auto ring = [frame](const QImage& image) {
        const int right = image.width() - 1, bottom = image.height() - 1;
        int pixels = 0, framed = 0;
        for (int y = 0; y <= bottom; ++y)
            for (int x = 0; x <= right; ++x)
                if ((x < 2 || y < 2 || x > right - 2 || y > bottom - 2) &&
                    !((x == 0 || x == right) && (y == 0 || y == bottom))) {
                    ++pixels;
                    framed += (image.pixel(x, y) & 0xFFFFFF) == frame;
                }
        return std::pair{pixels, framed};
    };
    const auto [pixels, framedWithFocus] = ring(picture);
    EXPECT_EQ(pixels, framedWithFocus) << "pixels of the ring in the frame's colour, with focus";
    // Without focus, no pixel of the ring may have the highlight colour.
    EXPECT_EQ(0, ring(withoutFocus).second) << "pixels of the ring in the frame's colour, without focus";
}

// The chart holds its model, marks zero on its scale, keeps the scale's labels inside its box
// and draws in its colour every bar of at least a hundredth of the largest.
void expectChartHolds(TaxChart& chart, const std::array<double, 3>& taxes)
{
    ASSERT_EQ(1u, chart.Series().size());
    const ChartSeries& shown = chart.Series().front();
    ASSERT_EQ(3u, shown.points.size());
    for (std::size_t place = 0; place < 3; ++place)
        EXPECT_EQ(taxes[place], shown.points[place].value);
    const QStringList labels = chart.ScaleLabels();
    EXPECT_TRUE(labels.contains(QStringLiteral("0"))) << joinedForLog(labels);
    const QFontMetrics metrics(chart.font());
    for (const QString& label : labels)
        EXPECT_LT(metrics.horizontalAdvance(label), chart.width() / 2) << brief(label);
    const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Rgb colours[] = {ColourRed, ColourBlue, ColourGreen};
    // largest is the biggest absolute value. With {0, 1e300, 1}, only the 1e300 bar is looked for,
    // since 1 is below 1e298.
    double largest = 0;
    for (const double tax : taxes)
        largest = std::max(largest, std::abs(tax));
    for (std::size_t place = 0; place < 3; ++place) {
        if (std::abs(taxes[place]) < largest / 100)
            continue;
        bool drawn = false;
        // Both loops stop at the first pixel of the bar's colour.
        for (int y = 0; y < picture.height() && !drawn; ++y)
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = (picture.pixel(x, y) & 0xFFFFFF) == colours[place];
        EXPECT_TRUE(drawn) << "no bar of " << taxes[place] << " in its colour";
    }
}

// Bars far beyond any tax, drawn through the window: the chart keeps their values and the
// window its size (the scale of such bars is in ChartPicture's table).
TEST(ChartOfHugeNumbers, BarsOf1E300LeaveTheWindowItsSize)
{
    const std::array<double, 3> cases[] = {
        {1e300, 0, 0},
        {-1e300, 0, 0},
        {1e300, -1e300, 1e300},
        {0, 1e300, 1},
    };
    for (const auto& taxes : cases) {
        SCOPED_TRACE(::testing::Message() << taxes[0] << ' ' << taxes[1] << ' ' << taxes[2]);
        // A fresh window per case, so its size before and after comes from one untouched layout.
        const WindowHarness w;
        w.showCalculationPage();
        const QSize windowSize = w.window->size();
        CalculationState state;
        // Tasse is indexed 1 to 3, while the case arrays run 0 to 2.
        for (int i = 1; i <= 3; ++i)
            state.Tasse[i] = taxes[static_cast<std::size_t>(i - 1)];

        // Refreshes the chart straight from the state, without running a calculation.
        w.window->AggiornaGrafico(state);

        expectChartHolds(w.find<TaxChart>("ChartTasse"), taxes);
        EXPECT_EQ(windowSize, w.window->size());
    }
}

TEST(ChartOfHugeNumbers, LargestTaxACalculationReachesIsCharted)
{
    // Brackets that never end let bracket 1 tax nearly all that Round can hold.
    const WindowHarness w(RecordingContext, "[Scaglioni]\nLimite1=1E300\nLimite2=1E300\nLimite3=1E300\n");
    w.showCalculationPage();
    w.pasteIncome(u"4E19"_s);

    w.click("Button6");

    EXPECT_TRUE(w.sent.errors.isEmpty()) << joinedForLog(w.sent.errors);
    const BracketValues& taxes = w.window->State().Tasse;
    // 23% of 4E19 is 9.2E18, checked to within 1E4.
    EXPECT_NEAR(9.2e18, taxes[1], 1e4);
    EXPECT_EQ(0, taxes[2]);
    EXPECT_EQ(0, taxes[3]);
    EXPECT_EQ("Imposte Totali: €9,2E18", str(w.find<QLabel>("LabelRisultatoTasse").text()));
    expectChartHolds(w.find<TaxChart>("ChartTasse"), {taxes[1], taxes[2], taxes[3]});
}

} // namespace
} // namespace vareldo::testing
