/*
 * Checks what the main window offers to assistive technology through Qt's accessibility
 * interfaces. It covers the name read for each focusable control, caption-to-control relations,
 * the names of the window and the picture, a keyboard-only run of the worked example, and result
 * notifications that leave the focus where it was. Each test runs on the WindowTest fixture's
 * window. FocusNames and focusKey map every focusable widget to the name a screen reader must
 * hear, and the first test checks that table in both directions. accessible() turns a missing
 * interface into an exception, so no test goes on with a null pointer.
 */
#include "tests/support/WindowHarness.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <vector>

namespace vareldo::testing {
namespace {

using Accessibility = WindowTest;

// Returns the interface by reference. When Qt gives none, it throws std::runtime_error naming the
// widget's objectName, so a failure says which control lacks one.
QAccessibleInterface& accessible(QWidget& widget)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
    if (!found)
        throw std::runtime_error("no accessible interface for " + str(widget.objectName()));
    return *found;
}

// What a screen reader reads for each control that takes the keyboard focus.
const std::map<QString, QString> FocusNames = {
    {"RichEdit1", "Introduzione"},
    {"EditLimiteScaglione1", "Limite scaglione 1"},
    {"EditAliquotaScaglione1", "Aliquota scaglione 1 (%)"},
    {"EditLimiteScaglione2", "Limite scaglione 2"},
    {"EditAliquotaScaglione2", "Aliquota scaglione 2 (%)"},
    {"EditLimiteScaglione3", "Limite scaglione 3"},
    {"EditAliquotaScaglione3", "Aliquota scaglione 3 (%)"},
    {"ButtonCalcolaTasse", "Calcola IMPOSTE PROGRESSIVE"},
    {"ChartTasse", "ISTOGRAMMA : IMPOSTE PER SCAGLIONI"},
    {"ComboBoxReddito", "SCEGLIERE UN REDDITO TOTALE"},
    {"ComboBoxReddito.list", "SCEGLIERE UN REDDITO TOTALE"},
    {"ChecklavoroDipendente", "Lavoro Dipendente"},
    {"EditLavoroDipendente", "Lavoro Dipendente"},
    {"CheckCarichiFamiliari", "Carichi familiari"},
    {"EditCarichiFamiliari", "Carichi familiari"},
    {"CheckSpeseMediche", "Spese Mediche"},
    {"EditSpeseMediche", "Spese Mediche"},
    {"CheckVarie", "Varie"},
    {"EditVarie", "Varie"},
    {"ChecklavoroAutonomo", "Lavoro Autonomo"},
    {"EditLavoroAutonomo", "Lavoro Autonomo"},
    {"CheckCreditiImposta", "Crediti Imposta"},
    {"EditCreditoImposta", "Crediti Imposta"},
    {"CheckAltreDetrazioni", "Altre Detrazioni"},
    {"EditAltreDetrazioni", "Altre Detrazioni"},
    {"CheckContributiPre", "Contributi previdenziali"},
    {"EditContributiPre", "Contributi previdenziali"},
    {"CheckAltreDeduzioni", "Altre Deduzioni"},
    {"EditAltreDeduzioni", "Altre Deduzioni"},
    {"Button1", "CALCOLA I TOTALI"},
    {"EditAmount", "IMPORTO"},
    {"EditPercentage", "PERCENT %"},
    {"EditResult", "RISULTATO"},
    {"Button3", "CALCOLA"},
    {"Button6", "Button6"},
    {"Memo1", "PROSPETTO RIASSUNTIVO"},
    {"Button2", "STAMPA"},
    {"ListBox1", "Documenti didattici"},
    // The tab row reads the caption of the page shown.
    {"qt_tabwidget_tabbar", "INTRODUZIONE AL SISTEMA FISCALE ITALIANO 2024"},
};

// The income box makes its list for itself; the list has no name of its own.
QString focusKey(const QWidget& widget, const QComboBox& income)
{
    // The popup list is matched by address because it has no objectName. Every other widget is
    // keyed by its objectName, so an unnamed widget gets the empty key, which the table lacks, and
    // the test flags it.
    if (&widget == static_cast<const QWidget*>(income.view()))
        return QStringLiteral("ComboBoxReddito.list");
    return widget.objectName();
}

// Visits every child widget that takes Tab focus, is not hidden and has no focus proxy, and
// expects its accessible Name to equal its table entry. Afterwards every table key must have been
// visited, so a control added without a table entry fails, and so does an entry whose control no
// longer takes focus.
TEST_F(Accessibility, EveryControlThatTakesFocusHasANameThatSaysWhatItIs)
{
    const auto& income = find<QComboBox>("ComboBoxReddito");
    QStringList seen;
    // findChildren searches recursively, so controls on every tab page are checked, not only those
    // on the page shown.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden for good (the tab row's scroll buttons), or handing the focus on to another.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->isHidden() || widget->focusProxy())
            continue;
        const QString key = focusKey(*widget, income);
        SCOPED_TRACE(str(key));
        // seen gathers the visited keys for the reverse check after the loop.
        seen << key;
        const auto expected = FocusNames.find(key);
        // ASSERT leaves the whole test at the first unlisted control, because expected would be
        // end() in the checks below.
        ASSERT_NE(FocusNames.end(), expected) << "a control that takes focus and has no name in the table";
        QAccessibleInterface& read = accessible(*widget);
        // On Unix the continue skips the common check for the income box. On other systems the
        // #ifdef leaves the block empty, and the box is checked like any other control.
        if (widget == &income) {
#ifdef Q_OS_UNIX
            // Qt on Linux reads an editable box's text as its name; its label names it.
            EXPECT_EQ("10000", str(read.text(QAccessible::Name)));
            EXPECT_EQ(str(expected->second), str(widget->accessibleName()));
            continue;
#endif
        }
        EXPECT_EQ(str(expected->second), str(read.text(QAccessible::Name)));
    }
    // The reverse direction: a table entry that no visible focusable widget produced is reported
    // by name.
    for (const auto& [key, name] : FocusNames)
        EXPECT_TRUE(seen.contains(key)) << str(key) << " takes no focus";
    // The income box's edit line hands the focus to the box, but a screen reader shows it.
    EXPECT_EQ("SCEGLIERE UN REDDITO TOTALE", str(accessible(*income.lineEdit()).text(QAccessible::Name)));
}

