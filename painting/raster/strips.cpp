// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "edgewalk_p.h"
#include "runs_p.h"
#include "strips_p.h"
#include <zel/private/widestores_p.h>

#include <algorithm>
#include <cstdlib>

namespace zel::raster {

namespace {

// A strip's corners: its side edge from (Side, Top) to (Side, Bottom), its top edge from
// (From, 0) to (To, 0), the cut it shares with the strip before from (From, 0) to (Side, Top)
// and its own cut from (To, 0) to (Side, Bottom): the points (Side, Top), (From, 0), (To, 0),
// (Side, Bottom) in that order.
struct Strip {
    int32_t Side;
    int32_t Top;
    int32_t Bottom;
    int32_t From;
    int32_t To;
};

// Which side of its side edge a run of strips lies on: right of it, each cut right of the one
// before (the styles from the top-left corner), or left of it (from the top-right corner).
enum class Facing { Right, Left };

// Coordinates of up to 16 bits keep every cut's walk in 32-bit integers.
constexpr int32_t kLimit = 32767;
// Columns beyond this cannot hold a pixel of such a run; the area is cut to them.
constexpr int64_t kReach = 65536;
// The average width along the top edge from which the widest version writes a run's strips.
constexpr int64_t kWidestFrom = 6;

bool Faces(const Strip& strip, Facing facing)
{
    return facing == Facing::Right ? strip.Side <= strip.From && strip.From <= strip.To
                                   : strip.To <= strip.From && strip.From <= strip.Side;
}

// Whether these corners, in the order above, are a strip facing that way; if so, it is written
// to strip. (Written in place rather than returned: a strip handed back whole is read right
// after it was stored field by field, which costs the processor more than every check here.)
bool ReadInOrder(const Point& a, const Point& b, const Point& c, const Point& d, Facing facing,
                 Strip& strip)
{
    if (a.X != d.X || b.Y != 0 || c.Y != 0)
        return false;
    strip = {a.X, a.Y, d.Y, b.X, c.X};
    for (const int32_t value : {strip.Side, strip.Top, strip.Bottom, strip.From, strip.To})
        if (value < -kLimit || value > kLimit)
            return false;
    return strip.Top >= 0 && strip.Top <= strip.Bottom && Faces(strip, facing);
}

// The same for the corners in every other order than the one given: out of line, since the
// painters give their strips' corners in the order above.
[[gnu::noinline, gnu::cold]] bool ReadInAnotherOrder(const Point* p, Facing facing, Strip& strip)
{
    for (const size_t step : {size_t(1), size_t(3)})
        for (size_t start = step == 1 ? 1 : 0; start < 4; ++start)
            if (ReadInOrder(p[start], p[(start + step) % 4], p[(start + 2 * step) % 4],
                            p[(start + 3 * step) % 4], facing, strip))
                return true;
    return false;
}

// Whether the polygon is a strip facing that way; if so, it is written to strip. A polygon is the
// same whichever corner its points start at and whichever way round they go, so every such order
// of its corners is tried, the one given first; a strip whose cuts meet its side edge at one
// point reads as a strip either way round, and only one of the two faces the way asked.
bool ReadStrip(const ShapeList::Shape& shape, std::span<const Point> points, Facing facing,
               Strip& strip)
{
    if (shape.Count != 4)
        return false;
    const Point* p = points.data() + shape.First;
    return ReadInOrder(p[0], p[1], p[2], p[3], facing, strip)
           || ReadInAnotherOrder(p, facing, strip);
}

size_t RunLength(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                 Facing facing)
{
    Strip last{};
    Strip strip{};
    size_t length = 0;
    for (const ShapeList::Shape& shape : shapes) {
        if (!ReadStrip(shape, points, facing, strip))
            break;
        if (length > 0
            && (strip.Side != last.Side || strip.Top != last.Bottom || strip.From != last.To))
            break;
        last = strip;
        ++length;
    }
    return length;
}

// As EdgeWalk::Advance, for the cuts from..end - 1 side by side, each cut's bound its first
// pixel clamped to the side edge.
template <bool Right>
ZEL_INLINE_EVERYWHERE void
AdvanceCuts(int32_t* ZEL_APART first, int32_t* ZEL_APART lag, const int32_t* ZEL_APART den,
            const int32_t* ZEL_APART stepFirst, const int32_t* ZEL_APART stepLag,
            int32_t* ZEL_APART bound, size_t from, size_t end, int32_t side)
{
    for (size_t j = from; j < end; ++j) {
        const int32_t next = lag[j] - stepLag[j];
        const int32_t borrow = next >> 31;  // -1 when the lag went below 0, else 0
        lag[j] = next + (borrow & den[j]);
        const int32_t moved = first[j] + stepFirst[j] - borrow;
        first[j] = moved;
        bound[j] = Right ? std::max(moved, side) : std::min(moved, side);
    }
}

// The cuts of a run in their order from left to right along every row, each walked down the
// rows while it can show on them; the strip between two neighbouring cuts has the pixel of the
// right one of them. Where a cut stands on a row, clamped to the side edge, is its bound: the
// first pixel of the strip right of it. Columns are counted from origin, where the rows the sink
// lends begin.
class Cuts {
public:
    Cuts(std::span<const ShapeList::Shape> run, std::span<const Point> points, Facing facing,
         int32_t origin, Scratch& scratch)
        : FFacing(facing), FCount(run.size() + 1), FS(scratch)
    {
        for (std::vector<int32_t>* v : {&FS.CutFirst, &FS.CutLag, &FS.CutDen, &FS.CutStepFirst,
                                        &FS.CutStepLag, &FS.CutBound, &FS.CutTopX, &FS.CutSideY})
            v->resize(FCount);
        FS.CutPixel.resize(FCount);
        // Cut k is the own cut of strip k (from 1), cut 0 the one the first strip starts at.
        const size_t n = run.size();
        for (size_t k = 0; k <= n; ++k) {
            Strip strip{};
            ReadStrip(run[k == 0 ? 0 : k - 1], points, facing, strip);
            const size_t j = facing == Facing::Right ? k : n - k;
            FS.CutTopX[j] = (k == 0 ? strip.From : strip.To) - origin;
            FS.CutSideY[j] = k == 0 ? strip.Top : strip.Bottom;
            FSide = strip.Side - origin;
        }
        for (size_t j = 1; j <= n; ++j)
            FS.CutPixel[j] = run[facing == Facing::Right ? j - 1 : n - j].Pixel;
    }

