// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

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