// For each caption and control pair, the label's buddy must be that control, and the control's
// accessible Label relation must list exactly that one label.
TEST_F(Accessibility, CaptionsBesideTheIncomeBoxAndThePercentageBoxesAreTheirLabels)
{
    const struct {
        const char* label;
        const char* control;
    } pairs[] = {{"LabelREDDITOTOT", "ComboBoxReddito"},
                 {"Label5", "EditAmount"},
                 {"Label7", "EditPercentage"},
                 {"Label8", "EditResult"}};
    for (const auto& row : pairs) {
        SCOPED_TRACE(row.control);
        QLabel& label = find<QLabel>(row.label);
        EXPECT_EQ(&find<QWidget>(row.control), label.buddy());
        const auto labelledBy = accessible(find<QWidget>(row.control)).relations(QAccessible::Label);
        // The size is asserted first because front() below needs at least one relation.
        ASSERT_EQ(1, labelledBy.size());
        EXPECT_EQ(&label, labelledBy.front().first->object());
        EXPECT_TRUE(label.text().indexOf(u'&') < 0) << "a buddy's caption with & would gain an accelerator";
    }
}

// Checks the window's role and title, the picture's name, that its description holds every listed
// fact, and that Button6 carries a description beyond its caption.
TEST_F(Accessibility, WindowPictureAndStepwiseButtonSayWhatTheyAre)
{
    QAccessibleInterface& frame = accessible(*window);
    EXPECT_EQ(QAccessible::Window, frame.role());
    EXPECT_EQ("VARELDO : SIMULATORE DIDATTICO DEL SISTEMA FISCALE ITALIANO", str(frame.text(QAccessible::Name)));

    QAccessibleInterface& picture = accessible(find<QLabel>("Image1"));
    EXPECT_EQ("Infografica: NUOVA IRPEF 2024", str(picture.text(QAccessible::Name)));
    const QString content = picture.text(QAccessible::Description);
    // The facts are narrow UTF-8 literals, so each is converted with fromUtf8 before the search. A
    // missing fact is reported together with the whole description.
    for (const char* fact : {"quattro a tre", "28.000 euro aliquota 23 %", "da 28.000 a 50.000 euro aliquota 35 %",
                             "oltre 50.000 euro aliquota 43 %", "8.500 euro", "260 euro"})
        EXPECT_TRUE(content.contains(QString::fromUtf8(fact))) << fact << " missing from: " << str(content);

    EXPECT_FALSE(accessible(find<QWidget>("Button6")).text(QAccessible::Description).isEmpty())
        << "its caption does not say what it does";
}