    size_t Count() const { return FCount; }
    int32_t Bound(size_t j) const { return FS.CutBound[j]; }
    // Every cut's bound, and the pixel of the strip left of each.
    const int32_t* Bounds() const { return FS.CutBound.data(); }
    const uint32_t* Pixels() const { return FS.CutPixel.data(); }

    // Starts cut j at row y.
    void Start(size_t j, int64_t y)
    {
        const int32_t side = FS.CutSideY[j];
        if (side == 0) {  // along the top edge: no row meets it, the side edge bounds the strip
            Set(j, FSide, 0, 1, 0, 0);
        } else {
            const EdgeWalk edge({FS.CutTopX[j], 0}, {FSide, side}, y, side);
            Set(j, int32_t(edge.First()), int32_t(edge.Lag()), int32_t(edge.Den()),
                int32_t(edge.StepFirst()), int32_t(edge.StepLag()));
        }
        FS.CutBound[j] = Clamped(FS.CutFirst[j]);
    }

    // Moves cuts from..to (both included) down a row.
    ZEL_INLINE_EVERYWHERE void Advance(size_t from, size_t to)
    {
        if (FFacing == Facing::Right)
            Advance<true>(from, to + 1);
        else
            Advance<false>(from, to + 1);
    }

private:
    template <bool Right>
    ZEL_INLINE_EVERYWHERE void Advance(size_t from, size_t end)
    {
        AdvanceCuts<Right>(FS.CutFirst.data(), FS.CutLag.data(), FS.CutDen.data(),
                           FS.CutStepFirst.data(), FS.CutStepLag.data(), FS.CutBound.data(), from,
                           end, FSide);
    }

    void Set(size_t j, int32_t first, int32_t lag, int32_t den, int32_t stepFirst, int32_t stepLag)
    {
        FS.CutFirst[j] = first;
        FS.CutLag[j] = lag;
        FS.CutDen[j] = den;
        FS.CutStepFirst[j] = stepFirst;
        FS.CutStepLag[j] = stepLag;
    }
    int32_t Clamped(int32_t first) const
    {
        return FFacing == Facing::Right ? std::max(first, FSide) : std::min(first, FSide);
    }

