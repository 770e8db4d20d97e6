/*
 * Checks that the texts shown on the window fit their controls, measured with each control's own
 * font and style. Captions and texts written by calculations must show whole, check box captions
 * must end before the amount box that covers them, and button captions must stay within the
 * style's margins. Huge numbers must leave the window's size, the labels' positions and every
 * control's reachability unchanged. Most checks render a widget into an image and read its pixels.
 * The text checks run only after a calculation, the worked example or the step-wise one, has
 * filled the labels.
 */
#include "tests/support/ScreenSnapshot.h"
#include "tests/support/WindowHarness.h"
#include "ui/looks/WrappedLabels.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace vareldo::testing {
namespace {

// Every caption and every text the calculations write, measured with the control's own font
// and style, against the part of its box that is seen.
class TextFit : public WindowTest {
protected:
    // Runs the step-wise calculation on an income of 100000, which fills the bracket labels.
    void runStepwise()
    {
        showCalculationPage();
        typeIncome(QStringLiteral("100000"));
        find<QPushButton>("Button6").click();
    }

    static QSize laidOut(const QLabel& label) { return WrappedTextSize(label); }

    // The lowest row that the label paints, when it is given room below its box.
    static int lowestInk(QLabel& label)
    {
        // Temporarily gives the label four times its height, so text that would overflow is
        // painted and can be seen.
        const QSize box = label.size();
        label.resize(box.width(), 4 * box.height());
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // Restores the size, since later checks compare against label.height().
        label.resize(box);
        // Scans from the bottom; the first non-white pixel is the lowest painted row, and -1 means
        // nothing was painted.
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return y;
        return -1;
    }

    // The label's whole text shows in its box, descenders included.
    void expectWholeText(const char* name)
    {
        auto& label = find<QLabel>(name);
        SCOPED_TRACE(str(QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(name), label.text())));
        const QSize text = laidOut(label);
        // The line spacing in the message shows how many lines the box can hold when this fails.
        EXPECT_LE(text.height(), label.height()) << "lines of " << QFontMetricsF(label.font()).lineSpacing() << " px";
        EXPECT_LE(text.width(), label.width());
        // Catches ink, such as descenders, that reaches below the box even when the measured
        // layout fits.
        EXPECT_LT(lowestInk(label), label.height()) << "as painted";
    }

    // The text needs three lines at the designed widths and the box cuts the third: the first
    // two show whole, descenders included.
    void expectTwoWholeLinesOfThree(const char* name)
    {
        const auto& label = find<QLabel>(name);
        SCOPED_TRACE(str(QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(name), label.text())));
        EXPECT_GT(laidOut(label).height(), label.height()) << "the box cuts the text";
        // "Ágp" has an accent above and a descender below. Two lines of it, split by a line
        // separator, stand for two full lines in the label's font and box.
        QLabel twoLines(QStringLiteral("Ágp") + QChar::LineSeparator + QStringLiteral("Ágp"));
        twoLines.setFont(label.font());
        twoLines.setWordWrap(true);
        twoLines.resize(label.size());
        EXPECT_LE(laidOut(twoLines).height(), label.height());
    }
};

// The style's own measure of a check box that shows its whole caption ends before the amount
// box that lies on top of it.
TEST_F(TextFit, CheckBoxCaptionsEndBeforeTheAmountBoxThatCoversThem)
{
    int checked = 0;
    for (const QCheckBox* box : window->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(str(box->objectName()));
        // Makes the box's page current, so the box is measured as shown.
        showPageOf(*box);
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QSize caption = QFontMetrics(box->font()).size(Qt::TextShowMnemonic, box->text());
        // The width the style needs for the indicator plus the caption, with the mnemonic taken
        // into account.
        const int needed = box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, caption, box).width();
        // Starts at the box's own right edge and moves left to any sibling line edit that overlaps
        // the box.
        int visibleEnd = box->geometry().right() + 1;
        for (const QLineEdit* amount : box->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (amount->geometry().intersects(box->geometry()))
                visibleEnd = std::min(visibleEnd, amount->x());
        EXPECT_LE(box->x() + needed, visibleEnd) << str(box->text()) << " needs " << needed << " px";
        ++checked;
    }
    // Confirms that all nine check boxes were measured.
    EXPECT_EQ(9, checked);
}

