#include "platform/Platform.h"

#include "text/Failures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <exception>
#include <memory>

// What the desktop systems share: a program file with its files beside it, the system's own
// faces, and printing through Qt Print Support on the system's printers.
namespace vareldo::platform {

namespace {

// The printer of this run: the default one found first, then that same printer by name.
QPrinterInfo jobPrinter(QString& rememberedName)
{
    if (rememberedName.isEmpty()) {
        const QPrinterInfo found = QPrinterInfo::defaultPrinter();
        if (found.isNull())
            throw EPrinter::NoDefaultPrinter();
        rememberedName = found.printerName();
        return found;
    }
    const QPrinterInfo again = QPrinterInfo::printerInfo(rememberedName);
    if (again.isNull())
        throw EPrinter::InvalidPrinter();
    return again;
}

// The whole job on the calling thread, which is not the window's: the printer is opened,
// begun, drawn on and ended where it was made. What was drawn before a failure is still
// printed; the failure is handed back for the window's thread to raise.
std::exception_ptr printJob(const QPrinterInfo& printerInfo, const PageDrawer& drawPages) noexcept
{
    try {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        if (!printer.isValid())
            throw EPrinter::InvalidPrinter();
        printer.setDocName(QString());
        QPainter painter;
        // A job the printing system refused to start has nothing to draw on and nothing to end.
        if (!painter.begin(&printer))
            throw EPrinter::NotPrinting();
        std::exception_ptr drawingFailure;
        try {
            drawPages(painter, printer);
        } catch (...) {
            drawingFailure = std::current_exception();
        }
        if (!painter.end())
            throw EPrinter::NotPrinting();
        if (drawingFailure)
            std::rethrow_exception(drawingFailure);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

QString ExecutableFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void ReadyProgramFolder() {}

void AddCarriedFaces() {}

void PrintPages(QString& rememberedPrinter, const PageDrawer& drawPages)
{
    const QPrinterInfo printerInfo = jobPrinter(rememberedPrinter);
    // One job lives on one thread: the printer's device is not handed between threads midway.
    // The window keeps taking events while the job is printed and handed over.
    std::exception_ptr failure;
    QEventLoop loop;
    const std::unique_ptr<QThread> job(
        QThread::create([&printerInfo, &drawPages, &failure] { failure = printJob(printerInfo, drawPages); }));
    QObject::connect(job.get(), &QThread::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    job->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vareldo::platform
