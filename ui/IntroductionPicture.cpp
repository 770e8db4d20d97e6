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

QPixmap readyScaled()
{
    const QResource bytes(ReadyScaled);
    const qint64 expected = qint64(ReadyScaledSize.width()) * ReadyScaledSize.height() * 3;
    if (!bytes.isValid() || bytes.compressionAlgorithm() != QResource::NoCompression || bytes.size() != expected)
        return {};
    // The resource's bytes stay in place for the program's life; the pixmap converts them.
    return QPixmap::fromImage(QImage(bytes.data(), ReadyScaledSize.width(), ReadyScaledSize.height(),
                                     ReadyScaledSize.width() * 3, QImage::Format_RGB888));
}

class PictureChoice : public QObject {
public:
    explicit PictureChoice(QLabel& label) : QObject(&label) { choose(label); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            choose(static_cast<QLabel&>(*watched));
        return false;
    }

private:
    enum class Held { Nothing, ReadyScaled, Photograph };

    void choose(QLabel& label)
    {
        const bool fits = label.devicePixelRatio() == 1.0 && label.contentsRect().size() == ReadyScaledSize;
        if (fits && held_ != Held::ReadyScaled) {
            if (const QPixmap picture = readyScaled(); !picture.isNull()) {
                label.setPixmap(picture);
                held_ = Held::ReadyScaled;
                return;
            }
        }
        if ((!fits || held_ == Held::Nothing) && held_ != Held::Photograph && QFile::exists(Photograph)) {
            label.setPixmap(QPixmap(Photograph, "JPG"));
            held_ = Held::Photograph;
        }
    }

    Held held_ = Held::Nothing;
};

} // namespace

void ShowIntroductionPicture(QLabel& label)
{
    label.installEventFilter(new PictureChoice(label));
}

} // namespace vareldo
