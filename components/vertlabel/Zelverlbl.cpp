// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "Zelverlbl.h"

#include <zel/classregistry.h>
#include <zel/private/storeifnew_p.h>

namespace zel {

namespace {

// The sides that an alignment within the parent decides.
struct AlignedSides {
    TAlign Align;
    bool Width;
    bool Height;
};

constexpr AlignedSides kAlignedSides[] = {
    {alNone, false, false}, {alTop, true, false},   {alBottom, true, false},
    {alLeft, false, true},  {alRight, false, true}, {alClient, true, true},
};

AlignedSides SidesAlignedBy(TAlign align)
{
    for (const AlignedSides& sides : kAlignedSides)
        if (sides.Align == align)
            return sides;
    return kAlignedSides[0];
}

}  // namespace

TZelVertLabel::TZelVertLabel(TComponent* owner) : TCustomLabel(owner)
{
    SetTransparent(FLook.Transparent);
}

TZelVertLabel::~TZelVertLabel() = default;

void TZelVertLabel::SetZelDirection(TZelDirection value)
{
    if (!detail::StoreIfNew(FLook.Direction, value))
        return;
    FillBackground();
    RequestRepaint();
}

void TZelVertLabel::SetZelSqueeze(int16_t value)
{
    if (!detail::StoreIfNew(FLook.Squeeze, value))
        return;
    FillBackground();
    RequestRepaint();
}

void TZelVertLabel::SetZelShadow(bool value)
{
    if (detail::StoreIfNew(FLook.Shadow, value))
        RequestRepaint();
}

void TZelVertLabel::SetZelShadowOffset(int16_t value)
{
    if (detail::StoreIfNew(FLook.ShadowOffset, value))
        RequestRepaint();
}

void TZelVertLabel::SetZelShadowColor(TColor value)
{
    if (detail::StoreIfNew(FLook.ShadowColor, value))
        RequestRepaint();
}

void TZelVertLabel::SetZel3DEffect(TZel3DEffect value)
{
    if (detail::StoreIfNew(FLook.Effect, value))
        RequestRepaint();
}

void TZelVertLabel::SetZelShadowDirection(TZelShadowDirection value)
{
    if (detail::StoreIfNew(FLook.ShadowDirection, value))
        RequestRepaint();
}

void TZelVertLabel::SetZelTextOrientation(TZelTextOrientation value)
{
    if (!detail::StoreIfNew(FLook.TextOrientation, value))
        return;
    FillBackground();
    RequestRepaint();
}

void TZelVertLabel::SetZelShadowBlur(int16_t value)
{
    if (detail::StoreIfNew(FLook.ShadowBlur, value))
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
    TZelVertLabelLook look = FLook;
    look.Caption = Caption();
    look.Transparent = Transparent();
    look.Color = Color();
    TCanvas& canvas = Canvas();
    PaintZelVertLabel(canvas, Font()->Value(), look);
    AdjustOwnSize(ZelVertLabelExtent(canvas, look));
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

void RegisterZelVertLabel()
{
    static const bool registered = (RegisterComponentClass<TZelVertLabel>(), true);
    Q_UNUSED(registered);
}

}  // namespace zel
