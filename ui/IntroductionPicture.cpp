/*
 * Sets a QLabel's pixmap to either a raw, ready-scaled RGB resource or the JPEG photograph. A
 * PictureChoice, parented to the label and filtering its events, chooses at construction and again
 * at each paint, and replaces the pixmap only when the choice changes.
 */
#include "ui/IntroductionPicture.h"

#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResource>

namespace vareldo {

namespace {

const QString Photograph = QStringLiteral(":/intro/infografica.jpg");
// Rows of red, green and blue bytes, top to bottom.
const QString ReadyScaled = QStringLiteral(":/intro/infografica-641x335.rgb");
constexpr QSize ReadyScaledSize(641, 335);

// The ready-scaled bytes are among the resources, whole and stored as they are.
bool readyScaledThere()
{
    const QResource bytes(ReadyScaled);
    // 641 × 335 × 3 = 644,205 bytes: three per pixel, with no row padding.
    const qint64 expected = qint64(ReadyScaledSize.width()) * ReadyScaledSize.height() * 3;
    // Compressed bytes could not be read in place as pixels by readyScaled.
    return bytes.isValid() && bytes.compressionAlgorithm() == QResource::NoCompression && bytes.size() == expected;
}

QPixmap readyScaled()
{
    // The resource's bytes stay in place for the program's life; the pixmap converts them.
    return QPixmap::fromImage(QImage(QResource(ReadyScaled).data(), ReadyScaledSize.width(),
                                     ReadyScaledSize.height(), ReadyScaledSize.width() * 3, QImage::Format_RGB888));
}

class PictureChoice : public QObject {
public:
    // As the label's child, the filter is deleted with it; the first choice is made at once,
    // before any paint.
    explicit PictureChoice(QLabel& label) : QObject(&label), readyScaledThere_(readyScaledThere()) { choose(label); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            choose(static_cast<QLabel&>(*watched));
        // Returning false lets the label paint as usual, with the pixmap just chosen.
        return false;
    }

private:
    enum class Held { Nothing, ReadyScaled, Photograph };

    void choose(QLabel& label)
    {
        // Only at ratio 1 and a contents box of exactly 641 × 335 do the ready-scaled pixels match
        // the box.
        const bool fits = readyScaledThere_ && label.devicePixelRatio() == 1.0 &&
                          label.contentsRect().size() == ReadyScaledSize;
        const Held wanted = fits ? Held::ReadyScaled : Held::Photograph;
        if (wanted == held_)
            return;
        if (wanted == Held::ReadyScaled)
            label.setPixmap(readyScaled());
        else if (QFile::exists(Photograph))
            label.setPixmap(QPixmap(Photograph, "JPG"));
        else
            return;
        held_ = wanted;
    }

    const bool readyScaledThere_;
    Held held_ = Held::Nothing;
};

} // namespace

void ShowIntroductionPicture(QLabel& label)
{
    label.installEventFilter(new PictureChoice(label));
}

} // namespace vareldo
