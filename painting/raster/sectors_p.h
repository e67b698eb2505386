// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for the sectors of a turn, as the gradient's conic style draws them:
// polygons that share a corner inside a box, each from that corner along a ray to the box's edge,
// clockwise along the edge to where the next sector's ray meets it, and back along that ray, the
// sectors going once round the corner. Rays from one corner do not cross, so every row above the
// corner crosses the rays that reach it in the same order, and every row below too: the row is
// the runs between the rays' first pixels, each walked down the rows with the edge test every
// polygon uses (edgewalk_p.h), the sector between two neighbouring rays filling the run between
// them. Every pixel of the box is written once.

#include "rasteriser_p.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zel::raster {

// What the stage keeps from paint to paint, for the rows above the shared corner and for those
// below it: the rays that cross them in their order along a row, with where each ends and the
// row it leaves or reaches the box's edge at, their walks side by side as EdgeWalk keeps one, the
// bounds of a row's runs (the box's left edge, then each ray's first pixel, then the right edge)
// and the pixel of the run right of each bound.
struct FanHalf {
    std::vector<Point> End;
    std::vector<int32_t> EndRow;
    std::vector<int32_t> First, Lag, Den, StepFirst, StepLag;
    std::vector<int32_t> Bound;
    std::vector<uint32_t> Pixel;
};

struct FanScratch {
    FanHalf Upper, Lower;
    // Where each sector's ray ends on the box's edge, in the order of the sectors.
    std::vector<Point> RayEnd;
    // A row composed where the sink lends none.
    std::vector<uint32_t> Composed;
};

struct Scratch;

// Whether the polygons are two or more sectors of one turn about a corner inside their box, as
// above, every coordinate within 16 bits, with a ray up to the top edge and one down to the bottom
// edge.
ZEL_PAINTING_TESTS_EXPORT bool IsSectorTurn(std::span<const ShapeList::Shape> shapes,
                                            std::span<const Point> points);

// Paints the polygons, clipped to the area, where IsSectorTurn holds for them: the same pixels as
// painting them one at a time. Returns false, painting nothing, otherwise.
bool PaintSectors(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                  const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
