// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient's shapes that the canvas has no operation of its own for, drawn as polygons: the
// rhombus inscribed in a box, and a sector of a turn about the middle of an area.

#include <zel/canvas.h>
#include <zel/types.h>

namespace zel::detail {

// The rhombus whose corners are the middles of the box's sides. A side of odd length has two
// middle pixel corners, and the rhombus a flat tip of one pixel between them, so that it stays as
// symmetric as the box. A reversed box, as a rectangle has, has no pixels.
void DrawRhombus(TCanvas& canvas, TRect box);

// Sector `index` of `count` equal sectors of a turn clockwise from twelve o'clock, over the area
// (0, 0, width, height), as zelgradpainter.h describes them: the sectors of a count tile the area.
void DrawSector(TCanvas& canvas, int width, int height, int index, int count);

}  // namespace zel::detail
