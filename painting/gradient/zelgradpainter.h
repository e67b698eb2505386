// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient's painter: the one routine that paints a whole run of bands of a look on a canvas.
// Every face of the component (the control, the Qt widget, the Qt Quick item) paints through it.

#include <zel/canvas.h>
#include <zel/types.h>
#include <zel/zelgradlook.h>
#include <zel/zelpainting_export.h>

#include <cstdint>

namespace zel {

/// Paints the gradient of the look over (0, 0, width, height) of the canvas: what a TZelGrad of
/// that size paints. Every paint recomputes the whole run from the look and the size, one canvas
/// call per band, with a clear pen and a solid brush of the band's colour.
///
/// With the style's own count (Bands 0) the painter steps the colours and the bands' edges in the
/// six-byte arithmetic: n = the two colours' largest channel difference (at least 1), and n + 1
/// shapes (2n + 1 for the middle styles). gdEllipse, gdDiamond and gdRectangle draw the same
/// shrinking boxes, as ellipses, as rhombi whose corners are the middles of the box's sides, and
/// as rectangles; gdConic draws n sectors from the area's centre, each a whole n-th of a turn. In
/// csSrgb the bands take the six-byte running colours; in the other spaces band i takes the colour
/// at position (i + 1) / n (ZelGradientColorAt), which a middle style runs back from the band of
/// position 1, at the middle, to the start colour.
///
/// With a chosen count N, band k is coloured at position k / (N - 1), and the area is cut in
/// exact integer arithmetic, cut j of M at floor(j E / M) of an extent E:
/// - the horizontal and vertical bands: M = N bands across the height or the width; the middle
///   styles count from the edge to the middle and back, M = 2N - 1, the band at the middle in the
///   end colour;
/// - the diagonal strips: each cut joins a point of the top edge to one of the side edge, the
///   extents twice the width and the height, M as for the bands;
/// - gdEllipse, gdDiamond, gdRectangle: N nested boxes, box k inset by floor(k W / 2N) at the
///   left and the right and floor(k H / 2N) at the top and the bottom;
/// - gdConic: N sectors of a turn.
/// Neighbouring bands then differ in size by one pixel at the most.
///
/// A gdConic sector runs from the area's centre, rounded to the pixel corner at
/// ((Width + 1) / 2, (Height + 1) / 2) in integer division, to the edge along the rays from the
/// exact centre at its two angles (clockwise from twelve o'clock), each meeting the edge at a
/// point rounded to a pixel corner, halves away from zero; the corners of the area between them
/// belong to it. A look that is not valid (ZelGradientLookValid) paints nothing.
ZEL_PAINTING_EXPORT void PaintZelGradient(TCanvas& canvas, const TZelGradLook& look, int16_t width,
                                          int16_t height);

/// The same for a look of these colours and this style, with the other values a new gradient has.
ZEL_PAINTING_EXPORT void PaintZelGradient(TCanvas& canvas, TColor fromColor, TColor toColor,
                                          TZelGradDirection style, int16_t width, int16_t height);

}  // namespace zel
