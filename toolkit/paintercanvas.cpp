#include "paintercanvas.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <optional>
#include <vector>

namespace zel {

namespace {

TTextMetrics MetricsFor(QPainter* painter, const QFont& font)
{
    return TTextMetrics(font, painter ? painter->device() : nullptr);
}

// Filled shapes without outline are turned into spans of whole pixels here, in exact integer
// arithmetic, and the spans are then filled. The rule for every shape and every device: a pixel
// belongs to the shape when its centre lies inside it. A centre exactly on a polygon's edge
// counts as lying right of that edge, so of two polygons sharing an edge exactly one paints it;
// a centre exactly on an ellipse belongs to it. Polygons use the odd-even rule.

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// The rows and columns spans are computed for: Left <= x < Right, Top <= y < Bottom, in the
// painter's logical coordinates. Nothing outside it is visible.
struct SpanArea {
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Right = 0;
    int64_t Bottom = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

// floor(n / d) for d > 0.
int64_t FloorDiv(Int128 n, Int128 d)
{
    Int128 q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return static_cast<int64_t>(q);
}

int64_t FloorDiv64(int64_t n, int64_t d)
{
    int64_t q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// A polygon edge that is not horizontal, walked down row by row. Row y is sampled at y + 1/2,
// which never meets a vertex; the edge covers the rows Top <= y < Bottom. On the current row,
// First is the first pixel whose centre lies on or right of the crossing. With
// N = 2D * (crossing - 1/2), D the edge's height, First = ceil(N / 2D), kept together with
// Lag = First * 2D - N (0 <= Lag < 2D) so that moving down a row needs no division.
class EdgeWalk {
public:
    EdgeWalk(TPoint a, TPoint b, int64_t startRow, int64_t endRow)
        : FFrom(startRow), FEnd(endRow)
    {
        if (a.Y > b.Y)
            std::swap(a, b);
        const int64_t height = int64_t(b.Y) - a.Y;
        const int64_t dx = int64_t(b.X) - a.X;
        FDen = 2 * height;
        const Int128 n = Int128(2 * int64_t(a.X) - 1) * height + Int128(2 * (startRow - a.Y) + 1) * dx;
        FFirst = -FloorDiv(-n, FDen);
        FLag = static_cast<int64_t>(Int128(FFirst) * FDen - n);
        FStepFirst = FloorDiv(dx, height);
        FStepLag = 2 * dx - FStepFirst * FDen;
    }

    bool Covers(int64_t row) const { return FFrom <= row && row < FEnd; }
    int64_t First() const { return FFirst; }
    int64_t From() const { return FFrom; }
    int64_t End() const { return FEnd; }
    void Advance()
    {
        // Without a branch: which way the lag goes from row to row is close to random.
        FLag -= FStepLag;
        const int64_t borrow = FLag >> 63;  // -1 when the lag went below 0, else 0
        FLag += borrow & FDen;
        FFirst += FStepFirst - borrow;
    }

private:
    int64_t FFrom;
    int64_t FEnd;
    int64_t FFirst = 0;
    int64_t FLag = 0;
    int64_t FDen = 0;
    int64_t FStepFirst = 0;
    int64_t FStepLag = 0;
};

// Where a polygon that is monotone in y starts: going round from its highest vertex, y never
// decreases and then never increases again, so every row meets exactly one edge on each of the
// two ways round from the highest vertex to the lowest. nullopt for any other polygon.
std::optional<size_t> MonotoneTop(std::span<const TPoint> points)
{
    const size_t n = points.size();
    size_t top = 0;
    for (size_t i = 1; i < n; ++i)
        if (points[i].Y < points[top].Y)
            top = i;
    bool rising = false;
    for (size_t k = 0; k < n; ++k) {
        const int a = points[(top + k) % n].Y;
        const int b = points[(top + k + 1) % n].Y;
        if (b < a)
            rising = true;
        else if (b > a && rising)
            return std::nullopt;
    }
    return top;
}

// One way round a y-monotone polygon from its highest vertex, walked down row by row.
class ChainWalk {
public:
    ChainWalk(std::span<const TPoint> points, size_t top, bool forward, int64_t row)
        : FPoints(points), FIndex(top), FForward(forward), FEdge(EdgeAt(row))
    {
    }

    int64_t First() const { return FEdge.First(); }
    // Moves to the next row, which the chain must still cover.
    void Advance(int64_t row)
    {
        if (row < FEdge.End())
            FEdge.Advance();
        else
            FEdge = EdgeAt(row);
    }

private:
    size_t Next(size_t i) const
    {
        const size_t n = FPoints.size();
        return FForward ? (i + 1) % n : (i + n - 1) % n;
    }
    EdgeWalk EdgeAt(int64_t row)
    {
        for (;;) {
            const TPoint a = FPoints[FIndex];
            const TPoint b = FPoints[Next(FIndex)];
            if (a.Y <= row && row < b.Y)
                return EdgeWalk(a, b, row, b.Y);
            FIndex = Next(FIndex);
        }
    }

    std::span<const TPoint> FPoints;
    size_t FIndex;
    bool FForward;
    EdgeWalk FEdge;
};

// The polygons the painters draw are convex, so two chains serve most of them.
template <typename Sink>
void MonotoneSpans(std::span<const TPoint> points, size_t top, const SpanArea& area, Sink&& sink)
{
    int bottomY = points[top].Y;
    for (const TPoint& p : points)
        bottomY = std::max(bottomY, p.Y);
    const int64_t from = std::max<int64_t>(points[top].Y, area.Top);
    const int64_t end = std::min<int64_t>(bottomY, area.Bottom);
    if (from >= end)
        return;
    ChainWalk one(points, top, true, from);
    ChainWalk other(points, top, false, from);
    for (int64_t y = from;;) {
        const int64_t left = std::max(std::min(one.First(), other.First()), area.Left);
        const int64_t right = std::min(std::max(one.First(), other.First()), area.Right);
        if (left < right)
            sink(y, left, right);
        if (++y >= end)
            break;
        one.Advance(y);
        other.Advance(y);
    }
}

// Calls sink(y, left, right) for each span of the polygon inside the area.
template <typename Sink>
void PolygonSpans(std::span<const TPoint> points, const SpanArea& area, Sink&& sink)
{
    if (const std::optional<size_t> top = MonotoneTop(points)) {
        MonotoneSpans(points, *top, area, sink);
        return;
    }
    std::vector<EdgeWalk> edges;
    edges.reserve(points.size());
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint a = points[i];
        const TPoint b = points[(i + 1) % points.size()];
        if (a.Y == b.Y)
            continue;
        const int64_t from = std::max<int64_t>(std::min(a.Y, b.Y), area.Top);
        const int64_t end = std::min<int64_t>(std::max(a.Y, b.Y), area.Bottom);
        if (from >= end)
            continue;
        edges.emplace_back(a, b, from, end);
        top = std::min(top, from);
        bottom = std::max(bottom, end);
    }
    std::vector<int64_t> firsts(edges.size());
    for (int64_t y = top; y < bottom; ++y) {
        size_t count = 0;
        for (EdgeWalk& edge : edges) {
            if (!edge.Covers(y))
                continue;
            // Insertion keeps the crossings of this row in order; there are few of them.
            size_t k = count++;
            for (; k > 0 && firsts[k - 1] > edge.First(); --k)
                firsts[k] = firsts[k - 1];
            firsts[k] = edge.First();
            edge.Advance();
        }
        for (size_t k = 0; k + 1 < count; k += 2) {
            const int64_t left = std::max(firsts[k], area.Left);
            const int64_t right = std::min(firsts[k + 1], area.Right);
            if (left < right)
                sink(y, left, right);
        }
    }
}

// Calls sink(y, left, right) for each span of the ellipse inscribed in the box inside the area.
// In doubled coordinates about the box's centre, X = 2x + 1 - (left + right) and
// Y = 2y + 1 - (top + bottom), pixel (x, y) belongs to it when X²·B² + Y²·A² <= A²·B², A and B
// being the box's width and height. A reversed box is taken the right way round; an empty one
// has no pixels.
template <typename Sink>
void EllipseSpans(int left, int top, int right, int bottom, const SpanArea& area, Sink&& sink)
{
    const int64_t l = std::min(left, right);
    const int64_t r = std::max(left, right);
    const int64_t t = std::min(top, bottom);
    const int64_t b = std::max(top, bottom);
    if (l == r || t == b)
        return;
    const uint64_t a = uint64_t(r - l);
    const uint64_t bSquared = uint64_t(b - t) * uint64_t(b - t);
    const double inverseBSquared = 1.0 / double(bSquared);
    const int64_t sumX = l + r;
    // The pixels of row y as [first, end), possibly empty.
    const auto row = [&](int64_t y) -> std::pair<int64_t, int64_t> {
        const int64_t yy = 2 * y + 1 - (t + b);
        const uint64_t rest = bSquared - uint64_t(yy) * uint64_t(yy);
        const Uint128 limit = Uint128(a * a) * rest;
        // The largest m with m²·B² <= A²·(B² - Y²): estimated, then made exact.
        uint64_t m = std::min<uint64_t>(
            a, uint64_t(double(a) * std::sqrt(double(rest) * inverseBSquared)));
        while (m < a && Uint128((m + 1) * (m + 1)) * bSquared <= limit)
            ++m;
        while (m > 0 && Uint128(m * m) * bSquared > limit)
            --m;
        // X runs over the values of the parity of sumX + 1 in [-m, m].
        int64_t reach = int64_t(m);
        if (((reach ^ (sumX + 1)) & 1) != 0)
            --reach;
        if (reach < 0)
            return {0, 0};
        return {std::max((sumX - 1 - reach) / 2, area.Left),
                std::min((sumX - 1 + reach) / 2 + 1, area.Right)};
    };
    // Rows mirrored about the centre have the same span; each pair is worked out once.
    const int64_t rowFrom = std::max(t, area.Top);
    const int64_t rowEnd = std::min(b, area.Bottom);
    for (int64_t y = rowFrom; y < rowEnd; ++y) {
        const int64_t mirror = t + b - 1 - y;
        if (mirror < y && mirror >= rowFrom)
            continue;
        const auto [first, end] = row(y);
        if (first >= end)
            continue;
        sink(y, first, end);
        if (mirror > y && mirror < rowEnd)
            sink(mirror, first, end);
    }
}

// Sets count pixels from first on to pixel. Long runs go to the C library's tuned fill of
// 32-bit units where its wide character is one (the library sees only bytes to set). Short
// ones are written in blocks of four: one at each end, overlapping, and aligned ones between,
// which never straddle a cache line.
void FillRun(uint32_t* first, int64_t count, uint32_t pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (count >= 64) {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), size_t(count));
            return;
        }
    }
    if (count < 4) {
        for (int64_t i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const std::array<uint32_t, 4> block{pixel, pixel, pixel, pixel};
    uint32_t* const last = first + count - 4;
    std::memcpy(first, block.data(), sizeof block);
    const auto aligned = (reinterpret_cast<uintptr_t>(first) + sizeof block) & ~uintptr_t(sizeof block - 1);
    for (auto* p = reinterpret_cast<uint32_t*>(aligned); p < last; p += 4)
        std::memcpy(p, block.data(), sizeof block);
    std::memcpy(last, block.data(), sizeof block);
}

// The pixels the painter's engine finally writes: for a widget the window's backing store, for
// an image the image itself, for a printer its pages. Its rows and columns are device pixels,
// and the painter's device transform takes the painter's logical coordinates there.
QPaintDevice* TargetOf(QPainter& painter)
{
    if (QPaintEngine* engine = painter.paintEngine(); engine && engine->paintDevice())
        return engine->paintDevice();
    return painter.device();
}

// The device pixels that drawing may reach: the target's own rectangle, cut to the engine's
// system clip (for a widget the region being repainted). Empty when nothing is visible.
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
    // The device pixels that may be written.
    QRect Device;
    // The logical pixels whose blocks meet them.
    SpanArea Area;
    uint32_t Pixel = 0;
};

// A translation by whole pixels, small enough that shifted rectangles stay far inside int.
bool IsWholePixel(qreal value)
{
    return std::floor(value) == value && std::abs(value) <= qreal(1 << 24);
}

// The 32-bit formats whose pixels are written as one word, and the word for an opaque colour.
std::optional<uint32_t> PixelFor(QImage::Format format, const QColor& color)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return color.rgba();
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: {
        // Bytes in memory are red, green, blue, alpha: let the image say which word that is.
        QImage one(1, 1, format);
        one.setPixelColor(0, 0, color);
        uint32_t word = 0;
        std::memcpy(&word, one.constBits(), sizeof word);
        return word;
    }
    default:
        return std::nullopt;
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
        || (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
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
    QRect visible = DeviceBounds(painter, *image);
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() > 1)
            return std::nullopt;
        visible &= transform.mapRect(clip.boundingRect());
    }
    if (visible.isEmpty())
        return direct;
    // Logical pixel x covers device columns Scale * x + Dx and the Scale - 1 after it.
    const auto first = [&](int64_t device, int64_t offset) {
        return FloorDiv64(device - offset, direct.Scale);
    };
    direct.Device = visible;
    direct.Area = {first(visible.left(), direct.Dx), first(visible.top(), direct.Dy),
                   first(int64_t(visible.right()), direct.Dx) + 1,
                   first(int64_t(visible.bottom()), direct.Dy) + 1};
    direct.Bits = image->bits();
    direct.BytesPerLine = image->bytesPerLine();
    return direct;
}

