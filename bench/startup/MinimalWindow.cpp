// The baseline of the start-up benchmark: a Qt Widgets program showing one empty window.
// With --first-idle it ends when it first idles; otherwise a close ends it.
#include "FirstIdle.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(884, 666);
    if (vareldo::bench::FirstIdleAsked(argc, argv))
        new vareldo::bench::QuitAtFirstIdle(window);
    window.show();
    return app.exec();
}
