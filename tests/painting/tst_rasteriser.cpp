// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The rasteriser: shapes to rows of pixels. Batches of shapes give the pixels that painting the
// shapes one at a time gives, whichever way the rows are taken, and shapes that do not overlap
// get every pixel written once.

#include "memorysink.h"
#include "sentinelpixels.h"
#include <zel/private/rasteriser_p.h>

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
// may stand left of, inside or right of the area, of every width and height down to none. Now
// and then a strip turns back, or a coordinate wraps at 16 bits as the painter's do, which ends
// a run of strips and starts another.
Shapes RandomStrips(quint32 seed, bool mirrored, bool broken)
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
        int to = from + direction * random.bounded(0, 7);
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

}  // namespace

Q_DECLARE_METATYPE(Shapes)

class TestRasteriser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void batchMatchesShapesOneAtATime_data();
    void batchMatchesShapesOneAtATime();
    void paintWithoutFreeWorkers();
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
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("strip runs %u", seed) << RandomStrips(seed, false, false) << true;
        QTest::addRow("mirrored strip runs %u", seed) << RandomStrips(seed, true, false) << true;
        QTest::addRow("broken strip runs %u", seed)
            << RandomStrips(seed, seed % 2 == 0, true) << false;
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
        // On the calling thread alone, and shared among threads, each with rows of its own.
        for (const int threads : {1, 3})
            for (const bool lends : {true, false}) {
                test::MemorySink sink(area, lends, kSentinel);
                batch.Paint(area, sink, threads);
                QCOMPARE(sink.Outside, 0);
                QVERIFY(sink.Pixels == single.Pixels);
                // Shapes that do not overlap get every pixel written once.
                if (disjoint && !lends)
                    QVERIFY(sink.MostWrites() <= 1);
            }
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

QTEST_MAIN(TestRasteriser)
#include "tst_rasteriser.moc"
