// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The rasteriser: shapes to rows of pixels. Batches of shapes give the pixels that painting the
// shapes one at a time gives, whichever way the rows are taken, and shapes that do not overlap
// get every pixel written once; so do the gradient's rhombi and sectors, at every size the
// painter takes, cut off by the area on every side. Nested ellipses about one centre, written into
// rows lent to them or taken as spans, give what the plain rule gives, pixel by pixel or a row at a
// time, in every version of the row writers; and so do the rows repeated and widened for a device.

#include "memorysink.h"
#include "sentinelpixels.h"
#include <zel/canvas.h>
#include <zel/private/integers_p.h>
#include <zel/private/rasteriser_p.h>
#include <zel/private/rowoutput_p.h>
#include <zel/private/widestores_p.h>
#include <zel/zelgradpainter.h>

#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace zel;
using zel::test::kSentinel;

namespace {

// Shapes as steps that add them to a list, so that they can go into one list or each into its own.
using Shapes = std::vector<std::function<void(raster::ShapeList&)>>;

// Shapes from a seed: rectangles, convex and concave polygons and ellipses of every size and
// place, partly outside the area, in runs of one kind or mixed.
Shapes RandomShapes(quint32 seed, int count, int kind)
{
    QRandomGenerator random(seed);
    const auto coordinate = [&] { return random.bounded(-40, 140); };
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = 0xFF000000u | random.bounded(0x1000000u);
        const int left = coordinate(), top = coordinate(), right = coordinate(),
                  bottom = coordinate();
        switch (kind < 0 ? random.bounded(3) : kind) {
        case 0:
            shapes.push_back([=](raster::ShapeList& list) {
                list.AddRectangle(left, top, right, bottom, pixel);
            });
            break;
        case 1: {
            std::vector<raster::Point> points(size_t(random.bounded(3, 7)));
            for (raster::Point& p : points)
                p = {coordinate(), coordinate()};
            shapes.push_back([=](raster::ShapeList& list) { list.AddPolygon(points, pixel); });
            break;
        }
        default:
            shapes.push_back(
                [=](raster::ShapeList& list) { list.AddEllipse(left, top, right, bottom, pixel); });
            break;
        }
    }
    return shapes;
}

// Concentric ellipses shrinking by uneven steps, as the gradient draws them: the rounding now
// and then breaks the nesting of neighbouring ellipses on a row.
Shapes ShrinkingEllipses(int width, int height, int count)
{
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        const int dx = int(0.5 * width * i / count);
        const int dy = int(0.5 * height * i / count);
        const uint32_t pixel = 0xFF000000u | uint32_t(i * 997);
        shapes.push_back([=](raster::ShapeList& list) {
            list.AddEllipse(dx, dy, width - dx - (i % 3 == 1), height - dy, pixel);
        });
    }
    return shapes;
}

// Adjacent strips between cuts from the top edge to the left edge, as the diagonal styles draw
// them, reaching twice the width and height.
Shapes Strips(int width, int height, int count)
{
    Shapes shapes;
    int prevRight = 0;
    int prevBottom = 0;
    for (int i = 1; i <= count; ++i) {
        const int right = 2 * width * i / count;
        const int bottom = 2 * height * i / count;
        const std::vector<raster::Point> corners{
            {0, prevBottom}, {prevRight, 0}, {right, 0}, {0, bottom}};
        const uint32_t pixel = 0xFF000000u | uint32_t(i * 7919);
        shapes.push_back([=](raster::ShapeList& list) { list.AddPolygon(corners, pixel); });
        prevRight = right;
        prevBottom = bottom;
    }
    return shapes;
}

