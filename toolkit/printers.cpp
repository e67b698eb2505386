/*
 * Draws a document into a temporary PDF and delivers it when finished, either renamed to the
 * chosen output file or passed to lp for the default printer. BeginDoc builds the spool file, the
 * PDF device and the painter and binds the canvas; the caller then draws, calls NewPage between
 * pages and ends with EndDoc or Abort. FPrinting guards that order: BeginDoc throws while it is
 * set, NewPage and EndDoc throw while it is clear. An empty FOutputFileName selects the printer.
 */
#include "printers.h"

#include "sysutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace zel {

namespace {

constexpr int kFontPoints = 10;
// The printing service's command that queues a finished document.
const char* const kSubmitCommand = "lp";
constexpr int kSubmitTimeoutMs = 120000;

EPrinter NotValid() { return EPrinter(QStringLiteral("Printer selected is not valid")); }

QString FixedPitchFamily()
{
    // QFontDatabase needs a QGuiApplication, so a console program gets a generic family name
    // instead.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return QStringLiteral("monospace");
}

QString SubmitProgram() { return QStandardPaths::findExecutable(QString::fromLatin1(kSubmitCommand)); }

}  // namespace

TPrinter::TPrinter() : FCanvas(std::make_unique<TPainterCanvas>())
{
    TFont& font = FCanvas->Font();
    font.SetName(FixedPitchFamily());
    // Points become device pixels at 72 points per inch: with a resolution of 720, 10 * 720 / 72
    // gives a height of -100.
    font.SetHeight(-qRound(kFontPoints * kResolution / 72.0));
    font.SetColor(clBlack);
    // Paper is white already: text needs no background of its own.
    FCanvas->Brush().SetStyle(bsClear);
}

TPrinter::~TPrinter() { Abort(); }

void TPrinter::SetOutputFileName(const QString& path) { FOutputFileName = path; }

QString TPrinter::DefaultPrinterName()
{
    // With no printing service a default-constructed printer still looks valid (it falls back to
    // PDF output with no file), so the service's own answer decides.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
}

// Falls back to a plain QPrinter's layout when there is no default printer, so page sizes can be
// asked for even then.
QPageLayout TPrinter::TargetLayout() const
{
    if (!FOutputFileName.isEmpty()) {
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        return probe.pageLayout();
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QPrinter(QPrinter::HighResolution).pageLayout();
    return QPrinter(info, QPrinter::HighResolution).pageLayout();
}

std::unique_ptr<QTemporaryFile> TPrinter::CreateSpoolFile() const
{
    // A file's spool lies beside it, so that finishing the document is a rename within one
    // folder and an existing file is replaced only by a complete document.
    const QString folder = FOutputFileName.isEmpty() ? QDir::tempPath()
                                                     : QFileInfo(FOutputFileName).absolutePath();
    auto spool = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.print-XXXXXX.pdf"));
    if (!spool->open())
        return nullptr;
    // Closing keeps the file and its name, which QPrinter needs to write there itself; the file is
    // removed when the QTemporaryFile is destroyed.
    spool->close();
    return spool;
}

// Everything that can fail is built in locals first, so a throw leaves the members as they were
// and the spool file is removed with its owner.
void TPrinter::BeginDoc()
{
    if (FPrinting)
        throw EPrinter(QStringLiteral("Printing in progress"));
    QString printerName;
    if (FOutputFileName.isEmpty()) {
        printerName = DefaultPrinterName();
        if (printerName.isEmpty() || SubmitProgram().isEmpty())
            throw NotValid();
    }
    const QPageLayout layout = TargetLayout();
    std::unique_ptr<QTemporaryFile> spool = CreateSpoolFile();
    if (!spool)
        throw NotValid();

    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(spool->fileName());
    device->setPageLayout(layout);
    device->setResolution(kResolution);
    device->setFullPage(false);
    device->setDocName(FTitle);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get()))
        throw NotValid();

    // The name and title are copied here for Deliver, which runs after the document is released;
    // an empty printer name marks a document bound for a file.
    FPrinterName = printerName;
    FDocumentTitle = FTitle;
    FLayout = layout;
    FSpool = std::move(spool);
    FDevice = std::move(device);
    FPainter = std::move(painter);
    FCanvas->Bind(FPainter.get());
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
    ++FDocumentNumber;
}

