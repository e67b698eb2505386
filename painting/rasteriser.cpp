#include "integers_p.h"
#include "rasteriser_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <optional>

namespace zel::raster {

namespace {

using detail::CheckedAdd;
using detail::CheckedMul;
using detail::FloorDiv;
using detail::Int128;
using detail::Uint128;

// What one row of the paint is written through: the sink's memory for the row when it lends
// it, else the sink's spans. Spans are clipped to the area here.
class RowOut {
public:
    RowOut(RowSink& sink, const Area& area, int64_t y)
        : FSink(sink), FArea(area), FY(y), FMemory(sink.Row(y))
    {}

    void Fill(int64_t left, int64_t right, uint32_t pixel)
    {
        left = std::max(left, FArea.Left);
        right = std::min(right, FArea.Right);
        if (left >= right)
            return;
        if (!FMemory) {
            FSink.Fill(FY, left, right, pixel);
            return;
        }
        // Rings and strips are a few pixels wide: those are written here, without a call.
        uint32_t* const first = FMemory + (left - FArea.Left);
        const int64_t count = right - left;
        if (count > 8) {
            FillRun(first, count, pixel);
            return;
        }
        for (int64_t i = 0; i < count; ++i)
            first[i] = pixel;
    }
    // Pixels already inside the area.
    void Copy(int64_t left, const uint32_t* pixels, int64_t count)
    {
        if (count <= 0)
            return;
        if (FMemory)
            std::memcpy(FMemory + (left - FArea.Left), pixels, size_t(count) * sizeof(uint32_t));
        else
            FSink.Copy(FY, left, pixels, count);
    }

private:
    RowSink& FSink;
    const Area& FArea;
    int64_t FY;
    uint32_t* FMemory;
};

// A row being composed from spans painted in order over each other: the pixels and which of
// them any span has reached, from Left on.
class RowBuffer {
public:
    void Reset(int64_t left, int64_t right)
    {
        FLeft = left;
        const size_t width = size_t(std::max<int64_t>(right - left, 0));
        FPixels.resize(width);
        FCovered.assign(width, 0);
    }
    void Fill(int64_t left, int64_t right, uint32_t pixel)
    {
        for (int64_t x = left; x < right; ++x) {
            FPixels[size_t(x - FLeft)] = pixel;
            FCovered[size_t(x - FLeft)] = 1;
        }
    }
    // The runs that spans reached, as [from, to) pairs.
    template <typename Run>
    void ForEachCoveredRun(Run&& run) const
    {
        const int64_t width = int64_t(FPixels.size());
        for (int64_t i = 0; i < width;) {
            if (!FCovered[size_t(i)]) {
                ++i;
                continue;
            }
            int64_t end = i + 1;
            while (end < width && FCovered[size_t(end)])
                ++end;
            run(FLeft + i, FLeft + end);
            i = end;
        }
    }
    const uint32_t* At(int64_t x) const { return FPixels.data() + (x - FLeft); }

private:
    int64_t FLeft = 0;
    std::vector<uint32_t> FPixels;
    std::vector<uint8_t> FCovered;
};

// ----- Polygons -----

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

// ----- Ellipses -----

// One ellipse walked down its rows. In doubled coordinates about the box's centre,
// X = 2x + 1 - (left + right) and Y = 2y + 1 - (top + bottom), pixel (x, y) belongs to it when
// X²·B² + Y²·A² <= A²·B², A and B being the box's width and height. On each row the largest m
// with m²·B² <= A²·(B² - Y²) gives the span; from one row to the next m changes by little, so it
// is moved from where it was. Boxes of up to 16 bits a side keep every product in 64 bits.
class EllipseWalk {
public:
    EllipseWalk(const ShapeList::Shape& box, const Area& area)
    {
        const int64_t l = std::min(box.Left, box.Right);
        const int64_t r = std::max(box.Left, box.Right);
        const int64_t t = std::min(box.Top, box.Bottom);
        const int64_t b = std::max(box.Top, box.Bottom);
        if (l == r || t == b) {
            FFrom = FEnd = 0;
            return;
        }
        FA = uint64_t(r - l);
        FBSquared = uint64_t(b - t) * uint64_t(b - t);
        FSumX = l + r;
        FSumY = t + b;
        FNarrow = FA < (uint64_t(1) << 16) && uint64_t(b - t) < (uint64_t(1) << 16);
        FFrom = std::max(t, area.Top);
        FEnd = std::min(b, area.Bottom);
    }

