#include "core/ControlNames.h"
#include "tests/support/ThrowsWithMessage.h"
#include "tests/support/WindowHarness.h"
#include "ui/looks/DesignedFaces.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace vareldo::testing {
namespace {

// Marks a row whose foreground is the window palette's WindowText colour rather than a fixed one.
// The first test reads that colour from the palette at run time.
constexpr std::optional<Rgb> WindowText = std::nullopt;
// Colours written as 0xRRGGBB. The first test turns each into a QColor and compares colour names,
// so Maroon is expected as "#800000".
constexpr Rgb Red = 0xFF0000, Blue = 0x0000FF, Green = 0x008000, White = 0xFFFFFF, Black = 0x000000,
              Maroon = 0x800000;

// One control's expected state after start-up. Geometry is relative to the parent widget, so
// controls inside a panel or page have small coordinates near zero.
struct Row {
    const char* name;
    // Designed box. For a label outside FixedBoxes only the top-left corner is compared, because
    // its size must follow the label's size hint.
    QRect geometry;
    const char* text; // after start-up; nullptr: not compared
    // Compared with QFont::pixelSize, which returns -1 for a font set in points, so every
    // control's font must be set in pixels.
    int pixelHeight;
    bool bold;
    // Expected foreground colour. WindowText means the palette's own colour, so it is never fixed
    // to one value.
    std::optional<Rgb> colour;
};

// The window right after start-up, control by control.
const Row Layout[] = {
    {"PageControl1", {0, 50, 884, 616}, nullptr, 12, false, WindowText},
    {"Panel1", {0, 0, 884, 50}, nullptr, 12, false, WindowText},
    {"Image1", {120, 224, 641, 335}, nullptr, 12, false, WindowText},
    {"RichEdit1", {20, 3, 843, 212}, nullptr, 12, false, WindowText},
    {"Label1", {7, -3, 653, 30}, "IRPEF Imposta di Reddito sulle Persone Fisiche 2024 a tre scaglioni", 21, true, WindowText},
    {"LabelREDDITOTOT", {32, 31, 173, 15}, "SCEGLIERE UN REDDITO TOTALE", 12, false, WindowText},
    {"ComboBoxReddito", {32, 46, 145, 40}, "10000", 24, false, WindowText},
    {"Label6", {32, 96, 282, 15}, "REDDITO TOTALE(Imponibile) - eventuali DEDUZIONI", 12, false, WindowText},
    {"LabelRedditoRimanente", {32, 110, 6, 15}, "0", 12, false, WindowText},
    {"LabDa1", {3, 134, 15, 15}, "___", 12, false, WindowText},
    {"LabScaglione1", {18, 151, 63, 15}, "Scaglione 1", 12, true, Red},
    {"ALIQUOTA", {123, 152, 74, 15}, "ALIQUOTA  %", 12, false, Red},
    {"EditLimiteScaglione1", {0, 172, 121, 23}, "28000", 12, false, WindowText},
    {"EditAliquotaScaglione1", {123, 173, 28, 23}, "23", 12, false, WindowText},
    {"CalcoloScaglione1", {157, 173, 308, 36}, "0", 12, false, WindowText},
    {"LabDa2", {3, 214, 15, 15}, "___", 12, false, WindowText},
    {"LabScaglione2", {17, 232, 63, 15}, "Scaglione 2", 12, true, Blue},
    {"Label3", {123, 233, 74, 15}, "ALIQUOTA  %", 12, false, Blue},
    {"EditLimiteScaglione2", {0, 260, 121, 23}, "50000", 12, false, WindowText},
    {"EditAliquotaScaglione2", {123, 260, 28, 23}, "35", 12, false, WindowText},
    {"CalcoloScaglione2", {157, 263, 308, 48}, "0", 12, false, WindowText},
    {"LabDa3", {3, 310, 15, 15}, "___", 12, false, WindowText},
    {"LabScaglione3", {18, 326, 63, 15}, "Scaglione 3", 12, true, Green},
    {"Label4", {123, 327, 74, 15}, "ALIQUOTA  %", 12, false, Green},
    {"EditLimiteScaglione3", {0, 347, 121, 23}, "50001", 12, false, WindowText},
    {"EditAliquotaScaglione3", {123, 348, 28, 23}, "43", 12, false, WindowText},
    {"CalcoloScaglione3", {157, 352, 289, 40}, "0", 12, false, WindowText},
    {"Button6", {14, 379, 71, 31}, "Button6", 12, false, WindowText},
    {"LabelRedditoRimanente1", {3, 411, 132, 15}, "LabelRedditoRimanente1", 12, false, WindowText},
    {"LabelRedditoRimanente2", {3, 432, 132, 15}, "LabelRedditoRimanente2", 12, false, WindowText},
    {"LabelRisultatoTasse", {0, 457, 16, 37}, "0", 27, true, WindowText},
    {"ButtonCalcolaTasse", {84, 496, 290, 42}, "Calcola IMPOSTE PROGRESSIVE", 19, true, Red},
    {"Label2", {22, 544, 435, 37},
     "Questo calcolo è preciso , ma si potrebbero insinuare lievi differenze dovute da piccole variazioni "
     "nei decimali durante i calcoli o arrotondamenti sulle grandi cifre.",
     12, false, Red},
    {"ChartTasse", {497, 274, 357, 294}, nullptr, 12, false, WindowText},
    {"Panel2", {346, 33, 113, 116}, nullptr, 12, false, WindowText},
    {"Label9", {6, 7, 106, 15}, "CALCOLA PERCENT.", 12, true, White},
    {"Label5", {14, 30, 55, 15}, "IMPORTO", 12, true, White},
    {"Label7", {2, 47, 63, 15}, "PERCENT %", 12, true, White},
    {"Label8", {4, 75, 62, 15}, "RISULTATO", 12, true, White},
    {"EditAmount", {71, 22, 40, 23}, "0", 12, false, WindowText},
    {"EditPercentage", {72, 46, 39, 23}, "0", 12, false, WindowText},
    {"EditResult", {72, 71, 39, 23}, "0", 12, false, WindowText},
    {"Button3", {5, 94, 61, 18}, "CALCOLA", 12, false, WindowText},
    {"Panel3", {474, 29, 391, 239}, nullptr, 12, false, Black},
    {"LabelDetrazioni", {4, 4, 169, 13}, "DETRAZIONI riducono l' imposta", 11, true, Maroon},
    {"ChecklavoroDipendente", {4, 27, 123, 17}, "Lavoro Dipendente", 12, false, Black},
    {"EditLavoroDipendente", {125, 23, 38, 23}, "1000", 12, false, Black},
    {"CheckCarichiFamiliari", {4, 50, 123, 17}, "Carichi familiari", 12, false, Black},
    {"EditCarichiFamiliari", {125, 48, 38, 23}, "500", 12, false, Black},
    {"CheckSpeseMediche", {4, 73, 123, 17}, "Spese Mediche", 12, false, Black},
    {"EditSpeseMediche", {125, 73, 38, 23}, "300", 12, false, Black},
    {"CheckVarie", {4, 96, 104, 17}, "Varie", 12, false, Black},
    {"EditVarie", {125, 99, 38, 23}, "200", 12, false, Black},
    {"ChecklavoroAutonomo", {4, 123, 112, 17}, "Lavoro Autonomo", 12, false, Black},
    {"EditLavoroAutonomo", {125, 124, 38, 23}, "0", 12, false, Black},
    {"CheckCreditiImposta", {4, 150, 98, 17}, "Crediti Imposta", 12, false, Black},
    {"EditCreditoImposta", {125, 150, 38, 23}, "1000", 12, false, Black},
    {"CheckAltreDetrazioni", {4, 178, 98, 17}, "Altre Detrazioni", 12, false, Black},
    {"EditAltreDetrazioni", {125, 176, 38, 23}, "0", 12, false, Black},
    {"LabelDetrazioniTotali", {6, 214, 6, 15}, "0", 12, false, Black},
    {"LabelDeduzioni", {204, 4, 175, 13}, "DEDUZIONI riducono l'imponibile", 11, true, Maroon},
    {"CheckContributiPre", {203, 27, 140, 17}, "Contributi previdenziali", 12, false, Black},
    {"EditContributiPre", {343, 23, 37, 23}, "1000", 12, false, Black},
    {"CheckAltreDeduzioni", {203, 50, 140, 17}, "Altre Deduzioni", 12, false, Black},
    {"EditAltreDeduzioni", {343, 50, 37, 23}, "0", 12, false, Black},
    {"Button1", {256, 172, 123, 25}, "CALCOLA I TOTALI", 12, false, Black},
    {"LabelDeduzioniTotali", {190, 214, 6, 15}, "0", 12, false, Black},
    {"Memo1", {62, 11, 759, 486}, "", 16, false, 0x00FF00},
    {"Button2", {62, 510, 75, 25}, "STAMPA", 12, false, WindowText},
    {"ListBox1", {114, 32, 615, 461}, nullptr, 12, false, WindowText},
};

// Labels that keep their box and wrap; every other text label fits its text.
const QStringList WrappingLabels = {"CalcoloScaglione1", "CalcoloScaglione2", "CalcoloScaglione3", "Label2"};
// Rows named here are compared by their full geometry. Every other label is compared by position
// plus size hint. Panel1 and Image1 are labels too, but they keep their designed box.
const QStringList FixedBoxes = WrappingLabels + QStringList{"Panel1", "Image1"};

using Layout_ = WindowTest;

// Checks each Layout row in turn. SCOPED_TRACE puts the control's name into any failure, so one
// bad row does not hide the others.
TEST_F(Layout_, EveryControlStartsWithItsPlaceTextFontAndColour)
{
    // Read once from the window, so rows marked WindowText expect whatever colour the platform
    // palette gives.
    const QColor windowText = window->palette().color(QPalette::WindowText);
    for (const Row& row : Layout) {
        SCOPED_TRACE(row.name);
        const auto& control = find<QWidget>(row.name);
        showPageOf(control);
        // Null for any control that is not a QLabel, which sends the row to the full-geometry
        // branch below.
        const auto* label = qobject_cast<const QLabel*>(&control);
        if (label && !FixedBoxes.contains(QString::fromLatin1(row.name))) {
            // The designed size is that of the designed face; a substitute face gives its own.
            EXPECT_EQ(row.geometry.topLeft(), control.pos());
            EXPECT_EQ(label->sizeHint(), control.size());
            EXPECT_FALSE(label->wordWrap());
        } else {
            // Anything other than a fitted label must keep exactly the designed box, size
            // included.
            EXPECT_EQ(row.geometry, control.geometry());
        }
        if (WrappingLabels.contains(QString::fromLatin1(row.name))) {
            // A wrapping row must be a label, because the next lines dereference it. ASSERT ends
            // the whole test rather than crashing on null.
            ASSERT_NE(nullptr, label);
            EXPECT_TRUE(label->wordWrap());
            // Masking keeps only the left and top bits, so other alignment flags on the label do
            // not fail the check.
            EXPECT_EQ(Qt::AlignLeft | Qt::AlignTop, label->alignment() & (Qt::AlignLeft | Qt::AlignTop));
        }
        // Rows with a null text skip the comparison. Texts are read through the window's Text
        // accessor rather than the widget.
        if (row.text) {
            EXPECT_EQ(row.text, str(window->Text(QString::fromLatin1(row.name))));
        }
        EXPECT_EQ("Segoe UI", str(control.font().family()));
        // Exact pixel height from the table, e.g. 21 for Label1 and 27 for LabelRisultatoTasse.
        EXPECT_EQ(row.pixelHeight, control.font().pixelSize());
        EXPECT_EQ(row.bold, control.font().bold());
        const QColor expected = row.colour ? QColor(*row.colour) : windowText;
        // Read through the role each control paints its text with, which is not the same for every
        // kind of widget. Names ignore alpha and print readable hex on failure.
        EXPECT_EQ(str(expected.name()), str(control.palette().color(control.foregroundRole()).name()));
    }
}

// Window-level look: title, start-up size, palette, a one-line banner, and the four pages with
// their captions in order.
TEST_F(Layout_, WindowHasItsTitleSizeBannerAndPages)
{
    EXPECT_EQ("VARELDO : SIMULATORE DIDATTICO DEL SISTEMA FISCALE ITALIANO", str(window->windowTitle()));
    // The pages' box 0,50,884,616 sits below the 50-pixel banner, so the window is 884 wide and 50
    // + 616 = 666 high.
    EXPECT_EQ(QSize(884, 666), window->size());
    // Panel1 is expected to be filled with the Button colour in the panel test. This equality
    // makes the banner match the window background.
    EXPECT_EQ(window->palette().color(QPalette::Button), window->palette().color(QPalette::Window));
    EXPECT_TRUE(window->autoFillBackground());

    // Panel1 is read as a label here; its text must be one non-empty line.
    const QString banner = find<QLabel>("Panel1").text();
    EXPECT_FALSE(banner.isEmpty());
    EXPECT_FALSE(banner.contains(u'\n'));
    EXPECT_FALSE(banner.contains(u'@')) << "no e-mail address in the banner";

    const auto& pages = find<QTabWidget>("PageControl1");
    const struct {
        const char* page;
        const char* caption;
    } tabs[] = {{"TabSheet1", "INTRODUZIONE AL SISTEMA FISCALE ITALIANO 2024"},
                {"TabSheet2", "IMPOSTA IRPEF LORDA"},
                {"TabSheet3", "PROSPETTO RIASSUNTIVO"},
                {"HELP", "HELP"}};
    // Stops before the loop, which indexes pages 0 to 3 and would otherwise reach pages that do
    // not exist.
    ASSERT_EQ(4, pages.count());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tabs[i].page);
        EXPECT_EQ(tabs[i].page, str(pages.widget(i)->objectName()));
        EXPECT_EQ(tabs[i].caption, str(pages.tabText(i)));
    }
    // The first page is the current one at start-up.
    EXPECT_EQ(0, pages.currentIndex());
}

