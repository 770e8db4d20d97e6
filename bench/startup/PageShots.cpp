// Every page of the real window as the offscreen platform paints it, one PNG per page, so that two
// builds can be compared pixel by pixel (run it under QT_SCALE_FACTOR=1.5 for 150 %).
// Usage: bench_page_shots FOLDER
#include "app/FaceSubstitution.h"
#include "platform/Platform.h"
#include "ui/NamedChild.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    vareldo::platform::TakeNumberSettingsFromLocale();
    QApplication app(argc, argv);
    vareldo::SubstituteMissingFaces();
    vareldo::WindowContext context = vareldo::DesktopContext();
    context.exeFolder = QStringLiteral(VARELDO_PROGRAM_FOLDER);
    vareldo::T_PRINCIPALE window(std::move(context));
    window.show();
    auto& pages = vareldo::NamedChild<QTabWidget>(window, QStringLiteral("PageControl1"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        QApplication::processEvents();
        const QString file = folder.filePath(QStringLiteral("page-%1.png").arg(page));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
