#pragma once
// A top-level window standing on the (offscreen) screen at a given size, for repainting a
// control on it as a shown program would.

#include <zel/private/controlpeer_p.h>
#include <zel/wincontrol.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

class ShownWindow : public zel::TWinControl {
public:
    ShownWindow(int width, int height) : TWinControl(nullptr)
    {
        AttachPeer(new QWidget, true);
        SetBounds(0, 0, int16_t(width), int16_t(height));
        zel::PeerOf(*this)->resize(width, height);
    }
    void Show()
    {
        QWidget* window = zel::PeerOf(*this);
        window->show();
        for (int i = 0; i < 100 && !window->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};
