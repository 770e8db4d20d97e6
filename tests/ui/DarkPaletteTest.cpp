/*
 * Checks that texts keep their contrast when the desktop palette turns dark, compared with a light
 * desktop. DesktopPalette swaps the application palette for its own lifetime. contrasts() builds
 * the window under one palette, switches to another after showing it, grabs each tab page and
 * measures every listed text region. The measure is the relative-luminance contrast ratio between
 * the region's commonest colour and the colour farthest from it. The other tests check that the
 * window takes the light desktop's colours, and that the result label keeps its green, text, size
 * and font when the desktop turns dark.
 */
#include "tests/support/WindowHarness.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <cmath>
#include <map>

namespace vareldo::testing {
namespace {

// A desktop's palette for the time of a test.
class DesktopPalette {
public:
    // Saves the current application palette before replacing it, and the destructor puts it back.
    // Nested guards therefore unwind in reverse order.
    explicit DesktopPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

QPalette darkDesktop()
{
    // Only the listed roles are set; every other role keeps QPalette's default.
    QPalette dark;
    const QColor face(0x35, 0x35, 0x35), field(0x2a, 0x2a, 0x2a), text(Qt::white);
    for (const auto& [role, colour] : std::map<QPalette::ColorRole, QColor>{
             {QPalette::Window, face}, {QPalette::WindowText, text}, {QPalette::Base, field},
             {QPalette::AlternateBase, face}, {QPalette::Text, text}, {QPalette::Button, face},
             {QPalette::ButtonText, text}, {QPalette::Light, QColor(0x50, 0x50, 0x50)},
             {QPalette::Midlight, QColor(0x45, 0x45, 0x45)}, {QPalette::Mid, QColor(0x25, 0x25, 0x25)},
             {QPalette::Dark, QColor(0x20, 0x20, 0x20)}, {QPalette::Shadow, Qt::black},
             {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)}, {QPalette::HighlightedText, Qt::black}})
        dark.setColor(role, colour);
    return dark;
}

// A light desktop that is not the style's own palette.
QPalette lightDesktop()
{
    // Starts from the style's standard palette but gives Button and Window a face of e4e0d8. A
    // window that took the style's palette can then be told apart from one that follows the
    // desktop.
    QPalette light = QApplication::style()->standardPalette();
    light.setColor(QPalette::Button, QColor(0xe4, 0xe0, 0xd8));
    light.setColor(QPalette::Window, QColor(0xe4, 0xe0, 0xd8));
    return light;
}

double luminance(QRgb pixel)
{
    // Linearises one sRGB channel from 0–255 to 0–1 before the channels are weighted.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // Ranges from 1, for equal colours, to 21, for black on white. The 0.05 keeps the division
    // finite for pure black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with what it stands on: the commonest colour of its box is the
// ground, the pixel that differs most from it is the heart of a letter.
double textContrast(const QImage& shot, const QRect& box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y)];
    // Only a strictly greater count replaces the ground, so on a tie the first colour in QRgb
    // order wins.
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            ground = colour, most = count;
    // Starting at 1 makes a box of a single colour measure 1:1.
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, ground));
    return best;
}

struct Text {
    const char* control;
    int page;
    QRect part; // of the control, in its own coordinates; empty: the whole control
};

// Texts of every kind the window shows: fixed colours on the button face, on the panels and
// in the boxes, the window's own text colour, the summary and the chart.
const Text Texts[] = {
    {"RichEdit1", 0, {4, 4, 400, 40}},
    {"Label1", 1, {}},
    {"Label6", 1, {}},
    {"LabScaglione1", 1, {}},
    {"ALIQUOTA", 1, {}},
    {"LabScaglione2", 1, {}},
    {"Label3", 1, {}},
    {"LabScaglione3", 1, {}},
    {"Label4", 1, {}},
    {"Label2", 1, {}},
    {"ButtonCalcolaTasse", 1, {4, 4, 270, 30}},
    {"EditLimiteScaglione1", 1, {3, 3, 60, 17}},
    {"Label9", 1, {}},
    {"EditAmount", 1, {3, 3, 20, 17}},
    {"LabelDetrazioni", 1, {}},
    {"ChecklavoroDipendente", 1, {18, 0, 100, 17}},
    {"EditLavoroDipendente", 1, {3, 3, 30, 17}},
    {"ChartTasse", 1, {40, 0, 280, 30}},
    {"Memo1", 2, {2, 2, 300, 40}},
    {"ListBox1", 3, {2, 2, 300, 40}},
};

