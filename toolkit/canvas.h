#pragma once
// TCanvas: a drawing surface with a brush, a pen and a font. The operations are virtual so that
// painters can be run against a recording canvas as well as against a real one.

#include "graphics.h"

#include <QString>
#include <span>

namespace zel {

class TCanvas {
public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    TFont& Font() { return FFont; }

    // Fills every pixel with Left <= x < Right and Top <= y < Bottom with the brush.
    virtual void FillRectangle(const TRect& rect) = 0;
    // Fills the polygon's interior with the brush; the pen draws its outline unless psClear.
    virtual void DrawPolygon(std::span<const TPoint> points) = 0;
    // Fills the ellipse inscribed in the box with the brush; outline as for polygons.
    virtual void DrawEllipse(int left, int top, int right, int bottom) = 0;
    // Draws the text with the top-left corner of its first cell at (x, y), in the font's colour.
    // A solid brush first fills the text's cell; no character is treated specially.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Extent of a text in the canvas font; 0 for what cannot be measured.
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;

private:
    TBrush FBrush;
    TPen FPen;
    TFont FFont;
};

}  // namespace zel
