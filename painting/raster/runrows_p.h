// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A row of runs given by their bounds, as the stages for rhombi and sectors work a row out: run
// j covers the columns from bound j to bound j + 1, less one, with pixel j, the bounds never
// decreasing, so that a run is empty where two bounds are equal. The bounds and pixels are read
// from the first on at a step of Step places: 1 for arrays in the row's order, -1 for arrays in
// the other. Stored left to right, in whole blocks where the row leaves room (widestores_p.h).

#include "rasteriser_p.h"
#include <zel/private/widestores_p.h>

#include <cstddef>
#include <cstdint>

namespace zel::raster {

// count runs into row (column x at row[x]). Every column from the first bound to end - 1 is
// written by these runs or by runs stored after them, so a run may be stored in blocks that reach
// past it while they stay before end: the runs that follow write those columns again. An empty
// run takes a block too, which costs less than the test that would pass it over.
template <int Block, int Step = 1>
ZEL_INLINE_EVERYWHERE void StoreRuns(uint32_t* row, const int32_t* bounds, const uint32_t* pixels,
                                     size_t count, int64_t end)
{
    size_t j = 0;
    int64_t x = bounds[0];
    for (; j < count && x + Block <= end; ++j) {
        const int64_t next = bounds[(ptrdiff_t(j) + 1) * Step];
        detail::StoreBlocks<Block>(row, x, next, pixels[ptrdiff_t(j) * Step]);
        x = next;
    }
    for (; j < count; ++j) {
        const int64_t next = bounds[(ptrdiff_t(j) + 1) * Step];
        const uint32_t pixel = pixels[ptrdiff_t(j) * Step];
        for (int64_t i = x; i < next; ++i)
            row[i] = pixel;
        x = next;
    }
}

}  // namespace zel::raster