TEST_F(TextFit, PanelLabelsStayInsideTheBevel)
{
    // Runs before and after the worked example, since the calculation rewrites the texts of the
    // labels in the panels. contentsRect excludes the bevel.
    const auto check = [this] {
        for (const char* panelName : {"Panel2", "Panel3"}) {
            const auto& panel = find<QFrame>(panelName);
            for (const QLabel* label : panel.findChildren<QLabel*>()) {
                SCOPED_TRACE(str(label->objectName() + u' ' + label->text()));
                EXPECT_TRUE(panel.contentsRect().contains(label->geometry()))
                    << "box " << label->geometry().right() << " against bevel at " << panel.contentsRect().right() + 1;
            }
        }
    };
    check();
    runWorkedExample();
    check();
}

// The caption as painted: the pixels where the button with its caption differs from the same
// button without one.
QRect captionInk(QPushButton& button)
{
    // Renders onto white each time, so the two images differ only where the caption is painted.
    const auto painted = [&button] {
        QImage image(button.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        button.render(&image);
        return image;
    };
    const QImage withCaption = painted();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = painted();
    // Restores the caption so later tests see the button unchanged.
    button.setText(caption);
    QRect ink;
    for (int y = 0; y < withCaption.height(); ++y)
        for (int x = 0; x < withCaption.width(); ++x)
            if (withCaption.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Each caption's ink lies inside the button's frame, at least half the style's margin from it.
TEST_F(TextFit, ButtonCaptionsFitWithTheStylesMargins)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        SCOPED_TRACE(str(button->objectName() + u' ' + button->text()));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle& style = *button->style();
        // Half of the style's button margin is allowed on each side, inside the contents
        // rectangle.
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2;
        const QRect inside =
            style.subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(margin, 0, -margin, 0);
        const QRect ink = captionInk(*button);
        ASSERT_FALSE(ink.isEmpty()) << "no caption painted";
        EXPECT_TRUE(inside.contains(ink)) << "ink from " << ink.left() << " to " << ink.right() << ", room from "
                                          << inside.left() << " to " << inside.right();
    }
}

TEST_F(TextFit, BracketTextsOfTheWorkedExampleShowWhole)
{
    runWorkedExample();
    for (const char* name : {"CalcoloScaglione1", "CalcoloScaglione2", "CalcoloScaglione3"})
        expectWholeText(name);
    // Label2 is expected to need three lines, with only two fitting in its box.
    expectTwoWholeLinesOfThree("Label2");
}

TEST_F(TextFit, BracketTextsOfTheStepwiseCalculationShowWhole)
{
    runStepwise();
    for (const char* name : {"CalcoloScaglione2", "CalcoloScaglione3"})
        expectWholeText(name);
    expectTwoWholeLinesOfThree("CalcoloScaglione1");
}

// The controls a pupil works with on the calculation page.
std::vector<QWidget*> workingControls(const QWidget& page)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : page.findChildren<QWidget*>()) {
        // The line edit inside a combo box is part of the combo and is left out.
        const bool boxOfACombo = qobject_cast<QComboBox*>(control->parentWidget()) != nullptr;
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
            || (qobject_cast<QLineEdit*>(control) && !boxOfACombo))
            controls.push_back(control);
    }
    return controls;
}

// The controls that something else covers where the mouse would take them.
std::string coveredControls(const QWidget& page)
{
    std::string covered;
    for (QWidget* control : workingControls(page)) {
        // Asks which widget the mouse would reach at the control's centre. The control counts as
        // covered unless that widget is the control or one of its children.
        QWidget* hit = page.childAt(control->mapTo(&page, control->rect().center()));
        if (hit != control && !control->isAncestorOf(hit))
            covered += " " + str(control->objectName()) + " (under " + (hit ? str(hit->objectName()) : "nothing") + ")";
    }
    return covered;
}

std::map<QString, QPoint> labelCorners(const QWidget& page)
{
    std::map<QString, QPoint> corners;
    for (const QLabel* label : page.findChildren<QLabel*>())
        corners[label->objectName()] = label->pos();
    return corners;
}

