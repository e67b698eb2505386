// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient as an SVG picture, shape for shape.

#include <zel/zelgradlook.h>
#include <zel/zelpainting_export.h>

#include <QByteArray>

#include <cstdint>

namespace zel {

/// The gradient of the look over an area of that size (PaintZelGradient) as an SVG document of
/// that size in pixels: one element for each canvas call, in drawing order (a `rect` for a band's
/// rectangle, a `polygon` with the even-odd rule for a strip, rhombus or sector, an `ellipse` for
/// an ellipse's box), each in the colour the real canvas paints it and with
/// `shape-rendering="crispEdges"`. An SVG renderer shows the rectangles' pixels exactly; along the
/// edges of the other shapes it may put a pixel on the other side of the edge than the canvas,
/// which takes a pixel whose centre lies inside.
ZEL_PAINTING_EXPORT QByteArray ZelGradientSvg(const TZelGradLook& look, int16_t width,
                                              int16_t height);

}  // namespace zel
