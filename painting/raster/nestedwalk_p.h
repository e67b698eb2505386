// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What the stage for shapes inside one another (nested_p.h) walks and keeps from paint to paint:
// a shape walked down the rows it covers; a polygon that is monotone in y by its edges down
// either side from its highest corner, of which every row meets one each.

#include "edgewalk_p.h"
#include "rowoutput_p.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zel::raster {

struct NestedWalk {
    int64_t From = 0, End = 0;  // the rows the shape covers
    uint32_t Pixel = 0;
    // The edges down one side in the stage's list, the current one first, up to OneEnd; and
    // those down the other side.
    size_t One = 0, OneEnd = 0, Other = 0, OtherEnd = 0;
};

// The shapes' walks (of the rectangles, those that are not empty) and the polygons' edges, the
// spans of a row, and a row composed in memory.
struct NestedScratch {
    std::vector<Span> Spans;
    std::vector<NestedWalk> Walks;
    std::vector<EdgeWalk> Edges;
    RowBuffer Row;
};

}  // namespace zel::raster
