#include "zelgradientwidget.h"

#include "qtvalues_p.h"
#include <zel/paintercanvas.h>
#include <zel/zelgradpainter.h>

#include <QPainter>

static_assert(int(ZelGradientWidget::Ellipse) == int(zel::gdEllipse)
                  && int(ZelGradientWidget::Diagonal1Middle) == int(zel::gdDiag1Middle),
              "the widget's styles are the component's, in the same order");

ZelGradientWidget::ZelGradientWidget(QWidget* parent)
    : QWidget(parent),
      m_fromColor(zel::ColorToQColor(zel::clBlue)),
      m_toColor(zel::ColorToQColor(zel::clBlack))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ZelGradientWidget::~ZelGradientWidget() = default;

void ZelGradientWidget::setFromColor(const QColor& color)
{
    if (m_fromColor == color)
        return;
    m_fromColor = color;
    update();
    Q_EMIT fromColorChanged(color);
}

void ZelGradientWidget::setToColor(const QColor& color)
{
    if (m_toColor == color)
        return;
    m_toColor = color;
    update();
    Q_EMIT toColorChanged(color);
}

void ZelGradientWidget::setGradientStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    update();
    Q_EMIT gradientStyleChanged(style);
}

QSize ZelGradientWidget::sizeHint() const { return {200, 100}; }

void ZelGradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelGradient(canvas, zel::ColorOf(m_fromColor), zel::ColorOf(m_toColor),
                          zel::TZelGradDirection(m_style), zel::Int16Of(width()),
                          zel::Int16Of(height()));
}
