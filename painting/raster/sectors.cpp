// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "edgewalk_p.h"
#include "runrows_p.h"
#include "runs_p.h"
#include "scratch_p.h"
#include "sectors_p.h"
#include <zel/private/widestores_p.h>

#include <algorithm>

namespace zel::raster {

namespace {

using Shape = ShapeList::Shape;

// Coordinates of up to 16 bits keep every ray's walk in 32-bit integers.
constexpr int32_t kLimit = 32767;
// Columns beyond this cannot hold a pixel of such a turn; the area is cut to them.
constexpr int64_t kReach = 65536;

bool Same(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }

// The box the sectors fill, and the corner they share inside it.
struct Turn {
    Point Corner;
    int32_t Left, Top, Right, Bottom;

    bool OnEdge(Point p) const
    {
        return p.X == Left || p.X == Right || p.Y == Top || p.Y == Bottom;
    }
    int64_t Perimeter() const { return 2 * (int64_t(Right) - Left + int64_t(Bottom) - Top); }
    // Where along the box's edge a point of it lies, clockwise from the top-left corner.
    int64_t Along(Point p) const
    {
        const int64_t w = int64_t(Right) - Left;
        const int64_t h = int64_t(Bottom) - Top;
        if (p.Y == Top)
            return p.X - Left;
        if (p.X == Right)
            return w + (p.Y - Top);
        if (p.Y == Bottom)
            return w + h + (Right - p.X);
        return 2 * w + h + (Bottom - p.Y);
    }
    // Whether the edge from a to b runs clockwise along one side of the box.
    bool Clockwise(Point a, Point b, int64_t& advance) const
    {
        const bool side = (a.Y == b.Y && (a.Y == Top || a.Y == Bottom))
                          || (a.X == b.X && (a.X == Left || a.X == Right));
        const int64_t perimeter = Perimeter();
        advance = ((Along(b) - Along(a)) % perimeter + perimeter) % perimeter;
        return side && advance == std::abs(int64_t(a.X) - b.X) + std::abs(int64_t(a.Y) - b.Y);
    }
};

// Whether the polygons are the sectors of a turn, as sectors_p.h describes them: every one from
// the shared corner to points on the box's edge, each edge between them clockwise along a side,
// the last point of each the first of the next and the last one's the first one's, once round.
// If so, the turn and where each sector's first ray ends.
bool ReadTurn(std::span<const Shape> shapes, std::span<const Point> points, Turn& turn,
              std::vector<Point>& rayEnd)
{
    if (shapes.size() < 2 || shapes[0].Count < 2)
        return false;
    const Point corner = points[shapes[0].First];
    Point least = points[shapes[0].First + 1];
    Point most = least;
    for (const Shape& s : shapes) {
        if (s.Count < 2 || !Same(points[s.First], corner))
            return false;
        for (size_t i = s.First + 1; i < s.First + s.Count; ++i) {
            least = {std::min(least.X, points[i].X), std::min(least.Y, points[i].Y)};
            most = {std::max(most.X, points[i].X), std::max(most.Y, points[i].Y)};
        }
    }
    turn = {corner, least.X, least.Y, most.X, most.Y};
    if (turn.Left < -kLimit || turn.Right > kLimit || turn.Top < -kLimit || turn.Bottom > kLimit
        || corner.X <= turn.Left || corner.X >= turn.Right || corner.Y <= turn.Top
        || corner.Y >= turn.Bottom)
        return false;
    rayEnd.clear();
    int64_t round = 0;
    for (const Shape& s : shapes) {
        const Point* const p = points.data() + s.First;
        if (!rayEnd.empty() && !Same(p[1], points[(&s - 1)->First + (&s - 1)->Count - 1]))
            return false;
        rayEnd.push_back(p[1]);
        for (size_t i = 1; i < s.Count; ++i) {
            int64_t advance = 0;
            if (!turn.OnEdge(p[i]) || (i > 1 && !turn.Clockwise(p[i - 1], p[i], advance)))
                return false;
            round += advance;
        }
    }
    const Shape& last = shapes.back();
    return Same(points[last.First + last.Count - 1], rayEnd.front()) && round == turn.Perimeter();
}

// As EdgeWalk::Advance, for rays from..end - 1 side by side, each ray's bound its first pixel
// counted from origin and clamped to the width.
ZEL_INLINE_EVERYWHERE void AdvanceRays(int32_t* ZEL_APART first, int32_t* ZEL_APART lag,
                                       const int32_t* ZEL_APART den,
                                       const int32_t* ZEL_APART stepFirst,
                                       const int32_t* ZEL_APART stepLag, int32_t* ZEL_APART bound,
                                       size_t from, size_t end, int32_t origin, int32_t width)
{
    for (size_t e = from; e < end; ++e) {
        const int32_t next = lag[e] - stepLag[e];
        const int32_t borrow = next >> 31;  // -1 when the lag went below 0, else 0
        lag[e] = next + (borrow & den[e]);
        const int32_t moved = first[e] + stepFirst[e] - borrow;
        first[e] = moved;
        bound[e] = std::min(std::max(moved - origin, 0), width);
    }
}

// One half of the turn's rows, above the corner or below it: the rays that cross them, in their
// order along a row. Ray e covers the rows from its end's row up to the corner's, or from the
// corner's up to its end's; those that cover a row are next to each other in that order. On a
// row, bound e + 1 is ray e's first pixel, clamped to the area, and bounds lo and hi + 2 the
// box's left and right edges, where lo..hi are the rays that cover the row: run e, from bound e to
// bound e + 1, has the pixel of the sector left of ray e, that of the sector right of ray e - 1.
class Half {
public:
    Half(FanHalf& h, Point corner, bool upper) : FH(h), FCorner(corner), FUpper(upper) {}

