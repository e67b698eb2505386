// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabelitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QPainter>

static_assert(int(ZelVerticalLabelItem::Down) == int(zel::drDown)
                  && int(ZelVerticalLabelItem::ShadowLeft) == int(zel::sdLeft)
                  && int(ZelVerticalLabelItem::Lowered) == int(zel::efLowered),
              "the item's enumerations are the component's, in the same order");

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
    assignMoving(m_font, font, &ZelVerticalLabelItem::fontChanged);
}

void ZelVerticalLabelItem::setColor(const QColor& color)
{
    assign(m_color, color, &ZelVerticalLabelItem::colorChanged);
}

void ZelVerticalLabelItem::setDirection(Direction direction)
{
    assignMoving(m_direction, direction, &ZelVerticalLabelItem::directionChanged);
}

void ZelVerticalLabelItem::setSqueeze(int pixels)
{
    assignMoving(m_squeeze, pixels, &ZelVerticalLabelItem::squeezeChanged);
}

void ZelVerticalLabelItem::setShadow(bool on)
{
    assignMoving(m_shadow, on, &ZelVerticalLabelItem::shadowChanged);
}

void ZelVerticalLabelItem::setShadowOffset(int pixels)
{
    assignMoving(m_shadowOffset, pixels, &ZelVerticalLabelItem::shadowOffsetChanged);
}

void ZelVerticalLabelItem::setShadowColor(const QColor& color)
{
    assign(m_shadowColor, color, &ZelVerticalLabelItem::shadowColorChanged);
}

void ZelVerticalLabelItem::setShadowDirection(ShadowDirection direction)
{
    assignMoving(m_shadowDirection, direction, &ZelVerticalLabelItem::shadowDirectionChanged);
}

void ZelVerticalLabelItem::setEffect(Effect effect)
{
    assignMoving(m_effect, effect, &ZelVerticalLabelItem::effectChanged);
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
    return look;
}

void ZelVerticalLabelItem::paint(QPainter* painter, QSize)
{
    painter->translate(m_passOrigin);
    zel::TPainterCanvas canvas(painter);
    zel::PaintZelVertLabel(canvas, zel::FontValueOf(m_font, m_color), look());
}

void ZelVerticalLabelItem::measure()
{
    const zel::TZelVertLabelRoom room =
        zel::ZelVertLabelRoom(zel::FontValueOf(m_font, m_color), look());
    m_passOrigin = room.Origin;
    setImplicitSize(room.Size.width(), room.Size.height());
}
