// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradientwidget.h"

#include "accessiblewidgets_p.h"
#include "assignproperty_p.h"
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

// Every property changes the picture and the words a screen reader has for it.
void pictureChanged(ZelGradientWidget& widget)
{
    widget.update();
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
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
    zel::AssignProperty(*this, d->fromColor, color, &ZelGradientWidget::fromColorChanged,
                        pictureChanged);
}

void ZelGradientWidget::resetFromColor()
{
    setFromColor(ZelGradientWidgetPrivate::defaultFromColor());
}

void ZelGradientWidget::setToColor(const QColor& color)
{
    zel::AssignProperty(*this, d->toColor, color, &ZelGradientWidget::toColorChanged,
                        pictureChanged);
}

void ZelGradientWidget::resetToColor() { setToColor(ZelGradientWidgetPrivate::defaultToColor()); }

void ZelGradientWidget::setGradientStyle(Style style)
{
    zel::AssignEnumProperty(*this, "gradientStyle", d->style, style,
                            &ZelGradientWidget::gradientStyleChanged, pictureChanged);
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
