// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabelitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

const zel::TZelVertLabelLook& defaults() { return zel::ZelVertLabelDefaultLook(); }
constexpr Qt::GlobalColor kDefaultColor = Qt::black;

int clampedShift(const char* property, int pixels)
{
    const int clamped = std::clamp(pixels, -zel::kZelVertLabelMaxShift, zel::kZelVertLabelMaxShift);
    if (clamped != pixels)
        qWarning("ZelVerticalLabelItem: %s %d is beyond %d either way; it is %d", property, pixels,
                 zel::kZelVertLabelMaxShift, clamped);
    return clamped;
}

QFont limitedFont(const QFont& font)
{
    const QFont drawn = zel::ZelVertLabelDrawnFont(font);
    if (drawn != font)
        qWarning("ZelVerticalLabelItem: the font %s is set to %d pixels",
                 qPrintable(font.toString()), zel::kZelVertLabelMaxPixelSize);
    return drawn;
}

}  // namespace

ZelVerticalLabelItem::ZelVerticalLabelItem(QQuickItem* parent)
    : ZelPaintedItem(parent),
      m_shadowColor(zel::ColorToQColor(defaults().ShadowColor)),
      m_color(kDefaultColor)
{
    setAccessibleRole(QAccessible::StaticText);
    measure();
}

ZelVerticalLabelItem::~ZelVerticalLabelItem() = default;

void ZelVerticalLabelItem::setText(const QString& text)
{
    assignMoving(m_look.Caption, text, &ZelVerticalLabelItem::textChanged);
    setAccessibleName(m_look.Caption);
}

void ZelVerticalLabelItem::setFont(const QFont& font)
{
    assignMoving(m_font, limitedFont(font), &ZelVerticalLabelItem::fontChanged);
}

void ZelVerticalLabelItem::setColor(const QColor& color)
{
    assign(m_color, color, &ZelVerticalLabelItem::colorChanged);
}

void ZelVerticalLabelItem::setDirection(Direction direction)
{
    if (isEnumerator("direction", direction, this->direction()))
        assignMoving(m_look.Direction, direction, &ZelVerticalLabelItem::directionChanged);
}

void ZelVerticalLabelItem::setSqueeze(int pixels)
{
    assignMoving(m_look.Squeeze, clampedShift("squeeze", pixels),
                 &ZelVerticalLabelItem::squeezeChanged);
}

void ZelVerticalLabelItem::setShadow(bool on)
{
    assignMoving(m_look.Shadow, on, &ZelVerticalLabelItem::shadowChanged);
}

void ZelVerticalLabelItem::setShadowOffset(int pixels)
{
    assignMoving(m_look.ShadowOffset, clampedShift("shadowOffset", pixels),
                 &ZelVerticalLabelItem::shadowOffsetChanged);
}

void ZelVerticalLabelItem::setShadowColor(const QColor& color)
{
    m_look.ShadowColor = zel::ColorOf(color);
    assign(m_shadowColor, color, &ZelVerticalLabelItem::shadowColorChanged);
}

void ZelVerticalLabelItem::setShadowDirection(ShadowDirection direction)
{
    if (isEnumerator("shadowDirection", direction, shadowDirection()))
        assignMoving(m_look.ShadowDirection, direction,
                     &ZelVerticalLabelItem::shadowDirectionChanged);
}

void ZelVerticalLabelItem::setEffect(Effect effect)
{
    if (isEnumerator("effect", effect, this->effect()))
        assignMoving(m_look.Effect, effect, &ZelVerticalLabelItem::effectChanged);
}

void ZelVerticalLabelItem::resetText() { setText(defaults().Caption); }
void ZelVerticalLabelItem::resetFont() { setFont(QFont()); }
void ZelVerticalLabelItem::resetColor() { setColor(kDefaultColor); }
void ZelVerticalLabelItem::resetDirection() { setDirection(Direction(defaults().Direction)); }
void ZelVerticalLabelItem::resetSqueeze() { setSqueeze(defaults().Squeeze); }
void ZelVerticalLabelItem::resetShadow() { setShadow(defaults().Shadow); }
void ZelVerticalLabelItem::resetShadowOffset() { setShadowOffset(defaults().ShadowOffset); }
void ZelVerticalLabelItem::resetShadowColor()
{
    setShadowColor(zel::ColorToQColor(defaults().ShadowColor));
}
void ZelVerticalLabelItem::resetShadowDirection()
{
    setShadowDirection(ShadowDirection(defaults().ShadowDirection));
}
void ZelVerticalLabelItem::resetEffect() { setEffect(Effect(defaults().Effect)); }

zel::TFontValue ZelVerticalLabelItem::fontValue() const
{
    return zel::FontValueOf(m_font, m_color);
}

void ZelVerticalLabelItem::paint(QPainter* painter, QSize)
{
    painter->translate(m_passOrigin);
    zel::TPainterCanvas canvas(painter);
    const zel::TFontValue font = fontValue();
    zel::PaintZelVertLabel(canvas, font, zel::ZelVertLabelShownLook(font, m_look));
}

void ZelVerticalLabelItem::measure()
{
    const zel::TFontValue font = fontValue();
    const zel::TZelVertLabelRoom room =
        zel::ZelVertLabelRoom(font, zel::ZelVertLabelShownLook(font, m_look));
    m_passOrigin = room.Origin;
    setImplicitSize(room.Size.width(), room.Size.height());
}
