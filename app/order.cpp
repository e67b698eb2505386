#include "order.h"

#include <zel/printertext.h>

namespace zel {

TfrmOrder::TfrmOrder(TComponent* owner) : TfrmOrder(owner, TNoDescription{})
{
    ReadFormResource(QStringLiteral("TFRMORDER"));
}

TfrmOrder::TfrmOrder(TComponent* owner, TNoDescription) : TForm(owner) {}

void TfrmOrder::Button1Click(TObject*) { Close(); }

void TfrmOrder::Button2Click(TObject*)
{
    // A failure stops here at once and leaves the channel open; the channel then abandons the
    // document as the exception leaves, so the next press can print again.
    TPrinterText printout;
    printout.Rewrite();
    InOutCheck();
    const int count = memOrder->LineCount();
    for (int i = 0; i < count; ++i) {
        // Line() hands out the current text, the user's edits included, cut to 255 characters.
        printout.Write(memOrder->Line(i));
        printout.WriteLn();
        InOutCheck();
    }
    printout.Close();
    InOutCheck();
}

}  // namespace zel
