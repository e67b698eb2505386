/*
 * Each drawing call is wrapped as an operation and handed to Draw, which runs it at once while a
 * painter is bound and otherwise queues it with the current brush, pen and font. BeginPaint binds
 * the painter and runs the queue in order; after EndPaint, calls are queued again.
 */
#include "controlcanvas.h"

#include "control.h"
#include "controlpeer_p.h"
#include "sysutils.h"

#include <memory>

namespace zel {

TControlCanvas::TControlCanvas(TControl& control) : FControl(control) {}
TControlCanvas::~TControlCanvas() = default;

void TControlCanvas::Draw(const std::function<void(TPainterCanvas&)>& operation)
{
    if (Bound()) {
        operation(*this);
        return;
    }
    if (!FControl.Parent())
        throw EInvalidOperation(
            QStringLiteral("Control '%1' has no parent window").arg(FControl.Name()));
    // A copy, since the canvas font may change before the replay; the shared pointer keeps the
    // closure copyable, as std::function requires.
    auto font = std::make_shared<TFont>();
    font->Assign(Font());
    FPending.push_back([this, brush = Brush(), pen = Pen(), font, operation] {
        const TBrush brushNow = Brush();
        const TPen penNow = Pen();
        TFont fontNow;
        fontNow.Assign(Font());
        Brush() = brush;
        Pen() = pen;
        Font().Assign(*font);
        operation(*this);
        Brush() = brushNow;
        Pen() = penNow;
        Font().Assign(fontNow);
    });
    if (QWidget* peer = PeerOf(FControl))
        peer->update();
}

void TControlCanvas::FillRectangle(const TRect& rect)
{
    // A solid fill of the whole control covers whatever was recorded before it, so a control
    // that cannot paint for a while (hidden, on another page) keeps one fill, not all of them.
    const TRect all = FControl.ClientRect();
    // With a client rectangle of 0 0 65 17, a solid fill of 0 0 65 17 empties the queue, one of 1
    // 0 65 17 does not.
    if (!Bound() && Brush().Style() == bsSolid && rect.Left <= all.Left && rect.Top <= all.Top
        && rect.Right >= all.Right && rect.Bottom >= all.Bottom)
        FPending.clear();
    // The qualified call bypasses the override, which would lead back into Draw without end.
    Draw([rect](TPainterCanvas& c) { c.TPainterCanvas::FillRectangle(rect); });
}

void TControlCanvas::DrawPolygon(std::span<const TPoint> points)
{
    // The span does not own its points, which may be gone by the replay.
    std::vector<TPoint> copy(points.begin(), points.end());
    Draw([copy](TPainterCanvas& c) { c.TPainterCanvas::DrawPolygon(copy); });
}

void TControlCanvas::DrawEllipse(int left, int top, int right, int bottom)
{
    Draw([=](TPainterCanvas& c) { c.TPainterCanvas::DrawEllipse(left, top, right, bottom); });
}

void TControlCanvas::TextOut(int x, int y, const QString& text)
{
    Draw([=](TPainterCanvas& c) { c.TPainterCanvas::TextOut(x, y, text); });
}

void TControlCanvas::BeginPaint(QPainter* painter)
{
    Bind(painter);
    std::vector<std::function<void()>> pending;
    pending.swap(FPending);
    for (const auto& operation : pending)
        operation();
}

void TControlCanvas::EndPaint() { Bind(nullptr); }

}  // namespace zel
