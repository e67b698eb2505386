// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "integers_p.h"
#include "paintthreads_p.h"
#include "pixeltarget_p.h"
#include <zel/private/rowoutput_p.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace zel {

QPaintDevice* TargetOf(QPainter& painter)
{
    if (QPaintEngine* engine = painter.paintEngine(); engine && engine->paintDevice())
        return engine->paintDevice();
    return painter.device();
}

QRect DeviceBounds(QPainter& painter, const QPaintDevice& target)
{
    QRect bounds(0, 0, target.width(), target.height());
    if (const QPaintEngine* engine = painter.paintEngine()) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty())
            bounds &= system.boundingRect();
    }
    return bounds;
}

namespace {

using detail::FloorDiv;

// Direct access to the pixels the painter draws on, when writing them equals what the painter
// would do: a 32-bit image painted by the raster engine (a QImage, or a widget's backing store),
// an opaque colour drawn over or in place of what is there, a transform that maps every logical
// pixel onto a block of Scale x Scale whole device pixels, and clips that are rectangles.
struct DirectPixels {
    uchar* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    int64_t Scale = 1;
    int64_t Dx = 0;
    int64_t Dy = 0;
    // The device pixels that may be written, all of them and, while one rectangle of them is
    // painted, that rectangle with the logical pixels whose blocks meet it.
    QRegion Visible;
    QRect Device;
    raster::Area Area;
    uint32_t Pixel = 0;
};

// A translation by whole pixels, small enough that shifted rectangles stay far inside int.
bool IsWholePixel(qreal value)
{
    return std::floor(value) == value && std::abs(value) <= qreal(1 << 24);
}

// An opaque colour as the word of a format whose bytes in memory are red, green, blue, alpha.
uint32_t RgbaWord(QRgb argb)
{
    const uchar bytes[4] = {uchar(qRed(argb)), uchar(qGreen(argb)), uchar(qBlue(argb)),
                            uchar(qAlpha(argb))};
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

bool IsRgbaOrder(QImage::Format format)
{
    return format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888
           || format == QImage::Format_RGBA8888_Premultiplied;
}

// The 32-bit formats whose pixels are written as one word, and the word for an opaque colour.
std::optional<uint32_t> PixelFor(QImage::Format format, const QColor& color)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return color.rgba();
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: return RgbaWord(color.rgba());
    default: return std::nullopt;
    }
}

std::optional<DirectPixels> DirectPixelsOf(QPainter& painter, const QColor& color)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!painter.isActive() || !engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    QPaintDevice* target = TargetOf(painter);
    if (target->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(target);
    const std::optional<uint32_t> pixel = PixelFor(image->format(), color);
    // A shared image would be copied by bits(), away from the painter.
    if (!pixel || !image->isDetached())
        return std::nullopt;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (color.alpha() != 255 || painter.opacity() != 1.0
        || (mode != QPainter::CompositionMode_SourceOver
            && mode != QPainter::CompositionMode_Source))
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    const qreal scale = transform.m11();
    if (transform.type() > QTransform::TxScale || transform.m22() != scale || scale < 1
        || scale > 16 || std::floor(scale) != scale || !IsWholePixel(transform.dx())
        || !IsWholePixel(transform.dy()))
        return std::nullopt;
    DirectPixels direct;
    direct.Scale = int64_t(scale);
    direct.Dx = int64_t(transform.dx());
    direct.Dy = int64_t(transform.dy());
    direct.Pixel = *pixel;
    // The device pixels that may be written: the image, cut to the engine's system clip (for a
    // widget the region being repainted, which need not be a rectangle) and to the painter's clip.
    QRegion visible(image->rect());
    if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
        visible &= system;
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() > 1)
            return std::nullopt;
        visible &= transform.mapRect(clip.boundingRect());
    }
    direct.Visible = visible;
    direct.Bits = image->bits();
    direct.BytesPerLine = image->bytesPerLine();
    return direct;
}

// The same pixels, limited to one rectangle of device pixels: that rectangle, and the logical
// pixels whose blocks meet it.
DirectPixels LimitedTo(const DirectPixels& direct, const QRect& device)
{
    // Logical pixel x covers device columns Scale * x + Dx and the Scale - 1 after it.
    const auto first = [&](int64_t pixel, int64_t offset) {
        return FloorDiv(pixel - offset, direct.Scale);
    };
    DirectPixels limited = direct;
    limited.Device = device;
    limited.Area = {first(device.left(), direct.Dx), first(device.top(), direct.Dy),
                    first(int64_t(device.right()), direct.Dx) + 1,
                    first(int64_t(device.bottom()), direct.Dy) + 1};
    return limited;
}

