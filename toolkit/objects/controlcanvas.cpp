// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "controlcanvas.h"

#include "control.h"
#include "controlpeer_p.h"
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace zel {

TControlCanvas::TControlCanvas(TControl& control) : FControl(control) {}
TControlCanvas::~TControlCanvas() = default;

void TControlCanvas::Draw(const TCanvasOperation& operation)
{
    // Through the peer's painter, with the hook first (also for what BeginPaint replays).
    if (Bound()) {
        TWatchedCanvas::Draw(operation);
        return;
    }
    // A solid fill of the whole control covers whatever was recorded before it, so a control
    // that cannot paint for a while (hidden, on another page) keeps one fill, not all of them.
    if (const auto* fill = std::get_if<TFillRectangle>(&operation)) {
        const TRect all = FControl.ClientRect();
        const TRect& rect = fill->Rect;
        if (Brush().Style() == bsSolid && rect.Left <= all.Left && rect.Top <= all.Top
            && rect.Right >= all.Right && rect.Bottom >= all.Bottom)
            FPending.clear();
    }
    if (!FControl.Parent())
        throw EInvalidOperation(
            QCoreApplication::translate("toolkit/objects", "Control '%1' has no parent window")
                .arg(FControl.Name()));
    TRecorded& recorded = FPending.emplace_back(TRecorded{operation, {}, Brush(), Pen(), Font()});
    if (const auto* polygon = std::get_if<TDrawPolygon>(&operation))
        recorded.Points.assign(polygon->Points.begin(), polygon->Points.end());
    if (QWidget* peer = PeerOf(FControl))
        peer->update();
}

void TControlCanvas::Replay(TRecorded& recorded)
{
    if (auto* polygon = std::get_if<TDrawPolygon>(&recorded.Operation))
        polygon->Points = recorded.Points;
    // The attributes of this moment come back afterwards, also when drawing fails.
    const QScopedValueRollback brush(Brush(), recorded.Brush);
    const QScopedValueRollback pen(Pen(), recorded.Pen);
    const QScopedValueRollback font(Font(), recorded.Font);
    TWatchedCanvas::Draw(recorded.Operation);
}

void TControlCanvas::BeginPaint(QPainter* painter)
{
    Bind(painter);
    std::vector<TRecorded> pending;
    pending.swap(FPending);
    for (TRecorded& recorded : pending)
        Replay(recorded);
}

void TControlCanvas::EndPaint() { Bind(nullptr); }

}  // namespace zel
