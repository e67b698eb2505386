// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradientitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>

#include <QAccessible>

static_assert(int(ZelGradientItem::Ellipse) == int(zel::gdEllipse)
                  && int(ZelGradientItem::Diagonal1Middle) == int(zel::gdDiag1Middle),
              "the item's styles are the component's, in the same order");

ZelGradientItem::ZelGradientItem(QQuickItem* parent)
    : ZelPaintedItem(parent),
      m_fromColor(zel::ColorToQColor(zel::clBlue)),
      m_toColor(zel::ColorToQColor(zel::clBlack))
{
    setImplicitSize(200, 100);  // the widget's size hint
    setAccessibleRole(QAccessible::Graphic);
    describe();
}

ZelGradientItem::~ZelGradientItem() = default;

void ZelGradientItem::setFromColor(const QColor& color)
{
    assign(m_fromColor, color, &ZelGradientItem::fromColorChanged, [this] { describe(); });
}

void ZelGradientItem::setToColor(const QColor& color)
{
    assign(m_toColor, color, &ZelGradientItem::toColorChanged, [this] { describe(); });
}

void ZelGradientItem::setGradientStyle(Style style)
{
    if (isEnumerator("gradientStyle", style, m_style))
        assign(m_style, style, &ZelGradientItem::gradientStyleChanged, [this] { describe(); });
}

void ZelGradientItem::paint(QPainter* painter, QSize size)
{
    zel::TPainterCanvas canvas(painter);
    zel::PaintZelGradient(canvas, zel::ColorOf(m_fromColor), zel::ColorOf(m_toColor),
                          zel::TZelGradDirection(m_style), zel::Int16Of(size.width()),
                          zel::Int16Of(size.height()));
}

void ZelGradientItem::describe()
{
    setAccessibleDescription(zel::ZelGradientDescription(
        zel::TZelGradDirection(m_style), zel::ColorOf(m_fromColor), zel::ColorOf(m_toColor)));
}