    int64_t From() const { return FFrom; }
    int64_t End() const { return FEnd; }
    bool Covers(int64_t y) const { return FFrom <= y && y < FEnd; }

    // Row y's pixels as [first, end), possibly empty. Rows are taken in order from From.
    std::pair<int64_t, int64_t> Row(int64_t y)
    {
        // A row below the centre has the span of its mirror image above it, when that was
        // worked out.
        const int64_t mirror = FSumY - 1 - y;
        if (FNarrow && mirror < y && mirror >= FFrom)
            return SpanOf(FUpper[size_t(mirror - FFrom)]);
        const uint64_t m = HalfWidth(y);
        if (FNarrow && y <= mirror)
            FUpper.push_back(m);
        return SpanOf(m);
    }

private:
    uint64_t HalfWidth(int64_t y)
    {
        const int64_t yy = 2 * y + 1 - FSumY;
        const uint64_t rest = FBSquared - uint64_t(yy) * uint64_t(yy);
        uint64_t m = 0;
        if (FNarrow) {
            // With the square m²·B² and the step to the next one, (2m + 1)·B², kept along,
            // moving m costs additions only.
            const uint64_t limit = FA * FA * rest;
            if (!FStarted) {
                FM = Exact(rest);
                FSquare = FM * FM * FBSquared;
                FStep = (2 * FM + 1) * FBSquared;
                FStarted = true;
            }
            while (FM < FA && FSquare + FStep <= limit) {
                FSquare += FStep;
                FStep += 2 * FBSquared;
                ++FM;
            }
            while (FM > 0 && FSquare > limit) {
                FStep -= 2 * FBSquared;
                FSquare -= FStep;
                --FM;
            }
            m = FM;
        } else {
            m = Exact(rest);
        }
        return m;
    }

    std::pair<int64_t, int64_t> SpanOf(uint64_t m) const
    {
        // X runs over the values of the parity of sumX + 1 in [-m, m].
        int64_t reach = int64_t(m);
        if (((reach ^ (FSumX + 1)) & 1) != 0)
            --reach;
        if (reach < 0)
            return {0, 0};
        return {(FSumX - 1 - reach) / 2, (FSumX - 1 + reach) / 2 + 1};
    }

    // The largest m with m²·B² <= A²·rest: estimated, then made exact.
    uint64_t Exact(uint64_t rest) const
    {
        const Uint128 limit = Uint128(FA * FA) * rest;
        uint64_t m = std::min<uint64_t>(
            FA, uint64_t(double(FA) * std::sqrt(double(rest) / double(FBSquared))));
        while (m < FA && Uint128((m + 1) * (m + 1)) * FBSquared <= limit)
            ++m;
        while (m > 0 && Uint128(m * m) * FBSquared > limit)
            --m;
        return m;
    }

