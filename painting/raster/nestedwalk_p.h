// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A polygon that is monotone in y walked down the rows by the nested shapes' stage (nested_p.h):
// its edges down either side from its highest corner, of which every row meets one each.

#include <cstddef>
#include <cstdint>

namespace zel::raster {

struct NestedWalk {
    int64_t From = 0;  // the rows the polygon covers, within the area
    int64_t End = 0;
    uint32_t Pixel = 0;
    // The edges down one side in the stage's list, the current one first, up to OneEnd; and
    // those down the other side.
    size_t One = 0;
    size_t OneEnd = 0;
    size_t Other = 0;
    size_t OtherEnd = 0;
};

}  // namespace zel::raster
