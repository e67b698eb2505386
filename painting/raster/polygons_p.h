// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of polygons drawn one after the other.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <cstddef>
#include <optional>
#include <span>

namespace zel::raster {

// Where a polygon that is monotone in y starts: going round from its highest vertex, y never
// decreases and then never increases again, so every row meets exactly one edge on each of the
// two ways round from the highest vertex to the lowest. nullopt for any other polygon.
std::optional<size_t> MonotoneTop(std::span<const Point> points);

// Paints the polygons, their points taken from the shared list, in drawing order and clipped to
// the area. Runs of strips go to their own stage (strips_p.h); the other polygons are painted a
// row at a time, each stepping its edges once per row.
void PaintPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                   const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
