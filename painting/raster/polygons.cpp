// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "edgewalk_p.h"
#include "polygons_p.h"
#include "rowoutput_p.h"
#include "strips_p.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zel::raster {

std::optional<size_t> MonotoneTop(std::span<const Point> points)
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

namespace {

// One way round a y-monotone polygon from its highest vertex, walked down row by row.
class ChainWalk {
public:
    ChainWalk(std::span<const Point> points, size_t top, bool forward, int64_t row)
        : FPoints(points), FIndex(top), FForward(forward), FEdge(EdgeAt(row))
    {}

    int64_t First() const { return FEdge.First(); }
    const EdgeWalk& Edge() const { return FEdge; }
    // Moves to the next row, which the chain must still cover.
    void Advance(int64_t row)
    {
        if (row < FEdge.End())
            FEdge.Advance();
        else
            FEdge = EdgeAt(row);
    }
    // Moves on to a later row, which the chain must still cover, without the rows between.
    void JumpTo(int64_t row) { FEdge = EdgeAt(row); }

    // How many rows from row on (row among them) the chain surely stays at or right of x; at
    // most the rest of its current edge.
    int64_t RowsAtOrRightOf(int64_t row, int64_t x) const
    {
        const int64_t rest = FEdge.End() - row;
        if (FEdge.First() < x)
            return 0;
        const int64_t step = FEdge.StepFirst();
        return step >= 0 ? rest : std::min(rest, (FEdge.First() - x) / -step + 1);
    }
    // How many rows from row on the chain surely stays at or left of x.
    int64_t RowsAtOrLeftOf(int64_t row, int64_t x) const
    {
        const int64_t rest = FEdge.End() - row;
        if (FEdge.First() > x)
            return 0;
        const int64_t step = FEdge.StepFirst() + 1;
        return step <= 0 ? rest : std::min(rest, (x - FEdge.First()) / step + 1);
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
            const Point a = FPoints[FIndex];
            const Point b = FPoints[Next(FIndex)];
            if (a.Y <= row && row < b.Y)
                return EdgeWalk(a, b, row, b.Y);
            FIndex = Next(FIndex);
        }
    }

    std::span<const Point> FPoints;
    size_t FIndex;
    bool FForward;
    EdgeWalk FEdge;
};

// One polygon walked down the rows From <= y < End of the area, a row per call to Row. The
// polygons the painters draw are convex, so two chains serve most of them; any other polygon
// keeps all its edges and sorts their crossings on every row.
class PolygonWalk {
public:
    PolygonWalk(std::span<const Point> points, const Area& area)
    {
        if (const std::optional<size_t> top = MonotoneTop(points)) {
            int bottomY = points[*top].Y;
            for (const Point& p : points)
                bottomY = std::max(bottomY, p.Y);
            FFrom = std::max<int64_t>(points[*top].Y, area.Top);
            FEnd = std::min<int64_t>(bottomY, area.Bottom);
            if (FFrom < FEnd) {
                FOne.emplace(points, *top, true, FFrom);
                FOther.emplace(points, *top, false, FFrom);
                FRow = FResume = FFrom;
            }
            return;
        }
        FFrom = area.Bottom;
        FEnd = area.Top;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i];
            const Point b = points[(i + 1) % points.size()];
            if (a.Y == b.Y)
                continue;
            const int64_t from = std::max<int64_t>(std::min(a.Y, b.Y), area.Top);
            const int64_t end = std::min<int64_t>(std::max(a.Y, b.Y), area.Bottom);
            if (from >= end)
                continue;
            FEdges.emplace_back(a, b, from, end);
            FFrom = std::min(FFrom, from);
            FEnd = std::max(FEnd, end);
        }
        FFirsts.resize(FEdges.size());
    }

    int64_t From() const { return FFrom; }
    int64_t End() const { return FEnd; }
    bool Covers(int64_t y) const { return FFrom <= y && y < FEnd; }

    // Row y's spans, to out; then moves on to the next row. Rows are taken in order from From.
    void Row(int64_t y, RowOut& out, uint32_t pixel, const Area& area)
    {
        if (FOne) {
            ConvexRow(y, out, pixel, area);
            return;
        }
        size_t count = 0;
        for (EdgeWalk& edge : FEdges) {
            if (!edge.Covers(y))
                continue;
            // Insertion keeps the crossings of this row in order; there are few of them.
            size_t k = count++;
            for (; k > 0 && FFirsts[k - 1] > edge.First(); --k)
                FFirsts[k] = FFirsts[k - 1];
            FFirsts[k] = edge.First();
            edge.Advance();
        }
        for (size_t k = 0; k + 1 < count; k += 2)
            out.Fill(FFirsts[k], FFirsts[k + 1], pixel);
    }