// Fills the logical span [left, right) of row y, which lies inside the direct area.
void FillDirect(const DirectPixels& d, int64_t y, int64_t left, int64_t right)
{
    const int64_t x0 = std::max<int64_t>(left * d.Scale + d.Dx, d.Device.left());
    const int64_t x1 = std::min<int64_t>(right * d.Scale + d.Dx, int64_t(d.Device.right()) + 1);
    const int64_t y0 = std::max<int64_t>(y * d.Scale + d.Dy, d.Device.top());
    const int64_t y1 = std::min<int64_t>((y + 1) * d.Scale + d.Dy, int64_t(d.Device.bottom()) + 1);
    if (x0 >= x1)
        return;
    uchar* row = d.Bits + y0 * d.BytesPerLine + x0 * int64_t(sizeof(uint32_t));
    for (int64_t r = y0; r < y1; ++r, row += d.BytesPerLine)
        FillRun(reinterpret_cast<uint32_t*>(row), x1 - x0, d.Pixel);
}

// The logical rows and columns the painter's target and clips can show, with a pixel to spare:
// the device pixels within reach taken back through the device transform, which holds the
// device's pixel ratio as well (device sizes and logical sizes are never mixed).
SpanArea VisibleArea(QPainter& painter)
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

// Fills the spans that spans(area, sink) produces: straight into the image where that is the
// same as painting, else one painter rectangle per span (clipped and transformed as usual).
template <typename Spans>
void FillSpans(QPainter& painter, const QColor& color, Spans&& spans)
{
    if (const std::optional<DirectPixels> direct = DirectPixelsOf(painter, color)) {
        if (direct->Area.Empty())
            return;
        spans(direct->Area, [&d = *direct](int64_t y, int64_t left, int64_t right) {
            FillDirect(d, y, left, right);
        });
        return;
    }
    const SpanArea area = VisibleArea(painter);
    if (area.Empty())
        return;
    spans(area, [&painter, &color](int64_t y, int64_t left, int64_t right) {
        painter.fillRect(QRect(int(left), int(y), int(right - left), 1), color);
    });
}

}  // namespace