// The calculations reach the window by the names of one list: each is on the window, of its kind.
TEST_F(Layout_, EveryControlTheCalculationsNameIsOnTheWindowAndOfItsKind)
{
    // Generic over the control type. The null pointer only carries Kind, and NamedChild must find
    // a child of that name and that type without throwing.
    const auto expectKind = [this](const char16_t* name, auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        SCOPED_TRACE(str(names::Name(name)));
        EXPECT_NO_THROW(NamedChild<Kind>(*window, names::Name(name)));
    };
    expectKind(names::ComboBoxReddito, static_cast<QComboBox*>(nullptr));
    // Each check box and amount edit pair in each list of AmountLists is checked, not just one
    // sample.
    for (const auto pairs : names::AmountLists) {
        for (const names::AmountPair& pair : pairs) {
            expectKind(pair.checkBox, static_cast<QCheckBox*>(nullptr));
            expectKind(pair.amountBox, static_cast<QLineEdit*>(nullptr));
        }
    }
    for (const char16_t* label : names::CalculationLabels)
        expectKind(label, static_cast<QLabel*>(nullptr));
}

// A name the window lacks, or a control of another kind than asked, is a fault of the program:
// it fails loudly, naming the control, and changes nothing.
TEST_F(Layout_, AControlThatIsMissingOrOfAnotherKindThrowsAndNamesIt)
{
    // Caption read before the failing calls, so the last check can show that none of them changed
    // the check box.
    const QString caption = find<QCheckBox>("CheckVarie").text();
    const struct {
        const char* what;
        std::function<void()> ask;
        const char* message;
    } cases[] = {
        {"text of a missing control", [this] { window->Text(u"EditNessuno"_s); }, "No control named EditNessuno"},
        {"tick of a label", [this] { window->Checked(u"LabelRisultatoTasse"_s); },
         "No check box named LabelRisultatoTasse"},
        {"text set on a check box", [this] { window->SetText(u"CheckVarie"_s, u"x"_s); },
         "No label named CheckVarie"},
        {"a control found by the tests", [this] { find<QLabel>("ComboBoxReddito"); },
         "No control named ComboBoxReddito"},
    };
    // EXPECT_THROW_MSG checks both the MissingControl type and the exact message, which names the
    // control asked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW_MSG(c.ask(), MissingControl, QString::fromLatin1(c.message));
    }
    // A failed SetText must leave the check box's caption as it was.
    EXPECT_EQ(str(caption), str(find<QCheckBox>("CheckVarie").text())) << "the check box keeps its caption";
}

