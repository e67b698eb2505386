// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "messagebox.h"

#include "installedfonts_p.h"
#include <zel/private/activation_p.h>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace zel {

namespace {

void ShowModalBox(const TMessageBox& box)
{
    const QMessageBox::Icon icon = box.Icon == TMessageIcon::Stop      ? QMessageBox::Critical
                                   : box.Icon == TMessageIcon::Warning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
    // Without a face the box shows empty boxes for its text, so the terminal has it too.
    if (!AnyFontInstalled()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(box.Caption), qPrintable(box.Text));
        std::fflush(stderr);
    }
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
    // Copied before the assignment below overwrites the shared presenter, so the caller can pass
    // it back later.
    TMessagePresenter previous = Presenter();
    Presenter() = presenter ? std::move(presenter) : TMessagePresenter(ShowModalBox);
    return previous;
}

}  // namespace zel