TPainterCanvas::TPainterCanvas() = default;
TPainterCanvas::TPainterCanvas(QPainter* painter) : FPainter(painter) {}
TPainterCanvas::~TPainterCanvas() = default;

void TPainterCanvas::Bind(QPainter* painter) { FPainter = painter; }

void TPainterCanvas::FillRectangle(const TRect& rect)
{
    if (!FPainter || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    const QColor color = ColorToQColor(Brush().Color());
    // On an image the rows are written straight in, the same pixels the painter would set.
    if (const std::optional<DirectPixels> direct = DirectPixelsOf(*FPainter, color)) {
        const SpanArea& a = direct->Area;
        const int64_t left = std::max<int64_t>(rect.Left, a.Left);
        const int64_t right = std::min<int64_t>(rect.Right, a.Right);
        const int64_t top = std::max<int64_t>(rect.Top, a.Top);
        const int64_t bottom = std::min<int64_t>(rect.Bottom, a.Bottom);
        for (int64_t y = top; left < right && y < bottom; ++y)
            FillDirect(*direct, y, left, right);
        return;
    }
    FPainter->fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), color);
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

void TPainterCanvas::DrawPolygon(std::span<const TPoint> points)
{
    if (!FPainter || points.empty())
        return;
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
    FillSpans(*FPainter, ColorToQColor(Brush().Color()), [points](const SpanArea& area, auto&& sink) {
        PolygonSpans(points, area, sink);
    });
}

