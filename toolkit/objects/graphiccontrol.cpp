// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "graphiccontrol.h"

#include <zel/sysutils.h>

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

#include <exception>

namespace zel {

namespace {

// The peer of a graphic control: no native window, no background of its own unless opaque.
class GraphicPeer : public QWidget {
public:
    explicit GraphicPeer(TGraphicControl& control) : FControl(control)
    {
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override { FControl.Paint(); }

private:
    TGraphicControl& FControl;
};

}  // namespace

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(*this)
{
    AttachPeer(new GraphicPeer(*this));
    CoverageChanged();
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint()
{
    QPainter painter(Peer());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The paint runs inside the windowing system's frames: nothing may escape from it, neither
    // from the drawing recorded before it nor from PaintContent, and no box may open in the
    // middle of it. A failure is shown once, after the paint, and again only after a paint has
    // succeeded.
    try {
        FCanvas.BeginPaint(&painter);
        PaintContent();
        FPaintFailed = false;
    } catch (...) {
        if (!FPaintFailed) {
            FPaintFailed = true;
            QMetaObject::invokeMethod(
                Peer(),
                [error = std::current_exception()] {
                    Dispatch([&] { std::rethrow_exception(error); });
                },
                Qt::QueuedConnection);
        }
    }
    FCanvas.EndPaint();
}

void TGraphicControl::CoverageChanged()
{
    // Qt paints the parent beneath a child unless the child paints all of itself.
    if (QWidget* peer = Peer())
        peer->setAttribute(Qt::WA_OpaquePaintEvent, Opaque() || CoversArea());
}

void TGraphicControl::BoundsChanged()
{
    TControl::BoundsChanged();
    CoverageChanged();
}

void TGraphicControl::PaintWith(TCanvas& canvas)
{
    const QScopedValueRollback painting(FCanvasOverride, &canvas);
    PaintContent();
}

}  // namespace zel
