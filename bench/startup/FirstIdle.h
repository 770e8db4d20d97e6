// Ends a benchmark program when its event loop first has nothing left to do after the window
// has been painted: what is measured up to there is the start-up, and the idle loop adds nothing.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vareldo::bench {

class QuitAtFirstIdle : public QObject {
public:
    explicit QuitAtFirstIdle(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (painted_)
                QCoreApplication::quit();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// True when the program was asked to end at its first idle moment.
inline bool FirstIdleAsked(int argc, char* argv[])
{
    return argc > 1 && QByteArrayView(argv[1]) == "--first-idle";
}

} // namespace vareldo::bench
