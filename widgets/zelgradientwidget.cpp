#include "zelgradientwidget.h"

#include "accessiblewidgets_p.h"
#include "zelgradientwidget_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>

#include <QAccessible>
#include <QPainter>

static_assert(int(ZelGradientWidget::Ellipse) == int(zel::gdEllipse)
                  && int(ZelGradientWidget::Diagonal1Middle) == int(zel::gdDiag1Middle),
              "the widget's styles are the component's, in the same order");

namespace {

void announceDescription(ZelGradientWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

ZelGradientWidget::ZelGradientWidget(QWidget* parent)
    : QFrame(parent), d(std::make_unique<ZelGradientWidgetPrivate>())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    zel::InstallAccessibleWidgets();
}

ZelGradientWidget::~ZelGradientWidget() = default;

QColor ZelGradientWidget::fromColor() const { return d->fromColor; }

QColor ZelGradientWidget::toColor() const { return d->toColor; }

ZelGradientWidget::Style ZelGradientWidget::gradientStyle() const { return d->style; }

void ZelGradientWidget::setFromColor(const QColor& color)
{
    if (d->fromColor == color)
        return;
    d->fromColor = color;
    update();
    announceDescription(this);
    Q_EMIT fromColorChanged(color);
}

void ZelGradientWidget::resetFromColor()
{
    setFromColor(ZelGradientWidgetPrivate::defaultFromColor());
}

void ZelGradientWidget::setToColor(const QColor& color)
{
    if (d->toColor == color)
        return;
    d->toColor = color;
    update();
    announceDescription(this);
    Q_EMIT toColorChanged(color);
}

void ZelGradientWidget::resetToColor() { setToColor(ZelGradientWidgetPrivate::defaultToColor()); }

void ZelGradientWidget::setGradientStyle(Style style)
{
    if (d->style == style)
        return;
    d->style = style;
    update();
    announceDescription(this);
    Q_EMIT gradientStyleChanged(style);
}

void ZelGradientWidget::resetGradientStyle()
{
    setGradientStyle(ZelGradientWidgetPrivate::kDefaultStyle);
}

QSize ZelGradientWidget::sizeHint() const
{
    // QFrame keeps its frame, and a style sheet its border and padding, in the contents margins.
    return QSize(200, 100).grownBy(contentsMargins());
}

void ZelGradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    painter.setClipRect(contents);
    painter.translate(contents.topLeft());
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelGradient(canvas, zel::ColorOf(d->fromColor), zel::ColorOf(d->toColor),
                          zel::TZelGradDirection(d->style), zel::Int16Of(contents.width()),
                          zel::Int16Of(contents.height()));
}