// Strips from a seed, each starting at the last one's cut: on either side of a side edge that
// may stand left of, inside or right of the area, of every width up to widest and every height
// down to none. Now and then a strip turns back, or a coordinate wraps at 16 bits as the
// painter's do, which ends a run of strips and starts another.
Shapes RandomStrips(quint32 seed, bool mirrored, bool broken, int widest = 6)
{
    QRandomGenerator random(seed);
    const int direction = mirrored ? -1 : 1;
    const int side = mirrored ? random.bounded(40, 140) : random.bounded(-20, 50);
    int top = random.bounded(0, 12);
    int from = side + direction * random.bounded(0, 30);
    const int count = random.bounded(20, 160);
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        int bottom = top + random.bounded(0, 5);
        int to = from + direction * random.bounded(0, widest + 1);
        if (broken && random.bounded(12) == 0) {
            if (random.bounded(2) == 0)
                to = from - direction * random.bounded(1, 5);
            else
                bottom = int(static_cast<int16_t>(bottom + 32768));
        }
        const std::vector<raster::Point> corners{{side, top}, {from, 0}, {to, 0}, {side, bottom}};
        const uint32_t pixel = 0xFF000000u | random.bounded(0x1000000u);
        shapes.push_back([=](raster::ShapeList& list) { list.AddPolygon(corners, pixel); });
        top = bottom;
        from = to;
    }
    return shapes;
}

// Rectangles each inside the one before, as the concentric rectangles of the gradient, some
// empty; with pokes, now and then one reaches a pixel beyond the one before, which nests no more.
// Box i of count nested ones in an area, as {left, top, right, bottom}: inset by the i-th of
// 2 count parts of each side.
std::array<int, 4> NestedBox(int width, int height, int i, int count)
{
    const int dx = width * i / (2 * count);
    const int dy = height * i / (2 * count);
    return {dx, dy, width - dx, height - dy};
}

Shapes NestedRectangles(int width, int height, int count, bool pokes)
{
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        const auto [l, t, r, b] = NestedBox(width, height, i, count);
        const int poke = pokes && i % 7 == 3 ? 1 : 0;
        const uint32_t pixel = 0xFF000000u | (uint32_t(i) * 2654435761u >> 8);
        shapes.push_back([=](raster::ShapeList& list) {
            list.AddRectangle(l - poke, t, r, b - (i % 5 == 4), pixel);
        });
    }
    return shapes;
}

// Rhombi each inside the one before, the middles of odd sides two pixel corners apart, down to
// ones of fewer than three distinct corners; with pokes, now and then the whole box of one in its
// place, which sticks out of the rhombus before on the rows near its top and bottom, or a thin
// slant across the box, which on most rows shares no pixel with the rhombi after it.
Shapes NestedRhombi(int width, int height, int count, bool pokes)
{
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        const auto [l, t, r, b] = NestedBox(width, height, i, count);
        const int xl = (l + r) / 2;
        const int xr = xl + (l + r) % 2;
        const int yt = (t + b) / 2;
        const int yb = yt + (t + b) % 2;
        std::vector<raster::Point> corners;
        for (const raster::Point p :
             {raster::Point{xl, t}, raster::Point{xr, t}, raster::Point{r, yt},
              raster::Point{r, yb}, raster::Point{xr, b}, raster::Point{xl, b},
              raster::Point{l, yb}, raster::Point{l, yt}})
            if (corners.empty() || corners.back().X != p.X || corners.back().Y != p.Y)
                corners.push_back(p);
        if (pokes && i % 6 == 2)
            corners = {{l, t}, {r, t}, {r, b}, {l, b}};
        if (pokes && i % 6 == 4)
            corners = {{l, t}, {l + 1, t}, {r, b}, {r - 1, b}};
        const uint32_t pixel = 0xFF000000u | (uint32_t(i) * 40503u);
        shapes.push_back([=](raster::ShapeList& list) { list.AddPolygon(corners, pixel); });
    }
    return shapes;
}

// Bands one below the other, as the horizontal styles draw them, some empty; with wrapped, the
// bottom of one wraps at 16 bits as the painter's can, which stacks the rest no more.
Shapes Rows(int width, int height, int count, bool wrapped)
{
    Shapes shapes;
    int top = 0;
    for (int i = 1; i <= count; ++i) {
        int bottom = height * i / count;
        if (wrapped && i == count / 2)
            bottom = int(static_cast<int16_t>(bottom + 32768));
        const uint32_t pixel = 0xFF000000u | (uint32_t(i) * 15485863u);
        shapes.push_back(
            [=](raster::ShapeList& list) { list.AddRectangle(-3, top, width - 4, bottom, pixel); });
        top = bottom;
    }
    return shapes;
}

