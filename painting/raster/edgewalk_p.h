// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// One edge of a filled shape walked down the rows, the pixel test that every polygon stage
// shares: which pixels of a row lie on or right of the edge.

#include "rasteriser_p.h"

#include <cstdint>

namespace zel::raster {

// A polygon edge that is not horizontal, walked down row by row. Row y is sampled at y + 1/2,
// which never meets a vertex; the edge covers the rows Top <= y < Bottom. On the current row,
// First is the first pixel whose centre lies on or right of the crossing. With
// N = 2D * (crossing - 1/2), D the edge's height, First = ceil(N / 2D), kept together with
// Lag = First * 2D - N (0 <= Lag < 2D) so that moving down a row needs no division.
class EdgeWalk {
public:
    EdgeWalk(Point a, Point b, int64_t startRow, int64_t endRow);

    bool Covers(int64_t row) const { return FFrom <= row && row < FEnd; }
    int64_t First() const { return FFirst; }
    int64_t End() const { return FEnd; }
    // From one row to the next First grows by StepFirst or by StepFirst + 1.
    int64_t StepFirst() const { return FStepFirst; }
    // The rest of the state, for stages that step many edges side by side.
    int64_t Lag() const { return FLag; }
    int64_t Den() const { return FDen; }
    int64_t StepLag() const { return FStepLag; }
    void Advance()
    {
        // Without a branch: which way the lag goes from row to row is close to random.
        FLag -= FStepLag;
        const int64_t borrow = FLag >> 63;  // -1 when the lag went below 0, else 0
        FLag += borrow & FDen;
        FFirst += FStepFirst - borrow;
    }

private:
    int64_t FFrom;
    int64_t FEnd;
    int64_t FFirst = 0;
    int64_t FLag = 0;
    int64_t FDen = 0;
    int64_t FStepFirst = 0;
    int64_t FStepLag = 0;
};

}  // namespace zel::raster