// The contrast of every text in the table, in a window built under one desktop palette and
// shown under another.
std::map<std::string, double> contrasts(const QPalette& built, const QPalette& shown)
{
    const DesktopPalette palette(built);
    SettingsGuard italian{Italian};
    // Builds the same window the application would, with Italian settings and the usual files
    // written to the program folder.
    ExeFolder folder;
    folder.writeUsualFiles();
    Sent sent;
    T_PRINCIPALE window(RecordingContext(folder.path(), sent));
    window.AppendMemoLine(QStringLiteral("Calcolo delle Imposte per un Reddito LORDO di €10000,00"));
    window.show();
    // The second guard is destroyed first, back to the built palette, and then the first guard
    // restores the palette the test began with.
    const DesktopPalette change(shown);
    auto& pages = NamedChild<QTabWidget>(window, QStringLiteral("PageControl1"));
    std::map<std::string, double> found;
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        // Events are processed so the new page is laid out and painted under the current palette
        // before the grab.
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        for (const Text& text : Texts) {
            if (text.page != page)
                continue;
            const QWidget& control = NamedChild<QWidget>(window, QString::fromLatin1(text.control));
            // The part is clipped to the control and mapped into window coordinates, because the
            // shot covers the whole window.
            const QRect part = text.part.isEmpty() ? control.rect() : text.part & control.rect();
            found[text.control] = textContrast(shot, QRect(control.mapTo(&window, part.topLeft()), part.size()));
        }
    }
    return found;
}

TEST(DarkPalette, EveryTextKeepsTheContrastItHasOnALightDesktop)
{
    const auto light = contrasts(lightDesktop(), lightDesktop());
    const struct {
        const char* what;
        std::map<std::string, double> found;
    } darkCases[] = {
        {"started on a dark desktop", contrasts(darkDesktop(), darkDesktop())},
        {"the desktop turned dark while the window is open", contrasts(lightDesktop(), darkDesktop())},
    };
    for (const auto& dark : darkCases) {
        SCOPED_TRACE(dark.what);
        for (const Text& text : Texts) {
            SCOPED_TRACE(text.control);
            // The light run must itself exceed 3:1, so a region that holds no visible text cannot
            // pass by comparing 1:1 with 1:1.
            EXPECT_GT(light.at(text.control), 3.0) << "the light desktop shows the text at all";
            // 0.05 of slack allows small anti-aliasing differences between the two renderings.
            EXPECT_GE(dark.found.at(text.control), light.at(text.control) - 0.05)
                << "contrast " << dark.found.at(text.control) << ":1 on the dark desktop, " << light.at(text.control)
                << ":1 on the light one";
        }
    }
}

TEST(DarkPalette, OnALightDesktopTheWindowFollowsTheDesktop)
{
    const DesktopPalette palette(lightDesktop());
    ExeFolder folder;
    Sent sent;
    T_PRINCIPALE window(RecordingContext(folder.path(), sent));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button})
        EXPECT_EQ(str(lightDesktop().color(role).name()), str(window.palette().color(role).name())) << role;
    // The window face must be the desktop's e4e0d8, not the style's own colour.
    EXPECT_EQ("#e4e0d8", str(window.palette().color(QPalette::Window).name())) << "the desktop's button face";
}

TEST(DarkPalette, ADesktopTurningDarkLeavesTheResultAsTheCalculationLeftIt)
{
    const DesktopPalette palette(lightDesktop());
    SettingsGuard italian{Italian};
    ExeFolder folder;
    folder.writeUsualFiles();
    Sent sent;
    T_PRINCIPALE window(RecordingContext(folder.path(), sent));
    window.show();
    NamedChild<QTabWidget>(window, QStringLiteral("PageControl1"))
        .setCurrentWidget(&NamedChild<QWidget>(window, QStringLiteral("TabSheet2")));
    // The calculation runs on whatever the window starts with, and the result label's text and
    // size are recorded before the palette turns.
    NamedChild<QPushButton>(window, QStringLiteral("ButtonCalcolaTasse")).click();
    const QLabel& result = NamedChild<QLabel>(window, QStringLiteral("LabelRisultatoTasse"));
    const QString resultText = result.text();
    const QSize resultSize = result.size();

    const DesktopPalette turned(darkDesktop());
    QApplication::processEvents();
    // After the turn, the label keeps the green and the text the calculation gave it, its size,
    // and a font of 27 pixels.
    EXPECT_EQ("#008000", str(result.palette().color(QPalette::WindowText).name()));
    EXPECT_EQ(str(resultText), str(result.text()));
    EXPECT_EQ(resultSize, result.size());
    EXPECT_EQ(27, result.font().pixelSize());
}

} // namespace
} // namespace vareldo::testing
