// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printers.h"

#include "printservice_p.h"
#include "printspool_p.h"
#include "spoolfolder_p.h"
#include <zel/private/guithread_p.h>
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zel {

namespace {

constexpr int kFontPoints = 10;
// While a page is drawn, events wait at most about this long.
constexpr int kResponsiveMs = 50;
Q_LOGGING_CATEGORY(lcPrinting, "zel.printing")

EPrinter NotValid()
{
    return EPrinter(
        QCoreApplication::translate("toolkit/printing", "Printer selected is not valid"));
}

EPrinter NotPrinting()
{
    return EPrinter(
        QCoreApplication::translate("toolkit/printing", "Printer is not currently printing"));
}

QString FixedPitchFamily()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return QStringLiteral("monospace");
}

}  // namespace

TPrinter::TPrinter() : FCanvas(std::make_unique<TWatchedCanvas>())
{
    TFontValue& font = FCanvas->Font();
    font.Name = FixedPitchFamily();
    font.Height = -qRound(kFontPoints * kResolution / 72.0);
    font.Color = clBlack;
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

QString TPrinter::SpoolFolder() const
{
    return FSpoolFolder.isEmpty() ? DefaultSpoolFolder() : FSpoolFolder;
}

std::unique_ptr<TPrintSpool> TPrinter::CreateSpool() const
{
    if (FOutputFileName.isEmpty())
        return TPrintSpool::CreateIn(FSpoolFolder.isEmpty() ? PrepareDefaultSpoolFolder()
                                                            : FSpoolFolder);
    // A file's document replaces it only once complete, so an existing file is never left
    // half overwritten. A file that cannot be opened is a printer that cannot be opened.
    std::unique_ptr<TPrintSpool> spool = TPrintSpool::Replacing(FOutputFileName);
    if (!spool)
        throw NotValid();
    return spool;
}

void TPrinter::BeginDoc()
{
    Q_ASSERT(OnGuiThread());
    if (FPrinting)
        throw EPrinter(QCoreApplication::translate("toolkit/printing", "Printing in progress"));
    QString printerName;
    if (FOutputFileName.isEmpty()) {
        printerName = DefaultPrinterName();
        // A service that is not running has no printers either; it is told as it is told when
        // it stops while a document is drawn.
        if (printerName.isEmpty() && !SchedulerRunning())
            throw EPrinter(
                RefusalMessage(TServiceRefusal::NotRunning, printerName, FSubmitTimeoutMs));
        if (printerName.isEmpty())
            throw NotValid();
        if (QueueClientProgram().isEmpty())
            throw EPrinter(
                RefusalMessage(TServiceRefusal::ClientMissing, printerName, FSubmitTimeoutMs));
    }
    const QPageLayout layout = TargetLayout();
    std::unique_ptr<TPrintSpool> spool = CreateSpool();

    auto device = std::make_unique<QPdfWriter>(spool.get());
    device->setPageLayout(layout);
    device->setResolution(kResolution);
    device->setTitle(FTitle);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get()))
        throw NotValid();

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
    FSinceEvents.start();
}

void TPrinter::CheckSpool()
{
    try {
        FSpool->Check();
    } catch (...) {
        // Nothing of a document that is not whole goes out.
        Abort();
        throw;
    }
}

void TPrinter::NewPage()
{
    if (!StillPrintingAfterEvents())
        return;
    // The finished page is written out here.
    FDevice->newPage();
    CheckSpool();
    ++FPageNumber;
}

void TPrinter::EndDoc()
{
    if (!StillPrintingAfterEvents())
        return;
    FCanvas->Bind(nullptr);
    FPainter->end();
    try {
        FSpool->Finish();
    } catch (...) {
        Abort();
        throw;
    }
    if (FPrinterName.isEmpty()) {
        // The file is in place.
        ReleaseDocument();
        return;
    }
    const QString spoolPath = FSpool->FileName();
    // The spool file stays until the printing service has taken the document, and goes in
    // every case.
    struct Release {
        TPrinter* Printer;
        ~Release() { Printer->ReleaseDocument(); }
    } release{this};
    SubmitToPrinter(spoolPath);
}

void TPrinter::Abort() noexcept
{
    if (!FPrinting)
        return;
    if (FClient) {
        // The document is being handed over: the client is stopped, and the hand-off ends the
        // document as it returns.
        FClient->Cancel();
        FAborted = true;
        return;
    }
    ReleaseDocument();
    FAborted = true;
}

void TPrinter::ReleaseDocument() noexcept
{
    FCanvas->Bind(nullptr);
    FPainter.reset();
    FDevice.reset();
    FSpool.reset();  // removes the spool file of a document abandoned or handed over
    FPrinting = false;
    FPageNumber = 0;
}

void TPrinter::SubmitToPrinter(const QString& spoolPath)
{
    TServiceClient client;
    FSubmitClock.start();
    FClient = &client;
    const TClientRun run =
        client.Run(QueueClientProgram(),
                   {QStringLiteral("-d"), FPrinterName, QStringLiteral("-t"), FDocumentTitle,
                    QStringLiteral("-o"), QStringLiteral("media=") + FLayout.pageSize().key(),
                    QStringLiteral("--"), spoolPath},
                   FSubmitTimeoutMs);
    FClient = nullptr;
    if (run.Succeeded()) {
        qCInfo(lcPrinting).noquote() << "printing service:" << ForLog(run.Output);
        return;
    }
    FAborted = true;
    qCWarning(lcPrinting).noquote() << ForLog(DescribeRun(run, FPrinterName, FSubmitTimeoutMs));
    // Abort asked for it: the caller knows.
    if (run.Outcome == TClientRun::Cancelled)
        return;
    TServiceRefusal refusal = ClassifyRefusal(run);
    // The client says the same of a printer that is gone and of a service that is not there,
    // and a service that goes away in the middle of a document leaves it with other words.
    if ((refusal == TServiceRefusal::PrinterGone || refusal == TServiceRefusal::Other)
        && !SchedulerRunning())
        refusal = TServiceRefusal::NotRunning;
    throw EPrinter(RefusalMessage(refusal, FPrinterName, FSubmitTimeoutMs, run.SystemError));
}

int TPrinter::PageWidth() const
{
    return FPrinting ? FDevice->width() : TargetLayout().paintRectPixels(kResolution).width();
}

int TPrinter::PageHeight() const
{
    return FPrinting ? FDevice->height() : TargetLayout().paintRectPixels(kResolution).height();
}

void TPrinter::DispatchPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    FSinceEvents.start();
}

bool TPrinter::StillPrintingAfterEvents()
{
    if (!FPrinting)
        throw NotPrinting();
    DispatchPendingEvents();
    return FPrinting;
}

void TPrinter::KeepResponsive()
{
    if (FPrinting && !FClient && FSinceEvents.isValid() && FSinceEvents.hasExpired(kResponsiveMs))
        DispatchPendingEvents();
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
    Q_ASSERT(OnGuiThread());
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