// The window icon must be exactly the bundled 256 x 256 picture, with no other sizes.
TEST_F(Layout_, WindowBearsTheProgramsIcon)
{
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // A missing resource would load as a null 0 x 0 image, which the size assertion catches before
    // the comparison.
    const QImage drawn(QStringLiteral(":/icon/vareldo.png"));
    ASSERT_EQ(QSize(256, 256), drawn.size());
    // A single size in the icon means it holds this picture alone, with no other renditions.
    EXPECT_EQ(QList<QSize>{drawn.size()}, icon.availableSizes());
    // Both through the same conversion to a pixmap: its rounding of translucent pixels differs
    // between processors.
    EXPECT_TRUE(icon.pixmap(drawn.size()).toImage() == QPixmap::fromImage(drawn).toImage())
        << "the window's icon is another picture";
}

// Each panel must be a raised, one-pixel bevel filled with its own colour. Panel1 takes the
// palette's Button colour; Panel2 and Panel3 use fixed colours.
TEST_F(Layout_, PanelsHaveRaisedBevelsAndTheirColours)
{
    const struct {
        const char* panel;
        QColor background;
    } panels[] = {{"Panel1", window->palette().color(QPalette::Button)},
                  {"Panel2", QColor(0x008000)},
                  {"Panel3", QColor(0xC0C0C0)}};
    for (const auto& row : panels) {
        SCOPED_TRACE(row.panel);
        const auto& panel = find<QFrame>(row.panel);
        showPageOf(panel);
        EXPECT_EQ(QFrame::Panel, panel.frameShape());
        EXPECT_EQ(QFrame::Raised, panel.frameShadow());
        EXPECT_EQ(1, panel.lineWidth());
        // Without autoFillBackground the palette's Window colour would not be painted, so both
        // checks are needed for the colour to show.
        EXPECT_TRUE(panel.autoFillBackground());
        EXPECT_EQ(str(row.background.name()), str(panel.palette().color(QPalette::Window).name()));
    }
}

