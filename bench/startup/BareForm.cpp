// The floor of the program's start-up: the window that Qt builds from the program's own form
// alone, with the same widgets and texts, Qt's default looks, no logic, and the chart as a plain
// widget. With --first-idle it ends when it first idles; otherwise a close ends it.
#include "FirstIdle.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::T_PRINCIPALE form;
    form.setupUi(&window);
    if (vareldo::bench::FirstIdleAsked(argc, argv))
        new vareldo::bench::QuitAtFirstIdle(window);
    window.show();
    return app.exec();
}
