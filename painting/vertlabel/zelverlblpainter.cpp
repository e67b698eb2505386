// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverlblpainter.h"

#include "columncells_p.h"
#include <zel/extended.h>
#include <zel/paintercanvas.h>
#include <zel/private/inkbounds_p.h>

#include <QRect>

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

namespace zel {

namespace {

using detail::ColumnUnit;
using detail::ColumnUnitKind;

// An upright column is as wide as this string; the label's width in the column directions comes
// from it. A mixed one is as wide as its sideways runs, which are a line high.
const QString kReferenceString = QStringLiteral("W");
constexpr int kColumnHeightMargin = 5;
constexpr int16_t kTextInset = 1;

// Bounds are signed 16-bit values; larger sizes are clamped rather than wrapped.
int ClampSize(qint64 value) { return int(std::clamp<qint64>(value, 0, kZelVertLabelMaxSize)); }

// value × 1.3 in extended precision, truncated: the factor lies just below 1.3, so some exact
// multiples of ten come out one less (90 gives 116).
int ScaledBy13(int value)
{
    const Extended product = Extended::FromInt(ClampSize(value)) * kExtended1_3;
    return ClampSize(TruncTowardZero(product));
}

bool IsColumn(TZelDirection direction) { return direction == drUp || direction == drDown; }

int ColumnWidthOf(TCanvas& canvas, const TZelVertLabelLook& look)
{
    return look.TextOrientation == toMixed ? canvas.TextHeight(look.Caption)
                                           : canvas.TextWidth(kReferenceString);
}
bool IsSideways(TZelDirection direction)
{
    return direction == drSidewaysDown || direction == drSidewaysUp;
}

// The colours of the copies an effect draws under the face.
enum class PassColor : uint8_t { Dark, Light, Shadow };

// A copy of the text an effect draws, displaced by (Dx, Dy); towards the shadow's side where
// Dx is positive.
struct EffectPass {
    int8_t Dx;
    int8_t Dy;
    PassColor Color;
};

// The effects' copies in the order they are drawn: raised and lowered a dark and a light copy a
// pixel to either side, outlined a copy at each of the eight pixels around.
struct EffectPasses {
    TZel3DEffect Effect;
    std::vector<EffectPass> Passes;
};

const std::vector<EffectPass>& PassesOf(TZel3DEffect effect)
{
    static const EffectPasses kEffects[] = {
        {efNormal, {}},
        {efRaised, {{1, 1, PassColor::Dark}, {-1, -1, PassColor::Light}}},
        {efLowered, {{-1, -1, PassColor::Dark}, {1, 1, PassColor::Light}}},
        {efOutline,
         {{-1, -1, PassColor::Shadow},
          {0, -1, PassColor::Shadow},
          {1, -1, PassColor::Shadow},
          {-1, 0, PassColor::Shadow},
          {1, 0, PassColor::Shadow},
          {-1, 1, PassColor::Shadow},
          {0, 1, PassColor::Shadow},
          {1, 1, PassColor::Shadow}}},
    };
    for (const EffectPasses& entry : kEffects)
        if (entry.Effect == effect)
            return entry.Passes;
    return kEffects[0].Passes;
}

TColor ColorOf(PassColor color, const TZelVertLabelLook& look)
{
    switch (color) {
    case PassColor::Dark: return clBlack;
    case PassColor::Light: return clWhite;
    case PassColor::Shadow: break;
    }
    return look.ShadowColor;
}

// What a look draws: one row of text, or the units of a column in the order they are drawn
// (the last unit on top in an upward column), how a column turns its sideways units and how
// wide it is.
struct Setting {
    bool Column = false;
    QString Row;
    std::vector<ColumnUnit> Units;
    TLayerTurn Turn = ltClockwise;
    int16_t ColumnWidth = 0;
};

Setting SettingOf(TCanvas& canvas, const TFontValue& font, const TZelVertLabelLook& look)
{
    Setting setting;
    setting.Column = IsColumn(look.Direction);
    if (!setting.Column) {
        setting.Row =
            look.Direction == drBackward ? detail::ReversedCells(look.Caption) : look.Caption;
        return setting;
    }
    const bool up = look.Direction == drUp;
    setting.Turn = up ? ltCounterClockwise : ltClockwise;
    setting.ColumnWidth = static_cast<int16_t>(ColumnWidthOf(canvas, look));
    // An upright column upward draws the cells of the reversed caption, which joins an invisible
    // character to the cell before it as it reads then; a mixed one keeps its runs in reading
    // order, so reverses its units.
    if (up && look.TextOrientation != toMixed) {
        setting.Units =
            detail::ColumnUnits(detail::ReversedCells(look.Caption), toUpright, font.ToQFont());
        return setting;
    }
    setting.Units = detail::ColumnUnits(look.Caption, look.TextOrientation, font.ToQFont());
    if (up)
        std::reverse(setting.Units.begin(), setting.Units.end());
    return setting;
}

// How far down the column a unit reaches: a line, or a sideways run's width.
int16_t LengthOf(TCanvas& canvas, const ColumnUnit& unit)
{
    return static_cast<int16_t>(unit.Kind == ColumnUnitKind::Sideways
                                    ? canvas.TextWidth(unit.Drawn)
                                    : canvas.TextHeight(unit.Drawn));
}

// Draws the text turned a quarter into the box width x height whose top left is (x, y).
void TurnedTextOut(TCanvas& canvas, int16_t x, int16_t y, int16_t width, int16_t height,
                   TLayerTurn turn, const QString& text)
{
    if (turn == ltClockwise)
        canvas.BeginLayer(x + width, y, turn, 0);
    else
        canvas.BeginLayer(x, y + height, turn, 0);
    canvas.TextOut(0, 0, text);
    canvas.EndLayer();
}

// Draws a column's units once, displaced by (dx, dy). Each is centred on the middle of the
// column (both halves truncate toward zero); a turned cell is centred on its line too.
void DrawColumn(TCanvas& canvas, const Setting& setting, int16_t squeeze, int16_t dx, int16_t dy)
{
    const int16_t columnWidth = setting.ColumnWidth;
    int16_t y = kTextInset;
    for (const ColumnUnit& unit : setting.Units) {
        const auto width = static_cast<int16_t>(canvas.TextWidth(unit.Drawn));
        const auto height = static_cast<int16_t>(canvas.TextHeight(unit.Drawn));
        if (unit.Kind == ColumnUnitKind::Upright) {
            const auto x = static_cast<int16_t>(columnWidth / 2 - width / 2);
            canvas.TextOut(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), unit.Drawn);
        } else {
            // Turned, the unit is as wide as a line and as high as the text is wide.
            const auto x = static_cast<int16_t>(columnWidth / 2 - height / 2);
            const auto top = unit.Kind == ColumnUnitKind::Turned
                                 ? static_cast<int16_t>(y + (height - width) / 2)
                                 : y;
            TurnedTextOut(canvas, static_cast<int16_t>(x + dx), static_cast<int16_t>(top + dy),
                          height, width, setting.Turn, unit.Drawn);
        }
        y = static_cast<int16_t>(y + LengthOf(canvas, unit) - squeeze);
    }
}

// Draws the text once, displaced by (dx, dy), in the canvas's current font colour and brush.
void DrawPass(TCanvas& canvas, const Setting& setting, const TZelVertLabelLook& look, int16_t dx,
              int16_t dy)
{
    if (setting.Column)
        DrawColumn(canvas, setting, look.Squeeze, dx, dy);
    else
        canvas.TextOut(static_cast<int16_t>(dx + kTextInset), static_cast<int16_t>(dy + kTextInset),
                       setting.Row);
}

// The sideways displacement of a pass displaced by d towards the shadow's side.
int16_t Sideways(const TZelVertLabelLook& look, int d)
{
    return static_cast<int16_t>(look.ShadowDirection == sdRight ? d : -d);
}

// Draws the passes of a row or a column: the shadow, the effect's copies and the face. Only the
// first pass drawn gets the solid cells; every later one draws glyphs only. A blurred shadow is
// a layer of its own, so an opaque label fills its cells first, with glyphs in the cells' own
// colour.
void PaintPasses(TCanvas& canvas, const TFontValue& font, const TZelVertLabelLook& look)
{
    canvas.Font() = font;
    const Setting setting = SettingOf(canvas, font, look);
    canvas.Brush().SetStyle(bsClear);
    if (!look.Transparent) {
        canvas.Brush().SetColor(look.Color);
        canvas.Brush().SetStyle(bsSolid);
    }
    const TColor faceColor = canvas.Font().Color;
    if (look.Shadow) {
        const int16_t offset = look.ShadowOffset;
        const int blur = std::clamp<int>(look.ShadowBlur, 0, kZelVertLabelMaxBlur);
        if (blur > 0 && !look.Transparent) {
            canvas.Font().Color = look.Color;
            DrawPass(canvas, setting, look, Sideways(look, offset), offset);
            canvas.Brush().SetStyle(bsClear);
        }
        canvas.Font().Color = look.ShadowColor;
        if (blur > 0)
            canvas.BeginLayer(0, 0, ltNone, blur);
        DrawPass(canvas, setting, look, Sideways(look, offset), offset);
        if (blur > 0)
            canvas.EndLayer();
        canvas.Brush().SetStyle(bsClear);
    }
    for (const EffectPass& pass : PassesOf(look.Effect)) {
        canvas.Font().Color = ColorOf(pass.Color, look);
        DrawPass(canvas, setting, look, Sideways(look, pass.Dx), pass.Dy);
        canvas.Brush().SetStyle(bsClear);
    }
    canvas.Font().Color = faceColor;
    DrawPass(canvas, setting, look, 0, 0);
}

// The row a sideways look turns.
TZelVertLabelLook RowOf(const TZelVertLabelLook& look)
{
    TZelVertLabelLook row = look;
    row.Direction = drForward;
    return row;
}

}  // namespace

