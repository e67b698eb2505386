// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rows of strips and rings: runs of pixels that follow each other along a row, written from
// left to right in one pass, in whole blocks where the row leaves room (widestores_p.h).

#include "rasteriser_p.h"
#include <zel/private/widestores_p.h>

#include <algorithm>
#include <cstdint>

namespace zel::raster {

// Where a row's columns are counted from: the area's column Origin, which lies Lead pixels into
// the memory of a row the sink lends.
struct RowColumns {
    int64_t Origin;
    int64_t Lead;
};

// Room after a composed row for a block written past its last column.
constexpr int64_t kComposedSpare = 16;

// The runs of WriteRuns from x on, up to end, into row (column x at row[x]).
template <int Block>
ZEL_INLINE_EVERYWHERE void StoreRuns(const int32_t* bounds, const uint32_t* pixels, size_t lo,
                                     size_t hi, int64_t x, int64_t end, int64_t right,
                                     uint32_t* row)
{
    size_t j = lo + 1;
    // Runs that end a block or more before the row does are stored in whole blocks from where
    // the last one ended, at least one even for an empty run: the runs that follow write
    // whatever a block reaches past its run again. Two at a time, while the second leaves room.
    for (; j + 1 <= hi && bounds[j + 1] + Block <= end; j += 2) {
        detail::StoreBlocks<Block>(row, x, bounds[j], pixels[j]);
        detail::StoreBlocks<Block>(row, bounds[j], bounds[j + 1], pixels[j + 1]);
        x = bounds[j + 1];
    }
    if (j <= hi && bounds[j] + Block <= end) {
        detail::StoreBlocks<Block>(row, x, bounds[j], pixels[j]);
        x = bounds[j++];
    }
    for (; j <= hi && x < end; ++j) {
        const int64_t to = std::min<int64_t>(bounds[j], right);
        if (to <= x)
            continue;
        FillRun(row + x, to - x, pixels[j]);
        x = to;
    }
}

// Row y as the runs between bounds lo and hi, left to right, within the columns left..right - 1:
// run j covers bounds[j - 1] to bounds[j] - 1 with pixels[j], empty where the bounds are equal.
// The bounds never decrease, and those after lo lie at or right of left. Where the sink lends no
// rows the runs are composed in composed (column x at composed[x]; right columns and a block more)
// and handed to the sink as one span.
template <int Block>
ZEL_INLINE_EVERYWHERE void WriteRuns(const int32_t* bounds, const uint32_t* pixels, size_t lo,
                                     size_t hi, int64_t y, int64_t left, int64_t right,
                                     RowColumns columns, RowSink& sink, uint32_t* composed)
{
    const int64_t x = std::max<int64_t>(bounds[lo], left);
    const int64_t end = std::min<int64_t>(bounds[hi], right);
    if (x >= end)
        return;
    if (uint32_t* const memory = sink.Row(y)) {
        StoreRuns<Block>(bounds, pixels, lo, hi, x, end, right, memory + columns.Lead);
        return;
    }
    StoreRuns<Block>(bounds, pixels, lo, hi, x, end, right, composed);
    sink.Copy(y, x + columns.Origin, composed + x, end - x);
}

}  // namespace zel::raster
