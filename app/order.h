// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TfrmOrder: the order form window. It shows the fill-in order form as editable text and prints
// that text, one printed line per line. Everything on it comes from the stored form TFRMORDER.

#include <zel/form.h>
#include <zel/stdctrls.h>

namespace zel {

class TfrmOrder : public TForm {
    Q_OBJECT
    // Published fields: the form reader fills them in by name.
    Q_PROPERTY(zel::TMemo* memOrder MEMBER memOrder STORED false)
    Q_PROPERTY(zel::TButton* Button2 MEMBER Button2 STORED false)
    Q_PROPERTY(zel::TButton* Button1 MEMBER Button1 STORED false)

public:
    // Builds the window, hidden, from its stored form description.
    Q_INVOKABLE explicit TfrmOrder(zel::TComponent* owner);

    TMemo* memOrder = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button1 = nullptr;

    // "&Close": ends the window's modal show. While the document is being handed to the printing
    // service it stops the hand-off: nothing is printed, and the show ends at once.
    Q_INVOKABLE void Button1Click(zel::TObject* Sender);
    // "&Print": sends the memo's current lines to the printer as one document. Meanwhile the
    // caption says that the window prints, and how long it has waited for the printing service.
    Q_INVOKABLE void Button2Click(zel::TObject* Sender);

protected:
    // Builds the window empty, reading no description, for a subclass that reads other
    // descriptions into the same fields and handlers (the reader's fuzz tests).
    struct TNoDescription {};
    TfrmOrder(zel::TComponent* owner, TNoDescription);

private:
    class TPrintingStatus;
    // While the print handler runs.
    TPrintingStatus* FPrintingStatus = nullptr;
};

}  // namespace zel
