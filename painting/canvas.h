// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TCanvas: a drawing surface with a brush, a pen and a font (plain values: a canvas's font is its
// own copy, never a control's published font). Every drawing operation is one value
// of TCanvasOperation, which a canvas carries out in Draw: the real canvas paints it, the control
// canvas records it for its next paint, the tracing and recording canvases write it as a line
// (canvastrace.h). A new operation is a struct here, a call below, its trace line and its
// painting.

#include "graphics.h"
#include <zel/zelpainting_export.h>

#include <QString>

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

namespace zel {

/// The corners of a polygon: a view of points that the caller keeps, in any contiguous container
/// of them (an array, a std::vector, a QList, a std::span), as C++20's std::span<const TPoint>.
class TPoints {
public:
    /// No points.
    constexpr TPoints() = default;
    /// The size points from data on.
    constexpr TPoints(const TPoint* data, std::size_t size) : FData(data), FSize(size) {}
    /// The points of a contiguous container.
    template <typename Container,
              typename = std::enable_if_t<std::is_convertible_v<
                  decltype(std::data(std::declval<const Container&>())), const TPoint*>>>
    constexpr TPoints(const Container& points)
        : FData(std::data(points)), FSize(static_cast<std::size_t>(std::size(points)))
    {}

    ///@{
    /// As a container's.
    constexpr const TPoint* data() const { return FData; }
    constexpr std::size_t size() const { return FSize; }
    constexpr bool empty() const { return FSize == 0; }
    constexpr const TPoint* begin() const { return FData; }
    constexpr const TPoint* end() const { return FData + FSize; }
    constexpr const TPoint& operator[](std::size_t index) const { return FData[index]; }
    ///@}

private:
    const TPoint* FData = nullptr;
    std::size_t FSize = 0;
};

/// Fills every pixel with Left <= x < Right and Top <= y < Bottom with the brush.
struct ZEL_PAINTING_EXPORT TFillRectangle {
    TRect Rect;  ///< the pixels filled, half-open
};
/// Fills the polygon's interior with the brush; the pen draws its outline unless psClear. The
/// points are the caller's: a canvas that keeps the operation keeps a copy of them.
struct ZEL_PAINTING_EXPORT TDrawPolygon {
    TPoints Points;  ///< the corners in order; the last joins the first
};
/// Fills the ellipse inscribed in the box with the brush; outline as for polygons.
struct ZEL_PAINTING_EXPORT TDrawEllipse {
    int Left = 0;    ///< the box's first column
    int Top = 0;     ///< the box's first row
    int Right = 0;   ///< the column after the box
    int Bottom = 0;  ///< the row after the box
};
/// Draws the text with the top-left corner of its first cell at (X, Y), in the font's colour. A
/// solid brush first fills the text's cell; no character is treated specially.
struct ZEL_PAINTING_EXPORT TTextOut {
    int X = 0;     ///< the left of the first cell
    int Y = 0;     ///< the top of the cells
    QString Text;  ///< drawn as it stands
};

/// How a layer is turned where it is laid: not at all, or a quarter turn clockwise (a row then
/// reads from top to bottom) or counter-clockwise (from bottom to top).
enum TLayerTurn : uint8_t { ltNone, ltClockwise, ltCounterClockwise };
/// Begins a layer: the operations up to the matching TEndLayer are drawn on a picture of their
/// own whose (0, 0) lies at (X, Y), turned about that point; when the layer ends, that picture,
/// blurred by Blur pixels, is laid over what lies beneath. A turned layer is the picture the
/// operations paint unturned, turned pixel for pixel. Layers nest.
struct ZEL_PAINTING_EXPORT TBeginLayer {
    int X = 0;                 ///< where the layer's (0, 0) lies
    int Y = 0;                 ///< where the layer's (0, 0) lies
    TLayerTurn Turn = ltNone;  ///< the quarter turn about (X, Y)
    int Blur = 0;              ///< the blur's reach in pixels; 0 leaves the picture sharp
};
/// Ends the layer last begun and lays its picture over the canvas; with no layer begun, nothing.
struct ZEL_PAINTING_EXPORT TEndLayer {};

/// One drawing operation, as a canvas carries it out.
using TCanvasOperation =
    std::variant<TFillRectangle, TDrawPolygon, TDrawEllipse, TTextOut, TBeginLayer, TEndLayer>;

/// A drawing surface in integer pixels: the brush, pen and font in force, the operations the
/// components draw with, and text measurement. Subclasses say what drawing is (TPainterCanvas
/// paints with a QPainter).
class ZEL_PAINTING_EXPORT TCanvas {
public:
    /// A white solid brush, a black solid pen, the default font.
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    /// The brush the fills are drawn with, to read and change.
    TBrush& Brush() { return FBrush; }
    /// The pen the outlines are drawn with, to read and change.
    TPen& Pen() { return FPen; }
    /// The font text is drawn and measured in: the canvas's own copy.
    TFontValue& Font() { return FFont; }

    /// Carries out one drawing operation with the brush, pen and font in force.
    virtual void Draw(const TCanvasOperation& operation) = 0;

    ///@{
    /// The operations above, one call each (TFillRectangle, TDrawPolygon, TDrawEllipse,
    /// TTextOut, TBeginLayer, TEndLayer).
    void FillRectangle(const TRect& rect) { Draw(TFillRectangle{rect}); }
    void DrawPolygon(TPoints points) { Draw(TDrawPolygon{points}); }
    void DrawEllipse(int left, int top, int right, int bottom)
    {
        Draw(TDrawEllipse{left, top, right, bottom});
    }
    void TextOut(int x, int y, const QString& text) { Draw(TTextOut{x, y, text}); }
    void BeginLayer(int x, int y, TLayerTurn turn, int blur)
    {
        Draw(TBeginLayer{x, y, turn, blur});
    }
    void EndLayer() { Draw(TEndLayer{}); }
    ///@}

    ///@{
    /// Extent of a text in the canvas font; 0 for what cannot be measured. The height is the
    /// font's full line, whatever the text.
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    ///@}

private:
    TBrush FBrush;
    TPen FPen;
    TFontValue FFont;
};

}  // namespace zel
