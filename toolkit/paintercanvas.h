#pragma once
// The real canvas: draws with a QPainter on whatever it paints (a widget, an image, a printer).
// Pixels are exact: no antialiasing, rectangles half-open.

#include "canvas.h"

class QPainter;

namespace zel {

class TPainterCanvas : public TCanvas {
public:
    TPainterCanvas();
    explicit TPainterCanvas(QPainter* painter);
    ~TPainterCanvas() override;

    // Binds the canvas to a painter (nullptr unbinds). The painter stays the caller's.
    void Bind(QPainter* painter);
    QPainter* Painter() const { return FPainter; }

    void FillRectangle(const TRect& rect) override;
    void DrawPolygon(std::span<const TPoint> points) override;
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

private:
    void PrepareShape();

    QPainter* FPainter = nullptr;
};

}  // namespace zel
