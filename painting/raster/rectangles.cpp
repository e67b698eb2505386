// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "rectangles_p.h"
#include "rowoutput_p.h"
#include "scratch_p.h"

#include <algorithm>
#include <vector>

namespace zel::raster {

namespace {

// Whether the rectangles are stacked as the horizontal bands are: all of one width, each from the
// row the one before ended at, none upside down. Every row then belongs to one of them at most.
bool Stacked(std::span<const ShapeList::Shape> shapes)
{
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeList::Shape& s = shapes[i];
        if (s.Bottom < s.Top || s.Left != shapes[0].Left || s.Right != shapes[0].Right
            || (i > 0 && s.Top != shapes[i - 1].Bottom))
            return false;
    }
    return true;
}

// Whether the rectangles stand side by side as the vertical bands do: all of one height, each
// from the column the one before ended at, none reversed. Every column then belongs to one of
// them at most, and every row they cover is the same.
bool SideBySide(std::span<const ShapeList::Shape> shapes)
{
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeList::Shape& s = shapes[i];
        if (s.Right < s.Left || s.Top != shapes[0].Top || s.Bottom != shapes[0].Bottom
            || (i > 0 && s.Left != shapes[i - 1].Right))
            return false;
    }
    return true;
}

// Rectangles side by side: their row composed once and copied into every row they cover.
void PaintSideBySide(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink,
                     Scratch& scratch)
{
    const int64_t top = std::max(shapes.front().Top, area.Top);
    const int64_t bottom = std::min(shapes.front().Bottom, area.Bottom);
    const int64_t left = std::max(shapes.front().Left, area.Left);
    const int64_t right = std::min(shapes.back().Right, area.Right);
    if (top >= bottom || left >= right)
        return;
    scratch.ComposedRow.resize(size_t(right - left));
    // Column x at row[x - left].
    uint32_t* const row = scratch.ComposedRow.data();
    for (const ShapeList::Shape& s : shapes) {
        const int64_t from = std::max(s.Left, left);
        const int64_t to = std::min(s.Right, right);
        if (from < to)
            FillRun(row + (from - left), to - from, s.Pixel);
    }
    if (sink.CopyRows(top, bottom, left, row, right - left))
        return;
    for (int64_t y = top; y < bottom; ++y)
        RowOut(sink, area, y).Copy(left, row, right - left);
}

}  // namespace

void PaintRectangles(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink,
                     Scratch& scratch)
{
    if (SideBySide(shapes)) {
        PaintSideBySide(shapes, area, sink, scratch);
        return;
    }
    if (Stacked(shapes)) {
        // Each rectangle's rows in turn, from the top down.
        for (const ShapeList::Shape& s : shapes)
            for (int64_t y = std::max(s.Top, area.Top); y < std::min(s.Bottom, area.Bottom); ++y)
                RowOut(sink, area, y).Fill(s.Left, s.Right, s.Pixel);
        return;
    }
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

}  // namespace zel::raster