    size_t Count() const { return FH.End.size(); }

    // Paints the rows top..bottom - 1, which the half holds; where the sink lends no row, each is
    // composed in composed (a column for every one of the width and a block more) and copied.
    template <int Block>
    ZEL_INLINE_EVERYWHERE void Paint(int64_t top, int64_t bottom, int32_t left, int32_t right,
                                     const Area& area, int64_t origin, int32_t width, RowSink& sink,
                                     uint32_t* composed)
    {
        if (top >= bottom)
            return;
        const size_t count = Count();
        for (std::vector<int32_t>* v : {&FH.First, &FH.Lag, &FH.Den, &FH.StepFirst, &FH.StepLag})
            v->resize(count);
        FH.Bound.resize(count + 2);
        FOrigin = origin;
        FWidth = width;
        const int32_t leftBound = Clamped(left);
        const int32_t rightBound = Clamped(right);
        // The rays that cover the first row.
        size_t lo = 0;
        while (!Covers(lo, top))
            ++lo;
        size_t hi = lo;
        while (hi + 1 < count && Covers(hi + 1, top))
            ++hi;
        for (size_t e = lo; e <= hi; ++e)
            Start(e, top);
        int32_t* const bound = FH.Bound.data();
        const uint32_t* const pixel = FH.Pixel.data();
        for (int64_t y = top; y < bottom; ++y) {
            if (y > top) {
                Advance(lo, hi + 1);
                // Above the corner rays join at either end as the rows go down; below it they
                // leave. A ray up to the top edge and one down to the bottom edge cover every row.
                if (FUpper) {
                    while (lo > 0 && Covers(lo - 1, y))
                        Start(--lo, y);
                    while (hi + 1 < count && Covers(hi + 1, y))
                        Start(++hi, y);
                } else {
                    while (!Covers(lo, y))
                        ++lo;
                    while (!Covers(hi, y))
                        --hi;
                }
            }
            bound[lo] = leftBound;
            bound[hi + 2] = rightBound;
            const size_t runs = hi - lo + 2;
            uint32_t* const memory = sink.Row(y);
            uint32_t* const row = memory ? memory + (origin - area.Left) : composed;
            StoreRuns<Block>(row, bound + lo, pixel + lo, runs, rightBound);
            if (!memory && leftBound < rightBound)
                sink.Copy(y, leftBound + origin, row + leftBound, rightBound - leftBound);
        }
    }

private:
    bool Covers(size_t e, int64_t y) const { return FUpper ? FH.EndRow[e] <= y : y < FH.EndRow[e]; }
    int32_t Clamped(int64_t x) const
    {
        return int32_t(std::clamp<int64_t>(x - FOrigin, 0, FWidth));
    }
    // Starts ray e's walk at row y.
    void Start(size_t e, int64_t y)
    {
        const Point end = FH.End[e];
        const EdgeWalk walk(FCorner, end, y, FUpper ? FCorner.Y : end.Y);
        FH.First[e] = int32_t(walk.First());
        FH.Lag[e] = int32_t(walk.Lag());
        FH.Den[e] = int32_t(walk.Den());
        FH.StepFirst[e] = int32_t(walk.StepFirst());
        FH.StepLag[e] = int32_t(walk.StepLag());
        FH.Bound[e + 1] = Clamped(walk.First());
    }
    ZEL_INLINE_EVERYWHERE void Advance(size_t from, size_t end)
    {
        AdvanceRays(FH.First.data(), FH.Lag.data(), FH.Den.data(), FH.StepFirst.data(),
                    FH.StepLag.data(), FH.Bound.data() + 1, from, end, int32_t(FOrigin), FWidth);
    }

