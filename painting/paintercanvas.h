// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The real canvas: draws with a QPainter on whatever it paints (a widget, an image, a printer),
// in the painter's logical coordinates. Pixels are exact: no antialiasing, rectangles half-open.
// On a 32-bit raster device whose pixels are whole blocks of device pixels (a widget's backing
// store, an image) filled shapes are gathered and written straight into the pixels, all of them
// a row at a time, when the canvas is flushed: before it draws anything else, when it is bound
// again and when it is destroyed (so finish with it before ending the painter). Elsewhere the
// painter fills every span itself, with the same pixels. A layer's operations are kept until
// the layer ends, then painted on a picture of their own and laid over the device.

#include "canvas.h"
#include <zel/zelpainting_export.h>

#include <memory>
#include <optional>

class QColor;
class QPainter;

namespace zel::raster {
class ShapeList;
}

namespace zel {

class TLayerRecording;

/// The canvas that paints: on whatever its QPainter paints, or, unbound, only measuring text
/// (on the screen's metrics).
class ZEL_PAINTING_EXPORT TPainterCanvas : public TCanvas {
public:
    /// An unbound canvas: it measures, and draws nothing.
    TPainterCanvas();
    /// A canvas bound to the painter, which stays the caller's.
    explicit TPainterCanvas(QPainter* painter);
    ~TPainterCanvas() override;

    /// Binds the canvas to a painter (nullptr unbinds). The painter stays the caller's.
    void Bind(QPainter* painter);
    /// True while bound to a painter.
    bool Bound() const { return FPainter != nullptr; }
    /// The painter, with every shape drawn so far on it: for drawing on it directly.
    QPainter* Painter();
    /// Draws the shapes gathered so far.
    void Flush();

    /// Paints the operation on the painter's device; unbound, draws nothing.
    void Draw(const TCanvasOperation& operation) override;
    ///@{
    /// In the font's design where a substitute stands in (TTextMetrics), on the painter's device
    /// or, unbound, on the screen.
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    ///@}

private:
    // The canvas's own steps, not exported: they are no part of the library's interface, and
    // may change without a program built against it noticing.
    ZEL_PAINTING_NO_EXPORT void Paint(const TFillRectangle& op);
    ZEL_PAINTING_NO_EXPORT void Paint(const TDrawPolygon& op);
    ZEL_PAINTING_NO_EXPORT void Paint(const TDrawEllipse& op);
    ZEL_PAINTING_NO_EXPORT void Paint(const TTextOut& op);
    ZEL_PAINTING_NO_EXPORT void Paint(const TBeginLayer& op);
    ZEL_PAINTING_NO_EXPORT void Paint(const TEndLayer& op);
    ZEL_PAINTING_NO_EXPORT void PrepareShape();
    /// Whether a shape of the brush joins the gathered shapes, and if so as which pixel. (A
    /// returned optional would be built in memory and read back at once, a stall every shape.)
    ZEL_PAINTING_NO_EXPORT bool GatheredPixel(uint32_t& pixel);

    QPainter* FPainter = nullptr;
    /// The filled shapes gathered since the last flush.
    std::unique_ptr<raster::ShapeList> FShapes;
    bool FGathering = false;
    /// What is drawn while a layer is open, painted when it ends.
    std::unique_ptr<TLayerRecording> FLayer;
};

}  // namespace zel
