#pragma once
// The rasteriser's stage for a run of ellipses drawn one after the other.

#include "rasteriser_p.h"

#include <span>

namespace zel::raster {

// Paints the ellipses in drawing order, clipped to the area, a row at a time; where each lies
// inside the one before, as concentric ones do, the ring between two is written once.
void PaintEllipses(std::span<const ShapeList::Shape> shapes, const Area& area, RowSink& sink);

}  // namespace zel::raster
