// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradientitem_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>

#include <QAccessible>

namespace {

// Turns the properties of a two-colour gradient into the look its painter reads, and keeps the
// accessible description in step with them. A setter converts or checks its value and puts it in
// m_look; a real change then rewrites the description, asks for a repaint and last emits the
// signal, so a handler finds the item up to date. The base calls paint() later, with m_look as it
// stands by then.
const zel::TZelGradLook kNewLook;

}  // namespace

ZelGradientItem::ZelGradientItem(QQuickItem* parent)
    : ZelPaintedItem(parent),
      m_fromColor(zel::ColorToQColor(m_look.FromColor)),
      m_toColor(zel::ColorToQColor(m_look.ToColor))
{
    setImplicitSize(200, 100);  // the widget's size hint
    setAccessibleRole(QAccessible::Graphic);
    describe();
}

ZelGradientItem::~ZelGradientItem() = default;

template <typename Held, typename T>
void ZelGradientItem::store(Held& field, T value, void (ZelGradientItem::*signal)(T))
{
    // Compared in the look's own type; a value already held causes no repaint and no signal.
    if (field == Held(value))
        return;
    field = Held(value);
    describe();
    repaint();
    Q_EMIT(this->*signal)(value);
}

void ZelGradientItem::setFromColor(const QColor& color)
{
    // Set before assign, whose callback describes the gradient from m_look. A colour that differs
    // only in alpha still counts as a change, because assign compares the QColor.
    m_look.FromColor = zel::ColorOf(color);
    assign(m_fromColor, color, &ZelGradientItem::fromColorChanged, [this] { describe(); });
}

void ZelGradientItem::setToColor(const QColor& color)
{
    m_look.ToColor = zel::ColorOf(color);
    assign(m_toColor, color, &ZelGradientItem::toColorChanged, [this] { describe(); });
}

void ZelGradientItem::setGradientStyle(Style style)
{
    if (isEnumerator("gradientStyle", style, gradientStyle()))
        store(m_look.Style, style, &ZelGradientItem::gradientStyleChanged);
}

void ZelGradientItem::setColorSpace(ColorSpace colorSpace)
{
    if (isEnumerator("colorSpace", colorSpace, this->colorSpace()))
        store(m_look.ColorSpace, colorSpace, &ZelGradientItem::colorSpaceChanged);
}

void ZelGradientItem::setBands(int bands)
{
    // Refused, not clamped: 1 or 257 leaves the count as it was, with no repaint and no signal.
    if (!zel::ZelGradientBandsValid(bands)) {
        qWarning("ZelGradientItem: %d is no band count (0, or %d to %d); bands stays %d", bands,
                 zel::kZelGradMinBands, zel::kZelGradMaxBands, m_look.Bands);
        return;
    }
    store(m_look.Bands, bands, &ZelGradientItem::bandsChanged);
}

// The resets take the values a new look has.
void ZelGradientItem::resetFromColor() { setFromColor(zel::ColorToQColor(kNewLook.FromColor)); }
void ZelGradientItem::resetToColor() { setToColor(zel::ColorToQColor(kNewLook.ToColor)); }
void ZelGradientItem::resetGradientStyle() { setGradientStyle(Style(kNewLook.Style)); }
void ZelGradientItem::resetColorSpace() { setColorSpace(ColorSpace(kNewLook.ColorSpace)); }
void ZelGradientItem::resetBands() { setBands(kNewLook.Bands); }

bool ZelGradientItem::isOpaque() const
{
    return zel::ZelGradientCovers(m_look, zel::Int16Of(int(width())), zel::Int16Of(int(height())));
}

void ZelGradientItem::paint(QPainter* painter, QSize size)
{
    // The base has already shifted the painter to the part in view, while size is the whole
    // item's, so the bands fall in the same places whichever part is painted.
    zel::TPainterCanvas canvas(painter);
    zel::PaintZelGradient(canvas, m_look, zel::Int16Of(size.width()), zel::Int16Of(size.height()));
}

void ZelGradientItem::describe()
{
    setAccessibleDescription(
        zel::ZelGradientDescription(m_look.Style, m_look.FromColor, m_look.ToColor));
}