TEST_F(Layout_, TextAreasPictureAndListLookAsDesigned)
{
    const auto& memo = find<QPlainTextEdit>("Memo1");
    showPageOf(memo);
    // Memo1 never shows scroll bars, and long lines wrap at the widget's width instead.
    EXPECT_EQ(Qt::ScrollBarAlwaysOff, memo.verticalScrollBarPolicy());
    EXPECT_EQ(Qt::ScrollBarAlwaysOff, memo.horizontalScrollBarPolicy());
    EXPECT_EQ(QPlainTextEdit::WidgetWidth, memo.lineWrapMode());
    EXPECT_FALSE(memo.isReadOnly());
    // A black base; with Memo1's 0x00FF00 foreground in the Layout table, this gives green text on
    // black.
    EXPECT_EQ("#000000", str(memo.palette().color(QPalette::Base).name()));

    const auto& intro = find<QPlainTextEdit>("RichEdit1");
    EXPECT_TRUE(intro.isReadOnly());
    EXPECT_EQ(Qt::ScrollBarAlwaysOn, intro.verticalScrollBarPolicy());
    EXPECT_EQ(QPlainTextEdit::WidgetWidth, intro.lineWrapMode());
    EXPECT_EQ(24, intro.document()->blockCount()) << "one paragraph per line of the introduction";

    const auto& picture = find<QLabel>("Image1");
    EXPECT_TRUE(picture.hasScaledContents());

    const auto& income = find<QComboBox>("ComboBoxReddito");
    EXPECT_TRUE(income.isEditable());
    // With NoInsert, typing an income into the editable box does not add it to the list of
    // choices.
    EXPECT_EQ(QComboBox::NoInsert, income.insertPolicy());

    EXPECT_EQ(QAbstractItemView::SingleSelection, find<QListWidget>("ListBox1").selectionMode());
}