void TPrinter::NewPage()
{
    if (!FPrinting)
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    DispatchPendingEvents();
    // An event handler may have abandoned the document meanwhile.
    if (!FPrinting)
        return;
    FDevice->newPage();
    ++FPageNumber;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    DispatchPendingEvents();
    if (!FPrinting)
        return;
    FCanvas->Bind(nullptr);
    FPainter->end();
    // Taken out of the member so that ReleaseDocument does not delete the finished PDF. The state
    // is cleared before delivery, so a new document can begin even if Deliver throws.
    std::unique_ptr<QTemporaryFile> spool = std::move(FSpool);
    ReleaseDocument();
    Deliver(*spool);
}

void TPrinter::Abort() noexcept
{
    if (!FPrinting)
        return;
    ReleaseDocument();
    FAborted = true;
}

// The order matters: the canvas lets go of the painter before it is destroyed, and the painter
// goes before the device it draws on.
void TPrinter::ReleaseDocument() noexcept
{
    FCanvas->Bind(nullptr);
    FPainter.reset();
    FDevice.reset();
    FSpool.reset();  // removes an abandoned document's spool file
    FPrinting = false;
    FPageNumber = 0;
}

void TPrinter::Deliver(QTemporaryFile& spool)
{
    if (FPrinterName.isEmpty()) {
        // QTemporaryFile creates files for the owner alone; the finished document is made readable
        // to others before it appears under its final name.
        spool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther);
        std::error_code error;
        // Unlike QFile::rename, this replaces an existing file.
        std::filesystem::rename(QFile::encodeName(spool.fileName()).toStdString(),
                                QFile::encodeName(FOutputFileName).toStdString(), error);
        if (error)
            throw EPrinter(QStringLiteral("Cannot create file %1").arg(FOutputFileName));
        // The object still holds the old name and must not try to remove it. After a failed rename
        // auto-removal stays on, so the spool is cleaned up.
        spool.setAutoRemove(false);
        return;
    }
    SubmitToPrinter(spool.fileName());
}

void TPrinter::SubmitToPrinter(const QString& spoolPath)
{
    QProcess submit;
    submit.setProcessChannelMode(QProcess::MergedChannels);
    // "--" ends the options, so the path is taken as a file. For an A4 page the media option reads
    // media=A4.
    submit.start(SubmitProgram(),
                 {QStringLiteral("-d"), FPrinterName, QStringLiteral("-t"), FDocumentTitle,
                  QStringLiteral("-o"), QStringLiteral("media=") + FLayout.pageSize().key(),
                  QStringLiteral("--"), spoolPath});
    // Blocks the caller for up to two minutes. False also covers a client that failed to start,
    // which leaves no output and so yields the general message below.
    const bool finished = submit.waitForFinished(kSubmitTimeoutMs);
    if (finished && submit.exitStatus() == QProcess::NormalExit && submit.exitCode() == 0)
        return;
    if (!finished)
        submit.kill();
    const QString reason = QString::fromLocal8Bit(submit.readAll()).trimmed();
    throw EPrinter(reason.isEmpty() ? QStringLiteral("Printer %1 did not take the document")
                                          .arg(FPrinterName)
                                    : reason);
}

int TPrinter::PageWidth() const
{
    // Between documents the width comes from the layout the next one would get, so callers can
    // measure before BeginDoc.
    return FPrinting ? FDevice->width() : TargetLayout().paintRectPixels(kResolution).width();
}

int TPrinter::PageHeight() const
{
    return FPrinting ? FDevice->height() : TargetLayout().paintRectPixels(kResolution).height();
}

// Handlers run here may call Abort, so callers must check FPrinting again afterwards.
void TPrinter::DispatchPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

namespace {
std::unique_ptr<TPrinter>& PrinterInstance()
{
    static std::unique_ptr<TPrinter> instance;
    return instance;
}
}  // namespace

TPrinter& Printer()
{
    // Without an application object at first use no cleanup is registered, and the printer lives
    // until static destruction.
    std::unique_ptr<TPrinter>& instance = PrinterInstance();
    if (!instance) {
        instance = std::make_unique<TPrinter>();
        // Goes with the application, while the windowing system is still there.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { PrinterInstance().reset(); });
    }
    return *instance;
}

}  // namespace zel
