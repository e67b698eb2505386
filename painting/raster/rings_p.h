// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rasteriser's stage for nested ellipses that share one centre, as concentric rings do,
// painted over a few ellipses of other centres. A row of the rings is worked out once for it and
// for its mirror image about the centre: every ring's half width at once (a square root made
// exact), the first pixel each ring shows as the least first pixel of it and all later ones, the
// row's left half from those bounds and its right half as the left half mirrored. The ellipses
// beneath show at most two runs on a row, left and right of the rings.

#include "ellipsewalk_p.h"
#include "rasteriser_p.h"
#include "scratch_p.h"

#include <span>

namespace zel::raster {

// Paints the walks' ellipses in drawing order, clipped to the area, when the last ellipses share
// one centre and the boxes of those are under 2^15 pixels a side, and at most four other
// ellipses come before them. Returns false, painting nothing, otherwise. Rows the sink does not
// lend are built apart and handed to it as spans.
bool PaintRings(std::span<EllipseWalk> walks, const Area& area, RowSink& sink, Scratch& scratch);

}  // namespace zel::raster
