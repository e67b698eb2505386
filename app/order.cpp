// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "order.h"

#include <zel/printers.h>
#include <zel/printertext.h>

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <optional>

namespace zel {

namespace {

// How often the caption tells how long the printing service has been waited for.
constexpr int kStatusIntervalMs = 250;

}  // namespace

// What the window says while it prints. Its caption tells that it prints and, while the printing
// service takes the document, how long the program has waited; a close asked for during that
// wait (the close box, as the Close button does) stops the hand-off. A close asked for while the
// document was drawn lets it finish and go out.
class TfrmOrder::TPrintingStatus {
public:
    explicit TPrintingStatus(TfrmOrder& form) : FForm(form), FCaption(form.Caption())
    {
        FForm.SetCaption(QCoreApplication::translate("app", "%1 - Printing").arg(FCaption));
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Update(); });
        FTimer.start(kStatusIntervalMs);
    }
    ~TPrintingStatus() { FForm.SetCaption(FCaption); }
    TPrintingStatus(const TPrintingStatus&) = delete;
    TPrintingStatus& operator=(const TPrintingStatus&) = delete;

    // The window is to close: a document being handed over goes no further.
    void StopHandOff()
    {
        if (Printer().Submitting())
            Printer().Abort();
    }

private:
    void Update()
    {
        if (!Printer().Submitting())
            return;
        const bool closing = FForm.ModalResult() != mrNone;
        if (!FHandingOver) {
            FHandingOver = true;
            FClosingBefore = closing;
        } else if (closing && !FClosingBefore) {
            StopHandOff();
            return;
        }
        FForm.SetCaption(QCoreApplication::translate("app", "%1 - Waiting for the printer (%2 s)")
                             .arg(FCaption)
                             .arg(Printer().SubmitElapsed() / 1000));
    }

    TfrmOrder& FForm;
    const QString FCaption;
    QTimer FTimer;
    bool FHandingOver = false;
    bool FClosingBefore = false;
};

TfrmOrder::TfrmOrder(TComponent* owner) : TfrmOrder(owner, TNoDescription{})
{
    ReadFormResource(QStringLiteral("TFRMORDER"));
}

TfrmOrder::TfrmOrder(TComponent* owner, TNoDescription) : TForm(owner) {}

void TfrmOrder::Button1Click(TObject*)
{
    if (FPrintingStatus)
        FPrintingStatus->StopHandOff();
    Close();
}

void TfrmOrder::Button2Click(TObject*)
{
    // A press of "&Print" inside this one (at a page break) is refused, and leaves the status to
    // the running one.
    std::optional<TPrintingStatus> status;
    if (!FPrintingStatus)
        status.emplace(*this);
    const QScopedValueRollback current(FPrintingStatus, status ? &*status : FPrintingStatus);
    // A failure stops here at once and leaves the channel open; the channel then abandons the
    // document as the exception leaves, so the next press can print again.
    TPrinterText printout;
    printout.Rewrite();
    InOutCheck();
    const int count = memOrder->LineCount();
    for (int i = 0; i < count; ++i) {
        // The current text, the user's edits included, every character of the line: the memo's
        // Line() would cut it to 255, and the channel continues a line that does not fit the
        // page on the next printed line.
        printout.Write(memOrder->Lines().value(i));
        printout.WriteLn();
        InOutCheck();
    }
    printout.Close();
    InOutCheck();
}

}  // namespace zel
