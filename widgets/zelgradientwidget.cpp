// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradientwidget.h"

#include "accessiblewidgets_p.h"
#include "assignproperty_p.h"
#include "zelgradientwidget_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>
#include <zel/zelgradsvg.h>

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

// Every property changes the picture and the words a screen reader has for it.
void pictureChanged(ZelGradientWidget& widget)
{
    // Queues a repaint rather than painting at once, so several setters called in a row normally
    // cost one paintEvent.
    widget.update();
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// A colour of the look, which the widget gives back as it was set and paints opaque.
void setColor(ZelGradientWidget& widget, QColor& held, zel::TColor& painted, const QColor& color,
              void (ZelGradientWidget::*changed)(const QColor&))
{
    // Stored before AssignProperty, which repaints and emits the signal: a slot that calls toSvg()
    // from there already gets the new colour.
    painted = zel::ColorOf(color);
    zel::AssignProperty(widget, held, color, changed, pictureChanged);
}

// What a new widget holds.
const ZelGradientWidgetPrivate& fresh()
{
    // Built on the first reset and shared by all widgets afterwards; the resets only read it.
    static const ZelGradientWidgetPrivate values;
    return values;
}

}  // namespace

ZelGradientWidget::ZelGradientWidget(QWidget* parent)
    : QFrame(parent), d(std::make_unique<ZelGradientWidgetPrivate>())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    zel::InstallAccessibleWidgets();
}

// Defined here because deleting the private object needs its complete type, which
// zelgradientwidget_p.h brings in.
ZelGradientWidget::~ZelGradientWidget() = default;

QColor ZelGradientWidget::fromColor() const { return d->fromColor; }

QColor ZelGradientWidget::toColor() const { return d->toColor; }

// The look holds the painter's own enumeration, so this cast and the one in AssignEnumProperty
// rely on both enumerations numbering their styles alike.
ZelGradientWidget::Style ZelGradientWidget::gradientStyle() const { return Style(d->look.Style); }

ZelGradientWidget::ColorSpace ZelGradientWidget::colorSpace() const
{
    return ColorSpace(d->look.ColorSpace);
}

int ZelGradientWidget::bands() const { return d->look.Bands; }

void ZelGradientWidget::setFromColor(const QColor& color)
{
    setColor(*this, d->fromColor, d->look.FromColor, color, &ZelGradientWidget::fromColorChanged);
}

void ZelGradientWidget::setToColor(const QColor& color)
{
    setColor(*this, d->toColor, d->look.ToColor, color, &ZelGradientWidget::toColorChanged);
}

void ZelGradientWidget::setGradientStyle(Style style)
{
    // The string must be the property's name as the meta-object knows it, since the enumerator
    // check is given it together with the class name.
    zel::AssignEnumProperty(*this, "gradientStyle", d->look.Style, style,
                            &ZelGradientWidget::gradientStyleChanged, pictureChanged);
}

void ZelGradientWidget::setColorSpace(ColorSpace colorSpace)
{
    zel::AssignEnumProperty(*this, "colorSpace", d->look.ColorSpace, colorSpace,
                            &ZelGradientWidget::colorSpaceChanged, pictureChanged);
}

void ZelGradientWidget::setBands(int bands)
{
    // A refused count returns before AssignProperty, so there is no repaint and no signal.
    if (!zel::ZelGradientBandsValid(bands)) {
        qWarning("ZelGradientWidget: %d is no band count (0, or %d to %d); bands stays %d", bands,
                 zel::kZelGradMinBands, zel::kZelGradMaxBands, d->look.Bands);
        return;
    }
    zel::AssignProperty(*this, d->look.Bands, bands, &ZelGradientWidget::bandsChanged,
                        pictureChanged);
}

// The resets take the values a new widget has.
void ZelGradientWidget::resetFromColor() { setFromColor(fresh().fromColor); }
void ZelGradientWidget::resetToColor() { setToColor(fresh().toColor); }
void ZelGradientWidget::resetGradientStyle() { setGradientStyle(Style(fresh().look.Style)); }
void ZelGradientWidget::resetColorSpace() { setColorSpace(ColorSpace(fresh().look.ColorSpace)); }
// Like the other resets this goes through the setter, so it repaints and signals only if the value
// differs.
void ZelGradientWidget::resetBands() { setBands(fresh().look.Bands); }

QByteArray ZelGradientWidget::toSvg() const
{
    // The same area paintEvent fills, so the frame is left out. Margins wider than the widget make
    // a side negative, hence the clamp: 10 wide with margins of 6 each side gives -2, written as
    // 0.
    const QRect contents = contentsRect();
    return zel::ZelGradientSvg(d->look, zel::Int16Of(std::max(contents.width(), 0)),
                               zel::Int16Of(std::max(contents.height(), 0)));
}

// With a frame of 1 on each side the hint is 202 by 102.
QSize ZelGradientWidget::sizeHint() const
{
    // QFrame keeps its frame, and a style sheet its border and padding, in the contents margins.
    return QSize(200, 100).grownBy(contentsMargins());
}

void ZelGradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Must come before the clip and the translation, which would cut the frame away and shift it.
    drawFrame(&painter);
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    // Set while coordinates are still the widget's, as contents is given in them.
    painter.setClipRect(contents);
    // The gradient is passed only a width and height, so its origin is moved to the contents'
    // corner: (2, 2) inside a frame of 2.
    painter.translate(contents.topLeft());
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelGradient(canvas, d->look, zel::Int16Of(contents.width()),
                          zel::Int16Of(contents.height()));
}
