// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "nested_p.h"
#include "polygons_p.h"
#include "rowoutput_p.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zel::raster {

namespace {

using Shape = ShapeList::Shape;

bool IsEmpty(const Shape& s) { return s.Left >= s.Right || s.Top >= s.Bottom; }

bool Within(const Shape& inner, const Shape& outer)
{
    return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top
           && inner.Bottom <= outer.Bottom;
}

// Whether the boxes that are not empty number two or more and each lies within the one before.
bool BoxesNest(std::span<const Shape> boxes)
{
    const Shape* outer = nullptr;
    size_t shown = 0;
    for (const Shape& s : boxes) {
        if (IsEmpty(s))
            continue;
        if (outer && !Within(s, *outer))
            return false;
        outer = &s;
        ++shown;
    }
    return shown >= 2;
}

// The box around a polygon, as a shape of its own.
Shape BoxOf(std::span<const Point> points)
{
    Shape box;
    box.Left = box.Right = points[0].X;
    box.Top = box.Bottom = points[0].Y;
    for (const Point& p : points) {
        box.Left = std::min<int64_t>(box.Left, p.X);
        box.Right = std::max<int64_t>(box.Right, p.X);
        box.Top = std::min<int64_t>(box.Top, p.Y);
        box.Bottom = std::max<int64_t>(box.Bottom, p.Y);
    }
    return box;
}

// The pixels every span of a row that is not empty holds: from the greatest first pixel to the
// least end; empty where they share none, or where no span is not empty.
std::pair<int64_t, int64_t> Shared(std::span<const Span> spans)
{
    int64_t first = INT64_MIN;
    int64_t end = INT64_MAX;
    for (const Span& s : spans)
        if (s.First < s.End) {
            first = std::max(first, s.First);
            end = std::min(end, s.End);
        }
    return {first, end};
}

// Writes a row of spans painted in order, each over the ones before, that share the pixels
// [first, end): there the last one shows, and on either side each shows where no later one
// reaches; of nested spans, the ring between each and the next. Out is a RowOut, or anything
// else that fills.
template <typename Out>
void WriteAroundShared(std::span<const Span> spans, int64_t first, int64_t end, Out& out)
{
    int64_t left = first;
    int64_t right = first;
    for (auto s = spans.rbegin(); s != spans.rend(); ++s) {
        if (s->First >= s->End)
            continue;
        if (left == right) {
            out.Fill(first, end, s->Pixel);
            right = end;
        }
        if (s->First < left) {
            out.Fill(s->First, left, s->Pixel);
            left = s->First;
        }
        if (s->End > right) {
            out.Fill(right, s->End, s->Pixel);
            right = s->End;
        }
    }
}

// A row composed in memory, clipped to [Left, Right).
struct ClippedRow {
    RowBuffer& Buffer;
    int64_t Left;
    int64_t Right;
    void Fill(int64_t left, int64_t right, uint32_t pixel)
    {
        Buffer.Fill(std::max(left, Left), std::min(right, Right), pixel);
    }
};

// The row of nested rectangles, composed in memory and kept up to date as rectangles begin and
// end from one row to the next: inside the innermost rectangle held it shows that one's colour,
// so a rectangle begun is written inside the one before and one ended only fills the one
// before again, each a part of a row rather than the whole.
class NestedRow {
public:
    NestedRow(RowBuffer& buffer, std::span<const Span> spans, const Area& area)
        : FRow{buffer, std::max(spans.front().First, area.Left),
               std::min(spans.front().End, area.Right)},
          FSpans(spans)
    {
        if (FRow.Left < FRow.Right)
            buffer.Reset(FRow.Left, FRow.Right);
    }
    bool Empty() const { return FRow.Left >= FRow.Right; }
    // Composes the rings of the first count rectangles.
    void Hold(size_t count)
    {
        if (FHeld == 0) {
            FRow.Fill(FSpans[0].First, FSpans[0].End, FSpans[0].Pixel);
            FHeld = 1;
        }
        if (count > FHeld) {
            const std::span<const Span> begun = FSpans.subspan(FHeld - 1, count - FHeld + 1);
            const auto [first, end] = Shared(begun);
            WriteAroundShared(begun, first, end, FRow);
        } else if (count < FHeld) {
            const Span& inner = FSpans[count - 1];
            FRow.Fill(inner.First, inner.End, inner.Pixel);
        }
        FHeld = count;
    }
    void CopyTo(RowOut& out) const
    {
        out.Copy(FRow.Left, FRow.Buffer.At(FRow.Left), FRow.Right - FRow.Left);
    }

private:
    ClippedRow FRow;
    std::span<const Span> FSpans;
    size_t FHeld = 0;
};

// The edges down one side of a monotone polygon from its highest corner, clipped to the area's
// rows, appended to the list; the range they take in it.
std::pair<size_t, size_t> Side(std::span<const Point> points, size_t top, bool forward,
                               const Area& area, std::vector<EdgeWalk>& edges)
{
    const size_t n = points.size();
    const size_t first = edges.size();
    for (size_t k = 0; k < n; ++k) {
        const Point a = points[forward ? (top + k) % n : (top + n - k) % n];
        const Point b = points[forward ? (top + k + 1) % n : (top + 2 * n - k - 1) % n];
        if (b.Y < a.Y)
            break;
        const int64_t from = std::max<int64_t>(a.Y, area.Top);
        const int64_t end = std::min<int64_t>(b.Y, area.Bottom);
        if (from < end)
            edges.emplace_back(a, b, from, end);
    }
    return {first, edges.size()};
}

NestedWalk WalkOf(std::span<const Point> points, uint32_t pixel, const Area& area,
                  std::vector<EdgeWalk>& edges)
{
    // The run's polygons are monotone (PolygonsMayNest).
    const size_t top = *MonotoneTop(points);
    const Shape box = BoxOf(points);
    NestedWalk walk;
    walk.From = std::max(box.Top, area.Top);
    walk.End = std::min(box.Bottom, area.Bottom);
    walk.Pixel = pixel;
    std::tie(walk.One, walk.OneEnd) = Side(points, top, true, area, edges);
    std::tie(walk.Other, walk.OtherEnd) = Side(points, top, false, area, edges);
    return walk;
}

// The first pixel on or right of one side of a polygon on row y, the rows being taken in order;
// then on to the next row.
int64_t Crossing(size_t& edge, size_t end, int64_t y, std::vector<EdgeWalk>& edges)
{
    while (edge + 1 < end && !edges[edge].Covers(y))
        ++edge;
    EdgeWalk& walk = edges[edge];
    const int64_t first = walk.First();
    walk.Advance();
    return first;
}

}  // namespace

