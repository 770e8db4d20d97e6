#pragma once

// What the program asks of the system beyond Qt itself. One source per system, chosen by the
// build: Platform_win.cpp on Windows, Platform_wasm.cpp in the browser, Platform_posix.cpp
// elsewhere; Platform_desktop.cpp holds what Windows and the POSIX desktops share, Platform.cpp
// what all share. Nothing else in the program names a system.
#include <QString>

#include <functional>

class QApplication;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace vareldo::platform {

// The folder of the running executable, written with the system's own separators and ending
// with one ("C:\Scuola\Vareldo\" on Windows; "/" in the browser, whose files beside the page
// are placed there by ReadyProgramFolder).
QString ExecutableFolder();

// The file name of the running executable ("Vareldo.exe" on Windows); in the browser, which
// runs no file, the program's name.
QString ExecutableFileName();

// Makes the files beside the program ready to be read; called once, before the window is made.
// On the desktop they are there already. In the browser config.ini and the listing of the
// teaching folder are fetched from beside the page into the program's folder; a file the site
// lacks stays missing.
void ReadyProgramFolder();

// Adds the faces that the program carries where the system has none of its own (the browser).
void AddCarriedFaces();

// The shell's "open" action on a folder, shown normally; its result is not examined.
void OpenFolderInShell(const QString& folderPath);

// The user's decimal and digit-grouping symbols, as the system reports them now.
struct NumberSymbols {
    QString decimal;
    QString grouping;
};
NumberSymbols UserNumberSymbols();

// Fills FormatSettings with the user's symbols as the system reports them now.
void TakeNumberSettingsFromLocale();

// Calls reread whenever the system announces that the user's regional settings changed and
// Qt does not pass that on as a LocaleChange event (Windows: WM_SETTINGCHANGE "intl").
void WatchRegionalSettings(QApplication& application, std::function<void()> reread);

// Paints one print job: the painter paints on pages, whose newPage turns a page.
using PageDrawer = std::function<void(QPainter& painter, QPagedPaintDevice& pages)>;

// Prints one job that drawPages paints, on the system's default printer: the first one found,
// then that same printer by the name kept in rememberedPrinter. The job runs on a thread of its
// own while this one runs the event loop. Throws EPrinter when no printer takes the job; a
// failure of drawPages is raised again here once the job has ended.
void PrintPages(QString& rememberedPrinter, const PageDrawer& drawPages);

// How the launch asked the main window to be shown (Windows: the show request the process
// was started with, which Qt does not apply).
enum class ShowRequest { Normal, Maximised, Minimised };
ShowRequest LaunchShowRequest();

// Shows the main window as the launch asked.
void ShowAsLaunched(QWidget& window);

} // namespace vareldo::platform