    int64_t FFrom = 0;
    int64_t FEnd = 0;
    uint64_t FA = 0;
    uint64_t FBSquared = 0;
    int64_t FSumX = 0;
    int64_t FSumY = 0;
    bool FNarrow = false;
    bool FStarted = false;
    uint64_t FM = 0;
    uint64_t FSquare = 0;
    uint64_t FStep = 0;
    // The half widths of the rows from From down to the centre.
    std::vector<uint64_t> FUpper;
};

struct Span {
    int64_t First;
    int64_t End;
    uint32_t Pixel;
};

// Writes one row of spans painted in order. Where each span lies inside the one before (the
// rings of nested ellipses), the ring between each and the next is written once; otherwise the
// spans are painted into the row buffer and what they reached is copied.
void WriteNested(const std::vector<Span>& spans, RowOut& out, RowBuffer& buffer, const Area& area)
{
    bool nested = true;
    for (size_t i = 1; i < spans.size() && nested; ++i)
        nested = spans[i].First >= spans[i - 1].First && spans[i].End <= spans[i - 1].End;
    if (nested) {
        for (size_t i = 0; i < spans.size(); ++i) {
            const Span& s = spans[i];
            if (i + 1 == spans.size()) {
                out.Fill(s.First, s.End, s.Pixel);
            } else {
                out.Fill(s.First, spans[i + 1].First, s.Pixel);
                out.Fill(spans[i + 1].End, s.End, s.Pixel);
            }
        }
        return;
    }
    int64_t left = area.Right;
    int64_t right = area.Left;
    for (const Span& s : spans) {
        left = std::min(left, std::max(s.First, area.Left));
        right = std::max(right, std::min(s.End, area.Right));
    }
    if (left >= right)
        return;
    buffer.Reset(left, right);
    for (const Span& s : spans)
        buffer.Fill(std::max(s.First, left), std::min(s.End, right), s.Pixel);
    buffer.ForEachCoveredRun(
        [&](int64_t from, int64_t to) { out.Copy(from, buffer.At(from), to - from); });
}

// ----- Runs of one kind -----

void PaintRectangles(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink)
{
    // Between two consecutive tops or bottoms the same rectangles cover every row, so the row
    // is composed once and written into each of them. The rectangles in force are kept in
    // drawing order while the cuts are walked down.
    std::vector<size_t> byTop;
    std::vector<int64_t> cuts;
    cuts.reserve(2 * shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeList::Shape& s = shapes[i];
        const int64_t top = std::max(s.Top, area.Top);
        const int64_t bottom = std::min(s.Bottom, area.Bottom);
        if (top < bottom && std::max(s.Left, area.Left) < std::min(s.Right, area.Right)) {
            cuts.push_back(top);
            cuts.push_back(bottom);
            byTop.push_back(i);
        }
    }
    const auto topOf = [&](size_t i) { return std::max(shapes[i].Top, area.Top); };
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](size_t a, size_t b) { return topOf(a) < topOf(b); });
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<size_t> active;
    size_t next = 0;
    std::vector<Span> spans;
    std::vector<Span> runs;
    std::vector<Span> covered;
    RowBuffer buffer;
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        const int64_t top = cuts[c];
        const int64_t bottom = cuts[c + 1];
        std::erase_if(active, [&](size_t i) { return shapes[i].Bottom <= top; });
        for (; next < byTop.size() && topOf(byTop[next]) <= top; ++next)
            active.insert(std::upper_bound(active.begin(), active.end(), byTop[next]), byTop[next]);
        spans.clear();
        for (const size_t i : active)
            spans.push_back({std::max(shapes[i].Left, area.Left),
                             std::min(shapes[i].Right, area.Right), shapes[i].Pixel});
        if (spans.empty())
            continue;
        if (spans.size() == 1) {
            for (int64_t y = top; y < bottom; ++y)
                RowOut(sink, area, y).Fill(spans[0].First, spans[0].End, spans[0].Pixel);
            continue;
        }
        int64_t left = spans[0].First;
        int64_t right = spans[0].End;
        for (const Span& s : spans) {
            left = std::min(left, s.First);
            right = std::max(right, s.End);
        }
        buffer.Reset(left, right);
        for (const Span& s : spans)
            buffer.Fill(s.First, s.End, s.Pixel);
        runs.clear();
        covered.clear();
        buffer.ForEachCoveredRun([&](int64_t from, int64_t to) {
            covered.push_back({from, to, 0});
            for (int64_t x = from; x < to;) {
                const uint32_t pixel = *buffer.At(x);
                int64_t end = x + 1;
                while (end < to && *buffer.At(end) == pixel)
                    ++end;
                runs.push_back({x, end, pixel});
                x = end;
            }
        });
        // Long runs of one colour are filled, which writes without reading; a row of many
        // short runs is copied.
        const bool fill = int64_t(runs.size()) * 32 <= right - left;
        for (int64_t y = top; y < bottom; ++y) {
            RowOut out(sink, area, y);
            for (const Span& run : fill ? runs : covered)
                if (fill)
                    out.Fill(run.First, run.End, run.Pixel);
                else
                    out.Copy(run.First, buffer.At(run.First), run.End - run.First);
        }
    }
}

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