void TPainterCanvas::DrawEllipse(int left, int top, int right, int bottom)
{
    if (!FPainter)
        return;
    PrepareShape();
    if (Pen().Style() != psClear) {
        FPainter->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
        return;
    }
    if (Brush().Style() == bsClear)
        return;
    FillSpans(*FPainter, ColorToQColor(Brush().Color()), [=](const SpanArea& area, auto&& sink) {
        EllipseSpans(left, top, right, bottom, area, sink);
    });
}

void TPainterCanvas::TextOut(int x, int y, const QString& text)
{
    if (!FPainter || text.isEmpty())
        return;
    const QFont font = Font().ToQFont();
    const TTextMetrics metrics = MetricsFor(FPainter, font);
    if (Brush().Style() == bsSolid)
        FPainter->fillRect(QRect(x, y, metrics.Width(text), metrics.Height()),
                           ColorToQColor(Brush().Color()));
    FPainter->setFont(font);
    FPainter->setPen(ColorToQColor(Font().Color()));
    // drawText at a point lays the text out as it stands: no mnemonics, no tabs expanded.
    FPainter->drawText(QPoint(x, y + metrics.Ascent()), text);
}

int TPainterCanvas::TextWidth(const QString& text)
{
    return MetricsFor(FPainter, Font().ToQFont()).Width(text);
}

int TPainterCanvas::TextHeight(const QString& text)
{
    Q_UNUSED(text);
    return MetricsFor(FPainter, Font().ToQFont()).Height();
}

}  // namespace zel
