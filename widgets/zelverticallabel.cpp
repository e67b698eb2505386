// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabel.h"

#include "accessiblewidgets_p.h"
#include "assignproperty_p.h"
#include "zelverticallabel_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QEvent>
#include <QPainter>

namespace {

// Both sizeHint() and paintEvent() take their font from here, so the text is measured and drawn at
// the same bounded size. The colour comes from the palette's current group, so a disabled label
// gets the disabled foreground.
zel::TFontValue fontValueOf(const QWidget& widget)
{
    return zel::FontValueOf(zel::ZelVertLabelDrawnFont(widget.font()),
                            widget.palette().color(widget.foregroundRole()));
}

// Clamping happens before the setter compares with the held value: at a limit of 1024,
// setSqueeze(2000) on a label already holding 1024 counts as no change.
int clampedShift(const char* property, int pixels)
{
    return zel::detail::ClampedPixels("ZelVerticalLabel", property, pixels,
                                      zel::kZelVertLabelMaxShift);
}

void repaintOnly(ZelVerticalLabel& label) { label.update(); }

// Caps each side of the hint separately.
constexpr QSize kMaxHint(zel::kZelVertLabelMaxSize, zel::kZelVertLabelMaxSize);

const zel::TZelVertLabelLook& defaults() { return zel::ZelVertLabelDefaultLook(); }

// Every property but the text changes where the passes fall, and with it the size hint: the
// layout is asked again and the label repainted.
void passesMoved(ZelVerticalLabel& label)
{
    // updateGeometry() makes the layout read sizeHint() again but paints nothing by itself; a
    // change that leaves the hint equal still needs the update() after it.
    label.updateGeometry();
    label.update();
}

}  // namespace

ZelVerticalLabel::ZelVerticalLabel(QWidget* parent) : ZelVerticalLabel(QString(), parent) {}

// The caption is stored directly, not through setText(), so construction emits no textChanged and
// sends no accessibility event.
ZelVerticalLabel::ZelVerticalLabel(const QString& text, QWidget* parent)
    : QFrame(parent), d(std::make_unique<ZelVerticalLabelPrivate>())
{
    d->look.Caption = text;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    zel::InstallAccessibleWidgets();
}

// Defined here, where the private class is complete: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
ZelVerticalLabel::~ZelVerticalLabel() = default;

QString ZelVerticalLabel::text() const { return d->look.Caption; }
ZelVerticalLabel::Direction ZelVerticalLabel::direction() const
{
    // The enumerators are defined from the model's constants, so this cast changes the type and
    // not the number.
    return Direction(d->look.Direction);
}
int ZelVerticalLabel::squeeze() const { return d->look.Squeeze; }
bool ZelVerticalLabel::hasShadow() const { return d->look.Shadow; }
int ZelVerticalLabel::shadowOffset() const { return d->look.ShadowOffset; }
// Returns the QColor as it was set, alpha included, and not the converted copy in the look that
// the painter uses.
QColor ZelVerticalLabel::shadowColor() const { return d->shadowColor; }
ZelVerticalLabel::ShadowDirection ZelVerticalLabel::shadowDirection() const
{
    return ShadowDirection(d->look.ShadowDirection);
}
ZelVerticalLabel::Effect ZelVerticalLabel::effect() const { return Effect(d->look.Effect); }
ZelVerticalLabel::TextOrientation ZelVerticalLabel::textOrientation() const
{
    return TextOrientation(d->look.TextOrientation);
}
int ZelVerticalLabel::shadowBlur() const { return d->look.ShadowBlur; }
Qt::Alignment ZelVerticalLabel::alignment() const { return d->look.Alignment; }

void ZelVerticalLabel::setText(const QString& text)
{
    // A null and an empty QString compare equal, so resetText() on an empty label stops here and
    // emits nothing.
    if (d->look.Caption == text)
        return;
    d->look.Caption = text;
    updateGeometry();
    update();
    // Sent after the caption is stored, so a screen reader that asks for the name in response
    // finds the new text. The signal comes last, when the label's own work is done and a slot may
    // safely set the text again.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Q_EMIT textChanged(text);
}

void ZelVerticalLabel::resetText() { setText(QString()); }

void ZelVerticalLabel::setDirection(Direction direction)
{
    zel::AssignEnumProperty(*this, "direction", d->look.Direction, direction,
                            &ZelVerticalLabel::directionChanged, passesMoved);
}

void ZelVerticalLabel::setSqueeze(int pixels)
{
    zel::AssignProperty(*this, d->look.Squeeze, clampedShift("squeeze", pixels),
                        &ZelVerticalLabel::squeezeChanged, passesMoved);
}

void ZelVerticalLabel::setShadow(bool on)
{
    zel::AssignProperty(*this, d->look.Shadow, on, &ZelVerticalLabel::shadowChanged, passesMoved);
}

void ZelVerticalLabel::setShadowOffset(int pixels)
{
    zel::AssignProperty(*this, d->look.ShadowOffset, clampedShift("shadowOffset", pixels),
                        &ZelVerticalLabel::shadowOffsetChanged, passesMoved);
}

void ZelVerticalLabel::setShadowColor(const QColor& color)
{
    // The look's copy is written first, so that it already matches when AssignProperty reports the
    // change. For a colour equal to the held one this rewrites the same value.
    d->look.ShadowColor = zel::ColorOf(color);
    zel::AssignProperty(*this, d->shadowColor, color, &ZelVerticalLabel::shadowColorChanged,
                        passesMoved);
}

