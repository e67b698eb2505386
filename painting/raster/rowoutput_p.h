// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The last stage of the rasteriser, shared by every kind of shape: one row of the paint written
// through its sink, clipped to the area, and a row composed in memory from spans that overlap.

#include "rasteriser_p.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace zel::raster {

// A run of one pixel value, [First, End) of a row.
struct Span {
    int64_t First;
    int64_t End;
    uint32_t Pixel;
};

// Sets count pixels from to on to those from from on, which lie apart from them.
void CopyRun(uint32_t* to, const uint32_t* from, int64_t count);

// Sets rows 1..rows - 1 of count pixels each, stride pixels apart from first on, to the pixels of
// row 0.
ZEL_PAINTING_TESTS_EXPORT void RepeatRow(uint32_t* first, int64_t count, int64_t stride,
                                         int64_t rows);

// Sets count pixels from to on to those from from on, each made scale pixels wide: pixel k of
// to is from[(skip + k) / scale], skip (below scale) being how many of the first pixel's copies
// lie before to. How a row is written on a device of scale times the row's pixels.
ZEL_PAINTING_TESTS_EXPORT void CopyWidened(uint32_t* to, int64_t count, const uint32_t* from,
                                           int64_t skip, int64_t scale);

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
            CopyRun(FMemory + (left - FArea.Left), pixels, count);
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
        if (left >= right)
            return;
        // Each array on its own: a byte stored among the pixels could otherwise be taken for one
        // that changes where the arrays are, and every store would wait for the next.
        const size_t from = size_t(left - FLeft);
        const size_t count = size_t(right - left);
        std::fill_n(FPixels.data() + from, count, pixel);
        std::memset(FCovered.data() + from, 1, count);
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

// Writes one row of spans painted in order, the later over the earlier, where they do not share
// a pixel: painted into the row buffer, and what they reached copied.
inline void WriteOverlapping(std::span<const Span> spans, RowOut& out, RowBuffer& buffer,
                             const Area& area)
{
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

}  // namespace zel::raster
