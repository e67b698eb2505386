// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for a run of ellipses drawn one after the other.

#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Paints the ellipses in drawing order, clipped to the area, a row at a time; where each lies
// about the same centre, as concentric ones do, the ring between two is written once and the
// row in one pass from left to right.
void PaintEllipses(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink,
                   Scratch& scratch);

}  // namespace zel::raster
