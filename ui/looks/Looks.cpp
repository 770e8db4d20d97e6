#include "ui/looks/Looks.h"

#include "core/NamedControls.h"
#include "ui/ControlTable.h"
#include "ui/looks/CaptionFit.h"
#include "ui/looks/DesignedFaces.h"
#include "ui/looks/WrappedLabels.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace vareldo {

namespace {

constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Black = 0x000000;
constexpr Rgb Maroon = 0x800000;
constexpr Rgb Silver = 0xC0C0C0;
constexpr Rgb Lime = 0x00FF00;

enum class Weight { Regular, Bold };

struct Look {
    const char* name;
    int pixelHeight;
    Weight weight;
    std::optional<Rgb> textColour;       // none: the window text colour
    std::optional<Rgb> background = {};
};

// Controls whose font or colours differ from their parent's.
const Look looks[] = {
    {"Label1", 21, Weight::Bold, {}},
    {"ComboBoxReddito", 24, Weight::Regular, {}},
    {"LabScaglione1", 12, Weight::Bold, ColourRed},
    {"ALIQUOTA", 12, Weight::Regular, ColourRed},
    {"LabScaglione2", 12, Weight::Bold, ColourBlue},
    {"Label3", 12, Weight::Regular, ColourBlue},
    {"LabScaglione3", 12, Weight::Bold, ColourGreen},
    {"Label4", 12, Weight::Regular, ColourGreen},
    {"LabelRisultatoTasse", 27, Weight::Bold, {}},
    {"ButtonCalcolaTasse", 19, Weight::Bold, ColourRed},
    {"Label2", 12, Weight::Regular, ColourRed},
    {"Panel2", 12, Weight::Regular, {}, ColourGreen},
    {"Label9", 12, Weight::Bold, White},
    {"Label5", 12, Weight::Bold, White},
    {"Label7", 12, Weight::Bold, White},
    {"Label8", 12, Weight::Bold, White},
    {"Panel3", 12, Weight::Regular, Black, Silver},
    {"LabelDetrazioni", 11, Weight::Bold, Maroon},
    {"LabelDeduzioni", 11, Weight::Bold, Maroon},
    {"Memo1", 16, Weight::Regular, Lime, Black},
};

QFont segoeUi(int pixelHeight, Weight weight)
{
    return DesignedFace(QStringLiteral("Segoe UI"), pixelHeight, weight == Weight::Bold);
}

void apply(QWidget& control, const Look& look)
{
    control.setFont(segoeUi(look.pixelHeight, look.weight));
    QPalette palette = control.palette();
    if (look.textColour) {
        const QColor colour = QColor::fromRgb(*look.textColour);
        // Labels and check boxes draw with WindowText, buttons with ButtonText, boxes with Text.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, colour);
    }
    if (look.background) {
        // A panel fills with Window, a text area with Base.
        const bool textArea = qobject_cast<QAbstractScrollArea*>(&control) != nullptr;
        palette.setColor(textArea ? QPalette::Base : QPalette::Window, QColor::fromRgb(*look.background));
    }
    control.setPalette(palette);
}

// A control and the look it is given.
struct Dressing {
    QWidget* control;
    const Look* look;
};

// The index of the page that is or holds the control, or -1 when none of them does.
qsizetype pageOf(const QWidget& control, const QList<QWidget*>& pages)
{
    for (qsizetype page = 0; page < pages.size(); ++page)
        if (pages[page] == &control || pages[page]->isAncestorOf(&control))
            return page;
    return -1;
}

// The stand-in faces are wider or narrower than the designed ones: the captions under root, but
// for those on the pages left for later, are sized and condensed to them.
void fitCaptions(QWidget& root, const QList<QWidget*>& later = {})
{
    QList<QWidget*> controls = root.findChildren<QWidget*>();
    controls.removeIf([&](const QWidget* control) { return pageOf(*control, later) >= 0; });
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control); label && FitsItsText(*label))
            label->adjustSize();
    for (QWidget* control : controls)
        CondenseCaptionToItsBox(*control);
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap() && label->frameShape() == QFrame::NoFrame)
            SetLinesAtWholePixelSpacing(*label);
}

// A face set on a control, or a caption measured, loads that face at its size, weight and
// stretch, which was most of the window's start. A page not on show gets its controls' looks and
// its captions fitted just before it first shows.
class DressOnShow : public QObject {
public:
    static void Ask(QWidget& page, std::vector<Dressing> dressings)
    {
        const QString name = QStringLiteral("DressOnShow");
        auto* dress = static_cast<DressOnShow*>(page.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
        if (!dress) {
            dress = new DressOnShow(&page);
            dress->setObjectName(name);
            page.installEventFilter(dress);
        }
        dress->dressings_ = std::move(dressings);
        dress->pending_ = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (pending_ && event->type() == QEvent::Show) {
            pending_ = false;
            for (const Dressing& dressing : dressings_)
                apply(*dressing.control, *dressing.look);
            fitCaptions(static_cast<QWidget&>(*watched));
        }
        return false;
    }

private:
    using QObject::QObject;
    std::vector<Dressing> dressings_;
    bool pending_ = false;
};

// The pages of the window's tab controls that are not the current one.
QList<QWidget*> pagesNotOnShow(const QWidget& window)
{
    QList<QWidget*> pages;
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page)
            if (page != tabs->currentIndex())
                pages << tabs->widget(page);
    return pages;
}

} // namespace

void Looks::Apply(QWidget& window, const ControlTable& controls)
{
    if (!keepsLightPalette_ && IsDarkPalette(QApplication::palette())) {
        // Decided before the palette is set, which tells the window of a palette change.
        keepsLightPalette_ = true;
        window.setPalette(window.style()->standardPalette());
    }
    window.setFont(WindowFont());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);

    const QList<QWidget*> later = pagesNotOnShow(window);
    std::vector<std::vector<Dressing>> dressingsOfPage(later.size());
    for (const Look& look : looks) {
        auto& control = controls.get<QWidget>(QString::fromLatin1(look.name));
        if (const qsizetype page = pageOf(control, later); page >= 0)
            dressingsOfPage[page].push_back({&control, &look});
        else
            apply(control, look);
    }
    fitCaptions(window, later);
    for (qsizetype page = 0; page < later.size(); ++page)
        DressOnShow::Ask(*later[page], std::move(dressingsOfPage[page]));
}

QFont Looks::WindowFont()
{
    return segoeUi(12, Weight::Regular);
}

void Looks::DesktopPaletteChanged(QWidget& window, const ControlTable& controls)
{
    if (!keepsLightPalette_ && IsDarkPalette(QApplication::palette()))
        Apply(window, controls);
}

bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::WindowText).lightnessF() > palette.color(QPalette::Window).lightnessF();
}

bool FitsItsText(const QLabel& label)
{
    return !label.wordWrap() && !label.hasScaledContents() && label.frameShape() == QFrame::NoFrame;
}

} // namespace vareldo

