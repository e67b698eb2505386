// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// One filled ellipse walked down the rows, the span of each row worked out from the last one's.

#include "rasteriser_p.h"
#include <zel/private/integers_p.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zel::raster {

// One ellipse walked down its rows. In doubled coordinates about the box's centre,
// X = 2x + 1 - (left + right) and Y = 2y + 1 - (top + bottom), pixel (x, y) belongs to it when
// X²·B² + Y²·A² <= A²·B², A and B being the box's width and height. On each row the largest m
// with m²·B² <= A²·(B² - Y²) gives the span; from one row to the next m changes by little, so it
// is moved from where it was. Boxes of up to 16 bits a side keep every product in 64 bits.
class EllipseWalk {
public:
    EllipseWalk(const ShapeList::Shape& box, const Area& area, uint32_t pixel) : Pixel(pixel)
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
        FB = uint64_t(b - t);
        FBSquared = FB * FB;
        FSumX = l + r;
        FSumY = t + b;
        FNarrow = FA < (uint64_t(1) << 16) && uint64_t(b - t) < (uint64_t(1) << 16);
        FFrom = std::max(t, area.Top);
        FEnd = std::min(b, area.Bottom);
    }

    uint32_t Pixel;

    int64_t From() const { return FFrom; }
    int64_t End() const { return FEnd; }
    bool Covers(int64_t y) const { return FFrom <= y && y < FEnd; }
    // The box: its width and height, and the sums left + right and top + bottom, which place
    // its centre.
    uint64_t Width() const { return FA; }
    uint64_t Height() const { return FB; }
    int64_t SumX() const { return FSumX; }
    int64_t SumY() const { return FSumY; }

    // How many half widths the walk keeps, from From down to the centre, so that each row below
    // the centre takes the one of its mirror image; 0 for a box so wide that it works each out.
    size_t KeptRows() const
    {
        if (!FNarrow || FFrom >= FEnd)
            return 0;
        // The rows y with y <= SumY - 1 - y.
        const int64_t last = std::min(FEnd - 1, detail::FloorDiv<int64_t>(FSumY - 1, 2));
        return last < FFrom ? 0 : size_t(last - FFrom + 1);
    }
    // Where the walk keeps them: room for KeptRows() values, which it needs until its last row.
    void KeepIn(uint64_t* memory) { FUpper = memory; }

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
            FUpper[size_t(y - FFrom)] = m;
        return SpanOf(m);
    }

    // Row y's pixels for any row, empty off the box; cheapest for a row near the one asked for
    // before. Leaves the half widths that Row keeps alone.
    std::pair<int64_t, int64_t> SpanAt(int64_t y)
    {
        const int64_t yy = 2 * y + 1 - FSumY;
        if (FFrom >= FEnd || yy <= -int64_t(FB) || yy >= int64_t(FB))
            return {0, 0};
        return SpanOf(HalfWidth(y));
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
        // X runs over the values of the parity of sumX + 1 in [-m, m]; sumX - 1 +- reach is even,
        // so halving it by a shift is exact.
        const int64_t reach = int64_t(m) - ((int64_t(m) ^ (FSumX + 1)) & 1);
        if (reach < 0)
            return {0, 0};
        return {(FSumX - 1 - reach) >> 1, ((FSumX - 1 + reach) >> 1) + 1};
    }

    // The largest m with m²·B² <= A²·rest: estimated, then made exact.
    uint64_t Exact(uint64_t rest) const
    {
        const detail::Uint128 limit = detail::Uint128(FA * FA) * rest;
        uint64_t m = std::min<uint64_t>(
            FA, uint64_t(double(FA) * std::sqrt(double(rest) / double(FBSquared))));
        while (m < FA && detail::Uint128((m + 1) * (m + 1)) * FBSquared <= limit)
            ++m;
        while (m > 0 && detail::Uint128(m * m) * FBSquared > limit)
            --m;
        return m;
    }

    int64_t FFrom = 0;
    int64_t FEnd = 0;
    uint64_t FA = 0;
    uint64_t FB = 0;
    uint64_t FBSquared = 0;
    int64_t FSumX = 0;
    int64_t FSumY = 0;
    bool FNarrow = false;
    bool FStarted = false;
    uint64_t FM = 0;
    uint64_t FSquare = 0;
    uint64_t FStep = 0;
    // The half widths of the rows from From down to the centre.
    uint64_t* FUpper = nullptr;
};

}  // namespace zel::raster