// The picture as the page shows it, at the display's scale: the photograph smoothly scaled to the
// box, whichever picture the label holds to draw it.
TEST_F(Layout_, IntroductionShowsThePhotographScaledToItsBox)
{
    auto& picture = find<QLabel>("Image1");
    // Device pixels are the contents rect times the display ratio. For example, 641 x 335 at ratio
    // 2 gives 1282 x 670.
    const qreal ratio = picture.devicePixelRatio();
    const QSize pixels = picture.contentsRect().size() * ratio;
    const QImage photograph(QStringLiteral(":/intro/infografica.jpg"));
    ASSERT_EQ(QSize(768, 582), photograph.size());
    // The photograph stretched to the box with smooth filtering and no kept aspect. It is
    // converted to RGB32 so its format matches the rendered image.
    const QImage expected = photograph.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);

    QImage shown(pixels, QImage::Format_RGB32);
    // With the ratio set, render draws the label at device resolution into the image.
    shown.setDevicePixelRatio(ratio);
    // Magenta is filled in first, so any pixel the label leaves unpainted shows up as a
    // difference.
    shown.fill(Qt::magenta);
    // With no region and no flags, only the label's own content is drawn, without window
    // background or children.
    picture.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    // Reset before comparing, so both images carry the same ratio and only the pixels decide.
    shown.setDevicePixelRatio(1);
    EXPECT_TRUE(shown == expected) << "the picture differs from the photograph scaled to " << pixels.width() << "x"
                                   << pixels.height();
}