bool RectanglesNest(std::span<const Shape> shapes) { return BoxesNest(shapes); }

bool PolygonsMayNest(std::span<const Shape> shapes, std::span<const Point> points)
{
    if (shapes.size() < 2)
        return false;
    std::vector<Shape> boxes;
    boxes.reserve(shapes.size());
    for (const Shape& s : shapes) {
        // Fewer than three corners make no area: such a polygon has no pixels.
        if (s.Count < 3) {
            boxes.push_back(Shape());
            continue;
        }
        if (!MonotoneTop(points.subspan(s.First, s.Count)))
            return false;
        boxes.push_back(BoxOf(points.subspan(s.First, s.Count)));
    }
    return BoxesNest(boxes);
}

void PaintNestedRectangles(std::span<const Shape> shapes, const Area& area, RowSink& sink,
                           Scratch& scratch)
{
    std::vector<Span>& spans = scratch.Nested.Spans;
    std::vector<NestedWalk>& shown = scratch.Nested.Walks;
    spans.clear();
    shown.clear();
    for (const Shape& s : shapes)
        if (!IsEmpty(s)) {
            spans.push_back({s.Left, s.Right, s.Pixel});
            shown.push_back({s.Top, s.Bottom, s.Pixel});
        }
    // Nested, the rectangles that cover a row are the first ones shown: those begun above it,
    // whose tops grow from one to the next, less those ended, whose bottoms shrink.
    size_t begun = 0;
    size_t going = shown.size();
    const auto covering = [&](int64_t y) {
        while (begun < shown.size() && shown[begun].From <= y)
            ++begun;
        while (going > 0 && shown[going - 1].End <= y)
            --going;
        return std::min(begun, going);
    };
    NestedRow row(scratch.Nested.Row, spans, area);
    if (row.Empty())
        return;
    const int64_t bottom = std::min(shown.front().End, area.Bottom);
    for (int64_t y = std::max(shown.front().From, area.Top); y < bottom; ++y) {
        row.Hold(covering(y));
        RowOut out(sink, area, y);
        row.CopyTo(out);
    }
}

void PaintNestedPolygons(std::span<const Shape> shapes, std::span<const Point> points,
                         const Area& area, RowSink& sink, Scratch& scratch)
{

    std::vector<NestedWalk>& walks = scratch.Nested.Walks;
    std::vector<EdgeWalk>& edges = scratch.Nested.Edges;
    walks.clear();
    edges.clear();
    for (const Shape& s : shapes)
        if (s.Count >= 3)
            walks.push_back(WalkOf(points.subspan(s.First, s.Count), s.Pixel, area, edges));
    int64_t top = area.Bottom;
    int64_t bottom = area.Top;
    for (const NestedWalk& walk : walks)
        if (walk.From < walk.End) {
            top = std::min(top, walk.From);
            bottom = std::max(bottom, walk.End);
        }
    std::vector<Span>& spans = scratch.Nested.Spans;
    for (int64_t y = top; y < bottom; ++y) {
        spans.clear();
        for (NestedWalk& walk : walks) {
            if (y < walk.From || y >= walk.End)
                continue;
            const int64_t a = Crossing(walk.One, walk.OneEnd, y, edges);
            const int64_t b = Crossing(walk.Other, walk.OtherEnd, y, edges);
            spans.push_back({std::min(a, b), std::max(a, b), walk.Pixel});
        }
        RowOut out(sink, area, y);
        const auto [first, end] = Shared(spans);
        if (first < end) {
            WriteAroundShared(spans, first, end, out);
            continue;
        }
        // Spans that share no pixel, rare in such a run, are painted one over the other.
        for (const Span& span : spans)
            out.Fill(span.First, span.End, span.Pixel);
    }
}

}  // namespace zel::raster
