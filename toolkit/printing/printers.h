// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TPrinter: the program's printer. A document is drawn page by page on its Canvas and goes to the
// system's default printer, or to a PDF file when a caller asks for one (tests do).
//
// Every document is drawn as PDF into a private spool file and handed over only by EndDoc (the
// file put in place, or queued at the printer with the printing service's lp command), so that
// Abort really abandons it: nothing of an abandoned document reaches the printer or the file.
// The windowing system's own print engines cannot take a document back once begun, nor do they
// report a write that failed; the spool file is the toolkit's own and every write to it is
// checked, so a document that did not reach the disk whole is never handed over either.

#include <zel/watchedcanvas.h>
#include <zel/zeltoolkit_export.h>

#include <QElapsedTimer>
#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QPdfWriter;

namespace zel {
class TPrintSpool;
class TServiceClient;
}  // namespace zel

namespace zel {

class ZEL_TOOLKIT_EXPORT TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Where documents go: a PDF file (an empty path means the default printer) ...
    void SetOutputFileName(const QString& path);
    QString OutputFileName() const { return FOutputFileName; }
    // ... or the system's default printer, which is the normal case.
    void UseDefaultPrinter() { SetOutputFileName(QString()); }
    // The default printer's name; empty when the system has none.
    static QString DefaultPrinterName();
    // The folder where documents for the printer are drawn before they are handed over; created
    // when missing. Empty means the program's own, which only the user may open: a folder in the
    // user's runtime folder ($XDG_RUNTIME_DIR) where that is the user's alone, else one that the
    // program makes for itself in the temporary folder ($TMPDIR, else /tmp) and removes as it
    // ends. The next start removes what a killed run left in either.
    void SetSpoolFolder(const QString& folder) { FSpoolFolder = folder; }
    // The folder set, else the program's own as far as it is known (empty until the first
    // document makes one in the temporary folder).
    QString SpoolFolder() const;

    // The document name the printing service shows; read by BeginDoc.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }

    // How long the printing service may take to accept a finished document before EndDoc gives
    // up on it.
    void SetSubmitTimeout(int milliseconds) { FSubmitTimeoutMs = milliseconds; }
    int SubmitTimeout() const { return FSubmitTimeoutMs; }

    // True from BeginDoc until EndDoc or Abort has ended the document, the hand-off to the
    // printing service included.
    bool Printing() const { return FPrinting; }
    // True while a finished document is being handed to the printing service.
    bool Submitting() const { return FClient != nullptr; }
    // How long the hand-off has been waiting for the printing service, in milliseconds; 0 when
    // no document is being handed over.
    qint64 SubmitElapsed() const { return FClient ? FSubmitClock.elapsed() : 0; }
    // True when the last document was abandoned rather than ended.
    bool Aborted() const { return FAborted; }
    // Counts the documents begun, so that an owner can tell its own document from a later one.
    uint64_t DocumentNumber() const { return FDocumentNumber; }
    // The page being drawn, 1 for the first; 0 when not printing.
    int PageNumber() const { return FPageNumber; }

    // Starts a document and its first page. Raises EPrinter "Printing in progress" while a
    // document is running, and "Printer selected is not valid" when there is no default printer
    // or the output file cannot be opened; when the printing service is not running, or its
    // client is not installed, EPrinter says so. A spool folder that cannot be made or written
    // raises EInOutError naming it. In every case nothing is started.
    void BeginDoc();
    // Ends the last page and hands the document to the printer or puts the file in place. When
    // the spool file could not be written whole it raises EInOutError with the code of the
    // failed operation (EPrinter where no code fits), and the document is abandoned.
    //
    // The printing service's client runs while events are dispatched, so windows repaint and
    // handlers run meanwhile; the document counts as printing until the service has it. Every
    // end of the hand-off but success and Abort raises EPrinter with a short message of our own
    // (a refusal, no answer within SubmitTimeout, a client that could not start or was ended by
    // a signal, the program's end), and the log gets the client's own words.
    void EndDoc();
    // Abandons the running document: nothing of it is printed. Does nothing when not printing.
    // During the hand-off it stops the printing service's client, and EndDoc then returns.
    void Abort() noexcept;
    // Ends the current page and starts the next one. Raises as EndDoc does, and abandons the
    // document, when the finished page could not be written.
    void NewPage();
    // Lets the program answer events while a long page is drawn, as the printer does at every
    // page: dispatches the pending ones when some time has passed since it last did. An event
    // handler may abandon the running document meanwhile.
    void KeepResponsive();

    // The canvas of the page being drawn, bound to the document's painter; it draws nothing
    // while no document runs. Its font starts as the system's fixed-pitch face at 10 points.
    TWatchedCanvas& Canvas() { return *FCanvas; }
    // The printable area in device pixels; drawing starts at its top-left corner (0, 0).
    int PageWidth() const;
    int PageHeight() const;
    // Device pixels per inch of every document.
    static constexpr int kResolution = 720;

private:
    QPageLayout TargetLayout() const;
    std::unique_ptr<TPrintSpool> CreateSpool() const;
    void CheckSpool();
    void SubmitToPrinter(const QString& spoolPath);
    void ReleaseDocument() noexcept;
    // Lets the program answer events while the printer takes a page, as a print-abort callback
    // would.
    void DispatchPendingEvents();
    // Throws unless a document is being printed; then dispatches the pending events and says
    // whether the document still is: an event handler may have abandoned it meanwhile.
    bool StillPrintingAfterEvents();

    QString FOutputFileName;
    QString FSpoolFolder;
    QString FTitle;
    // The printer the running document goes to (empty for a file), and its name there.
    QString FPrinterName;
    QString FDocumentTitle;
    QPageLayout FLayout;
    std::unique_ptr<TWatchedCanvas> FCanvas;
    // Drawn in this order and released in the opposite: the painter draws on the device, which
    // writes to the spool.
    std::unique_ptr<TPrintSpool> FSpool;
    std::unique_ptr<QPdfWriter> FDevice;
    std::unique_ptr<QPainter> FPainter;
    // The printing service's client while it takes the document.
    TServiceClient* FClient = nullptr;
    int FSubmitTimeoutMs = 120000;
    bool FPrinting = false;
    bool FAborted = false;
    uint64_t FDocumentNumber = 0;
    int FPageNumber = 0;
    // Since events were last dispatched while a document ran.
    QElapsedTimer FSinceEvents;
    // Since the running hand-off began.
    QElapsedTimer FSubmitClock;
};

// The program's one printer object, created on first use and destroyed with the application.
ZEL_TOOLKIT_EXPORT TPrinter& Printer();

}  // namespace zel
