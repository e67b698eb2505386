#include "Zelverlbl.h"

#include <zel/classregistry.h>
#include <zel/extended.h>

#include <QStringList>

#include <algorithm>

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
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate() ? 2 : 1;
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

// The sides that an alignment within the parent decides.
struct AlignedSides {
    TAlign Align;
    bool Width;
    bool Height;
};

constexpr AlignedSides kAlignedSides[] = {
    {alNone, false, false}, {alTop, true, false},  {alBottom, true, false},
    {alLeft, false, true},  {alRight, false, true}, {alClient, true, true},
};

AlignedSides SidesAlignedBy(TAlign align)
{
    for (const AlignedSides& sides : kAlignedSides)
        if (sides.Align == align)
            return sides;
    return kAlignedSides[0];
}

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
        canvas.TextOut(static_cast<int16_t>(h + kTextInset), static_cast<int16_t>(offset + kTextInset),
                       text);
        return;
    }
    const auto columnWidth = static_cast<int16_t>(canvas.TextWidth(kReferenceString));
    int16_t y = kTextInset;
    for (const QString& character : Characters(text)) {
        // Centred on the middle of the column; both halves truncate toward zero.
        const auto x = static_cast<int16_t>(columnWidth / 2
                                            - static_cast<int16_t>(canvas.TextWidth(character)) / 2);
        canvas.TextOut(static_cast<int16_t>(x + h), static_cast<int16_t>(y + offset), character);
        y = static_cast<int16_t>(y + static_cast<int16_t>(canvas.TextHeight(character)) - look.Squeeze);
    }
}

}  // namespace

TZelVertLabel::TZelVertLabel(TComponent* owner)
    : TCustomLabel(owner),
      FZelDirection(drForward),
      FZelSqueeze(2),
      FZelShadow(false),
      FZelShadowOffset(3),
      FZelShadowColor(clGray),
      FZel3DEffect(efNormal),
      FZelShadowDirection(sdRight)
{
    SetTransparent(true);
}

TZelVertLabel::~TZelVertLabel() = default;

void TZelVertLabel::SetZelDirection(TZelDirection value)
{
    if (FZelDirection == value)
        return;
    FZelDirection = value;
    FillBackground();
    RequestRepaint();
}

void TZelVertLabel::SetZelSqueeze(int16_t value)
{
    if (FZelSqueeze == value)
        return;
    FZelSqueeze = value;
    FillBackground();
    RequestRepaint();
}

void TZelVertLabel::SetZelShadow(bool value)
{
    if (FZelShadow == value)
        return;
    FZelShadow = value;
    RequestRepaint();
}

void TZelVertLabel::SetZelShadowOffset(int16_t value)
{
    if (FZelShadowOffset == value)
        return;
    FZelShadowOffset = value;
    RequestRepaint();
}

void TZelVertLabel::SetZelShadowColor(TColor value)
{
    if (FZelShadowColor == value)
        return;
    FZelShadowColor = value;
    RequestRepaint();
}

void TZelVertLabel::SetZel3DEffect(TZel3DEffect value)
{
    if (FZel3DEffect == value)
        return;
    FZel3DEffect = value;
    RequestRepaint();
}

void TZelVertLabel::SetZelShadowDirection(TZelShadowDirection value)
{
    if (FZelShadowDirection == value)
        return;
    FZelShadowDirection = value;
    RequestRepaint();
}

void TZelVertLabel::FillBackground()
{
    if (Transparent())
        return;
    TControlCanvas& canvas = ControlCanvas();
    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    // Without a parent window this raises, after the new value has been stored.
    canvas.FillRectangle(ClientRect());
}

void TZelVertLabel::PaintContent()
{
    TZelVertLabelLook look;
    look.Caption = Caption();
    look.Direction = FZelDirection;
    look.Squeeze = FZelSqueeze;
    look.Shadow = FZelShadow;
    look.ShadowOffset = FZelShadowOffset;
    look.ShadowColor = FZelShadowColor;
    look.Effect = FZel3DEffect;
    look.ShadowDirection = FZelShadowDirection;
    look.Transparent = Transparent();
    look.Color = Color();
    TCanvas& canvas = Canvas();
    PaintZelVertLabel(canvas, Font()->Value(), look);
    AdjustOwnSize(ZelVertLabelExtent(canvas, look.Caption, FZelDirection));
}

// The label sizes itself only here, whatever Autosize says; a paint that changes the size leads to
// one more paint, which finds the size right and ends the cycle. A side that the parent's
// alignment decides is left to it: otherwise the label and the alignment would take turns at
// resizing it, and each turn would ask for another paint, without end.
void TZelVertLabel::AdjustOwnSize(const TZelVertLabelExtent& extent)
{
    const AlignedSides aligned = SidesAlignedBy(Parent() ? Align() : alNone);
    if (!aligned.Width)
        SetWidth(static_cast<int16_t>(extent.Width));
    if (!aligned.Height)
        SetHeight(static_cast<int16_t>(extent.Height));
}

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

TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas, const QString& caption, TZelDirection direction)
{
    if (IsColumn(direction)) {
        const int lines = static_cast<int>(Characters(caption).size());
        return {ScaledBy13(canvas.TextWidth(kReferenceString)),
                ClampSize(lines * ClampSize(canvas.TextHeight(caption)) + kColumnHeightMargin)};
    }
    return {ScaledBy13(canvas.TextWidth(caption)), ScaledBy13(canvas.TextHeight(caption))};
}

void RegisterZelVertLabel()
{
    static const bool registered = (RegisterComponentClass<TZelVertLabel>(), true);
    Q_UNUSED(registered);
}

}  // namespace zel