void PaintZelVertLabel(TCanvas& canvas, const TFontValue& font, const TZelVertLabelLook& look)
{
    if (!IsSideways(look.Direction)) {
        PaintPasses(canvas, font, look);
        return;
    }
    // The forward row, turned about the point that puts its turned extent at (0, 0): clockwise,
    // its top edge becomes the right one, at its height; counter-clockwise, its left edge the
    // bottom one, at its width.
    canvas.Font() = font;
    const TZelVertLabelLook row = RowOf(look);
    const TZelVertLabelExtent extent = ZelVertLabelExtent(canvas, row);
    if (look.Direction == drSidewaysDown)
        canvas.BeginLayer(extent.Height, 0, ltClockwise, 0);
    else
        canvas.BeginLayer(0, extent.Width, ltCounterClockwise, 0);
    PaintPasses(canvas, font, row);
    canvas.EndLayer();
}

TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas, const TZelVertLabelLook& look)
{
    if (IsSideways(look.Direction)) {
        const TZelVertLabelExtent row = ZelVertLabelExtent(canvas, RowOf(look));
        return {row.Height, row.Width};
    }
    if (!IsColumn(look.Direction))
        return {ScaledBy13(canvas.TextWidth(look.Caption)),
                ScaledBy13(canvas.TextHeight(look.Caption))};
    const int width = ScaledBy13(ColumnWidthOf(canvas, look));
    if (look.TextOrientation != toMixed) {
        const qint64 lines = detail::Cells(look.Caption).size();
        return {width, ClampSize(lines * ClampSize(canvas.TextHeight(look.Caption))
                                 + kColumnHeightMargin)};
    }
    qint64 height = kColumnHeightMargin;
    for (const ColumnUnit& unit :
         detail::ColumnUnits(look.Caption, toMixed, canvas.Font().ToQFont()))
        height += ClampSize(unit.Kind == ColumnUnitKind::Sideways ? canvas.TextWidth(unit.Drawn)
                                                                  : canvas.TextHeight(unit.Drawn));
    return {width, ClampSize(height)};
}

TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas, const QString& caption,
                                       TZelDirection direction)
{
    TZelVertLabelLook look;
    look.Caption = caption;
    look.Direction = direction;
    return ZelVertLabelExtent(canvas, look);
}

TZelVertLabelRoom ZelVertLabelRoom(const TFontValue& font, const TZelVertLabelLook& look)
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio. Each
    // text counts with its glyphs' ink, which can reach beyond its cell (an italic's overhang),
    // and with its cell where the cell is filled or holds ink, so that the union holds every
    // pixel a paint can set and no more room is taken for a character that shows nothing than
    // its advance; a blurred shadow with every pixel its blur reaches.
    TInkBoundsCanvas canvas;
    canvas.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(canvas, look);
    canvas.Bounds = QRect(0, 0, extent.Width, extent.Height);
    PaintZelVertLabel(canvas, font, look);
    // The bounds begin left of or above (0, 0) where a pass is displaced that way.
    const QRect& bounds = canvas.Bounds;
    const QPoint origin(ClampSize(-qint64(bounds.left())), ClampSize(-qint64(bounds.top())));
    return {origin, QSize(ClampSize(qint64(origin.x()) + bounds.right() + 1),
                          ClampSize(qint64(origin.y()) + bounds.bottom() + 1))};
}

QString ZelVertLabelFittingCaption(const TFontValue& font, const TZelVertLabelLook& look)
{
    if (!IsColumn(look.Direction))
        return look.Caption;
    TPainterCanvas canvas;
    canvas.Font() = font;
    // Every pass draws its lines where the face's do, displaced by at most these.
    int above = 0;
    int below = 0;
    if (look.Shadow) {
        above = std::min(above, int(look.ShadowOffset));
        below = std::max(below, int(look.ShadowOffset));
    }
    for (const EffectPass& pass : PassesOf(look.Effect)) {
        above = std::min(above, int(pass.Dy));
        below = std::max(below, int(pass.Dy));
    }
    // The units in the order they are drawn: an upward column draws the last one on top.
    std::vector<ColumnUnit> units =
        detail::ColumnUnits(look.Caption, look.TextOrientation, font.ToQFont());
    if (look.Direction == drUp)
        std::reverse(units.begin(), units.end());
    size_t fitting = 0;
    for (qint64 y = kTextInset; fitting < units.size(); ++fitting) {
        if (y + above < INT16_MIN || y + below > INT16_MAX)
            break;
        y += LengthOf(canvas, units[fitting]) - look.Squeeze;
    }
    units.resize(fitting);
    if (look.Direction == drUp)
        std::reverse(units.begin(), units.end());
    QString caption;
    for (const ColumnUnit& unit : units)
        caption += unit.Source;
    return caption;
}

TZelVertLabelLook ZelVertLabelShownLook(const TFontValue& font, const TZelVertLabelLook& look)
{
    TZelVertLabelLook shown = look;
    shown.Transparent = true;
    shown.Caption = ZelVertLabelFittingCaption(font, shown);
    return shown;
}

}  // namespace zel