private:
    // A polygon of two chains lies wholly left or right of the area on many rows (the strips
    // reach twice the control's width): such rows are passed over as a run, the chains taken
    // straight to the first row that may show something, instead of stepped row by row.
    void ConvexRow(int64_t y, RowOut& out, uint32_t pixel, const Area& area)
    {
        if (y < FResume)
            return;
        if (FRow != y) {
            FOne->JumpTo(y);
            FOther->JumpTo(y);
            FRow = y;
        }
        const int64_t a = FOne->First();
        const int64_t b = FOther->First();
        int64_t hidden = 0;
        if (std::min(a, b) >= area.Right)
            hidden = std::min(FOne->RowsAtOrRightOf(y, area.Right),
                              FOther->RowsAtOrRightOf(y, area.Right));
        else if (std::max(a, b) <= area.Left)
            hidden =
                std::min(FOne->RowsAtOrLeftOf(y, area.Left), FOther->RowsAtOrLeftOf(y, area.Left));
        else
            out.Fill(std::min(a, b), std::max(a, b), pixel);
        if (hidden > 1) {
            FResume = y + hidden;
            return;
        }
        if (y + 1 < FEnd) {
            FOne->Advance(y + 1);
            FOther->Advance(y + 1);
            FRow = y + 1;
        }
    }

    int64_t FFrom = 0;
    int64_t FEnd = 0;
    // The row the chains stand at, and the first row that may show anything.
    int64_t FRow = 0;
    int64_t FResume = 0;
    std::optional<ChainWalk> FOne;
    std::optional<ChainWalk> FOther;
    std::vector<EdgeWalk> FEdges;
    std::vector<int64_t> FFirsts;
};

}  // namespace

namespace {

void PaintGeneral(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                  const Area& area, RowSink& sink)
{
    std::vector<PolygonWalk> walks;
    std::vector<uint32_t> pixels;
    walks.reserve(shapes.size());
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    for (const ShapeList::Shape& s : shapes) {
        if (s.Count == 0)
            continue;
        PolygonWalk walk(points.subspan(s.First, s.Count), area);
        if (walk.From() >= walk.End())
            continue;
        top = std::min(top, walk.From());
        bottom = std::max(bottom, walk.End());
        walks.push_back(std::move(walk));
        pixels.push_back(s.Pixel);
    }
    // All polygons a row at a time, each stepping its edges once per row.
    size_t firstLive = 0;
    for (int64_t y = top; y < bottom; ++y) {
        RowOut out(sink, area, y);
        while (firstLive < walks.size() && walks[firstLive].End() <= y)
            ++firstLive;
        for (size_t i = firstLive; i < walks.size(); ++i)
            if (walks[i].Covers(y))
                walks[i].Row(y, out, pixels[i], area);
    }
}

}  // namespace

void PaintPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                   const Area& area, RowSink& sink, Scratch& scratch)
{
    // In drawing order: the polygons before a run of strips, the run, and so on.
    size_t general = 0;
    for (size_t i = 0; i < shapes.size();) {
        const size_t strips = StripRunLength(shapes.subspan(i), points);
        if (strips == 0) {
            ++i;
            continue;
        }
        if (general < i)
            PaintGeneral(shapes.subspan(general, i - general), points, area, sink);
        PaintStrips(shapes.subspan(i, strips), points, area, sink, scratch);
        i += strips;
        general = i;
    }
    if (general < shapes.size())
        PaintGeneral(shapes.subspan(general), points, area, sink);
}

}  // namespace zel::raster