// Rows written straight into the pixels. At scale 1 the rasteriser writes each row in place;
// at larger scales each logical pixel becomes a block of Scale x Scale device pixels.
class DirectSink : public raster::RowSink {
public:
    explicit DirectSink(const DirectPixels& direct) : FD(direct) {}

    uint32_t* Row(int64_t y) override
    {
        if (FD.Scale != 1)
            return nullptr;
        return reinterpret_cast<uint32_t*>(FD.Bits + (y + FD.Dy) * FD.BytesPerLine)
               + (FD.Area.Left + FD.Dx);
    }

    void Fill(int64_t y, int64_t left, int64_t right, uint32_t pixel) override
    {
        ForEachDeviceRow(y, left, right, [&](uint32_t* row, int64_t x0, int64_t x1) {
            raster::FillRun(row + x0, x1 - x0, pixel);
        });
    }

    // Each device row widened from the pixels: quicker, for a picture in memory, than copying
    // the first of them into the others.
    void Copy(int64_t y, int64_t left, const uint32_t* pixels, int64_t count) override
    {
        ForEachDeviceRow(y, left, left + count, [&](uint32_t* row, int64_t x0, int64_t x1) {
            CopyInto(row + x0, x0 - (left * FD.Scale + FD.Dx), x1 - x0, pixels);
        });
    }

    // The first device row written, and the others copied from it.
    bool CopyRows(int64_t y, int64_t end, int64_t left, const uint32_t* pixels,
                  int64_t count) override
    {
        const DeviceBlock block = BlockOf(y, end, left, left + count);
        if (block.X0 >= block.X1 || block.Y0 >= block.Y1)
            return true;
        uint32_t* const first =
            reinterpret_cast<uint32_t*>(FD.Bits + block.Y0 * FD.BytesPerLine) + block.X0;
        CopyInto(first, block.X0 - (left * FD.Scale + FD.Dx), block.X1 - block.X0, pixels);
        raster::RepeatRow(first, block.X1 - block.X0,
                          int64_t(FD.BytesPerLine / qsizetype(sizeof(uint32_t))),
                          block.Y1 - block.Y0);
        return true;
    }

private:
    // The device pixels X0 <= x < X1, Y0 <= y < Y1 that logical rows [y, end) and columns
    // [left, right) cover, cut to the writable ones.
    struct DeviceBlock {
        int64_t X0, X1, Y0, Y1;
    };
    DeviceBlock BlockOf(int64_t y, int64_t end, int64_t left, int64_t right) const
    {
        const QRect& device = FD.Device;
        return {std::max<int64_t>(left * FD.Scale + FD.Dx, device.left()),
                std::min<int64_t>(right * FD.Scale + FD.Dx, int64_t(device.right()) + 1),
                std::max<int64_t>(y * FD.Scale + FD.Dy, device.top()),
                std::min<int64_t>(end * FD.Scale + FD.Dy, int64_t(device.bottom()) + 1)};
    }

    // Count device pixels from to on, the first of them into device pixels past the first
    // logical pixel's start, from the logical pixels given.
    void CopyInto(uint32_t* to, int64_t into, int64_t count, const uint32_t* pixels) const
    {
        if (FD.Scale == 1)
            raster::CopyRun(to, pixels + into, count);
        else
            raster::CopyWidened(to, count, pixels + into / FD.Scale, into % FD.Scale, FD.Scale);
    }

    // Calls write(row, x0, x1) for each device row of logical row y with the device columns
    // [x0, x1) that logical columns [left, right) cover, cut to the writable device pixels.
    template <typename Write>
    void ForEachDeviceRow(int64_t y, int64_t left, int64_t right, Write&& write)
    {
        const DeviceBlock block = BlockOf(y, y + 1, left, right);
        if (block.X0 >= block.X1)
            return;
        uchar* row = FD.Bits + block.Y0 * FD.BytesPerLine;
        for (int64_t r = block.Y0; r < block.Y1; ++r, row += FD.BytesPerLine)
            write(reinterpret_cast<uint32_t*>(row), block.X0, block.X1);
    }

