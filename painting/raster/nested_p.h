// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of shapes each of which lies inside the one before, as the
// concentric rectangles and rhombi of the gradient draw them. On a row the shapes' spans then nest
// too, and what shows of each is the ring between its span and the next one's: every pixel of a
// row is written once, the rings side by side, instead of every shape painted over the last.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Whether the rectangles nest: at least two that are not empty, each of them within the one
// before that is not.
ZEL_PAINTING_TESTS_EXPORT bool RectanglesNest(std::span<const ShapeList::Shape> shapes);
// Whether the polygons may nest: at least two, each monotone in y (every row between its top and
// its bottom meets two of its edges), the box around each within the box around the one before.
// Their rows are still checked one by one as they are painted.
ZEL_PAINTING_TESTS_EXPORT bool PolygonsMayNest(std::span<const ShapeList::Shape> shapes,
                                               std::span<const Point> points);

// Paint runs for which the tests above hold, clipped to the area: the same pixels as painting
// them one at a time. A row on which the polygons' spans do not nest is painted as they stand,
// one over the other.
void PaintNestedRectangles(std::span<const ShapeList::Shape> shapes, const Area& area,
                           RowSink& sink, Scratch& scratch);
void PaintNestedPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                         const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
