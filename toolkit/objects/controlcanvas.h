// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TControlCanvas: the canvas of a graphic control. During a paint it draws through the painter
// of the control's peer; outside a paint it records what is drawn and replays it at the start of
// the next paint, which it asks for. Drawing needs a parent window to draw through.

#include <zel/watchedcanvas.h>
#include <zel/zeltoolkit_export.h>

#include <vector>

namespace zel {

class TControl;

class ZEL_TOOLKIT_EXPORT TControlCanvas : public TWatchedCanvas {
public:
    explicit TControlCanvas(TControl& control);
    ~TControlCanvas() override;

    // While painting draws the operation at once; otherwise checks the parent window and records
    // it with the brush, pen and font of this moment.
    void Draw(const TCanvasOperation& operation) override;

    // Binds to the peer's painter and replays what was drawn since the last paint.
    void BeginPaint(QPainter* painter);
    void EndPaint();
    bool HasPendingDrawing() const { return !FPending.empty(); }
    size_t PendingDrawingCount() const { return FPending.size(); }

private:
    // An operation drawn outside a paint, with what it is drawn with. A polygon's points are
    // kept here, and its operation pointed at them when it is replayed.
    struct TRecorded {
        TCanvasOperation Operation;
        std::vector<TPoint> Points;
        TBrush Brush;
        TPen Pen;
        TFontValue Font;
    };
    void Replay(TRecorded& recorded);

    TControl& FControl;
    std::vector<TRecorded> FPending;
};

}  // namespace zel
