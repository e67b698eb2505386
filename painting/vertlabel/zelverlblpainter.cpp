// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverlblpainter.h"

#include <zel/extended.h>
#include <zel/paintercanvas.h>

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <variant>

namespace zel {

namespace {

// A column is as wide as this string; the label's width in the column directions comes from it.
const QString kReferenceString = QStringLiteral("W");
constexpr int kColumnHeightMargin = 5;
constexpr int16_t kTextInset = 1;
constexpr TColor kDarkPassColor = clBlack;
constexpr TColor kLightPassColor = clWhite;
// Bounds are signed 16-bit values; larger sizes are clamped rather than wrapped.
constexpr int kMaxSize = 32767;

// The characters of a text, one string each; a surrogate pair stays one character.
QStringList Characters(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        characters << text.mid(i, length);
        i += length - 1;
    }
    return characters;
}

QString Reversed(const QString& text)
{
    QStringList characters = Characters(text);
    std::reverse(characters.begin(), characters.end());
    return characters.join(QString());
}

int ClampSize(int value) { return std::clamp(value, 0, kMaxSize); }

// value × 1.3 in extended precision, truncated: the factor lies just below 1.3, so some exact
// multiples of ten come out one less (90 gives 116).
int ScaledBy13(int value)
{
    const Extended product = Extended::FromInt(ClampSize(value)) * kExtended1_3;
    return ClampSize(TruncTowardZero(product));
}

bool IsColumn(TZelDirection direction) { return direction == drUp || direction == drDown; }

// Draws the text once, displaced by the offset, in the canvas's current font colour and brush.
void DrawPass(TCanvas& canvas, const TZelVertLabelLook& look, int16_t offset, const QString& text)
{
    const int16_t h = look.ShadowDirection == sdRight ? offset : static_cast<int16_t>(-offset);
    if (!IsColumn(look.Direction)) {
        canvas.TextOut(static_cast<int16_t>(h + kTextInset),
                       static_cast<int16_t>(offset + kTextInset), text);
        return;
    }
    const auto columnWidth = static_cast<int16_t>(canvas.TextWidth(kReferenceString));
    int16_t y = kTextInset;
    for (const QString& character : Characters(text)) {
        // Centred on the middle of the column; both halves truncate toward zero.
        const auto x = static_cast<int16_t>(
            columnWidth / 2 - static_cast<int16_t>(canvas.TextWidth(character)) / 2);
        canvas.TextOut(static_cast<int16_t>(x + h), static_cast<int16_t>(y + offset), character);
        y = static_cast<int16_t>(y + static_cast<int16_t>(canvas.TextHeight(character))
                                 - look.Squeeze);
    }
}

// Runs the painter without drawing anything: each text it would draw counts with its cell and
// with its glyphs' ink, which can reach beyond the cell (an italic's overhang), so that the
// union holds every pixel a paint can set. Glyph edges are smoothed, which can touch one pixel
// more on every side.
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

void PaintZelVertLabel(TCanvas& canvas, const TFontValue& font, const TZelVertLabelLook& look)
{
    const bool reversed = look.Direction == drBackward || look.Direction == drUp;
    const QString text = reversed ? Reversed(look.Caption) : look.Caption;

    canvas.Font() = font;
    canvas.Brush().SetStyle(bsClear);
    if (!look.Transparent) {
        canvas.Brush().SetColor(look.Color);
        canvas.Brush().SetStyle(bsSolid);
    }
    const TColor faceColor = canvas.Font().Color;

    // Only the first pass drawn gets the solid cells; every later one draws glyphs only.
    if (look.Shadow) {
        canvas.Font().Color = look.ShadowColor;
        DrawPass(canvas, look, look.ShadowOffset, text);
        canvas.Brush().SetStyle(bsClear);
    }
    if (look.Effect != efNormal) {
        const int16_t d = look.Effect == efRaised ? 1 : -1;
        canvas.Font().Color = kDarkPassColor;
        DrawPass(canvas, look, d, text);
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().Color = kLightPassColor;
        DrawPass(canvas, look, static_cast<int16_t>(-d), text);
    }
    canvas.Font().Color = faceColor;
    DrawPass(canvas, look, 0, text);
}

TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas, const QString& caption,
                                       TZelDirection direction)
{
    if (IsColumn(direction)) {
        const int lines = static_cast<int>(Characters(caption).size());
        return {ScaledBy13(canvas.TextWidth(kReferenceString)),
                ClampSize(lines * ClampSize(canvas.TextHeight(caption)) + kColumnHeightMargin)};
    }
    return {ScaledBy13(canvas.TextWidth(caption)), ScaledBy13(canvas.TextHeight(caption))};
}

TZelVertLabelRoom ZelVertLabelRoom(const TFontValue& font, const TZelVertLabelLook& look)
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio.
    PassBoundsCanvas canvas;
    canvas.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(canvas, look.Caption, look.Direction);
    canvas.Bounds = QRect(0, 0, extent.Width, extent.Height);
    PaintZelVertLabel(canvas, font, look);
    // The bounds begin left of or above (0, 0) where a pass is displaced that way.
    const QRect& bounds = canvas.Bounds;
    const QPoint origin(std::max(0, -bounds.left()), std::max(0, -bounds.top()));
    return {origin, QSize(origin.x() + bounds.right() + 1, origin.y() + bounds.bottom() + 1)};
}

}  // namespace zel
