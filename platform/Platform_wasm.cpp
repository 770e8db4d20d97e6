#include "platform/Platform.h"

#include "text/Failures.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>
#include <utility>

// The browser's side: the site's folder is the program's, the browser's language gives the
// number symbols, the teaching folder is a page of the site, and printing gives a PDF.
namespace vareldo::platform {

namespace {

// Beside index.html: what scripts/web writes there, and where the program finds it.
constexpr char ConfigFile[] = "config.ini";
constexpr char TeachingFolder[] = "FAQ_DIDATTICHE";
constexpr char TeachingListing[] = "FAQ_DIDATTICHE.lst"; // one file name a line, in the folder's order
constexpr char TeachingIndex[] = "index.html";

// The resolution the printed page is drawn at, as Qt's high-resolution printing draws it.
constexpr int PrintResolution = 1200;

std::function<void()> languageChanged;

void onLanguageChange(emscripten::val)
{
    if (languageChanged)
        languageChanged();
}

// A file of the site, relative to the page, into the memory file system; false when the site
// has none (or the network failed), which leaves no file behind.
bool fetchFromSite(const char* url, const QString& path)
{
    return emscripten_wget(url, path.toUtf8().constData()) == 0;
}

// Marks the program's first paint of its window on the page's performance timeline
// ("vareldo-drawn"), once the paint has reached the page.
class FirstPaintMark : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                emscripten::val::global("performance").call<void>("mark", std::string("vareldo-drawn"));
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(vareldo_platform)
{
    emscripten::function("vareldoLanguageChanged", &onLanguageChange);
}

QString ExecutableFolder()
{
    return QStringLiteral("/");
}

QString ExecutableFileName()
{
    return QStringLiteral("Vareldo");
}

void ReadyProgramFolder()
{
    const QString folder = ExecutableFolder();
    fetchFromSite(ConfigFile, folder + QLatin1String(ConfigFile));
    // The documents themselves stay on the site: the list needs their names only.
    const QString listing = QDir::tempPath() + QStringLiteral("/teaching-listing");
    if (!fetchFromSite(TeachingListing, listing))
        return;
    QFile names(listing);
    if (!names.open(QIODevice::ReadOnly))
        return;
    const QString teaching = folder + QLatin1String(TeachingFolder);
    QDir().mkpath(teaching);
    for (const QByteArray& line : names.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (name.isEmpty() || name.contains(u'/'))
            continue;
        QFile document(teaching + u'/' + name);
        document.open(QIODevice::WriteOnly);
    }
    names.remove();
}

void AddCarriedFaces()
{
    // The faces the window and the printed page are designed with, or their stand-ins of the
    // same widths, carried in the program's resources: the browser gives no system faces.
    QDirIterator faces(QStringLiteral(":/faces"), {QStringLiteral("*.ttf")});
    while (faces.hasNext())
        QFontDatabase::addApplicationFont(faces.next());
}

void OpenFolderInShell(const QString& folderPath)
{
    // The folder's documents are listed on a page of the site, beside them.
    QString page = folderPath;
    while (page.startsWith(u'/'))
        page.remove(0, 1);
    if (!page.isEmpty() && !page.endsWith(u'/'))
        page += u'/';
    page += QLatin1String(TeachingIndex);
    emscripten::val::global("window").call<emscripten::val>("open", page.toStdString(), std::string("_blank"));
}

NumberSymbols UserNumberSymbols()
{
    const std::string language = emscripten::val::global("navigator")["language"].as<std::string>();
    const QLocale locale(QString::fromStdString(language));
    return {locale.decimalPoint(), locale.groupSeparator()};
}

void WatchRegionalSettings(QApplication&, std::function<void()> reread)
{
    // The browser tells of a change of its languages with a languagechange event.
    languageChanged = std::move(reread);
    emscripten::val::global("window").call<void>("addEventListener", std::string("languagechange"),
                                                 emscripten::val::module_property("vareldoLanguageChanged"));
}

void PrintPages(QString&, const PageDrawer& drawPages)
{
    // A browser offers no printer of its own: the pages are drawn as on paper into a PDF, which
    // the browser opens in a tab of its own to print or save. What was drawn before a failure is
    // still shown, as a printer still prints it.
    QByteArray pdf;
    std::exception_ptr drawingFailure;
    {
        QBuffer file(&pdf);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        writer.setResolution(PrintResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Vareldo"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EPrinter::NotPrinting();
        try {
            drawPages(painter, writer);
        } catch (...) {
            drawingFailure = std::current_exception();
        }
        painter.end();
    }
    EM_ASM(
        {
            const bytes = HEAPU8.slice($0, $0 + $1);
            const url = URL.createObjectURL(new Blob([bytes], {type : 'application/pdf'}));
            window.open(url, '_blank');
        },
        pdf.constData(), pdf.size());
    if (drawingFailure)
        std::rethrow_exception(drawingFailure);
}

ShowRequest LaunchShowRequest()
{
    return ShowRequest::Normal;
}

void ShowAsLaunched(QWidget& window)
{
    // The window fills the page's corner at its designed size, framed by the page itself, whose
    // title is the window's caption.
    window.setWindowFlag(Qt::FramelessWindowHint);
    // The page's own icon stands for the window's, which a window without a frame would decode
    // only to show nowhere.
    window.setWindowIcon(QIcon());
    window.move(0, 0);
    window.installEventFilter(new FirstPaintMark(&window));
    // Shown normally: the browser's Qt would show a plain show() full screen.
    window.showNormal();
    emscripten::val::global("document").set("title", window.windowTitle().toStdString());
}

} // namespace vareldo::platform
