// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "edgewalk_p.h"
#include <zel/private/integers_p.h>

#include <utility>

namespace zel::raster {

using detail::CheckedAdd;
using detail::CheckedMul;
using detail::FloorDiv;
using detail::Int128;

EdgeWalk::EdgeWalk(Point a, Point b, int64_t startRow, int64_t endRow)
    : FFrom(startRow), FEnd(endRow)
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
    if (CheckedMul(2 * int64_t(a.X) - 1, height, &p) && CheckedMul(2 * (startRow - a.Y) + 1, dx, &q)
        && CheckedAdd(p, q, &n) && n != INT64_MIN) {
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

}  // namespace zel::raster
