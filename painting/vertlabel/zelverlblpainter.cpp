// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverlblpainter.h"

#include <zel/extended.h>
#include <zel/paintercanvas.h>
#include <zel/private/inkbounds_p.h>

#include <QRect>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

namespace zel {

namespace {

// A column is as wide as this string; the label's width in the column directions comes from it.
const QString kReferenceString = QStringLiteral("W");
constexpr int kColumnHeightMargin = 5;
constexpr int16_t kTextInset = 1;
constexpr TColor kDarkPassColor = clBlack;
constexpr TColor kLightPassColor = clWhite;

// Format characters that a font draws, ahead of the digits they stand before (the Arabic number
// sign and its kin): they have ink of their own.
constexpr std::pair<char32_t, char32_t> kPrependedMarks[] = {
    {0x0600, 0x0605}, {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
};

// A zero-width space, a joiner, a soft hyphen, a direction mark: a character that shows nothing
// and takes no room of its own.
bool IsInvisibleFormat(char32_t c)
{
    if (QChar::category(c) != QChar::Other_Format)
        return false;
    return std::none_of(std::begin(kPrependedMarks), std::end(kPrependedMarks),
                        [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsInvisible(const QString& cluster)
{
    const QList<uint> codePoints = cluster.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return IsInvisibleFormat(char32_t(c)); });
}

// The cells of a text, one string each: its user-perceived characters, so that a letter keeps
// its accents, an emoji its modifiers and joined parts, and a surrogate pair is never cut. A
// cluster of invisible format characters joins the cell before it (or, at the start, the one
// after it): it has no line of its own in a column. Spaces, tabs and line breaks keep theirs.
QStringList Cells(const QString& text)
{
    QStringList cells;
    QString pending;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1;
         end = boundaries.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        if (IsInvisible(cluster)) {
            if (cells.isEmpty())
                pending += cluster;
            else
                cells.last() += cluster;
            continue;
        }
        cells << pending + cluster;
        pending.clear();
    }
    if (!pending.isEmpty())
        cells << pending;
    return cells;
}

QString Reversed(const QString& text)
{
    QStringList cells = Cells(text);
    std::reverse(cells.begin(), cells.end());
    return cells.join(QString());
}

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
    for (const QString& character : Cells(text)) {
        // Centred on the middle of the column; both halves truncate toward zero.
        const auto x = static_cast<int16_t>(
            columnWidth / 2 - static_cast<int16_t>(canvas.TextWidth(character)) / 2);
        canvas.TextOut(static_cast<int16_t>(x + h), static_cast<int16_t>(y + offset), character);
        y = static_cast<int16_t>(y + static_cast<int16_t>(canvas.TextHeight(character))
                                 - look.Squeeze);
    }
}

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
        const qint64 lines = Cells(caption).size();
        return {ScaledBy13(canvas.TextWidth(kReferenceString)),
                ClampSize(lines * ClampSize(canvas.TextHeight(caption)) + kColumnHeightMargin)};
    }
    return {ScaledBy13(canvas.TextWidth(caption)), ScaledBy13(canvas.TextHeight(caption))};
}

TZelVertLabelRoom ZelVertLabelRoom(const TFontValue& font, const TZelVertLabelLook& look)
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio. Each
    // text counts with its glyphs' ink, which can reach beyond its cell (an italic's overhang),
    // and with its cell where the cell is filled or holds ink, so that the union holds every
    // pixel a paint can set and no more room is taken for a character that shows nothing than
    // its advance.
    TInkBoundsCanvas canvas;
    canvas.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(canvas, look.Caption, look.Direction);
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
    if (look.Effect != efNormal) {
        above = std::min(above, -1);
        below = std::max(below, 1);
    }
    const int step = static_cast<int16_t>(canvas.TextHeight(look.Caption)) - look.Squeeze;
    QStringList cells = Cells(look.Caption);
    // An upward column draws the last cell on top.
    if (look.Direction == drUp)
        std::reverse(cells.begin(), cells.end());
    qsizetype fitting = 0;
    for (qint64 y = kTextInset; fitting < cells.size(); y += step, ++fitting)
        if (y + above < INT16_MIN || y + below > INT16_MAX)
            break;
    cells.resize(fitting);
    if (look.Direction == drUp)
        std::reverse(cells.begin(), cells.end());
    return cells.join(QString());
}

TZelVertLabelLook ZelVertLabelShownLook(const TFontValue& font, const TZelVertLabelLook& look)
{
    TZelVertLabelLook shown = look;
    shown.Transparent = true;
    shown.Caption = ZelVertLabelFittingCaption(font, shown);
    return shown;
}

}  // namespace zel
