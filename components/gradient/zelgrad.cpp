// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgrad.h"

#include <zel/classregistry.h>
#include <zel/private/storeifnew_p.h>

namespace zel {

// Keeps the gradient's colours and style in one look, which the shared gradient functions turn,
// with the current size, into the picture and the coverage answer. The setters pass through
// LookChanged only when a value differs.
TZelGrad::TZelGrad(TComponent* owner) : TGraphicControl(owner)
{
    SetAlign(alClient);
    // The base constructor could not have reached this class's CoversArea, so coverage is
    // announced here.
    CoverageChanged();
}

TZelGrad::~TZelGrad() = default;

// Call after FLook holds the new value: CoversArea and AccessibleDescription read it.
void TZelGrad::LookChanged()
{
    CoverageChanged();
    RequestRepaint();
    AccessibleDescriptionChanged();
}

void TZelGrad::SetZelFromColor(TColor value)
{
    if (detail::StoreIfNew(FLook.FromColor, value))
        LookChanged();
}

void TZelGrad::SetZelToColor(TColor value)
{
    if (detail::StoreIfNew(FLook.ToColor, value))
        LookChanged();
}

void TZelGrad::SetZelGradDir(TZelGradDirection value)
{
    if (detail::StoreIfNew(FLook.Style, value))
        LookChanged();
}

// Changing both colours here notifies once; the separate setters would notify twice.
void TZelGrad::SetLook(const TZelGradLook& look)
{
    if (detail::StoreIfNew(FLook, look))
        LookChanged();
}

bool TZelGrad::CoversArea() const { return ZelGradientCovers(FLook, Width(), Height()); }

void TZelGrad::PaintContent() { PaintZelGradient(Canvas(), FLook, Width(), Height()); }

QString TZelGrad::AccessibleDescription() const
{
    return ZelGradientDescription(FLook.Style, FLook.FromColor, FLook.ToColor);
}

void RegisterZelGrad()
{
    // The comma yields true after registering; a local static is initialised once, so later calls
    // register nothing.
    static const bool registered = (RegisterComponentClass<TZelGrad>(), true);
    Q_UNUSED(registered);
}

}  // namespace zel
