// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "inkbounds_p.h"
#include "layers_p.h"
#include "paintercanvas.h"
#include "pixeltarget_p.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zel {

bool TLayerRecording::Take(const TCanvasOperation& operation, TCanvas& canvas)
{
    if (std::holds_alternative<TEndLayer>(operation)) {
        if (FDepth == 0)
            return true;
        --FDepth;
    } else if (std::holds_alternative<TBeginLayer>(operation)) {
        ++FDepth;
    }
    TRecordedOperation& recorded = FOperations.emplace_back(
        TRecordedOperation{operation, {}, canvas.Brush(), canvas.Pen(), canvas.Font()});
    if (const auto* polygon = std::get_if<TDrawPolygon>(&operation))
        recorded.Points.assign(polygon->Points.begin(), polygon->Points.end());
    return false;
}

void Replay(TCanvas& canvas, const std::vector<TRecordedOperation>& operations)
{
    for (const TRecordedOperation& recorded : operations) {
        canvas.Brush() = recorded.Brush;
        canvas.Pen() = recorded.Pen;
        canvas.Font() = recorded.Font;
        if (std::holds_alternative<TDrawPolygon>(recorded.Operation))
            canvas.Draw(TDrawPolygon{recorded.Points});
        else
            canvas.Draw(recorded.Operation);
    }
}

namespace {

// The turn that undoes a turn, and the point it turns about: a quarter turn clockwise about
// (X, Y) is undone by one counter-clockwise about (-Y, X), and the other way round by one
// clockwise about (Y, -X).
struct Undoing {
    QPoint At;
    TLayerTurn Turn;
};

Undoing UndoingOf(QPoint at, TLayerTurn turn)
{
    switch (turn) {
    case ltClockwise: return {QPoint(-at.y(), at.x()), ltCounterClockwise};
    case ltCounterClockwise: return {QPoint(at.y(), -at.x()), ltClockwise};
    case ltNone: break;
    }
    return {-at, ltNone};
}

QImage Turned(const QImage& image, TLayerTurn turn)
{
    // Quarter turns of a picture move its pixels and change none of them.
    switch (turn) {
    case ltClockwise: return image.transformed(QTransform().rotate(90));
    case ltCounterClockwise: return image.transformed(QTransform().rotate(-90));
    case ltNone: break;
    }
    return image;
}

// A scale, the same both ways, and a shift: what maps each logical pixel onto a block of
// device pixels.
bool IsScaleAndShift(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() > 0
           && transform.m11() == transform.m22();
}

// The device's 32-bit pixels, when the painter paints them itself and they can be read.
const QImage* ReadablePixels(QPainter& painter)
{
    QPaintDevice* target = TargetOf(painter);
    if (target->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(target);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return image;
    default: return nullptr;
    }
}

// Where the operations can set pixels, in the layer's own logical pixels.
QRect ContentOf(const std::vector<TRecordedOperation>& operations)
{
    TInkBoundsCanvas bounds;
    Replay(bounds, operations);
    return bounds.Bounds;
}

// Draws the layer through the painter itself, turned about its point: for devices whose pixels
// the canvas cannot paint apart.
void PaintThroughPainter(QPainter& painter, const TLayerRecording& layer)
{
    static constexpr qreal kAngles[] = {0, 90, -90};
    const TBeginLayer& begun = layer.Layer();
    painter.save();
    painter.translate(begun.X, begun.Y);
    painter.rotate(kAngles[begun.Turn]);
    {
        TPainterCanvas canvas(&painter);
        Replay(canvas, layer.Operations());
    }
    painter.restore();
}

}  // namespace

