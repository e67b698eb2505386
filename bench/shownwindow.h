// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A top-level window standing on the (offscreen) screen at a given size, for repainting a
// control on it as a shown program would.

#include <zel/private/controlpeer_p.h>
#include <zel/wincontrol.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Shows a top-level widget and waits until its window is exposed, then handles what that posted
// (the first paint among it).
inline void ShowOnScreen(QWidget& window)
{
    window.show();
    for (int i = 0; i < 100 && !window.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class ShownWindow : public zel::TWinControl {
public:
    ShownWindow(int width, int height) : TWinControl(nullptr)
    {
        AttachPeer(new QWidget, true);
        SetBounds(0, 0, int16_t(width), int16_t(height));
        zel::PeerOf(*this)->resize(width, height);
    }
    void Show() { ShowOnScreen(*zel::PeerOf(*this)); }
};
