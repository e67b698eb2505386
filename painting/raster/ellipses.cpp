#include "ellipses_p.h"
#include "rowoutput_p.h"
#include <zel/private/integers_p.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zel::raster {

namespace {

using detail::Uint128;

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

}  // namespace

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

}  // namespace zel::raster
