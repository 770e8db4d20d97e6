#include "ui/ProgramIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

namespace vareldo {

namespace {

const QString Picture = QStringLiteral(":/icon/vareldo.png");
constexpr QSize PictureSize(256, 256);

// Answers what it knows without the picture, and hands the rest to Qt's icon of the file, read once.
class ReadWhenAsked : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return read().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1 the icon gives the size asked for, as its own engine would.
        return read().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {PictureSize}; }
    bool isNull() override { return !QFile::exists(Picture); }
    QIconEngine* clone() const override { return new ReadWhenAsked(*this); }

private:
    const QIcon& read()
    {
        if (icon_.isNull())
            icon_ = QIcon(Picture);
        return icon_;
    }

    QIcon icon_;
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new ReadWhenAsked);
}

} // namespace vareldo