    FanHalf& FH;
    Point FCorner;
    bool FUpper;
    int64_t FOrigin = 0;
    int32_t FWidth = 0;
};

// Sorts the rays of the turn the polygons make into the halves, with the pixels beside them;
// false where the polygons are not such a turn.
bool SortRays(std::span<const Shape> shapes, std::span<const Point> points, Turn& turn,
              FanScratch& s)
{
    if (!ReadTurn(shapes, points, turn, s.RayEnd))
        return false;
    const std::vector<Point>& end = s.RayEnd;
    const size_t n = end.size();
    const int32_t cy = turn.Corner.Y;
    const auto up = [&](size_t j) { return end[j % n].Y < cy; };
    const auto down = [&](size_t j) { return end[j % n].Y > cy; };
    const auto pixel = [&](size_t j) { return shapes[j % n].Pixel; };
    // Clockwise from the corner the rays up come one after the other, and the rays down.
    size_t upFirst = 0;
    while (upFirst < n && !(up(upFirst) && !up(upFirst + n - 1)))
        ++upFirst;
    size_t downLast = 0;
    while (downLast < n && !(down(downLast) && !down(downLast + 1)))
        ++downLast;
    if (upFirst == n || downLast == n)
        return false;
    for (FanHalf* h : {&s.Upper, &s.Lower}) {
        h->End.clear();
        h->EndRow.clear();
        h->Pixel.clear();
    }
    const auto add = [](FanHalf& h, Point p, uint32_t right) {
        h.End.push_back(p);
        h.EndRow.push_back(p.Y);
        h.Pixel.push_back(right);
    };
    // Above the corner a row crosses the rays up clockwise, left to right: right of each is the
    // sector it begins, left of the first the one that ends there.
    s.Upper.Pixel.push_back(pixel(upFirst + n - 1));
    bool top = false;
    for (size_t j = upFirst; up(j) && s.Upper.End.size() < n; ++j) {
        add(s.Upper, end[j % n], pixel(j));
        top |= end[j % n].Y == turn.Top;
    }
    // Below it a row crosses the rays down the other way round: right of each is the sector that
    // ends at it.
    s.Lower.Pixel.push_back(pixel(downLast));
    bool bottom = false;
    for (size_t j = downLast + n; down(j) && s.Lower.End.size() < n; --j) {
        add(s.Lower, end[j % n], pixel(j + n - 1));
        bottom |= end[j % n].Y == turn.Bottom;
    }
    const auto count = [&](auto side) {
        return size_t(std::count_if(end.begin(), end.end(), side));
    };
    return top && bottom && count([&](Point p) { return p.Y < cy; }) == s.Upper.End.size()
           && count([&](Point p) { return p.Y > cy; }) == s.Lower.End.size();
}

// The rows of a turn: the half above the corner, then the half below.
class FanPainter {
public:
    FanPainter(const Area& area, RowSink& sink, FanScratch& s, const Turn& turn)
        : FArea(area),
          FSink(sink),
          FTurn(turn),
          FOrigin(std::max(area.Left, -kReach)),
          FWidth(int32_t(std::max(std::min(area.Right, kReach) - FOrigin, int64_t(0)))),
          FUpper(s.Upper, turn.Corner, true),
          FLower(s.Lower, turn.Corner, false),
          FComposed(s.Composed)
    {
        FComposed.resize(size_t(FWidth + kComposedSpare));
    }

    template <int Block>
    ZEL_INLINE_EVERYWHERE void Paint()
    {
        const int64_t cy = FTurn.Corner.Y;
        FUpper.Paint<Block>(std::max<int64_t>(FTurn.Top, FArea.Top), std::min(cy, FArea.Bottom),
                            FTurn.Left, FTurn.Right, FArea, FOrigin, FWidth, FSink,
                            FComposed.data());
        FLower.Paint<Block>(std::max(cy, FArea.Top), std::min<int64_t>(FTurn.Bottom, FArea.Bottom),
                            FTurn.Left, FTurn.Right, FArea, FOrigin, FWidth, FSink,
                            FComposed.data());
    }

private:
    const Area& FArea;
    RowSink& FSink;
    const Turn& FTurn;
    int64_t FOrigin;
    int32_t FWidth;
    Half FUpper;
    Half FLower;
    std::vector<uint32_t>& FComposed;
};

void PaintPlain(FanPainter& painter) { painter.Paint<4>(); }

ZEL_WIDE_TARGET void PaintWide(FanPainter& painter) { painter.Paint<8>(); }

}  // namespace

bool IsSectorTurn(std::span<const Shape> shapes, std::span<const Point> points)
{
    FanScratch scratch;
    Turn turn{};
    return SortRays(shapes, points, turn, scratch);
}

bool PaintSectors(std::span<const Shape> shapes, std::span<const Point> points, const Area& area,
                  RowSink& sink, Scratch& scratch)
{
    Turn turn{};
    if (!SortRays(shapes, points, turn, scratch.Sectors))
        return false;
    FanPainter painter(area, sink, scratch.Sectors, turn);
    detail::ChosenVersion(PaintPlain, PaintWide)(painter);
    return true;
}

}  // namespace zel::raster
