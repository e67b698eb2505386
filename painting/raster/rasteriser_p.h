// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Filled shapes without outline turned into rows of pixels, in exact integer arithmetic and
// without any windowing library. A pixel belongs to a shape when its centre lies inside it. A
// centre exactly on a polygon's edge counts as lying right of that edge, so of two polygons
// sharing an edge exactly one paints it; a centre exactly on an ellipse belongs to it. Polygons
// use the odd-even rule. Shapes are painted in the order they were added, one 32-bit pixel value
// each, a row at a time: every row is written once, and where the shapes do not overlap (bands,
// strips, the rings between nested ellipses) so is every pixel.

#include <zel/private/zelpainting_tests_export_p.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace zel::raster {

struct Scratch;

struct ZEL_PAINTING_TESTS_EXPORT Point {
    int32_t X = 0;
    int32_t Y = 0;
};

// The pixels Left <= x < Right, Top <= y < Bottom.
struct ZEL_PAINTING_TESTS_EXPORT Area {
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Right = 0;
    int64_t Bottom = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

// Where the rows go. A sink either lends the memory of a row, which is then written in place
// (pixel x at Row(y)[x - area.Left], for every x of the area painted), or takes the row as spans.
class ZEL_PAINTING_TESTS_EXPORT RowSink {
public:
    virtual ~RowSink();
    // The memory of row y, or nullptr to be handed spans instead.
    virtual uint32_t* Row(int64_t y);
    // Sets the pixels left <= x < right of row y to pixel.
    virtual void Fill(int64_t y, int64_t left, int64_t right, uint32_t pixel) = 0;
    // Sets count pixels of row y from left on to those given.
    virtual void Copy(int64_t y, int64_t left, const uint32_t* pixels, int64_t count) = 0;
    // The same for every row y..end - 1, where the sink can write rows that repeat at once (say,
    // copying the first into the others); false, writing nothing, where it cannot, and the rows
    // are then written one by one.
    virtual bool CopyRows(int64_t y, int64_t end, int64_t left, const uint32_t* pixels,
                          int64_t count);
};

// Sets count pixels from first on to pixel.
ZEL_PAINTING_TESTS_EXPORT void FillRun(uint32_t* first, int64_t count, uint32_t pixel);

// The shapes of one paint, in drawing order.
class ZEL_PAINTING_TESTS_EXPORT ShapeList {
public:
    ShapeList();
    ~ShapeList();
    ShapeList(ShapeList&&) noexcept;
    ShapeList& operator=(ShapeList&&) noexcept;

    // The pixels left <= x < right, top <= y < bottom.
    void AddRectangle(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel);
    void AddPolygon(std::span<const Point> points, uint32_t pixel);
    // The same from points of any type with members X and Y, taken without a copy between.
    template <typename P>
    void AddPolygonOf(std::span<const P> points, uint32_t pixel)
    {
        FShapes.push_back({Kind::Polygon, pixel, 0, 0, 0, 0, FPoints.size(), points.size()});
        for (const P& p : points)
            FPoints.push_back({p.X, p.Y});
    }
    // The ellipse inscribed in the box; a reversed box is taken the right way round.
    void AddEllipse(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel);

    bool Empty() const { return FShapes.empty(); }
    size_t Size() const { return FShapes.size(); }
    // Forgets the shapes; the memory they and the paints took stays for the next ones.
    void Clear();
    // Gives every shape the pixel value map returns for its own.
    void MapPixels(const std::function<uint32_t(uint32_t)>& map);

    // Paints every shape, clipped to the area, in drawing order.
    void Paint(const Area& area, RowSink& sink) const;
    // The same shared among up to threads threads (bands_p.h), each painting rows of its own: the
    // sink is called from all of them at once, for rows apart, as a sink that lends its rows'
    // memory allows.
    void Paint(const Area& area, RowSink& sink, int threads) const;

    enum class Kind : uint8_t { Rectangle, Polygon, Ellipse };
    struct Shape {
        Kind Type = Kind::Rectangle;
        uint32_t Pixel = 0;
        // The rectangle, or the ellipse's box; for a polygon its points in the shared list.
        int64_t Left = 0;
        int64_t Top = 0;
        int64_t Right = 0;
        int64_t Bottom = 0;
        size_t First = 0;
        size_t Count = 0;
    };

private:
    std::vector<Shape> FShapes;
    std::vector<Point> FPoints;
    // What the stages need while they paint, kept from paint to paint (scratch_p.h): one for
    // each thread a paint was shared among, the calling thread's first.
    mutable std::vector<std::unique_ptr<Scratch>> FScratch;
};

}  // namespace zel::raster
