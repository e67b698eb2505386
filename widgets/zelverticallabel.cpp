// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabel.h"

#include "accessiblewidgets_p.h"
#include "assignproperty_p.h"
#include "zelverticallabel_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>

#include <QAccessible>
#include <QEvent>
#include <QPainter>

static_assert(int(ZelVerticalLabel::Down) == int(zel::drDown)
                  && int(ZelVerticalLabel::ShadowLeft) == int(zel::sdLeft)
                  && int(ZelVerticalLabel::Lowered) == int(zel::efLowered),
              "the widget's enumerations are the component's, in the same order");

namespace {

zel::TFontValue fontValueOf(const QWidget& widget)
{
    return zel::FontValueOf(zel::ZelVertLabelDrawnFont(widget.font()),
                            widget.palette().color(widget.foregroundRole()));
}

int clampedShift(const char* property, int pixels)
{
    return zel::ClampedPixels("ZelVerticalLabel", property, pixels, zel::kZelVertLabelMaxShift);
}

// The largest size hint a window system takes.
constexpr QSize kMaxHint(32767, 32767);

// Every property but the text changes where the passes fall, and with it the size hint: the
// layout is asked again and the label repainted.
void passesMoved(ZelVerticalLabel& label)
{
    label.updateGeometry();
    label.update();
}

}  // namespace

zel::TZelVertLabelLook ZelVerticalLabelPrivate::look(const zel::TFontValue& font) const
{
    zel::TZelVertLabelLook look;
    look.Caption = text;
    look.Direction = zel::TZelDirection(direction);
    look.Squeeze = zel::Int16Of(squeeze);
    look.Shadow = shadow;
    look.ShadowOffset = zel::Int16Of(shadowOffset);
    look.ShadowColor = zel::ColorOf(shadowColor);
    look.Effect = zel::TZel3DEffect(effect);
    look.ShadowDirection = zel::TZelShadowDirection(shadowDirection);
    look.Transparent = true;
    look.Caption = zel::ZelVertLabelFittingCaption(font, look);
    return look;
}

ZelVerticalLabel::ZelVerticalLabel(QWidget* parent) : ZelVerticalLabel(QString(), parent) {}

ZelVerticalLabel::ZelVerticalLabel(const QString& text, QWidget* parent)
    : QFrame(parent), d(std::make_unique<ZelVerticalLabelPrivate>())
{
    d->text = text;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    zel::InstallAccessibleWidgets();
}

ZelVerticalLabel::~ZelVerticalLabel() = default;

QString ZelVerticalLabel::text() const { return d->text; }
ZelVerticalLabel::Direction ZelVerticalLabel::direction() const { return d->direction; }
int ZelVerticalLabel::squeeze() const { return d->squeeze; }
bool ZelVerticalLabel::hasShadow() const { return d->shadow; }
int ZelVerticalLabel::shadowOffset() const { return d->shadowOffset; }
QColor ZelVerticalLabel::shadowColor() const { return d->shadowColor; }
ZelVerticalLabel::ShadowDirection ZelVerticalLabel::shadowDirection() const
{
    return d->shadowDirection;
}
ZelVerticalLabel::Effect ZelVerticalLabel::effect() const { return d->effect; }

void ZelVerticalLabel::setText(const QString& text)
{
    if (d->text == text)
        return;
    d->text = text;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Q_EMIT textChanged(text);
}

void ZelVerticalLabel::resetText() { setText(QString()); }

void ZelVerticalLabel::setDirection(Direction direction)
{
    zel::AssignEnumProperty(*this, "direction", d->direction, direction,
                            &ZelVerticalLabel::directionChanged, passesMoved);
}

void ZelVerticalLabel::setSqueeze(int pixels)
{
    zel::AssignProperty(*this, d->squeeze, clampedShift("squeeze", pixels),
                        &ZelVerticalLabel::squeezeChanged, passesMoved);
}

void ZelVerticalLabel::setShadow(bool on)
{
    zel::AssignProperty(*this, d->shadow, on, &ZelVerticalLabel::shadowChanged, passesMoved);
}

void ZelVerticalLabel::setShadowOffset(int pixels)
{
    zel::AssignProperty(*this, d->shadowOffset, clampedShift("shadowOffset", pixels),
                        &ZelVerticalLabel::shadowOffsetChanged, passesMoved);
}

void ZelVerticalLabel::setShadowColor(const QColor& color)
{
    zel::AssignProperty(*this, d->shadowColor, color, &ZelVerticalLabel::shadowColorChanged,
                        passesMoved);
}

void ZelVerticalLabel::setShadowDirection(ShadowDirection direction)
{
    zel::AssignEnumProperty(*this, "shadowDirection", d->shadowDirection, direction,
                            &ZelVerticalLabel::shadowDirectionChanged, passesMoved);
}

void ZelVerticalLabel::setEffect(Effect effect)
{
    zel::AssignEnumProperty(*this, "effect", d->effect, effect, &ZelVerticalLabel::effectChanged,
                            passesMoved);
}

void ZelVerticalLabel::resetDirection()
{
    setDirection(ZelVerticalLabelPrivate::kDefaultDirection);
}
void ZelVerticalLabel::resetSqueeze() { setSqueeze(ZelVerticalLabelPrivate::kDefaultSqueeze); }
void ZelVerticalLabel::resetShadow() { setShadow(ZelVerticalLabelPrivate::kDefaultShadow); }
void ZelVerticalLabel::resetShadowOffset()
{
    setShadowOffset(ZelVerticalLabelPrivate::kDefaultShadowOffset);
}
void ZelVerticalLabel::resetShadowColor()
{
    setShadowColor(ZelVerticalLabelPrivate::defaultShadowColor());
}
void ZelVerticalLabel::resetShadowDirection()
{
    setShadowDirection(ZelVerticalLabelPrivate::kDefaultShadowDirection);
}
void ZelVerticalLabel::resetEffect() { setEffect(ZelVerticalLabelPrivate::kDefaultEffect); }

QSize ZelVerticalLabel::sizeHint() const
{
    // QFrame keeps its frame, and a style sheet its border and padding, in the contents margins.
    const zel::TFontValue font = fontValueOf(*this);
    return zel::ZelVertLabelRoom(font, d->look(font))
        .Size.grownBy(contentsMargins())
        .boundedTo(kMaxHint);
}

QSize ZelVerticalLabel::minimumSizeHint() const { return sizeHint(); }

void ZelVerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    const zel::TFontValue font = fontValueOf(*this);
    const zel::TZelVertLabelLook look = d->look(font);
    // Qt limits the painting to the exposed region: nothing drawn allocates beyond it.
    painter.setClipRect(contents);
    // Far enough right and down in the contents that no pass begins outside them.
    painter.translate(contents.topLeft() + zel::ZelVertLabelRoom(font, look).Origin);
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelVertLabel(canvas, font, look);
}

void ZelVerticalLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        if (zel::ZelVertLabelDrawnFont(font()) != font())
            qWarning("ZelVerticalLabel: the font %s is drawn at %d pixels",
                     qPrintable(font().toString()), zel::kZelVertLabelMaxPixelSize);
        updateGeometry();
    }
    QFrame::changeEvent(event);
}
