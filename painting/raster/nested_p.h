// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of shapes each of which lies inside the one before, or nearly,
// as the concentric rectangles and rhombi of the gradient draw them. On a row the shapes' spans
// then share a pixel, and what shows of each is what no later one reaches, on either side of
// the pixels all share (of nested spans, the ring between each and the next): every pixel of a
// row is written once, instead of every shape painted over the last.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Whether the rectangles nest: at least two that are not empty, each of them within the one
// before that is not.
ZEL_PAINTING_TESTS_EXPORT bool RectanglesNest(std::span<const ShapeList::Shape> shapes);
// Whether the polygons may nest: at least two, each monotone in y (every row between its top and
// its bottom meets two of its edges), the box around each within the box around the one before.
// Their rows are still checked one by one as they are painted: shapes in boxes that shrink
// unevenly (a pixel off at one side) need not nest, but their spans still share a pixel.
ZEL_PAINTING_TESTS_EXPORT bool PolygonsMayNest(std::span<const ShapeList::Shape> shapes,
                                               std::span<const Point> points);

// Paint runs for which the tests above hold, clipped to the area: the same pixels as painting
// them one at a time. A row on which the polygons' spans share no pixel is painted as they
// stand, one over the other.
void PaintNestedRectangles(std::span<const ShapeList::Shape> shapes, const Area& area,
                           RowSink& sink, Scratch& scratch);
void PaintNestedPolygons(std::span<const ShapeList::Shape> shapes, std::span<const Point> points,
                         const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
