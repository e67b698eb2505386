// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "paintercanvas.h"

#include "layers_p.h"
#include "pixeltarget_p.h"
#include <zel/private/rasteriser_p.h>

#include <QPainter>
#include <QPolygon>

#include <vector>

namespace zel {

namespace {

// Turns canvas operations into pixels on a bound QPainter. Draw passes each operation either to
// the open layer's recording or to the Paint overload for its type. Filled shapes whose colour can
// be written directly collect in FShapes, and whatever cannot join them calls Flush before
// drawing, so the order of drawing is kept. A layer start flushes too, so the list stays empty
// until the layer ends and is painted whole. The measuring methods need no painter.
TTextMetrics MetricsFor(QPainter* painter, const QFont& font)
{
    return TTextMetrics(font, painter ? painter->device() : nullptr);
}

std::vector<raster::Point> PointsOf(std::span<const TPoint> points)
{
    std::vector<raster::Point> converted;
    converted.reserve(points.size());
    for (const TPoint& p : points)
        converted.push_back({p.X, p.Y});
    return converted;
}

}  // namespace

TPainterCanvas::TPainterCanvas() : FShapes(std::make_unique<raster::ShapeList>()) {}
TPainterCanvas::TPainterCanvas(QPainter* painter)
    : FPainter(painter), FShapes(std::make_unique<raster::ShapeList>())
{}
TPainterCanvas::~TPainterCanvas() { Flush(); }

// The flush comes before the painter changes because the gathered shapes belong to the old one.
void TPainterCanvas::Bind(QPainter* painter)
{
    Flush();
    // A layer left open is drawn nowhere.
    FLayer.reset();
    FPainter = painter;
}

QPainter* TPainterCanvas::Painter()
{
    Flush();
    return FPainter;
}

// Callers check FPainter first, since it is dereferenced here. FGathering is decided only by the
// first shape of an empty list and holds until the next flush. On false the caller flushes, so the
// next shape decides afresh.
bool TPainterCanvas::GatheredPixel(uint32_t& pixel)
{
    const TColor brush = Brush().Color();
    // Whether the pixels can be written directly does not change while shapes are gathered:
    // nothing else draws on the painter meanwhile. So once they are, a colour of its own (not
    // a system colour, which the palette gives) is opaque and joins them as it stands.
    if (brush >= 0 && FGathering && !FShapes->Empty()) {
        pixel = qRgb(RedOf(brush), GreenOf(brush), BlueOf(brush));
        return true;
    }
    const QColor color = ColorToQColor(brush);
    if (color.alpha() != 255)
        return false;
    if (FShapes->Empty())
        FGathering = WritesDirectly(*FPainter, color);
    if (!FGathering)
        return false;
    pixel = color.rgba();
    return true;
}

// Shapes are dropped undrawn if the painter is no longer active. The painter object itself must
// still exist while shapes are waiting.
void TPainterCanvas::Flush()
{
    if (FShapes->Empty())
        return;
    if (FPainter && FPainter->isActive())
        PaintShapes(*FPainter, *FShapes);
    FShapes->Clear();
}

void TPainterCanvas::Draw(const TCanvasOperation& operation)
{
    if (FLayer) {
        if (FLayer->Take(operation, *this)) {
            // Moving the recording out closes the layer before it is painted, so the next
            // operation is drawn directly, and frees it on leaving this block.
            const std::unique_ptr<TLayerRecording> ended = std::move(FLayer);
            if (FPainter && FPainter->isActive())
                PaintLayer(*FPainter, *ended);
        }
        return;
    }
    std::visit([this](const auto& op) { Paint(op); }, operation);
}

void TPainterCanvas::Paint(const TFillRectangle& op)
{
    const TRect& rect = op.Rect;
    // An empty or inverted rectangle draws nothing. The brush's style is not consulted here, only
    // its colour.
    if (!FPainter || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    if (uint32_t pixel = 0; GatheredPixel(pixel)) {
        FShapes->AddRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom, pixel);
        return;
    }
    Flush();
    FPainter->fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                       ColorToQColor(Brush().Color()));
}

