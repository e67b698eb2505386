#include "labelpasses_p.h"
#include <zel/paintercanvas.h>

#include <QFontMetrics>

#include <algorithm>
#include <variant>

namespace zel::quick {

namespace {

// Runs the painter without drawing anything: each text it would draw counts with its cell and
// with its glyphs' ink, which can reach beyond the cell (an italic's overhang). Glyph edges are
// smoothed, which can touch one pixel more on every side.
class PassBoundsCanvas : public TPainterCanvas {
public:
    void Draw(const TCanvasOperation& operation) override
    {
        const auto* pass = std::get_if<TTextOut>(&operation);
        if (!pass || pass->Text.isEmpty())
            return;
        const QFont font = Font().ToQFont();
        const QRect cell(pass->X, pass->Y, TextWidth(pass->Text), TextHeight(pass->Text));
        const QRect glyphs = QFontMetrics(font)
                                 .tightBoundingRect(pass->Text)
                                 .adjusted(-1, -1, 1, 1)
                                 .translated(pass->X, pass->Y + TTextMetrics(font).Ascent());
        Bounds |= cell | glyphs;
    }

    QRect Bounds;
};

}  // namespace

QRect LabelPassBounds(const TFontValue& font, const TZelVertLabelLook& look)
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio.
    PassBoundsCanvas canvas;
    canvas.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(canvas, look.Caption, look.Direction);
    canvas.Bounds = QRect(0, 0, extent.Width, extent.Height);
    PaintZelVertLabel(canvas, font, look);
    return canvas.Bounds;
}

QPoint LabelPassOrigin(const QRect& bounds)
{
    return {std::max(0, -bounds.left()), std::max(0, -bounds.top())};
}

QSize LabelPassSize(const QRect& bounds)
{
    const QPoint origin = LabelPassOrigin(bounds);
    return {origin.x() + bounds.right() + 1, origin.y() + bounds.bottom() + 1};
}

}  // namespace zel::quick
