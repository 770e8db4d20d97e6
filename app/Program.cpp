#include "app/Program.h"

#include "app/FaceSubstitution.h"
#include "app/LastChanceReport.h"
#include "app/QtTranslations.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QLocale>

#include <exception>

namespace vareldo {

int RunProgram(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    platform::TakeNumberSettingsFromLocale();

    // The command line is not read: Qt gets only the program name, so that
    // options such as -style or -reverse change nothing.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    platform::AddCarriedFaces();
    SubstituteMissingFaces();
    InstallQtTranslation(app, QLocale::system());
    platform::WatchRegionalSettings(app, [] { platform::TakeNumberSettingsFromLocale(); });

    try {
        platform::ReadyProgramFolder();
        const std::unique_ptr<QWidget> window = makeWindow();
        platform::ShowAsLaunched(*window);
        return app.exec();
    } catch (const std::exception& failure) {
        ShowLastChanceReport(failure);
        return 1;
    }
}

} // namespace vareldo
