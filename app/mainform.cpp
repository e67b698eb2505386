// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "mainform.h"

#include "order.h"

#include <memory>

namespace zel {

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner, const QString& formResource) : TForm1(owner, TNoDescription{})
{
    // The delegated constructor has already set the fields to null, so nothing overwrites the
    // pointers read here.
    ReadFormResource(formResource);
}

TForm1::TForm1(TComponent* owner, TNoDescription) : TForm(owner) {}

void TForm1::rgbStyleClick(TObject*)
{
    // One unsigned comparison: no selection (-1) falls outside as well.
    const int index = rgbStyle->ItemIndex();
    // With 32-bit integers, -1 converts to 4294967295, far above gdEllipse.
    if (static_cast<unsigned>(index) <= static_cast<unsigned>(gdEllipse))
        ZelGrad->SetZelGradDir(static_cast<TZelGradDirection>(index));
}

void TForm1::pnlfrmColorClick(TObject*)
{
    if (!cdgFromColor->Execute())
        return;
    pnlfrmColor->SetColor(cdgFromColor->Color());
    ZelGrad->SetZelFromColor(cdgFromColor->Color());
}

void TForm1::pnlToColorClick(TObject*)
{
    // A false result returns before either setter, so panel and gradient keep matching colours.
    if (!cdgToColor->Execute())
        return;
    pnlToColor->SetColor(cdgToColor->Color());
    ZelGrad->SetZelToColor(cdgToColor->Color());
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::Button2Click(TObject*)
{
    // Each press builds a fresh window, so earlier edits are gone.
    const std::unique_ptr<TfrmOrder> order = std::make_unique<TfrmOrder>(this);
    order->ShowModal();
}

}  // namespace zel
