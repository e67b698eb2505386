// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "ellipses_p.h"
#include "ellipsewalk_p.h"
#include "rings_p.h"
#include "rowoutput_p.h"
#include "runs_p.h"
#include <zel/private/widestores_p.h>

#include <algorithm>
#include <climits>

namespace zel::raster {

namespace {

// The rows top..bottom - 1 of the walks. Where the spans of a row all share a pixel, as the rings
// of concentric ellipses do (or nearly do, where rounding moves one a pixel), a span shows left
// of that pixel from the least first pixel of it and all later ones, and right of it up to the
// greatest end: so the row is one run per span on each side, found in one pass over the walks
// from the last drawn to the first and written left to right. Other rows are composed from
// their spans in drawing order.
template <int Block>
ZEL_INLINE_EVERYWHERE void PaintRows(std::span<EllipseWalk> walks, int64_t top, int64_t bottom,
                                     const Area& area, RowSink& sink, Scratch& scratch)
{
    Span* const spans = scratch.EllipseSpans.data();
    // The bounds gather about the middle of their buffer: span c from the last drawn one has its
    // first bound c + 1 places left of the middle and its end c places right of it.
    const size_t middle = walks.size();
    int32_t* const bounds = scratch.RunBound.data();
    uint32_t* const pixels = scratch.RunPixel.data();
    // Columns from the area's left, cut to the area so that they fit in 32 bits.
    const int64_t width = area.Right - area.Left;
    for (int64_t y = top; y < bottom; ++y) {
        size_t count = 0;
        int64_t least = INT64_MAX;
        int64_t greatest = INT64_MIN;
        int64_t latestFirst = INT64_MIN;
        int64_t earliestEnd = INT64_MAX;
        for (size_t i = walks.size(); i-- > 0;) {
            EllipseWalk& walk = walks[i];
            if (!walk.Covers(y))
                continue;
            const auto [first, end] = walk.Row(y);
            if (first >= end)
                continue;
            spans[count] = {first, end, walk.Pixel};
            least = std::min(least, first);
            greatest = std::max(greatest, end);
            latestFirst = std::max(latestFirst, first);
            earliestEnd = std::min(earliestEnd, end);
            bounds[middle - 1 - count] = int32_t(std::clamp(least - area.Left, int64_t(0), width));
            bounds[middle + count] = int32_t(std::clamp(greatest - area.Left, int64_t(0), width));
            pixels[middle - count] = walk.Pixel;
            pixels[middle + count] = walk.Pixel;
            ++count;
        }
        if (count == 0)
            continue;
        if (latestFirst < earliestEnd) {
            WriteRuns<Block>(bounds, pixels, middle - count, middle + count - 1, y, 0, width,
                             {area.Left, 0}, sink, scratch.ComposedRow.data());
        } else {
            std::reverse(spans, spans + count);
            RowOut out(sink, area, y);
            WriteOverlapping({spans, count}, out, scratch.Overlaps, area);
        }
    }
}

using RowsPainter = void (*)(std::span<EllipseWalk>, int64_t, int64_t, const Area&, RowSink&,
                             Scratch&);

void PaintRowsPlain(std::span<EllipseWalk> walks, int64_t top, int64_t bottom, const Area& area,
                    RowSink& sink, Scratch& scratch)
{
    PaintRows<4>(walks, top, bottom, area, sink, scratch);
}

ZEL_WIDE_TARGET void PaintRowsWide(std::span<EllipseWalk> walks, int64_t top, int64_t bottom,
                                   const Area& area, RowSink& sink, Scratch& scratch)
{
    PaintRows<8>(walks, top, bottom, area, sink, scratch);
}

}  // namespace

void PaintEllipses(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink,
                   Scratch& scratch)
{
    std::vector<EllipseWalk>& walks = scratch.EllipseWalks;
    walks.clear();
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    size_t kept = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeList::Shape& s = shapes[i];
        // An ellipse in the same box as the next one is hidden by it.
        if (i + 1 < shapes.size() && shapes[i + 1].Left == s.Left && shapes[i + 1].Top == s.Top
            && shapes[i + 1].Right == s.Right && shapes[i + 1].Bottom == s.Bottom)
            continue;
        EllipseWalk walk(s, area, s.Pixel);
        if (walk.From() >= walk.End())
            continue;
        top = std::min(top, walk.From());
        bottom = std::max(bottom, walk.End());
        kept += walk.KeptRows();
        walks.push_back(walk);
    }
    if (walks.empty() || PaintRings(walks, area, sink, scratch))
        return;
    scratch.HalfWidths.resize(kept);
    size_t offset = 0;
    for (EllipseWalk& walk : walks) {
        walk.KeepIn(scratch.HalfWidths.data() + offset);
        offset += walk.KeptRows();
    }
    scratch.EllipseSpans.resize(walks.size());
    scratch.RunBound.resize(2 * walks.size());
    scratch.RunPixel.resize(2 * walks.size());
    scratch.ComposedRow.resize(size_t(area.Right - area.Left + kComposedSpare));
    const RowsPainter paint = detail::ChosenVersion(PaintRowsPlain, PaintRowsWide);
    paint(walks, top, bottom, area, sink, scratch);
}

}  // namespace zel::raster