TEST_F(Layout_, LabelsShowTextLiterallyAndSizeToItUnlessTheirBoxIsFixed)
{
    // Every label on the window, not only the table's rows, must use plain text.
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_EQ(Qt::PlainText, label->textFormat()) << str(label->objectName());

    const QString marked = QStringLiteral("abc<b>def</b>");
    // Markup in the text: with plain format the tags are drawn, so the fitted width must exceed
    // that of "abcdef" alone.
    window->SetText(QStringLiteral("LabelRedditoRimanente"), marked);
    const auto& autoSized = find<QLabel>("LabelRedditoRimanente");
    // Setting text keeps the label's designed corner and refits its size to the new text.
    EXPECT_EQ(QPoint(32, 110), autoSized.pos());
    EXPECT_EQ(autoSized.sizeHint(), autoSized.size());
    EXPECT_GT(autoSized.width(), QFontMetrics(autoSized.font()).horizontalAdvance(QStringLiteral("abcdef")))
        << "the tags are shown, not obeyed";

    // Two 400-character words: even text far wider than the box leaves a fixed box's designed
    // geometry unchanged.
    const QString longText(400, u'x');
    window->SetText(QStringLiteral("CalcoloScaglione1"), longText + u' ' + longText);
    const auto& fixedBox = find<QLabel>("CalcoloScaglione1");
    EXPECT_TRUE(fixedBox.wordWrap());
    EXPECT_EQ(QRect(157, 173, 308, 36), fixedBox.geometry());
}

TEST_F(Layout_, MissingFacesAreReplacedByMetricAlikes)
{
    const QString face = QFontInfo(find<QLabel>("Label1").font()).family();
    EXPECT_TRUE(face == u"Segoe UI" || face == u"Open Sans") << str(face);

    const struct {
        const char* face;
        const char* standIn;
    } substitutes[] = {{"Segoe UI", "Open Sans"}, {"Arial", "Liberation Sans"}};
    for (const auto& row : substitutes) {
        SCOPED_TRACE(row.face);
        const QFont font = DesignedFace(QString::fromLatin1(row.face), 12, false);
        // Which branch runs depends on the faces installed on the machine. An installed face must
        // come back unchanged; a missing one must resolve to its metric-alike.
        if (QFontDatabase::families().contains(QString::fromLatin1(row.face))) {
            EXPECT_EQ(row.face, str(QFontInfo(font).family()));
            EXPECT_EQ(QFont::AnyStretch, font.stretch()) << "an installed face is used as it is";
        } else {
            EXPECT_EQ(row.standIn, str(QFontInfo(font).family()));
        }
    }
}