    Facing FFacing;
    size_t FCount;
    int32_t FSide = 0;
    Scratch& FS;
};

// The last cut whose bound lies at or left of x on row y (0 when none does), or with right, the
// first at or right of x (the last cut when none is); found by halving, each cut looked at
// started at the row.
size_t CutAt(Cuts& cuts, int64_t y, int64_t x, bool right)
{
    size_t lo = 0;
    size_t hi = cuts.Count() - 1;
    while (lo < hi) {
        const size_t mid = right ? lo + (hi - lo) / 2 : lo + (hi - lo + 1) / 2;
        cuts.Start(mid, y);
        if (right ? cuts.Bound(mid) >= x : cuts.Bound(mid) <= x)
            (right ? hi : lo) = mid;
        else
            (right ? lo : hi) = right ? mid + 1 : mid - 1;
    }
    return lo;
}

// The rows top..bottom - 1 of the run, each in one pass from left to right. Only the cuts that
// can bound a visible strip are walked: from lo, the last whose bound lies at or left of the
// area (or the first cut), to hi, the first whose bound lies at or right of it (or the last).
// A cut that joins them is started at the row where it does.
template <int Block>
ZEL_INLINE_EVERYWHERE void PaintRows(Cuts& cuts, const Area& reach, RowColumns columns,
                                     RowSink& sink, uint32_t* composed)
{
    const size_t last = cuts.Count() - 1;
    const int64_t top = reach.Top;
    size_t lo = CutAt(cuts, top, reach.Left, false);
    size_t hi = std::max(lo, CutAt(cuts, top, reach.Right, true));
    for (size_t j = lo; j <= hi; ++j)
        cuts.Start(j, top);
    for (int64_t y = top; y < reach.Bottom; ++y) {
        if (y > top) {
            cuts.Advance(lo, hi);
            while (lo > 0 && cuts.Bound(lo) > reach.Left)
                cuts.Start(--lo, y);
            while (hi < last && cuts.Bound(hi) < reach.Right)
                cuts.Start(++hi, y);
            while (lo < hi && cuts.Bound(lo + 1) <= reach.Left)
                ++lo;
            while (hi > lo && cuts.Bound(hi - 1) >= reach.Right)
                --hi;
        }
        WriteRuns<Block>(cuts.Bounds(), cuts.Pixels(), lo, hi, y, reach.Left, reach.Right, columns,
                         sink, composed);
    }
}

using RowsPainter = void (*)(Cuts&, const Area&, RowColumns, RowSink&, uint32_t*);

void PaintRowsPlain(Cuts& cuts, const Area& reach, RowColumns columns, RowSink& sink,
                    uint32_t* composed)
{
    PaintRows<4>(cuts, reach, columns, sink, composed);
}

ZEL_WIDE_TARGET void PaintRowsWide(Cuts& cuts, const Area& reach, RowColumns columns, RowSink& sink,
                                   uint32_t* composed)
{
    PaintRows<8>(cuts, reach, columns, sink, composed);
}

ZEL_WIDEST_TARGET void PaintRowsWidest(Cuts& cuts, const Area& reach, RowColumns columns,
                                       RowSink& sink, uint32_t* composed)
{
    PaintRows<16>(cuts, reach, columns, sink, composed);
}

}  // namespace

size_t StripRunLength(std::span<const ShapeList::Shape> shapes, std::span<const Point> points)
{
    const size_t length =
        std::max(RunLength(shapes, points, Facing::Right), RunLength(shapes, points, Facing::Left));
    return length >= 2 ? length : 0;
}

void PaintStrips(std::span<const ShapeList::Shape> run, std::span<const Point> points,
                 const Area& area, RowSink& sink, Scratch& scratch)
{
    const Facing facing =
        RunLength(run, points, Facing::Right) == run.size() ? Facing::Right : Facing::Left;
    // Every strip lies at or below the top edge and above the last one's bottom.
    const int64_t top = std::max<int64_t>(area.Top, 0);
    Strip last{};
    ReadStrip(run.back(), points, facing, last);
    const int64_t bottom = std::min<int64_t>(area.Bottom, last.Bottom);
    // Columns counted from the first that can show a strip.
    const int64_t origin = std::max(area.Left, -kReach);
    const Area reach{0, top, std::min(area.Right, kReach) - origin, bottom};
    if (reach.Empty())
        return;
    Cuts cuts(run, points, facing, int32_t(origin), scratch);
    scratch.ComposedRow.resize(size_t(reach.Right + kComposedSpare));
    // Blocks of sixteen pixels write strips of 6 to 16 pixels a store each; narrower ones take
    // fewer lines in blocks of eight.
    Strip first{};
    ReadStrip(run.front(), points, facing, first);
    const bool wide = std::abs(int64_t(last.To) - first.From) >= kWidestFrom * int64_t(run.size());
    const RowsPainter paint =
        wide ? detail::ChosenVersion(PaintRowsPlain, PaintRowsWide, PaintRowsWidest)
             : detail::ChosenVersion(PaintRowsPlain, PaintRowsWide);
    paint(cuts, reach, {origin, origin - area.Left}, sink, scratch.ComposedRow.data());
}

}  // namespace zel::raster
