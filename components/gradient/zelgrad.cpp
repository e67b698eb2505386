// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgrad.h"

#include <zel/classregistry.h>
#include <zel/private/storeifnew_p.h>

namespace zel {

TZelGrad::TZelGrad(TComponent* owner) : TGraphicControl(owner)
{
    FZelFromColor = clBlue;
    FZelToColor = clBlack;
    FZelGradDir = gdUpDown;
    SetAlign(alClient);
    CoverageChanged();
}

TZelGrad::~TZelGrad() = default;

void TZelGrad::SetZelFromColor(TColor value)
{
    if (!detail::StoreIfNew(FZelFromColor, value))
        return;
    RequestRepaint();
    AccessibleDescriptionChanged();
}

void TZelGrad::SetZelToColor(TColor value)
{
    if (!detail::StoreIfNew(FZelToColor, value))
        return;
    RequestRepaint();
    AccessibleDescriptionChanged();
}

void TZelGrad::SetZelGradDir(TZelGradDirection value)
{
    if (!detail::StoreIfNew(FZelGradDir, value))
        return;
    CoverageChanged();
    RequestRepaint();
    AccessibleDescriptionChanged();
}

bool TZelGrad::CoversArea() const
{
    // The bands reach twice the extent and the strips four times it, plus a step: from 8192
    // pixels on a side a coordinate can wrap and leave pixels unpainted. The ellipses, the last
    // of the nine styles, leave the corners to the parent; a style beyond them paints nothing.
    constexpr int16_t kLargestCovered = 8191;
    return FZelGradDir < gdEllipse && Width() > 0 && Height() > 0 && Width() <= kLargestCovered
           && Height() <= kLargestCovered;
}

void TZelGrad::PaintContent()
{
    PaintZelGradient(Canvas(), FZelFromColor, FZelToColor, FZelGradDir, Width(), Height());
}

QString TZelGrad::AccessibleDescription() const
{
    return ZelGradientDescription(FZelGradDir, FZelFromColor, FZelToColor);
}

void RegisterZelGrad()
{
    static const bool registered = (RegisterComponentClass<TZelGrad>(), true);
    Q_UNUSED(registered);
}

}  // namespace zel