void PaintEllipses(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink)
{
    std::vector<EllipseWalk> walks;
    std::vector<uint32_t> pixels;
    walks.reserve(shapes.size());
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeList::Shape& s = shapes[i];
        // An ellipse in the same box as the next one is hidden by it.
        if (i + 1 < shapes.size() && shapes[i + 1].Left == s.Left && shapes[i + 1].Top == s.Top
            && shapes[i + 1].Right == s.Right && shapes[i + 1].Bottom == s.Bottom)
            continue;
        EllipseWalk walk(s, area);
        if (walk.From() >= walk.End())
            continue;
        top = std::min(top, walk.From());
        bottom = std::max(bottom, walk.End());
        walks.push_back(walk);
        pixels.push_back(s.Pixel);
    }
    std::vector<Span> spans;
    RowBuffer buffer;
    for (int64_t y = top; y < bottom; ++y) {
        spans.clear();
        for (size_t i = 0; i < walks.size(); ++i) {
            if (!walks[i].Covers(y))
                continue;
            const auto [first, end] = walks[i].Row(y);
            if (first < end)
                spans.push_back({first, end, pixels[i]});
        }
        if (spans.empty())
            continue;
        RowOut out(sink, area, y);
        WriteNested(spans, out, buffer, area);
    }
}

}  // namespace

RowSink::~RowSink() = default;

uint32_t* RowSink::Row(int64_t) { return nullptr; }

// Long runs go to the C library's tuned fill of 32-bit units where its wide character is one
// (the library sees only bytes to set). Short ones are written in blocks of four: one at each
// end, overlapping, and aligned ones between, which never straddle a cache line.
void FillRun(uint32_t* first, int64_t count, uint32_t pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (count >= 64) {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel),
                         size_t(count));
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
    const auto aligned =
        (reinterpret_cast<uintptr_t>(first) + sizeof block) & ~uintptr_t(sizeof block - 1);
    for (auto* p = reinterpret_cast<uint32_t*>(aligned); p < last; p += 4)
        std::memcpy(p, block.data(), sizeof block);
    std::memcpy(last, block.data(), sizeof block);
}

void ShapeList::AddRectangle(int64_t left, int64_t top, int64_t right, int64_t bottom,
                             uint32_t pixel)
{
    FShapes.push_back({Kind::Rectangle, pixel, left, top, right, bottom, 0, 0});
}

void ShapeList::AddPolygon(std::span<const Point> points, uint32_t pixel)
{
    FShapes.push_back({Kind::Polygon, pixel, 0, 0, 0, 0, FPoints.size(), points.size()});
    FPoints.insert(FPoints.end(), points.begin(), points.end());
}

void ShapeList::AddEllipse(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel)
{
    FShapes.push_back({Kind::Ellipse, pixel, left, top, right, bottom, 0, 0});
}

void ShapeList::Clear()
{
    FShapes.clear();
    FPoints.clear();
}

void ShapeList::MapPixels(const std::function<uint32_t(uint32_t)>& map)
{
    for (Shape& shape : FShapes)
        shape.Pixel = map(shape.Pixel);
}

void ShapeList::Paint(const Area& area, RowSink& sink) const
{
    if (area.Empty())
        return;
    // Shapes of one kind in a row are painted together; a change of kind ends such a run.
    const std::span<const Shape> all(FShapes);
    for (size_t from = 0; from < all.size();) {
        size_t to = from + 1;
        while (to < all.size() && all[to].Type == all[from].Type)
            ++to;
        const std::span<const Shape> run = all.subspan(from, to - from);
        switch (all[from].Type) {
        case Kind::Rectangle: PaintRectangles(run, area, sink); break;
        case Kind::Polygon: PaintPolygons(run, FPoints, area, sink); break;
        case Kind::Ellipse: PaintEllipses(run, area, sink); break;
        }
        from = to;
    }
}

}  // namespace zel::raster
