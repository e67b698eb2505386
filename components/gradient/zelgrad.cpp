#include "zelgrad.h"

#include <zel/classregistry.h>

namespace zel {

TZelGrad::TZelGrad(TComponent* owner) : TGraphicControl(owner)
{
    FZelFromColor = clBlue;
    FZelToColor = clBlack;
    FZelGradDir = gdUpDown;
    SetAlign(alClient);
}

TZelGrad::~TZelGrad() = default;

void TZelGrad::SetZelFromColor(TColor value)
{
    if (FZelFromColor == value)
        return;
    FZelFromColor = value;
    RequestRepaint();
    AccessibleDescriptionChanged();
}

void TZelGrad::SetZelToColor(TColor value)
{
    if (FZelToColor == value)
        return;
    FZelToColor = value;
    RequestRepaint();
    AccessibleDescriptionChanged();
}

void TZelGrad::SetZelGradDir(TZelGradDirection value)
{
    if (FZelGradDir == value)
        return;
    FZelGradDir = value;
    RequestRepaint();
    AccessibleDescriptionChanged();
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