// Bands side by side, as the vertical styles draw them, some empty.
Shapes Columns(int width, int height, int count)
{
    Shapes shapes;
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = 0xFF000000u | uint32_t(i * 104729);
        shapes.push_back([=](raster::ShapeList& list) {
            list.AddRectangle(width * i / count, 0, width * (i + 1) / count, height, pixel);
        });
    }
    return shapes;
}

// An ellipse's box and pixel.
struct Ellipse {
    int Left;
    int Top;
    int Right;
    int Bottom;
    uint32_t Pixel;
};

// The ellipses of the gradient's concentric style, as the painter draws them.
class EllipseCanvas : public TCanvas {
public:
    std::vector<Ellipse> Ellipses;

    void Draw(const TCanvasOperation& operation) override
    {
        if (const auto* e = std::get_if<TDrawEllipse>(&operation))
            Ellipses.push_back(
                {e->Left, e->Top, e->Right, e->Bottom, 0xFF000000u | uint32_t(Brush().Color())});
    }
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

std::vector<Ellipse> GradientEllipses(QSize size, TColor from, TColor to)
{
    EllipseCanvas canvas;
    PaintZelGradient(canvas, from, to, gdEllipse, int16_t(size.width()), int16_t(size.height()));
    return canvas.Ellipses;
}

// The shapes of a gradient as the painter draws them, polygons and rectangles alike.
class ShapeCanvas : public TCanvas {
public:
    Shapes Added;

    void Draw(const TCanvasOperation& operation) override
    {
        const uint32_t pixel = 0xFF000000u | uint32_t(Brush().Color());
        if (const auto* p = std::get_if<TDrawPolygon>(&operation)) {
            std::vector<raster::Point> points;
            for (const TPoint& q : p->Points)
                points.push_back({q.X, q.Y});
            Added.push_back([=](raster::ShapeList& list) { list.AddPolygon(points, pixel); });
        } else if (const auto* r = std::get_if<TFillRectangle>(&operation)) {
            const TRect box = r->Rect;
            Added.push_back([=](raster::ShapeList& list) {
                list.AddRectangle(box.Left, box.Top, box.Right, box.Bottom, pixel);
            });
        }
    }
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

Shapes GradientShapes(const TZelGradLook& look, QSize size)
{
    ShapeCanvas canvas;
    PaintZelGradient(canvas, look, int16_t(size.width()), int16_t(size.height()));
    return canvas.Added;
}

// Concentric ellipses shrinking by even steps about the centre of the box, over a few ellipses
// of other centres; of the rings, the flat ones are wider and the tall ones higher than those
// next to them on some rows, so that the first pixels along a row are not in order.
std::vector<Ellipse> RingsOver(QRect box, int count, const std::vector<QRect>& beneath, bool mixed)
{
    std::vector<Ellipse> ellipses;
    uint32_t pixel = 0xFF102030u;
    for (const QRect& r : beneath)
        ellipses.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1, pixel += 0x010305});
    for (int i = 0; i < count; ++i) {
        int dx = box.width() * i / (2 * count);
        int dy = box.height() * i / (2 * count);
        if (mixed && i % 2 == 1)
            dy = std::max(0, dy - box.height() / 8);
        else if (mixed && i % 4 == 2)
            dx = std::max(0, dx - box.width() / 8);
        ellipses.push_back({box.left() + dx, box.top() + dy, box.right() + 1 - dx,
                            box.bottom() + 1 - dy, pixel += 0x030507});
    }
    return ellipses;
}

raster::ShapeList ListOf(const std::vector<Ellipse>& ellipses)
{
    raster::ShapeList list;
    for (const Ellipse& e : ellipses)
        list.AddEllipse(e.Left, e.Top, e.Right, e.Bottom, e.Pixel);
    return list;
}

