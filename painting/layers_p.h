// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The real canvas's layers (TBeginLayer ... TEndLayer): what is drawn while a layer is open is
// kept, with the brush, pen and font it is drawn with; when the layer ends, its picture is painted
// apart, blurred, turned pixel for pixel and laid over the painter's device.

#include "canvas.h"
#include <zel/private/zelpainting_tests_export_p.h>

#include <vector>

class QImage;
class QPainter;

namespace zel {

// An operation drawn while a layer is open, with what it is drawn with. A polygon's points are
// kept here, and its operation pointed at them when it is drawn.
struct TRecordedOperation {
    TCanvasOperation Operation;
    std::vector<TPoint> Points;
    TBrush Brush;
    TPen Pen;
    TFontValue Font;
};

// The operations of an open layer up to its end, an inner layer's own beginning and end among
// them.
class TLayerRecording {
public:
    explicit TLayerRecording(const TBeginLayer& layer) : FLayer(layer) {}

    // Keeps the operation, drawn with the canvas's brush, pen and font; true when it ends this
    // layer (and is not kept).
    bool Take(const TCanvasOperation& operation, TCanvas& canvas);
    const TBeginLayer& Layer() const { return FLayer; }
    const std::vector<TRecordedOperation>& Operations() const { return FOperations; }

private:
    TBeginLayer FLayer;
    std::vector<TRecordedOperation> FOperations;
    int FDepth = 0;
};

// Draws the recorded operations on the canvas, each with what it was drawn with.
void Replay(TCanvas& canvas, const std::vector<TRecordedOperation>& operations);

// Paints the layer on the painter's device. On a raster device whose transform is a scale and a
// shift, the layer is painted on a picture of the device's pixels, blurred there, turned pixel
// for pixel and laid over the device; a sharp layer is painted over the device's own pixels, so
// that it shows what the same operations paint there unturned. Elsewhere (a printer) the
// operations are drawn through the painter, turned, without a blur.
void PaintLayer(QPainter& painter, const TLayerRecording& layer);

// Blurs a premultiplied 32-bit picture so that each pixel spreads `reach` pixels in every
// direction and no further: three box blurs across and three down, whose radii add up to the
// reach, each an average in whole numbers rounded to the nearest; what lies beyond the picture
// counts as transparent. The same pixels on every machine.
ZEL_PAINTING_TESTS_EXPORT void BlurPixels(QImage& image, int reach);

}  // namespace zel
