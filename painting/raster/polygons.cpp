#include "polygons_p.h"
#include "rowoutput_p.h"
#include <zel/private/integers_p.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace zel::raster {

namespace {

using detail::CheckedAdd;
using detail::CheckedMul;
using detail::FloorDiv;
using detail::Int128;

// A polygon edge that is not horizontal, walked down row by row. Row y is sampled at y + 1/2,
// which never meets a vertex; the edge covers the rows Top <= y < Bottom. On the current row,
// First is the first pixel whose centre lies on or right of the crossing. With
// N = 2D * (crossing - 1/2), D the edge's height, First = ceil(N / 2D), kept together with
// Lag = First * 2D - N (0 <= Lag < 2D) so that moving down a row needs no division.
class EdgeWalk {
public:
    EdgeWalk(Point a, Point b, int64_t startRow, int64_t endRow) : FFrom(startRow), FEnd(endRow)
    {
        if (a.Y > b.Y)
            std::swap(a, b);
        const int64_t height = int64_t(b.Y) - a.Y;
        const int64_t dx = int64_t(b.X) - a.X;
        FDen = 2 * height;
        FStepFirst = FloorDiv(dx, height);
        FStepLag = 2 * dx - FStepFirst * FDen;
        // N = (2 a.X - 1) height + (2 (startRow - a.Y) + 1) dx, in 64 bits where it fits, which
        // it does for every coordinate of 16 or even 28 bits; else in 128.
        int64_t p = 0;
        int64_t q = 0;
        int64_t n = 0;
        if (CheckedMul(2 * int64_t(a.X) - 1, height, &p)
            && CheckedMul(2 * (startRow - a.Y) + 1, dx, &q) && CheckedAdd(p, q, &n)
            && n != INT64_MIN) {
            // First = ceil(N / 2D) = -floor(-N / 2D); Lag = (-N) mod 2D.
            int64_t quotient = -n / FDen;
            int64_t rest = -n % FDen;
            if (rest < 0) {
                rest += FDen;
                --quotient;
            }
            FFirst = -quotient;
            FLag = rest;
            return;
        }
        const Int128 wide =
            Int128(2 * int64_t(a.X) - 1) * height + Int128(2 * (startRow - a.Y) + 1) * dx;
        FFirst = int64_t(-FloorDiv(-wide, Int128(FDen)));
        FLag = static_cast<int64_t>(Int128(FFirst) * FDen - wide);
    }

    bool Covers(int64_t row) const { return FFrom <= row && row < FEnd; }
    int64_t First() const { return FFirst; }
    int64_t End() const { return FEnd; }
    // From one row to the next First grows by StepFirst or by StepFirst + 1.
    int64_t StepFirst() const { return FStepFirst; }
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

void PaintPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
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

}  // namespace zel::raster