TEST_F(Layout_, AutoSizedLabelsComeCloseToTheDesignedWidths)
{
    // One-character labels are left out: at 6 px a pixel of rounding is 16 %.
    double sum = 0;
    int count = 0;
    for (const Row& row : Layout) {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(row.name));
        if (!label || FixedBoxes.contains(QString::fromLatin1(row.name)) || label->text().size() < 2)
            continue;
        SCOPED_TRACE(str(label->objectName() + u' ' + label->text()));
        showPageOf(*label);
        // Measured advance over designed width. For example, 176.5 px measured against 173 px
        // designed gives 1.02, inside the 5 % tolerance for one label.
        const double ratio = QFontMetricsF(label->font()).horizontalAdvance(label->text()) / row.geometry.width();
        EXPECT_NEAR(1.0, ratio, 0.05) << "designed " << row.geometry.width() << " px";
        sum += ratio;
        ++count;
    }
    // Requires more than 15 measured labels, so the mean is never taken over a handful.
    ASSERT_GT(count, 15);
    // The mean must sit within 1 %, much tighter than each label's 5 %. A face that is uniformly a
    // little wider or narrower fails here even when every label passes alone.
    EXPECT_NEAR(1.0, sum / count, 0.01) << "mean of " << count << " labels";
}

TEST_F(Layout_, ResizingMovesOnlyBannerAndPages)
{
    // Taken before any resize, to show the chart never moves or changes size.
    const QRect chart = find<QWidget>("ChartTasse").geometry();
    // The 100 x 80 case leaves the pages 30 px high and the banner wider than the window's
    // content. This also proves there is no minimum size.
    for (const QSize size : {QSize(600, 400), QSize(1400, 900), QSize(100, 80)}) {
        SCOPED_TRACE(str(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        window->resize(size);
        // Lets the resize events be handled before any geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(QRect(0, 0, size.width(), 50), find<QWidget>("Panel1").geometry());
        // Pages fill everything below the 50-pixel banner. For example, 600 x 400 gives
        // 0,50,600,350.
        EXPECT_EQ(QRect(0, 50, size.width(), size.height() - 50), find<QWidget>("PageControl1").geometry());
        EXPECT_EQ(chart, find<QWidget>("ChartTasse").geometry());
        EXPECT_EQ(size, window->size()) << "no minimum size";
    }
}

TEST_F(Layout_, TabKeyFollowsTheKeyboardOrderOfEveryPage)
{
    // A page index and the object names Tab must visit on that page, in order.
    struct PageOrder {
        int page;
        QStringList order;
    };
    // tests/support/KeyboardOrder.txt, built into the program.
    const QString table = QString::fromUtf8(
#include "KeyboardOrder.inc"
    );
    std::vector<PageOrder> pagesOrder;
    // Lines starting with '#' are skipped. Every other line is a page index followed by
    // blank-separated names.
    for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // takeFirst removes the index, so words keeps just the names.
        pagesOrder.push_back({words.takeFirst().toInt(), words});
    }
    ASSERT_EQ(4u, pagesOrder.size()) << "a line for each page";
    auto& pages = find<QTabWidget>("PageControl1");
    // Focus moves by key clicks only in an active window. The ASSERT stops the test if the
    // platform never activates it.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& row : pagesOrder) {
        SCOPED_TRACE(str(pages.tabText(row.page)));
        pages.setCurrentIndex(row.page);
        // Starting on the tab row means the presses walk the page from its first control.
        pages.tabBar()->setFocus(Qt::TabFocusReason);
        // The tab row comes first and last: the banner takes no focus.
        const QStringList expected = row.order + QStringList{pages.tabBar()->objectName()};
        QStringList visited;
        // One press per expected name; the last press must bring focus back to the tab row.
        for (qsizetype step = 0; step < expected.size(); ++step) {
            // Each click goes to whichever widget has focus now, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(str(expected.join(u' ')), str(visited.join(u' ')));
    }
    EXPECT_TRUE(find<QPlainTextEdit>("Memo1").toPlainText().isEmpty()) << "Tab moves on, it types nothing";
}

} // namespace
} // namespace vareldo::testing