// Every pixel of the area by the rule itself: the last ellipse whose box holds the pixel's centre
// with X²·B² + Y²·A² <= A²·B², X and Y being the doubled distances from the box's centre and A
// and B its width and height.
std::vector<uint32_t> PixelByPixel(const std::vector<Ellipse>& ellipses, const raster::Area& area)
{
    using detail::Int128;
    std::vector<uint32_t> pixels;
    for (int64_t y = area.Top; y < area.Bottom; ++y)
        for (int64_t x = area.Left; x < area.Right; ++x) {
            uint32_t pixel = kSentinel;
            for (const Ellipse& e : ellipses) {
                const int64_t l = std::min(e.Left, e.Right);
                const int64_t r = std::max(e.Left, e.Right);
                const int64_t t = std::min(e.Top, e.Bottom);
                const int64_t b = std::max(e.Top, e.Bottom);
                if (l == r || t == b || x < l || x >= r || y < t || y >= b)
                    continue;
                const Int128 a2 = Int128(r - l) * (r - l);
                const Int128 b2 = Int128(b - t) * (b - t);
                const Int128 dx = 2 * x + 1 - (l + r);
                const Int128 dy = 2 * y + 1 - (t + b);
                if (dx * dx * b2 + dy * dy * a2 <= a2 * b2)
                    pixel = e.Pixel;
            }
            pixels.push_back(pixel);
        }
    return pixels;
}

// The same rule a row at a time, for pictures too large to test pixel by pixel: on row y an
// ellipse holds the pixels whose doubled distance X from the centre has X²·B² <= A²·B² - Y²·A²,
// that is |X| <= M for M the whole square root of (A²·B² - Y²·A²) / B², rounded down.
std::vector<uint32_t> RowByRow(const std::vector<Ellipse>& ellipses, const raster::Area& area)
{
    using detail::Int128;
    const auto squareRoot = [](Int128 n) {
        int64_t low = 0;
        int64_t high = int64_t(1) << 32;
        while (low < high) {
            const int64_t mid = low + (high - low + 1) / 2;
            if (Int128(mid) * mid <= n)
                low = mid;
            else
                high = mid - 1;
        }
        return low;
    };
    const int64_t width = area.Right - area.Left;
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> row(static_cast<size_t>(width));
    for (int64_t y = area.Top; y < area.Bottom; ++y) {
        std::fill(row.begin(), row.end(), kSentinel);
        for (const Ellipse& e : ellipses) {
            const int64_t l = std::min(e.Left, e.Right);
            const int64_t r = std::max(e.Left, e.Right);
            const int64_t t = std::min(e.Top, e.Bottom);
            const int64_t b = std::max(e.Top, e.Bottom);
            if (l == r || t == b || y < t || y >= b)
                continue;
            const Int128 a2 = Int128(r - l) * (r - l);
            const Int128 b2 = Int128(b - t) * (b - t);
            const Int128 dy = 2 * y + 1 - (t + b);
            const Int128 rest = a2 * b2 - dy * dy * a2;
            if (rest < 0)
                continue;
            // 2x + 1 - (l + r) within [-m, m].
            const int64_t m = squareRoot(rest / b2);
            const int64_t first = std::max({l, area.Left, detail::FloorDiv<int64_t>(l + r - m, 2)});
            const int64_t last =
                std::min({r - 1, area.Right - 1, detail::FloorDiv<int64_t>(l + r - 1 + m, 2)});
            for (int64_t x = first; x <= last; ++x)
                row[size_t(x - area.Left)] = e.Pixel;
        }
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

// The versions of the row writers that run on this processor.
std::vector<detail::StoreVersions::Version> Versions()
{
    std::vector<detail::StoreVersions::Version> versions{detail::StoreVersions::Version::Plain};
    for (const auto version :
         {detail::StoreVersions::Version::Wide, detail::StoreVersions::Version::Widest})
        if (detail::StoreVersions::Use(version))
            versions.push_back(version);
    detail::StoreVersions::Use(detail::StoreVersions::Version::Chosen);
    return versions;
}

const char* VersionName(detail::StoreVersions::Version version)
{
    switch (version) {
    case detail::StoreVersions::Version::Wide: return "wide";
    case detail::StoreVersions::Version::Widest: return "widest";
    default: return "plain";
    }
}

// Paints the list in every version, into rows lent to it and as spans, alone and shared among
// three threads, and compares the pixels with those expected; false, after a warning naming the
// case, when they differ.
bool RowsGive(const raster::ShapeList& list, const raster::Area& area,
              const std::vector<uint32_t>& expected)
{
    bool same = true;
    for (const detail::StoreVersions::Version version : Versions()) {
        detail::StoreVersions::Use(version);
        for (const bool lends : {true, false})
            for (const int threads : {1, 3}) {
                test::MemorySink sink(area, lends, kSentinel);
                list.Paint(area, sink, threads);
                if (sink.Outside != 0 || sink.Pixels != expected) {
                    qWarning("%s version, %s, %d thread(s), area %lld,%lld-%lld,%lld: pixels "
                             "differ",
                             VersionName(version), lends ? "rows lent" : "spans", threads,
                             qlonglong(area.Left), qlonglong(area.Top), qlonglong(area.Right),
                             qlonglong(area.Bottom));
                    same = false;
                }
            }
    }
    detail::StoreVersions::Use(detail::StoreVersions::Version::Chosen);
    return same;
}

}  // namespace

Q_DECLARE_METATYPE(Shapes)
Q_DECLARE_METATYPE(std::vector<Ellipse>)

class TestRasteriser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void batchMatchesShapesOneAtATime_data();
    void batchMatchesShapesOneAtATime();
    void paintWithoutFreeWorkers();
    void gradientRingsAsTheRuleGives_data();
    void gradientRingsAsTheRuleGives();
    void gradientShapesMatchOneAtATime_data();
    void gradientShapesMatchOneAtATime();
    void ringsOverOtherEllipses_data();
    void ringsOverOtherEllipses();
    void repeatedRowsCopyTheFirst_data();
    void repeatedRowsCopyTheFirst();
    void widenedRowsRepeatEachPixel_data();
    void widenedRowsRepeatEachPixel();
};

