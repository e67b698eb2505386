#include "zelgrad.h"

#include <zel/classregistry.h>

#include <QMetaEnum>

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
}

void TZelGrad::SetZelToColor(TColor value)
{
    if (FZelToColor == value)
        return;
    FZelToColor = value;
    RequestRepaint();
}

void TZelGrad::SetZelGradDir(TZelGradDirection value)
{
    if (FZelGradDir == value)
        return;
    FZelGradDir = value;
    RequestRepaint();
}

void TZelGrad::PaintContent()
{
    PaintZelGradient(Canvas(), FZelFromColor, FZelToColor, FZelGradDir, Width(), Height());
}

namespace {

QString ColorText(TColor color)
{
    const QString ident = ColorToIdent(color);
    return !ident.isEmpty() ? ident
                            : QStringLiteral("$%1")
                                  .arg(static_cast<uint32_t>(color), 8, 16, QLatin1Char('0'))
                                  .toUpper();
}

}  // namespace

QString TZelGrad::AccessibleDescription() const
{
    const char* style = QMetaEnum::fromType<TZelGradDirection>().valueToKey(FZelGradDir);
    return QStringLiteral("%1 from %2 to %3")
        .arg(style ? QString::fromLatin1(style) : QString::number(FZelGradDir),
             ColorText(FZelFromColor), ColorText(FZelToColor));
}

void RegisterZelGrad()
{
    static const bool registered = (RegisterComponentClass<TZelGrad>(), true);
    Q_UNUSED(registered);
}

}  // namespace zel
