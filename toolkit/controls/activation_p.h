// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Modal windows give the activation back. Without a window manager nothing makes the window
// beneath a modal one active again when the modal one closes, and the keyboard then reaches no
// window: accelerators stop working, and keys go as text to whatever had the focus. Every modal
// window the toolkit shows (modal forms, colour dialogs, message boxes) holds one of these while
// it runs.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zel {

// Remembers the window active when it is made, and makes that window active again when it goes,
// if the window is still shown.
class TActivationReturn {
public:
    TActivationReturn() : FBefore(QApplication::activeWindow()) {}
    ~TActivationReturn()
    {
        if (FBefore && FBefore->isVisible())
            FBefore->activateWindow();
    }
    TActivationReturn(const TActivationReturn&) = delete;
    TActivationReturn& operator=(const TActivationReturn&) = delete;

private:
    QPointer<QWidget> FBefore;
};

}  // namespace zel