void TestRasteriser::batchMatchesShapesOneAtATime_data()
{
    QTest::addColumn<Shapes>("shapes");
    QTest::addColumn<bool>("disjoint");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("rectangles %u", seed) << RandomShapes(seed, 40, 0) << false;
        QTest::addRow("polygons %u", seed) << RandomShapes(seed, 40, 1) << false;
        QTest::addRow("ellipses %u", seed) << RandomShapes(seed, 40, 2) << false;
        QTest::addRow("mixed %u", seed) << RandomShapes(seed, 60, -1) << false;
    }
    QTest::newRow("shrinking ellipses") << ShrinkingEllipses(100, 100, 60) << true;
    QTest::newRow("shrinking ellipses, flat") << ShrinkingEllipses(300, 7, 255) << true;
    QTest::newRow("strips") << Strips(100, 100, 90) << true;
    QTest::newRow("strips, thin") << Strips(100, 3, 255) << true;
    QTest::newRow("strips, wide") << Strips(100, 100, 20) << true;
    QTest::newRow("strips, wider than a block") << Strips(100, 60, 9) << true;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("strip runs %u", seed) << RandomStrips(seed, false, false) << true;
        QTest::addRow("mirrored strip runs %u", seed) << RandomStrips(seed, true, false) << true;
        QTest::addRow("broken strip runs %u", seed)
            << RandomStrips(seed, seed % 2 == 0, true) << false;
        QTest::addRow("wide strip runs %u", seed)
            << RandomStrips(seed, seed % 2 == 1, false, 24) << true;
    }
    QTest::newRow("columns") << Columns(100, 100, 255) << true;
    QTest::newRow("rows") << Rows(100, 110, 255, false) << true;
    QTest::newRow("wide rows") << Rows(100, 110, 4, false) << true;
    QTest::newRow("rows, one bottom wrapped") << Rows(100, 110, 40, true) << true;
    QTest::newRow("wide columns") << Columns(100, 100, 3) << true;
    QTest::newRow("nested rectangles") << NestedRectangles(100, 100, 255, false) << true;
    QTest::newRow("nested rectangles, few") << NestedRectangles(101, 37, 5, false) << true;
    QTest::newRow("nested rectangles, poking out") << NestedRectangles(100, 90, 60, true) << false;
    QTest::newRow("nested rhombi") << NestedRhombi(100, 100, 255, false) << true;
    QTest::newRow("nested rhombi, odd") << NestedRhombi(101, 77, 40, false) << true;
    QTest::newRow("nested rhombi, poking out") << NestedRhombi(100, 90, 60, true) << false;
}

