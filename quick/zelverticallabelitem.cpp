// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverticallabelitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/private/propertyranges_p.h>
#include <zel/qtvalues.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QPainter>
#include <QQmlContext>

namespace {

// Keeps a vertical label's look, font and colours, and paints the label into the picture its base
// class shows. Setters limit or check a value before storing it. Those that can change the room
// the label needs go through assignMoving, the others through the base's assign, which only
// repaints. measure() works out that room, the origin of the passes within it and the implicit
// size; paint() relies on the stored room and origin, so they must match the current look and
// font.
int clampedShift(const char* property, int pixels)
{
    return zel::detail::ClampedPixels("ZelVerticalLabelItem", property, pixels,
                                      zel::kZelVertLabelMaxShift);
}

// Asks the painter's side which font it would draw and takes that one. A difference from the given
// font means that the pixel limit applied, which the warning reports.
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
    // Gives the item an implicit size before any property is set.
    measure();
}

ZelVerticalLabelItem::~ZelVerticalLabelItem() = default;

void ZelVerticalLabelItem::setText(const QString& text)
{
    assignMoving(m_look.Caption, text, &ZelVerticalLabelItem::textChanged);
    // Reads the stored caption, not the argument: should a handler have set another text during
    // the call above, the name still matches the caption held now.
    setAccessibleName(m_look.Caption);
}

void ZelVerticalLabelItem::setFont(const QFont& font)
{
    // The limited font is the one stored, so measuring and painting both use it.
    assignMoving(m_font, limitedFont(font), &ZelVerticalLabelItem::fontChanged);
}

void ZelVerticalLabelItem::setColor(const QColor& color)
{
    // A colour moves no pass, so a repaint is enough; fontValue() picks it up at the next paint.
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
    // The look gets the colour as the painter takes it, while m_shadowColor keeps the QColor as
    // given, alpha included, and decides whether anything changed.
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

void ZelVerticalLabelItem::setTextOrientation(TextOrientation orientation)
{
    if (isEnumerator("textOrientation", orientation, textOrientation()))
        assignMoving(m_look.TextOrientation, orientation,
                     &ZelVerticalLabelItem::textOrientationChanged);
}

void ZelVerticalLabelItem::setShadowBlur(int pixels)
{
    const int blur = zel::detail::ClampedCount("ZelVerticalLabelItem", "shadowBlur", pixels,
                                               zel::kZelVertLabelMaxBlur);
    assignMoving(m_look.ShadowBlur, blur, &ZelVerticalLabelItem::shadowBlurChanged);
}

void ZelVerticalLabelItem::setAlignment(Qt::Alignment alignment)
{
    // Alignment shifts the measured room within the item without altering its size, and paint()
    // reads it afresh, so nothing is measured again.
    assign(m_look.Alignment, alignment, &ZelVerticalLabelItem::alignmentChanged);
}

zel::TFontValue ZelVerticalLabelItem::fontValue() const
{
    return zel::FontValueOf(m_font, m_color);
}

void ZelVerticalLabelItem::componentComplete()
{
    ZelPaintedItem::componentComplete();
    // LayoutMirroring is an attached property of Qt Quick's: read through the item's context,
    // where QML that mirrors its layout imports it.
    m_mirroring = QQmlProperty(this, QStringLiteral("LayoutMirroring.enabled"), qmlContext(this));
    // Stays invalid where the attached property can't be resolved; mirrored() then answers false
    // and the label is laid out left to right.
    if (m_mirroring.isValid())
        m_mirroring.connectNotifySignal(this, SLOT(mirroringChanged()));
}

// Mirroring changes only where the room is placed, which paint() works out each time, so no
// measuring is needed.
void ZelVerticalLabelItem::mirroringChanged() { repaint(); }

bool ZelVerticalLabelItem::mirrored() const
{
    return m_mirroring.isValid() && m_mirroring.read().toBool();
}

void ZelVerticalLabelItem::paint(QPainter* painter, QSize size)
{
    const Qt::LayoutDirection direction = mirrored() ? Qt::RightToLeft : Qt::LeftToRight;
    // Two shifts in one: the room's place within the item, by alignment and layout direction, then
    // the origin of the passes within the room. The painter draws from (0, 0) after both.
    painter->translate(zel::ZelVertLabelPlace(m_room, size, m_look.Alignment, direction)
                       + m_passOrigin);
    zel::TPainterCanvas canvas(painter);
    const zel::TFontValue font = fontValue();
    // The same shown look that measure() uses; with another one the passes could fall outside the
    // measured room.
    zel::PaintZelVertLabel(canvas, font, zel::ZelVertLabelShownLook(font, m_look));
}

void ZelVerticalLabelItem::measure()
{
    const zel::TFontValue font = fontValue();
    const zel::TZelVertLabelRoom room =
        zel::ZelVertLabelRoom(font, zel::ZelVertLabelShownLook(font, m_look));
    // Both are stored before the implicit size is set, since that call can run bindings and size
    // handlers at once.
    m_passOrigin = room.Origin;
    m_room = room.Size;
    setImplicitSize(room.Size.width(), room.Size.height());
}
