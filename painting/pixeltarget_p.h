// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Where the real canvas's filled shapes end up: written straight into the pixels a painter
// draws on (a widget's backing store, an image), when that gives what the painter would paint,
// or else filled by the painter itself, one rectangle per span.

#include <zel/private/rasteriser_p.h>

class QColor;
class QPaintDevice;
class QPainter;
class QRect;

namespace zel {

// The pixels the painter's engine finally writes: for a widget the window's backing store, for
// an image the image itself, for a printer its pages. Its rows and columns are device pixels,
// and the painter's device transform takes the painter's logical coordinates there.
QPaintDevice* TargetOf(QPainter& painter);

// The device pixels that drawing may reach: the target's own rectangle, cut to the engine's
// system clip (for a widget the region being repainted). Empty when nothing is visible.
QRect DeviceBounds(QPainter& painter, const QPaintDevice& target);

// Whether shapes of this colour can be written straight into the pixels the painter draws on:
// a 32-bit image painted by the raster engine, an opaque colour drawn over or in place of what
// is there, a transform that maps every logical pixel onto a block of whole device pixels, and
// clips that are rectangles.
bool WritesDirectly(QPainter& painter, const QColor& color);

// Paints the shapes on the painter's device, as the painter would fill them: straight into its
// pixels where WritesDirectly holds, else through the painter. The shapes' pixels are opaque
// colours as QColor::rgba() gives them; they may be rewritten to the device's byte order.
void PaintShapes(QPainter& painter, raster::ShapeList& shapes);

// Paints the shapes through the painter itself, one rectangle per span, transformed and clipped
// as it does.
void PaintThroughPainter(QPainter& painter, const raster::ShapeList& shapes);

}  // namespace zel