void TPainterCanvas::PrepareShape()
{
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    if (Pen().Style() == psClear)
        FPainter->setPen(Qt::NoPen);
    else
        FPainter->setPen(QPen(ColorToQColor(Pen().Color()), 0));
    if (Brush().Style() == bsClear)
        FPainter->setBrush(Qt::NoBrush);
    else
        FPainter->setBrush(ColorToQColor(Brush().Color()));
}

void TPainterCanvas::Paint(const TDrawPolygon& op)
{
    const std::span<const TPoint> points(op.Points.data(), op.Points.size());
    if (!FPainter || points.empty())
        return;
    // A gathered shape carries a single pixel value, so one with an outline or without a fill
    // cannot join.
    const bool filledOnly = Pen().Style() == psClear && Brush().Style() != bsClear;
    if (uint32_t pixel = 0; filledOnly && GatheredPixel(pixel)) {
        FShapes->AddPolygonOf(points, pixel);
        return;
    }
    Flush();
    PrepareShape();
    if (Pen().Style() != psClear) {
        // With an outline the painter draws both, by its own rules.
        QPolygon polygon;
        polygon.reserve(static_cast<qsizetype>(points.size()));
        for (const TPoint& p : points)
            polygon << QPoint(p.X, p.Y);
        FPainter->drawPolygon(polygon);
        return;
    }
    if (Brush().Style() == bsClear)
        return;
    raster::ShapeList one;
    one.AddPolygon(PointsOf(points), ColorToQColor(Brush().Color()).rgba());
    PaintThroughPainter(*FPainter, one);
}

void TPainterCanvas::Paint(const TDrawEllipse& op)
{
    const auto [left, top, right, bottom] = op;
    if (!FPainter)
        return;
    const bool filledOnly = Pen().Style() == psClear && Brush().Style() != bsClear;
    if (uint32_t pixel = 0; filledOnly && GatheredPixel(pixel)) {
        FShapes->AddEllipse(left, top, right, bottom, pixel);
        return;
    }
    Flush();
    PrepareShape();
    if (Pen().Style() != psClear) {
        // A QRect built from two points includes both corners, hence the - 1: left 2 and right 10
        // give columns 2 to 9. Corners given in reverse are put in order by normalized().
        FPainter->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
        return;
    }
    if (Brush().Style() == bsClear)
        return;
    raster::ShapeList one;
    one.AddEllipse(left, top, right, bottom, ColorToQColor(Brush().Color()).rgba());
    PaintThroughPainter(*FPainter, one);
}

void TPainterCanvas::Paint(const TTextOut& op)
{
    const auto& [x, y, text] = op;
    if (!FPainter || text.isEmpty())
        return;
    Flush();
    const QFont font = Font().ToQFont();
    const TTextMetrics metrics = MetricsFor(FPainter, font);
    if (Brush().Style() == bsSolid)
        FPainter->fillRect(QRect(x, y, metrics.Width(text), metrics.Height()),
                           ColorToQColor(Brush().Color()));
    FPainter->setFont(font);
    // Text takes the font's colour through the pen, replacing any pen an earlier shape set.
    FPainter->setPen(ColorToQColor(Font().Color));
    // drawText at a point lays the text out as it stands: no mnemonics, no tabs expanded.
    FPainter->drawText(QPoint(x, y + metrics.Ascent()), text);
}

// Unbound, no layer opens, so the operations that follow reach their own Paint overloads and
// return there.
void TPainterCanvas::Paint(const TBeginLayer& op)
{
    if (!FPainter)
        return;
    Flush();
    FLayer = std::make_unique<TLayerRecording>(op);
}

// Reached only when no layer is open, as an open one takes its own end in Draw; a stray end does
// nothing.
void TPainterCanvas::Paint(const TEndLayer&) {}

int TPainterCanvas::TextWidth(const QString& text)
{
    return MetricsFor(FPainter, Font().ToQFont()).Width(text);
}

// The height comes from the font alone, so an empty text is as high as any other.
int TPainterCanvas::TextHeight(const QString& text)
{
    Q_UNUSED(text);
    return MetricsFor(FPainter, Font().ToQFont()).Height();
}

}  // namespace zel
