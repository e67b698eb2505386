// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "messagebox.h"

#include <zel/private/activation_p.h>

#include <QApplication>
#include <QMessageBox>

namespace zel {

namespace {

void ShowModalBox(const TMessageBox& box)
{
    const QMessageBox::Icon icon = box.Icon == TMessageIcon::Stop      ? QMessageBox::Critical
                                   : box.Icon == TMessageIcon::Warning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
    const TActivationReturn activation;
    QMessageBox message(icon, box.Caption, box.Text, QMessageBox::Ok, QApplication::activeWindow());
    message.exec();
}

TMessagePresenter& Presenter()
{
    static TMessagePresenter presenter = ShowModalBox;
    return presenter;
}

}  // namespace

void ShowMessageBox(const TMessageBox& box) { Presenter()(box); }

TMessagePresenter SetMessagePresenter(TMessagePresenter presenter)
{
    TMessagePresenter previous = Presenter();
    Presenter() = presenter ? std::move(presenter) : TMessagePresenter(ShowModalBox);
    return previous;
}

}  // namespace zel