// The worked example by keys alone: Tab to each control, type, Space to tick and to click.
TEST_F(Accessibility, WorkedExampleCanBeDoneByKeysAlone)
{
    // The window is activated and awaited first because keyboard focus only settles in an active
    // window, and tabTo relies on focusWidget().
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget& tabs = find<QWidget>("qt_tabwidget_tabbar");
    tabs.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&tabs, Qt::Key_Right); // the calculation page
    // Presses Tab from the current focus widget, up to 60 times, until the named control has the
    // focus, then reports whether it got there. The bound stops the walk when a control is missing
    // from the tab chain. The focus must stay inside the application throughout, since
    // focusWidget() is used directly.
    const auto tabTo = [](const char* name) {
        for (int step = 0; step < 60 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget()->objectName() == QLatin1String(name);
    };
    // A single Tab from the tab row must land on the first bracket limit, so the page's tab order
    // starts there.
    QTest::keyClick(&tabs, Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget()->objectName() == u"EditLimiteScaglione1")
        << str(QApplication::focusWidget()->objectName());
    ASSERT_TRUE(tabTo("ComboBoxReddito"));
    QWidget* edit = QApplication::focusWidget();
    // Ctrl+A selects the box's current text, so the typed digits replace it instead of being added
    // to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("100000"));
    ASSERT_TRUE(tabTo("ChecklavoroDipendente"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(tabTo("CheckContributiPre"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(tabTo("ButtonCalcolaTasse"));
    // Space on a focused push button clicks it. The result label must then show the worked
    // example's total.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(str(QStringLiteral("Imposte Totali: €34.210,00")), str(find<QLabel>("LabelRisultatoTasse").text()));
}

// What the window has told a screen reader last: the text of the notification among its
// accessible children; none before the first result. (Whether the notification's showing reaches
// a screen reader is heard with Orca in tests/e2e/orca, and seen as Qt's event in the Windows suite.)
QString lastTold(QWidget& window)
{
    // child() is only asked for when childCount() is positive, so a window with no accessible
    // children gives the empty string.
    QAccessibleInterface& frame = accessible(window);
    QAccessibleInterface* last = frame.childCount() > 0 ? frame.child(frame.childCount() - 1) : nullptr;
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
}

// Each case builds a fresh WindowHarness, so a notification left by one case cannot be the last
// child in the next. An empty told means the last child must not be a notification, as with bad
// incomes, whose error box reports instead.
TEST_F(Accessibility, EveryResultIsToldWithoutMovingTheFocus)
{
    const struct {
        const char* what;
        std::vector<TickedAmount> pasted;
        const char* income;
        const char* button;
        QString told;
    } cases[] = {
        {"the worked example", {{"CheckContributiPre", "EditContributiPre", "1000"}, {"ChecklavoroDipendente", "EditLavoroDipendente", "1000"}},
         "100000", "ButtonCalcolaTasse", QStringLiteral("Imposte Totali: €34.210,00")},
        {"the step-wise calculation", {}, "100000", "Button6", QStringLiteral("Imposte Totali: €35.640,00")},
        {"the percentage calculator", {}, "100000", "Button3", QStringLiteral("RISULTATO: 30")},
        {"an income that is no number: its box tells", {}, "abc", "ButtonCalcolaTasse", {}},
        {"a step-wise calculation that fails: its box tells", {}, "abc", "Button6", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowHarness w;
        w.showCalculationPage();
        w.pasteIncome(QString::fromLatin1(c.income));
        for (const TickedAmount& pair : c.pasted)
            w.tick(pair);
        // 15 % of 200 is 30, the RISULTATO that the percentage calculator's case expects. The
        // other cases leave these boxes alone.
        w.paste("EditAmount", QStringLiteral("200"));
        w.paste("EditPercentage", QStringLiteral("15"));
        QPushButton& button = w.find<QPushButton>(c.button);
        // The focus is set before the click so the last check can tell whether the click moved it.
        button.setFocus();

        button.click();

        EXPECT_EQ(str(c.told), str(lastTold(*w.window)));
        EXPECT_EQ(&button, w.window->focusWidget()) << "the focus moved";
    }
}

// After the worked example, the last accessible child must be a Notification carrying the result.
// It must be parented to the window's interface, found at its own index, and backed by a QObject
// that is not a widget, so nothing is drawn for it.
TEST_F(Accessibility, TheNotificationIsAChildOfTheWindowThatNothingDraws)
{
    showCalculationPage();
    runWorkedExample();
    QAccessibleInterface& frame = accessible(*window);
    // No count check comes first: the worked example must have added a child, and ASSERT_NE stops
    // the test on null before it is dereferenced.
    QAccessibleInterface* last = frame.child(frame.childCount() - 1);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(QAccessible::Notification, last->role());
    EXPECT_EQ("Imposte Totali: €34.210,00", str(last->text(QAccessible::Name)));
    EXPECT_EQ(&frame, last->parent());
    EXPECT_EQ(frame.childCount() - 1, frame.indexOfChild(last));
    EXPECT_FALSE(last->object()->isWidgetType());
}

// Switches to each page in turn and expects the tab widget's accessible Name to follow the current
// tab's text.
TEST_F(Accessibility, TheTabControlIsNamedAfterThePageItShows)
{
    auto& pages = find<QTabWidget>("PageControl1");
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        EXPECT_EQ(str(pages.tabText(page)), str(accessible(pages).text(QAccessible::Name)));
    }
}

} // namespace
} // namespace vareldo::testing