void TestRasteriser::batchMatchesShapesOneAtATime()
{
    QFETCH(Shapes, shapes);
    QFETCH(bool, disjoint);
    raster::ShapeList batch;
    for (const auto& add : shapes)
        add(batch);
    // The whole picture, a part of it, and a row too narrow for a block of pixels.
    for (const raster::Area& area : {raster::Area{-5, -5, 105, 105}, raster::Area{13, 21, 71, 64},
                                     raster::Area{30, 0, 35, 100}}) {
        test::MemorySink single(area, true, kSentinel);
        for (const auto& add : shapes) {
            raster::ShapeList one;
            add(one);
            one.Paint(area, single);
        }
        if (area.Left < 0)
            QVERIFY(std::count(single.Pixels.begin(), single.Pixels.end(), kSentinel)
                    < int(single.Pixels.size()));
        // In every version, on the calling thread alone, and shared among threads, each with
        // rows of its own.
        for (const detail::StoreVersions::Version version : Versions()) {
            detail::StoreVersions::Use(version);
            for (const int threads : {1, 3})
                for (const bool lends : {true, false}) {
                    test::MemorySink sink(area, lends, kSentinel);
                    batch.Paint(area, sink, threads);
                    QCOMPARE(sink.Outside, 0);
                    QVERIFY2(sink.Pixels == single.Pixels, VersionName(version));
                    // Shapes that do not overlap get every pixel written once.
                    if (disjoint && !lends)
                        QVERIFY(sink.MostWrites() <= 1);
                }
        }
        detail::StoreVersions::Use(detail::StoreVersions::Version::Chosen);
    }
}

void TestRasteriser::paintWithoutFreeWorkers()
{
    // Every thread of the pool is busy until the paint has ended: the calling thread paints every
    // band itself, and the picture is the same.
    const Shapes shapes = RandomShapes(7, 60, -1);
    raster::ShapeList list;
    for (const auto& add : shapes)
        add(list);
    const raster::Area area{-5, -5, 105, 105};
    test::MemorySink alone(area, true, kSentinel);
    list.Paint(area, alone);

    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore occupied;
    QSemaphore release;
    const int workers = pool.maxThreadCount();
    for (int i = 0; i < workers; ++i)
        pool.start([&] {
            occupied.release();
            release.acquire();
        });
    occupied.acquire(workers);
    test::MemorySink shared(area, true, kSentinel);
    list.Paint(area, shared, 4);
    release.release(workers);
    pool.waitForDone();
    QVERIFY(shared.Pixels == alone.Pixels);
}

void TestRasteriser::gradientRingsAsTheRuleGives_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    const QList<QSize> sizes{{64, 64},    {343, 118}, {1920, 1080}, {3840, 2160}, {1001, 777},
                             {100, 1000}, {7, 5},     {2, 2},       {3, 1000},    {1, 1},
                             {1, 500},    {8, 9},     {33, 32},     {510, 255}};
    // 255 steps, 255 steps the other way, 15, and 2.
    const QList<std::pair<TColor, TColor>> colours{{clBlue, clBlack},
                                                   {clYellow, clRed},
                                                   {clLime, RGB(0, 240, 0)},
                                                   {RGB(10, 20, 30), RGB(12, 21, 30)}};
    for (const QSize& size : sizes)
        for (const auto& [from, to] : colours) {
            // The largest pictures with two of the colour pairs only: their reference is slow.
            if (size.width() * size.height() > 1'000'000 && from == clLime)
                continue;
            QTest::addRow("%dx%d %06x-%06x", size.width(), size.height(), unsigned(from),
                          unsigned(to))
                << size << from << to;
        }
}

