// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Collects the message boxes shown while it lives instead of showing them, and puts the
// presenter that was there before back when it goes.

#include <zel/messagebox.h>

#include <QList>
#include <QStringList>

namespace zel::test {

struct CapturedBoxes {
    QList<TMessageBox> Boxes;
    TMessagePresenter Previous;

    CapturedBoxes()
    {
        Previous = SetMessagePresenter([this](const TMessageBox& box) { Boxes << box; });
    }
    ~CapturedBoxes() { SetMessagePresenter(Previous); }
    CapturedBoxes(const CapturedBoxes&) = delete;
    CapturedBoxes& operator=(const CapturedBoxes&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const TMessageBox& box : Boxes)
            texts << box.Text;
        return texts;
    }
};

}  // namespace zel::test
