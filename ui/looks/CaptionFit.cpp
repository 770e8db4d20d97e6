#include "ui/looks/CaptionFit.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace vareldo {

namespace {

// Below this a condensed caption no longer looks like its neighbours.
constexpr int NarrowestStretch = 80;

int advance(const QFont& font, const QString& text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// A caption's width and the room it has, in pixels, with a given font.
struct Need {
    int text;
    int room;
};

template <class Measure>
void condense(QWidget& control, const Measure& measure)
{
    QFont font = control.font();
    const int widest = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    const Need atWidest = measure(font);
    if (atWidest.text <= atWidest.room)
        return;
    const auto fits = [&](int stretch) {
        font.setStretch(stretch);
        const Need need = measure(font);
        return need.text <= need.room;
    };
    // Every stretch tried loads its face again. Widths shrink nearly in proportion to the stretch,
    // so the search starts where the proportion points, then settles on the widest stretch that
    // fits, as trying each one from the widest down would.
    int stretch = std::clamp(widest * atWidest.room / std::max(atWidest.text, 1), NarrowestStretch, widest - 1);
    if (fits(stretch)) {
        while (stretch + 1 < widest && fits(stretch + 1))
            ++stretch;
    } else {
        while (stretch > NarrowestStretch && !fits(--stretch)) {
        }
    }
    font.setStretch(stretch);
    control.setFont(font);
}

void fitCheckBox(QCheckBox& box)
{
    // The amount boxes lie on top of the check boxes they overlap.
    int seenEnd = box.geometry().right() + 1;
    for (const QLineEdit* amount : box.parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (amount->geometry().intersects(box.geometry()))
            seenEnd = std::min(seenEnd, amount->x());
    // The style's own measure of the box: its indicator, the caption and the room of the focus frame.
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    condense(box, [&](const QFont& font) {
        const QSize caption = QFontMetrics(font).size(Qt::TextShowMnemonic, box.text());
        const int around = box.style()->sizeFromContents(QStyle::CT_CheckBox, &option, caption, &box).width() -
                           caption.width();
        return Need{caption.width(), seenEnd - box.x() - around};
    });
}

void fitPanelLabel(QLabel& label, const QFrame& panel)
{
    const int bevel = panel.contentsRect().right() + 1;
    condense(label, [&](const QFont& font) {
        return Need{QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, label.text()).width(), bevel - label.x()};
    });
    label.adjustSize();
}

void fitButton(QPushButton& button)
{
    const QStyle& style = *button.style();
    const int margins = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    condense(button, [&](const QFont& font) { return Need{advance(font, button.text()), button.width() - margins}; });
}

} // namespace

void CondenseCaptionToItsBox(QWidget& control)
{
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        fitCheckBox(*box);
    } else if (auto* button = qobject_cast<QPushButton*>(&control)) {
        fitButton(*button);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        // Panels are plain frames; a tab's page is a plain widget.
        const QWidget* parent = label->parentWidget();
        const auto* panel =
            parent->metaObject() == &QFrame::staticMetaObject ? static_cast<const QFrame*>(parent) : nullptr;
        if (panel && panel->frameShape() != QFrame::NoFrame && !label->wordWrap())
            fitPanelLabel(*label, *panel);
    }
}

} // namespace vareldo
