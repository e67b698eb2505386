// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of rhombi, as the gradient's diamonds draw them: each the
// polygon whose corners are the middles of the sides of a box, a side of odd length having two
// middle corners a pixel apart. On a row such a polygon covers the pixels from one edge to the
// other, and from the row's distance to the middle of the box both follow with one division:
// at doubled distance D from the flat middle (A and B the box's half width and half height,
// rounded down), the left edge's first pixel is Left - 1 + ceil((A·D + B) / 2B) and the right
// one's Right - floor((A·D + B) / 2B), which is what the edge test of every polygon gives
// (edgewalk_p.h). The rhombi of a row are worked out side by side, and where their spans share a
// pixel, what shows of each is a run on either side of the ones after it, the row written in one
// pass from left to right. A row as far below the middle as one above it is the same row but for
// a few rhombi about another middle: it is copied.

#include "rasteriser_p.h"
#include "rowoutput_p.h"

#include <span>
#include <vector>

namespace zel::raster {

// What the stage keeps from paint to paint: the rhombi side by side in groups of lanes, the
// bounds of a row's runs on either side and their pixels, the rows that the groups from each
// on cover, what a row needs whose spans share no pixel, and a row composed where the sink lends
// none.
struct RhombusScratch {
    std::vector<int32_t> Half, Height, Den, Start, End, SumY, Odd, Reach, Top, Bottom;
    std::vector<float> Inverse;
    std::vector<int32_t> Left, Right;
    std::vector<uint32_t> Pixel;
    std::vector<int32_t> GroupTop, GroupBottom;
    std::vector<Span> Spans;
    RowBuffer Overlaps;
    std::vector<uint32_t> Composed;
};

struct Scratch;

// Whether the polygons are two or more such rhombi, their corners as the gradient gives them
// (from the top middle, clockwise), every coordinate within 16 bits and every side under 2^15.
ZEL_PAINTING_TESTS_EXPORT bool IsRhombusRun(std::span<const ShapeList::Shape> shapes,
                                            std::span<const Point> points);

// Paints the polygons, clipped to the area, where IsRhombusRun holds for them: the same pixels as
// painting them one at a time. Returns false, painting nothing, otherwise.
bool PaintRhombi(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                 const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
