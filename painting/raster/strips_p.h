// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of strips, as the diagonal styles draw them: polygons side by
// side, each between the cut of the one before and a cut of its own, every cut joining a point
// of the top edge (y = 0) to a point of one side edge. The cuts do not cross, so a row of the run
// is one pass from left to right: every cut is walked once, with the edge test every polygon
// uses (edgewalk_p.h), and each strip's pixels follow the last one's.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// How many polygons from the first on make one run of strips: at least two, else 0. A run ends
// where a polygon is not such a strip (its corners in any order), does not start at the last
// one's cut, turns the other way, or has a coordinate beyond 16 bits.
ZEL_PAINTING_TESTS_EXPORT size_t StripRunLength(std::span<const ShapeList::Shape> shapes,
                                                std::span<const Point> points);

// Paints a run of strips found by StripRunLength, clipped to the area: the same pixels as painting
// them one at a time.
void PaintStrips(std::span<const ShapeList::Shape> run, std::span<const Point> points,
                 const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
