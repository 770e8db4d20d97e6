// The baseline of the browser's figures: a Qt Widgets program that shows one empty window at
// the program's designed size, built with the same Qt for WebAssembly, and marks its first paint
// on the page's timeline as the program does ("vareldo-drawn").
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

#include <string>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (marked_)
            return;
        marked_ = true;
        QTimer::singleShot(0, [] {
            emscripten::val::global("performance").call<void>("mark", std::string("vareldo-drawn"));
        });
    }

private:
    bool marked_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(884, 666);
    window.showNormal();
    return app.exec();
}