void PaintLayer(QPainter& painter, const TLayerRecording& layer)
{
    const QTransform device = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !IsScaleAndShift(device)) {
        PaintThroughPainter(painter, layer);
        return;
    }
    const QRect content = ContentOf(layer.Operations());
    if (content.isNull())
        return;
    const TBeginLayer& begun = layer.Layer();
    const qreal scale = device.m11();
    // The blur's reach in whole device pixels, never beyond the reach in logical ones.
    const int reach = begun.Blur > 0 ? int(std::floor(begun.Blur * scale + 1e-9)) : 0;
    const QPoint at = device.map(QPointF(begun.X, begun.Y)).toPoint();
    // The content's device pixels relative to the layer's point, unturned, with a pixel to spare
    // for the rounding of glyph edges at a fractional scale, and the blur's reach.
    const int spread = reach + 1;
    const QRect unturned(QPoint(int(std::floor(content.left() * scale)) - spread,
                                int(std::floor(content.top() * scale)) - spread),
                         QPoint(int(std::ceil((content.right() + 1) * scale)) - 1 + spread,
                                int(std::ceil((content.bottom() + 1) * scale)) - 1 + spread));
    const QRect landing = TurnedRect(unturned, at, begun.Turn);
    QRect visible = DeviceBounds(painter, *TargetOf(painter));
    if (painter.hasClipping())
        visible &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if ((landing & visible).isEmpty())
        return;
    // The pixels beside the visible ones that a blur carries into them are painted too, so that
    // a part of the device shows what the whole would.
    const QRect drawn = landing & visible.adjusted(-reach, -reach, reach, reach);
    const Undoing undoing = UndoingOf(at, begun.Turn);
    const QRect own = TurnedRect(drawn, undoing.At, undoing.Turn);

    const QImage* backdrop = reach == 0 ? ReadablePixels(painter) : nullptr;
    QImage picture;
    if (backdrop) {
        picture = Turned(backdrop->copy(drawn), undoing.Turn);
        // The picture's pixels are the device's, which the transform below scales to.
        picture.setDevicePixelRatio(1);
    } else {
        picture = QImage(own.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    {
        QPainter inside(&picture);
        inside.setTransform(QTransform(scale, 0, 0, scale, -own.left(), -own.top()));
        TPainterCanvas canvas(&inside);
        Replay(canvas, layer.Operations());
    }
    if (reach > 0)
        BlurPixels(picture, reach);
    picture = Turned(picture, begun.Turn);
    picture.setDevicePixelRatio(1);

    // Laid in the device's own pixels: the painter's world transform is set so that its device
    // transform is none. The painter's clips stay where they were on the device.
    painter.save();
    const QTransform base = painter.worldTransform().inverted() * device;
    painter.setWorldTransform(base.inverted());
    painter.setCompositionMode(backdrop ? QPainter::CompositionMode_Source
                                        : QPainter::CompositionMode_SourceOver);
    painter.drawImage(drawn.topLeft(), picture);
    painter.restore();
}

namespace {

using Pixel = uint32_t;

// One box blur of the given radius along a line of pixels `stride` apart: each channel the
// rounded average of the 2 * radius + 1 values around it, those beyond the line 0.
void BoxLine(Pixel* line, int count, qsizetype stride, int radius, std::vector<Pixel>& copy)
{
    copy.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        copy[size_t(i)] = line[i * stride];
    const uint32_t window = uint32_t(2 * radius + 1);
    std::array<uint32_t, 4> sums{};
    const auto add = [&](int i, bool adding) {
        if (i < 0 || i >= count)
            return;
        const Pixel p = copy[size_t(i)];
        for (int c = 0; c < 4; ++c) {
            const uint32_t channel = (p >> (8 * c)) & 0xff;
            sums[size_t(c)] = adding ? sums[size_t(c)] + channel : sums[size_t(c)] - channel;
        }
    };
    for (int i = -radius; i < radius; ++i)
        add(i, true);
    for (int i = 0; i < count; ++i) {
        add(i + radius, true);
        Pixel out = 0;
        for (int c = 0; c < 4; ++c)
            out |= ((sums[size_t(c)] + window / 2) / window) << (8 * c);
        line[i * stride] = out;
        add(i - radius, false);
    }
}

}  // namespace

void BlurPixels(QImage& image, int reach)
{
    if (reach <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(Pixel));
    auto* pixels = reinterpret_cast<Pixel*>(image.bits());
    std::vector<Pixel> copy;
    for (int pass = 0; pass < 3; ++pass) {
        const int radius = (reach + pass) / 3;
        if (radius == 0)
            continue;
        for (int y = 0; y < height; ++y)
            BoxLine(pixels + y * stride, width, 1, radius, copy);
    }
    for (int pass = 0; pass < 3; ++pass) {
        const int radius = (reach + pass) / 3;
        if (radius == 0)
            continue;
        for (int x = 0; x < width; ++x)
            BoxLine(pixels + x, height, stride, radius, copy);
    }
}

}  // namespace zel
