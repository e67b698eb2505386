// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabelitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QPainter>

#include <algorithm>

static_assert(int(ZelVerticalLabelItem::Down) == int(zel::drDown)
                  && int(ZelVerticalLabelItem::ShadowLeft) == int(zel::sdLeft)
                  && int(ZelVerticalLabelItem::Lowered) == int(zel::efLowered),
              "the item's enumerations are the component's, in the same order");

namespace {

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
    : ZelPaintedItem(parent), m_color(Qt::black), m_shadowColor(zel::ColorToQColor(zel::clGray))
{
    setAccessibleRole(QAccessible::StaticText);
    measure();
}

ZelVerticalLabelItem::~ZelVerticalLabelItem() = default;

void ZelVerticalLabelItem::setText(const QString& text)
{
    assignMoving(m_text, text, &ZelVerticalLabelItem::textChanged);
    setAccessibleName(m_text);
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
    if (isEnumerator("direction", direction, m_direction))
        assignMoving(m_direction, direction, &ZelVerticalLabelItem::directionChanged);
}

void ZelVerticalLabelItem::setSqueeze(int pixels)
{
    assignMoving(m_squeeze, clampedShift("squeeze", pixels), &ZelVerticalLabelItem::squeezeChanged);
}

void ZelVerticalLabelItem::setShadow(bool on)
{
    assignMoving(m_shadow, on, &ZelVerticalLabelItem::shadowChanged);
}

void ZelVerticalLabelItem::setShadowOffset(int pixels)
{
    assignMoving(m_shadowOffset, clampedShift("shadowOffset", pixels),
                 &ZelVerticalLabelItem::shadowOffsetChanged);
}

void ZelVerticalLabelItem::setShadowColor(const QColor& color)
{
    assign(m_shadowColor, color, &ZelVerticalLabelItem::shadowColorChanged);
}

void ZelVerticalLabelItem::setShadowDirection(ShadowDirection direction)
{
    if (isEnumerator("shadowDirection", direction, m_shadowDirection))
        assignMoving(m_shadowDirection, direction, &ZelVerticalLabelItem::shadowDirectionChanged);
}

void ZelVerticalLabelItem::setEffect(Effect effect)
{
    if (isEnumerator("effect", effect, m_effect))
        assignMoving(m_effect, effect, &ZelVerticalLabelItem::effectChanged);
}

zel::TFontValue ZelVerticalLabelItem::fontValue() const
{
    return zel::FontValueOf(m_font, m_color);
}

zel::TZelVertLabelLook ZelVerticalLabelItem::look() const
{
    zel::TZelVertLabelLook look;
    look.Caption = m_text;
    look.Direction = zel::TZelDirection(m_direction);
    look.Squeeze = zel::Int16Of(m_squeeze);
    look.Shadow = m_shadow;
    look.ShadowOffset = zel::Int16Of(m_shadowOffset);
    look.ShadowColor = zel::ColorOf(m_shadowColor);
    look.Effect = zel::TZel3DEffect(m_effect);
    look.ShadowDirection = zel::TZelShadowDirection(m_shadowDirection);
    look.Transparent = true;  // what lies behind the item shows between the glyphs
    look.Caption = zel::ZelVertLabelFittingCaption(fontValue(), look);
    return look;
}

void ZelVerticalLabelItem::paint(QPainter* painter, QSize)
{
    painter->translate(m_passOrigin);
    zel::TPainterCanvas canvas(painter);
    zel::PaintZelVertLabel(canvas, fontValue(), look());
}

void ZelVerticalLabelItem::measure()
{
    const zel::TZelVertLabelRoom room = zel::ZelVertLabelRoom(fontValue(), look());
    m_passOrigin = room.Origin;
    setImplicitSize(room.Size.width(), room.Size.height());
}