void TestRasteriser::gradientRingsAsTheRuleGives()
{
    QFETCH(QSize, size);
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    const std::vector<Ellipse> ellipses = GradientEllipses(size, from, to);
    const raster::ShapeList list = ListOf(ellipses);
    const int64_t w = size.width();
    const int64_t h = size.height();
    // The whole picture with a margin, and a part of it: rings cut by the area's edges.
    for (const raster::Area& area :
         {raster::Area{-3, -2, w + 3, h + 2}, raster::Area{w / 5, h / 3, w - w / 4, h - h / 7}}) {
        if (area.Empty())
            continue;
        // Small pictures by the rule pixel by pixel, large ones by the rule a row at a time
        // (which gives the same on the small ones).
        const std::vector<uint32_t> expected = RowByRow(ellipses, area);
        if (w * h <= 120'000)
            QVERIFY(PixelByPixel(ellipses, area) == expected);
        QVERIFY(RowsGive(list, area, expected));
    }
}

void TestRasteriser::gradientShapesMatchOneAtATime_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<QSize>("size");
    // Single pixels, single rows and columns, odd and even sides, sides of one block and a pixel
    // more, and the longest side the painter takes.
    const QList<QSize> sizes{{1, 1},     {2, 1},      {1, 2},       {2, 2},     {3, 3},
                             {4, 4},     {5, 5},      {1, 500},     {500, 1},   {2, 500},
                             {500, 2},   {3, 1000},   {1000, 3},    {7, 5},     {8, 9},
                             {9, 8},     {17, 16},    {61, 37},     {60, 38},   {343, 118},
                             {118, 343}, {1001, 777}, {1920, 1080}, {32767, 3}, {3, 32767}};
    for (const TZelGradDirection style : {gdDiamond, gdConic})
        for (const int bands : {0, 2, 3, 17, 256})
            for (const QSize& size : sizes) {
                // The largest pictures with two of the counts only: their reference is slow.
                if (size.width() * size.height() > 100'000 && bands != 0 && bands != 3)
                    continue;
                const auto space = TZelGradColorSpace(bands % 3);
                QTest::addRow("%s %d bands %dx%d", style == gdDiamond ? "diamond" : "conic", bands,
                              size.width(), size.height())
                    << TZelGradLook{clBlue, clBlack, style, space, bands} << size;
            }
}

void TestRasteriser::gradientShapesMatchOneAtATime()
{
    // The gradient's rhombi and sectors give, all in one list, the pixels that painting each
    // polygon alone gives, in the whole picture and in areas that cut it off on every side.
    QFETCH(TZelGradLook, look);
    QFETCH(QSize, size);
    const Shapes shapes = GradientShapes(look, size);
    QVERIFY(shapes.size() >= 2);
    raster::ShapeList batch;
    for (const auto& add : shapes)
        add(batch);
    const int64_t w = size.width();
    const int64_t h = size.height();
    for (const raster::Area& area :
         {raster::Area{-3, -2, w + 3, h + 2}, raster::Area{w / 5, h / 3, w - w / 4, h - h / 7},
          raster::Area{w / 2 - 2, 1, w / 2 + 3, h - 1}, raster::Area{1, h / 2, w, h / 2 + 1}}) {
        if (area.Empty())
            continue;
        test::MemorySink single(area, true, kSentinel);
        for (const auto& add : shapes) {
            raster::ShapeList one;
            add(one);
            one.Paint(area, single);
        }
        QVERIFY(RowsGive(batch, area, single.Pixels));
    }
}

void TestRasteriser::ringsOverOtherEllipses_data()
{
    QTest::addColumn<std::vector<Ellipse>>("ellipses");
    const QRect box(10, 6, 91, 70);
    QTest::newRow("rings alone") << RingsOver(box, 30, {}, false);
    QTest::newRow("one ring") << RingsOver(box, 1, {}, false);
    QTest::newRow("rings out of order") << RingsOver(box, 24, {}, true);
    QTest::newRow("over one ellipse") << RingsOver(box, 30, {box.adjusted(0, 0, 1, 1)}, false);
    QTest::newRow("over four ellipses")
        << RingsOver(box, 30,
                     {QRect(0, 0, 60, 90), QRect(40, 20, 80, 30), box.adjusted(-5, 3, 7, -2),
                      QRect(50, 2, 9, 9)},
                     true);
    // Rows where an ellipse beneath lies apart from the rings, with a gap between.
    QTest::newRow("over an ellipse apart") << RingsOver(
        QRect(40, 10, 60, 50), 20, {QRect(0, 0, 30, 100), QRect(2, 30, 20, 20)}, false);
    QTest::newRow("over five ellipses")
        << RingsOver(box, 20,
                     {QRect(0, 0, 60, 90), QRect(40, 20, 80, 30), QRect(3, 3, 5, 5),
                      QRect(70, 60, 30, 30), QRect(50, 2, 9, 9)},
                     false);
    QTest::newRow("reversed boxes") << [] {
        std::vector<Ellipse> ellipses = RingsOver(QRect(5, 5, 80, 60), 12, {}, false);
        for (Ellipse& e : ellipses) {
            std::swap(e.Left, e.Right);
            std::swap(e.Top, e.Bottom);
        }
        return ellipses;
    }();
    QTest::newRow("wide and flat") << RingsOver(QRect(-20, 40, 150, 9), 40, {}, false);
    QTest::newRow("narrow and tall") << RingsOver(QRect(30, -30, 5, 170), 3, {}, false);
    QTest::newRow("beyond every edge")
        << RingsOver(QRect(-60, -40, 230, 190), 60, {QRect(-70, -50, 250, 210)}, false);
}

void TestRasteriser::ringsOverOtherEllipses()
{
    QFETCH(std::vector<Ellipse>, ellipses);
    const raster::ShapeList list = ListOf(ellipses);
    for (const raster::Area& area : {raster::Area{-5, -5, 125, 105}, raster::Area{13, 21, 71, 64},
                                     raster::Area{30, 0, 35, 100}})
        QVERIFY(RowsGive(list, area, PixelByPixel(ellipses, area)));
}

void TestRasteriser::repeatedRowsCopyTheFirst_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("rows");
    QTest::newRow("one row") << 40 << 40 << 1;
    QTest::newRow("rows apart") << 343 << 400 << 118;
    QTest::newRow("rows one after the other") << 343 << 343 << 118;
    QTest::newRow("narrow rows one after the other") << 3 << 3 << 5000;
    // Large enough to be copied at once where the rows follow each other.
    QTest::newRow("large, one after the other") << 1920 << 1920 << 200;
    QTest::newRow("large, apart") << 1920 << 2000 << 200;
}