    const DirectPixels& FD;
};

// Rows filled by the painter, one rectangle per span, transformed and clipped as it does.
class PainterSink : public raster::RowSink {
public:
    explicit PainterSink(QPainter& painter) : FPainter(painter) {}

    void Fill(int64_t y, int64_t left, int64_t right, uint32_t pixel) override
    {
        FPainter.fillRect(QRect(int(left), int(y), int(right - left), 1), QColor::fromRgba(pixel));
    }

    void Copy(int64_t y, int64_t left, const uint32_t* pixels, int64_t count) override
    {
        CopyRows(y, y + 1, left, pixels, count);
    }

    // Each run of one pixel value as one rectangle down all the rows.
    bool CopyRows(int64_t y, int64_t end, int64_t left, const uint32_t* pixels,
                  int64_t count) override
    {
        for (int64_t i = 0; i < count;) {
            int64_t to = i + 1;
            while (to < count && pixels[to] == pixels[i])
                ++to;
            FPainter.fillRect(QRect(int(left + i), int(y), int(to - i), int(end - y)),
                              QColor::fromRgba(pixels[i]));
            i = to;
        }
        return true;
    }

private:
    QPainter& FPainter;
};

// The logical rows and columns the painter's target and clips can show, with a pixel to spare:
// the device pixels within reach taken back through the device transform, which holds the
// device's pixel ratio as well (device sizes and logical sizes are never mixed).
raster::Area VisibleArea(QPainter& painter)
{
    if (!painter.isActive())
        return {};
    bool invertible = false;
    const QTransform toLogical = painter.deviceTransform().inverted(&invertible);
    if (!invertible)
        return {};
    const QRect device = DeviceBounds(painter, *TargetOf(painter));
    if (device.isEmpty())
        return {};
    QRectF visible = toLogical.mapRect(QRectF(device));
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    if (visible.isEmpty())
        return {};
    // Far-away bounds are cut short of the int range, in which the painter takes rectangles.
    const auto bound = [](double v) {
        constexpr double limit = std::numeric_limits<int>::max() / 2;
        return int64_t(std::clamp(v, -limit, limit));
    };
    return {bound(std::floor(visible.left())) - 1, bound(std::floor(visible.top())) - 1,
            bound(std::ceil(visible.right())) + 1, bound(std::ceil(visible.bottom())) + 1};
}

// A paint of this many device pixels or more is shared among threads.
constexpr int64_t kSharedFrom = 1'000'000;
constexpr int kMostThreads = 4;

// How many threads a paint written straight into the pixels is shared among, the calling thread
// among them: as many as the processor has cores for and Qt's pool keeps threads for, up to four,
// once the paint is large enough to repay them; else the calling thread alone. Workers come only
// from a pool whose threads were all started and kept (paintthreads.h), so that a paint never
// waits for a thread that could not start.
int ThreadsFor(const DirectPixels& direct)
{
    const int64_t pixels = (direct.Area.Right - direct.Area.Left)
                           * (direct.Area.Bottom - direct.Area.Top) * direct.Scale * direct.Scale;
    if (pixels < kSharedFrom)
        return 1;
    return std::clamp(std::min(QThread::idealThreadCount(), KeptPaintingThreads() + 1), 1,
                      kMostThreads);
}

}  // namespace

bool WritesDirectly(QPainter& painter, const QColor& color)
{
    return DirectPixelsOf(painter, color).has_value();
}

void PaintShapes(QPainter& painter, raster::ShapeList& shapes)
{
    const std::optional<DirectPixels> direct = DirectPixelsOf(painter, QColor(Qt::black));
    if (!direct) {
        PaintThroughPainter(painter, shapes);
        return;
    }
    if (IsRgbaOrder(static_cast<QImage*>(TargetOf(painter))->format()))
        shapes.MapPixels(RgbaWord);
    // Each rectangle of the region apart: nothing outside it may change.
    for (const QRect& device : direct->Visible) {
        const DirectPixels limited = LimitedTo(*direct, device);
        DirectSink sink(limited);
        shapes.Paint(limited.Area, sink, ThreadsFor(limited));
    }
}

void PaintThroughPainter(QPainter& painter, const raster::ShapeList& shapes)
{
    PainterSink sink(painter);
    shapes.Paint(VisibleArea(painter), sink);
}

}  // namespace zel
