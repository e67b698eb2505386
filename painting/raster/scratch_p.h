// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Memory that the rasteriser's stages keep between paints. A control's canvas paints the same
// kind of picture again and again; what a stage needs for one paint is taken from here, grown
// where needed and never handed back, so that once the sizes have been seen a paint allocates
// nothing. Nothing in it outlives the paint it serves: no shape, colour or row is kept.

#include "ellipsewalk_p.h"
#include "nestedwalk_p.h"
#include "rhombi_p.h"
#include "rowoutput_p.h"
#include "sectors_p.h"

#include <cstdint>
#include <vector>

namespace zel::raster {

struct Scratch {
    // Shapes inside one another (nested.cpp), rhombi (rhombi.cpp) and sectors (sectors.cpp).
    NestedScratch Nested;
    RhombusScratch Rhombi;
    FanScratch Sectors;

    // A run of strips: its cuts' ends (the column on the top edge, the row on the side edge),
    // their walks down the rows side by side, as EdgeWalk keeps one, their bounds, and the pixel
    // of the strip left of each (strips.cpp).
    std::vector<int32_t> CutTopX, CutSideY;
    std::vector<int32_t> CutFirst, CutLag, CutDen, CutStepFirst, CutStepLag;
    std::vector<int32_t> CutBound;
    std::vector<uint32_t> CutPixel;

    // Ellipses: their walks, the half widths each keeps for the rows below its centre, a row's
    // spans, and rows whose spans share no pixel (ellipses.cpp).
    std::vector<EllipseWalk> EllipseWalks;
    std::vector<uint64_t> HalfWidths;
    std::vector<Span> EllipseSpans;
    RowBuffer Overlaps;

    // Ellipses of which the last ones share a centre (rings.cpp): those rings side by side, with
    // the first pixel each reaches on a row and its bound there; the row they make, and the marks
    // of their bounds along it; the walks of the ellipses beneath them for the rows below the
    // centre.
    std::vector<int32_t> RingHeight, RingHeightSquared, RingWidthSquared;
    std::vector<float> RingRatio;
    std::vector<uint32_t> RingPixel;
    std::vector<int32_t> RingFirst, RingBound;
    std::vector<uint32_t> RingRow;
    std::vector<int32_t> RingMarks;
    // A row of the rings written in blocks, where the sink lends no rows to write it into.
    std::vector<uint32_t> RingBlocks;
    std::vector<EllipseWalk> BeneathLower;

    // A row composed before it is copied into the rows that repeat it, where the sink lends
    // none (rectangles.cpp, runs_p.h).
    std::vector<uint32_t> ComposedRow;

    // The runs of a row, their bounds and pixels (runs_p.h).
    std::vector<int32_t> RunBound;
    std::vector<uint32_t> RunPixel;
};

}  // namespace zel::raster
