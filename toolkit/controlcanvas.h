#pragma once
// TControlCanvas: the canvas of a graphic control. During a paint it draws through the painter
// of the control's peer; outside a paint it records what is drawn and replays it at the start of
// the next paint, which it asks for. Drawing needs a parent window to draw through.

#include "paintercanvas.h"

#include <functional>
#include <vector>

namespace zel {

class TControl;

class TControlCanvas : public TPainterCanvas {
public:
    explicit TControlCanvas(TControl& control);
    ~TControlCanvas() override;

    void FillRectangle(const TRect& rect) override;
    void DrawPolygon(std::span<const TPoint> points) override;
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const QString& text) override;

    // Binds to the peer's painter and replays what was drawn since the last paint.
    void BeginPaint(QPainter* painter);
    void EndPaint();
    bool HasPendingDrawing() const { return !FPending.empty(); }
    size_t PendingDrawingCount() const { return FPending.size(); }

private:
    // Runs the operation now while painting, else checks the parent window and records it with
    // the brush, pen and font of this moment.
    void Draw(const std::function<void(TPainterCanvas&)>& operation);

    TControl& FControl;
    std::vector<std::function<void()>> FPending;
};

}  // namespace zel
