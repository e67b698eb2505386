// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TForm1: the demo's main window. The style radio group and the two colour panels drive the
// gradient control; the "&Ordering" page opens the order form. Everything on it comes from the
// stored form description TFORM1.

#include <zel/Zelverlbl.h>
#include <zel/dialogs.h>
#include <zel/extctrls.h>
#include <zel/form.h>
#include <zel/stdctrls.h>
#include <zel/tabnotebook.h>
#include <zel/zelgrad.h>

namespace zel {

class TForm1 : public TForm {
    Q_OBJECT
    // Published fields: the form reader fills them in by name.
    Q_PROPERTY(zel::TTabbedNotebook* TabbedNotebook1 MEMBER TabbedNotebook1 STORED false)
    Q_PROPERTY(zel::TGroupBox* GroupBox1 MEMBER GroupBox1 STORED false)
    Q_PROPERTY(zel::TZelGrad* ZelGrad MEMBER ZelGrad STORED false)
    Q_PROPERTY(zel::TRadioGroup* rgbStyle MEMBER rgbStyle STORED false)
    Q_PROPERTY(zel::TColorDialog* cdgFromColor MEMBER cdgFromColor STORED false)
    Q_PROPERTY(zel::TColorDialog* cdgToColor MEMBER cdgToColor STORED false)
    Q_PROPERTY(zel::TButton* Button1 MEMBER Button1 STORED false)
    Q_PROPERTY(zel::TButton* Button2 MEMBER Button2 STORED false)
    Q_PROPERTY(zel::TMemo* memInfo MEMBER memInfo STORED false)
    Q_PROPERTY(zel::TZelVertLabel* ZelVertLabel1 MEMBER ZelVertLabel1 STORED false)
    Q_PROPERTY(zel::TZelVertLabel* ZelVertLabel2 MEMBER ZelVertLabel2 STORED false)
    Q_PROPERTY(zel::TGroupBox* GroupBox2 MEMBER GroupBox2 STORED false)
    Q_PROPERTY(zel::TLabel* Label1 MEMBER Label1 STORED false)
    Q_PROPERTY(zel::TLabel* Label2 MEMBER Label2 STORED false)
    Q_PROPERTY(zel::TPanel* pnlfrmColor MEMBER pnlfrmColor STORED false)
    Q_PROPERTY(zel::TPanel* pnlToColor MEMBER pnlToColor STORED false)

public:
    // Builds the window from the stored form description of that resource name.
    explicit TForm1(zel::TComponent* owner, const QString& formResource = QStringLiteral("TFORM1"));

    TTabbedNotebook* TabbedNotebook1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TZelGrad* ZelGrad = nullptr;
    TRadioGroup* rgbStyle = nullptr;
    TColorDialog* cdgFromColor = nullptr;
    TColorDialog* cdgToColor = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TMemo* memInfo = nullptr;
    TZelVertLabel* ZelVertLabel1 = nullptr;
    TZelVertLabel* ZelVertLabel2 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TPanel* pnlfrmColor = nullptr;
    TPanel* pnlToColor = nullptr;

    Q_INVOKABLE void rgbStyleClick(zel::TObject* Sender);
    Q_INVOKABLE void pnlfrmColorClick(zel::TObject* Sender);
    Q_INVOKABLE void pnlToColorClick(zel::TObject* Sender);
    Q_INVOKABLE void Button1Click(zel::TObject* Sender);
    Q_INVOKABLE void Button2Click(zel::TObject* Sender);

protected:
    // Builds the window empty, reading no description, for a subclass that reads other
    // descriptions into the same fields and handlers (the reader's fuzz tests).
    struct TNoDescription {};
    TForm1(zel::TComponent* owner, TNoDescription);
};

// The one main window, while the program runs.
extern TForm1* Form1;

}  // namespace zel
