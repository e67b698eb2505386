// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of rectangles drawn one after the other.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Paints the rectangles in drawing order, clipped to the area: rows that the same rectangles
// cover are composed once and written as often as they repeat.
void PaintRectangles(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink,
                     Scratch& scratch);

}  // namespace zel::raster