void ZelVerticalLabel::setShadowDirection(ShadowDirection direction)
{
    zel::AssignEnumProperty(*this, "shadowDirection", d->look.ShadowDirection, direction,
                            &ZelVerticalLabel::shadowDirectionChanged, passesMoved);
}

void ZelVerticalLabel::setEffect(Effect effect)
{
    zel::AssignEnumProperty(*this, "effect", d->look.Effect, effect,
                            &ZelVerticalLabel::effectChanged, passesMoved);
}

void ZelVerticalLabel::setTextOrientation(TextOrientation orientation)
{
    zel::AssignEnumProperty(*this, "textOrientation", d->look.TextOrientation, orientation,
                            &ZelVerticalLabel::textOrientationChanged, passesMoved);
}

void ZelVerticalLabel::setShadowBlur(int pixels)
{
    // Unlike the shifts, a blur has no negative side: with a limit of 64, -5 becomes 0 and 100
    // becomes 64.
    const int blur = zel::detail::ClampedCount("ZelVerticalLabel", "shadowBlur", pixels,
                                               zel::kZelVertLabelMaxBlur);
    zel::AssignProperty(*this, d->look.ShadowBlur, blur, &ZelVerticalLabel::shadowBlurChanged,
                        passesMoved);
}

void ZelVerticalLabel::setAlignment(Qt::Alignment alignment)
{
    // Alignment moves the text inside the contents without altering the hint, so the layout is not
    // asked again.
    zel::AssignProperty(*this, d->look.Alignment, alignment, &ZelVerticalLabel::alignmentChanged,
                        repaintOnly);
}

// The resets go through the setters, so they notify and repaint as any other change does, and do
// nothing when the default is already held.
void ZelVerticalLabel::resetDirection() { setDirection(Direction(defaults().Direction)); }
void ZelVerticalLabel::resetSqueeze() { setSqueeze(defaults().Squeeze); }
void ZelVerticalLabel::resetShadow() { setShadow(defaults().Shadow); }
void ZelVerticalLabel::resetShadowOffset() { setShadowOffset(defaults().ShadowOffset); }
void ZelVerticalLabel::resetShadowColor()
{
    setShadowColor(zel::ColorToQColor(defaults().ShadowColor));
}
void ZelVerticalLabel::resetShadowDirection()
{
    setShadowDirection(ShadowDirection(defaults().ShadowDirection));
}
void ZelVerticalLabel::resetEffect() { setEffect(Effect(defaults().Effect)); }
void ZelVerticalLabel::resetTextOrientation()
{
    setTextOrientation(TextOrientation(defaults().TextOrientation));
}
void ZelVerticalLabel::resetShadowBlur() { setShadowBlur(defaults().ShadowBlur); }
void ZelVerticalLabel::resetAlignment() { setAlignment(defaults().Alignment); }

QSize ZelVerticalLabel::sizeHint() const
{
    // QFrame keeps its frame, and a style sheet its border and padding, in the contents margins.
    const zel::TFontValue font = fontValueOf(*this);
    // The margins are added before the cap, so the limit holds for the whole widget: a room 32760
    // high with margins of 5 above and below makes 32770, cut to 32767.
    return zel::ZelVertLabelRoom(font, zel::ZelVertLabelShownLook(font, d->look))
        .Size.grownBy(contentsMargins())
        .boundedTo(kMaxHint);
}

QSize ZelVerticalLabel::minimumSizeHint() const { return sizeHint(); }

void ZelVerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect contents = contentsRect();
    // Margins can use up a small widget entirely; the frame is already drawn by then, and the text
    // has no room.
    if (contents.isEmpty())
        return;
    // The same font, shown look and room as in sizeHint(); if the two differed, passes could fall
    // outside the size the layout granted.
    const zel::TFontValue font = fontValueOf(*this);
    const zel::TZelVertLabelLook look = zel::ZelVertLabelShownLook(font, d->look);
    const zel::TZelVertLabelRoom room = zel::ZelVertLabelRoom(font, look);
    // Qt limits the painting to the exposed region: nothing drawn allocates beyond it.
    painter.setClipRect(contents);
    // Where the alignment puts the passes' room in the contents, and in it far enough right and
    // down that no pass begins outside them.
    painter.translate(
        contents.topLeft()
        + zel::ZelVertLabelPlace(room.Size, contents.size(), look.Alignment, layoutDirection())
        + room.Origin);
    // The canvas draws from the translated origin: contents at (5, 5), a place of (20, 0) and a
    // room origin of (3, 0) put it at (28, 5).
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelVertLabel(canvas, font, look);
}

void ZelVerticalLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The two fonts differ when the drawn one had to be limited, so an ordinary font gives no
        // warning. Warning here, and not in paintEvent(), reports it once per font change instead
        // of at each repaint.
        if (zel::ZelVertLabelDrawnFont(font()) != font())
            qWarning("ZelVerticalLabel: the font %s is drawn at %d pixels",
                     qPrintable(font().toString()), zel::kZelVertLabelMaxPixelSize);
        updateGeometry();
    }
    // The alignment's leading side depends on the layout direction, so the text may move; the hint
    // does not depend on it, and a repaint is enough.
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    // The base class must see the event too: QWidget's handler does the repaint after a font
    // change, which the branch above does not request.
    QFrame::changeEvent(event);
}