// Labels that grow with numbers of 17 digits or more keep their corners, leave the window its size
// and lie over no control.
TEST(TextFitOfHugeNumbers, LabelsShowThemWithoutGrowingTheWindowOrCoveringAControl)
{
    const struct {
        const char* name;
        QString income;
        std::vector<TickedAmount> ticked;
        const char* button;
        ScreenSnapshot shows;
    } cases[] = {
        {"income 1E300, step-wise",
         u"1E300"_s,
         {},
         "Button6",
         {{u"LabelRedditoRimanente1"_s, u"Reddito Rimanente Tassato dopo Scaglione 1: €1E300"_s},
          {u"LabelRedditoRimanente2"_s, u"Reddito Rimanente Tassato dopo Scaglione 2: €1E300"_s},
          {u"CalcoloScaglione3"_s, u"Scaglione 3+: €50.000,00 (aliquota 43%), Tasse: €4.278.500,00, "
                                   u"ULTIMO SCAGLIONE: €1E300"_s},
          {u"LabelRisultatoTasse"_s, u"Imposte Totali: €4.292.640,00"_s}}},
        {"income 1E300, progressive",
         u"1E300"_s,
         {},
         "ButtonCalcolaTasse",
         {{u"LabelRedditoRimanente"_s, u"Reddito Rimanente: €1E300"_s},
          {u"CalcoloScaglione3"_s, u"Scaglione 3 (oltre €50.000,00, aliquota 43%): €4.278.500,00, "
                                   u"Reddito Rimanente: €1E300"_s},
          {u"LabelRisultatoTasse"_s, u"Imposte Totali: €4.292.640,00"_s}}},
        {"income 1E16 with credits and deductions of -1E16, progressive",
         u"1E16"_s,
         {{"CheckCarichiFamiliari", "EditCarichiFamiliari", "-1E16"},
          {"CheckContributiPre", "EditContributiPre", "-1E16"}},
         "ButtonCalcolaTasse",
         {{u"LabelRedditoRimanente"_s, u"Reddito Rimanente: €20.000.000.000.000.000,00"_s},
          {u"LabelDetrazioniTotali"_s, u"Totale Detrazioni: €-10.000.000.000.000.000,00"_s},
          {u"LabelDeduzioniTotali"_s, u"Totale Deduzioni: €-10.000.000.000.000.000,00"_s},
          {u"CalcoloScaglione3"_s, u"Scaglione 3 (oltre €50.000,00, aliquota 43%): €4.278.500,00, "
                                   u"Reddito Rimanente: €19.999.999.990.000.000,00"_s},
          {u"LabelRisultatoTasse"_s, u"Imposte Totali: €10.000.000.004.292.640,00"_s}}},
        {"deductions and credits of 9E16, the totals",
         u"10000"_s,
         {{"CheckVarie", "EditVarie", "90000000000000000"},
          {"CheckAltreDeduzioni", "EditAltreDeduzioni", "-90000000000000000"}},
         "Button1",
         {{u"LabelDetrazioniTotali"_s, u"Totale Detrazioni: €90.000.000.000.000.000,00"_s},
          {u"LabelDeduzioniTotali"_s, u"Totale Deduzioni: €-90.000.000.000.000.000,00"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowHarness w;
        w.showCalculationPage();
        const QWidget& page = w.find<QWidget>("TabSheet2");
        const QSize windowSize = w.window->size();
        // The minimum size hint is compared as well, so a grown label cannot push the window's
        // minimum up without changing its current size.
        const QSize smallest = w.window->minimumSizeHint();
        const auto corners = labelCorners(page);
        // The page must start with every control reachable, so a later failure is caused by the
        // click.
        ASSERT_EQ("", coveredControls(page)) << "covered before the click";
        w.pasteIncome(c.income);
        for (const TickedAmount& pair : c.ticked)
            w.tick(pair);

        w.click(c.button);

        EXPECT_TRUE(w.sent.messages.isEmpty() && w.sent.errors.isEmpty())
            << joinedForLog(w.sent.messages) << joinedForLog(w.sent.errors);
        const ScreenSnapshot shown = snapshotOf(w);
        // Applying the expected texts to the snapshot leaves it unchanged only if every listed
        // label already shows exactly that text. Labels not listed are not checked.
        EXPECT_TRUE(withChanges(shown, c.shows) == shown) << differences(withChanges(shown, c.shows), shown);
        EXPECT_EQ(windowSize, w.window->size());
        EXPECT_EQ(smallest, w.window->minimumSizeHint());
        EXPECT_TRUE(corners == labelCorners(page)) << "a label moved";
        EXPECT_EQ("", coveredControls(page)) << "a grown label lies over a control";
    }
}

} // namespace
} // namespace vareldo::testing
