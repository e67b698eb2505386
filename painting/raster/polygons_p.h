// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of polygons drawn one after the other.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Paints the polygons, their points taken from the shared list, in drawing order and clipped to
// the area. Runs of strips go to their own stage (strips_p.h); the other polygons are painted a
// row at a time, each stepping its edges once per row.
void PaintPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                   const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
