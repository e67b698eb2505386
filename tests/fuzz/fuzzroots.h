#pragma once
// Stand-ins for the program's two windows as the reader sees them: the same class names,
// published fields and handlers, but built empty, so that any description can be read into
// them. The fuzz target and the corpus test read into these.

#include <zel/Zelverlbl.h>
#include <zel/dialogs.h>
#include <zel/extctrls.h>
#include <zel/form.h>
#include <zel/stdctrls.h>
#include <zel/tabnotebook.h>
#include <zel/zelgrad.h>

namespace zel::fuzz {

class TForm1 : public TForm {
    Q_OBJECT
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
    using TForm::TForm;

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

    Q_INVOKABLE void rgbStyleClick(zel::TObject*) {}
    Q_INVOKABLE void pnlfrmColorClick(zel::TObject*) {}
    Q_INVOKABLE void pnlToColorClick(zel::TObject*) {}
    Q_INVOKABLE void Button1Click(zel::TObject*) {}
    Q_INVOKABLE void Button2Click(zel::TObject*) {}
};

class TfrmOrder : public TForm {
    Q_OBJECT
    Q_PROPERTY(zel::TMemo* memOrder MEMBER memOrder STORED false)
    Q_PROPERTY(zel::TButton* Button2 MEMBER Button2 STORED false)
    Q_PROPERTY(zel::TButton* Button1 MEMBER Button1 STORED false)

public:
    using TForm::TForm;

    TMemo* memOrder = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button1 = nullptr;

    Q_INVOKABLE void Button1Click(zel::TObject*) {}
    Q_INVOKABLE void Button2Click(zel::TObject*) {}
};

}  // namespace zel::fuzz