void TestRasteriser::repeatedRowsCopyTheFirst()
{
    // Every row becomes the first; nothing between or after the rows changes.
    QFETCH(int, count);
    QFETCH(int, stride);
    QFETCH(int, rows);
    for (const detail::StoreVersions::Version version : Versions()) {
        detail::StoreVersions::Use(version);
        std::vector<uint32_t> memory(size_t(stride) * size_t(rows) + 64, kSentinel);
        for (int x = 0; x < count; ++x)
            memory[size_t(x)] = 0xFF000000u | uint32_t(x * 7919);
        std::vector<uint32_t> expected = memory;
        for (int r = 1; r < rows; ++r)
            std::copy_n(memory.begin(), count, expected.begin() + ptrdiff_t(r) * stride);
        raster::RepeatRow(memory.data(), count, stride, rows);
        QVERIFY(memory == expected);
    }
    detail::StoreVersions::Use(detail::StoreVersions::Version::Chosen);
}

void TestRasteriser::widenedRowsRepeatEachPixel_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("count");
    for (const int scale : {1, 2, 3, 4})
        for (int skip = 0; skip < scale; ++skip)
            for (const int count : {0, 1, 2, 5, 16, 17, 31, 100, 687})
                QTest::addRow("scale %d, %d skipped, %d pixels", scale, skip, count)
                    << scale << skip << count;
}

void TestRasteriser::widenedRowsRepeatEachPixel()
{
    // Pixel k is the source's (skip + k) / scale, and nothing after the count is written.
    QFETCH(int, scale);
    QFETCH(int, skip);
    QFETCH(int, count);
    std::vector<uint32_t> from(size_t(count) + 2);
    for (size_t i = 0; i < from.size(); ++i)
        from[i] = 0xFF000000u | uint32_t(i * 104729);
    std::vector<uint32_t> expected(size_t(count) + 8, kSentinel);
    for (int k = 0; k < count; ++k)
        expected[size_t(k)] = from[size_t((skip + k) / scale)];
    for (const detail::StoreVersions::Version version : Versions()) {
        detail::StoreVersions::Use(version);
        std::vector<uint32_t> to(expected.size(), kSentinel);
        raster::CopyWidened(to.data(), count, from.data(), skip, scale);
        QVERIFY(to == expected);
    }
    detail::StoreVersions::Use(detail::StoreVersions::Version::Chosen);
}

QTEST_MAIN(TestRasteriser)
#include "tst_rasteriser.moc"
