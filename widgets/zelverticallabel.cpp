#include "zelverticallabel.h"

#include "accessiblewidgets_p.h"
#include "zelverticallabel_p.h"
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <variant>

static_assert(int(ZelVerticalLabel::Down) == int(zel::drDown)
                  && int(ZelVerticalLabel::ShadowLeft) == int(zel::sdLeft)
                  && int(ZelVerticalLabel::Lowered) == int(zel::efLowered),
              "the widget's enumerations are the component's, in the same order");

namespace {

// Runs the painter without drawing anything: each text it would draw counts with its cell and
// with its glyphs' ink, which can reach beyond the cell (an italic's overhang), so that the
// union holds every pixel a paint can set. Glyph edges are smoothed, which can touch one pixel
// more on every side.
class PassBoundsCanvas : public zel::TPainterCanvas {
public:
    void Draw(const zel::TCanvasOperation& operation) override
    {
        const auto* pass = std::get_if<zel::TTextOut>(&operation);
        if (!pass || pass->Text.isEmpty())
            return;
        const QFont font = Font().ToQFont();
        const QRect cell(pass->X, pass->Y, TextWidth(pass->Text), TextHeight(pass->Text));
        const QRect glyphs = QFontMetrics(font)
                                 .tightBoundingRect(pass->Text)
                                 .adjusted(-1, -1, 1, 1)
                                 .translated(pass->X, pass->Y + zel::TTextMetrics(font).Ascent());
        Bounds |= cell | glyphs;
    }

    QRect Bounds;
};

zel::TFontValue fontValueOf(const QWidget& widget)
{
    return zel::FontValueOf(widget.font(), widget.palette().color(widget.foregroundRole()));
}

// Stores a new value of a property that changes where the passes fall, and with it the size
// hint: the layout is asked again, the label repainted and the property's signal emitted. The
// value already held changes nothing.
template <typename T, typename Signal>
void assignLook(ZelVerticalLabel& label, T& member, const T& value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    label.updateGeometry();
    label.update();
    Q_EMIT(label.*signal)(value);
}

// Where the painter's origin goes in the contents rectangle: far enough right and down that no
// pass begins outside it.
QPoint passOrigin(const QRect& bounds)
{
    return {std::max(0, -bounds.left()), std::max(0, -bounds.top())};
}

}  // namespace

zel::TZelVertLabelLook ZelVerticalLabelPrivate::look() const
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
    return look;
}

QRect ZelVerticalLabelPrivate::passBounds(const zel::TFontValue& font) const
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio.
    PassBoundsCanvas canvas;
    canvas.Font() = font;
    const zel::TZelVertLabelExtent extent =
        zel::ZelVertLabelExtent(canvas, text, zel::TZelDirection(direction));
    canvas.Bounds = QRect(0, 0, extent.Width, extent.Height);
    zel::PaintZelVertLabel(canvas, font, look());
    return canvas.Bounds;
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
    assignLook(*this, d->direction, direction, &ZelVerticalLabel::directionChanged);
}

void ZelVerticalLabel::setSqueeze(int pixels)
{
    assignLook(*this, d->squeeze, pixels, &ZelVerticalLabel::squeezeChanged);
}

void ZelVerticalLabel::setShadow(bool on)
{
    assignLook(*this, d->shadow, on, &ZelVerticalLabel::shadowChanged);
}

void ZelVerticalLabel::setShadowOffset(int pixels)
{
    assignLook(*this, d->shadowOffset, pixels, &ZelVerticalLabel::shadowOffsetChanged);
}

void ZelVerticalLabel::setShadowColor(const QColor& color)
{
    assignLook(*this, d->shadowColor, color, &ZelVerticalLabel::shadowColorChanged);
}

void ZelVerticalLabel::setShadowDirection(ShadowDirection direction)
{
    assignLook(*this, d->shadowDirection, direction, &ZelVerticalLabel::shadowDirectionChanged);
}

void ZelVerticalLabel::setEffect(Effect effect)
{
    assignLook(*this, d->effect, effect, &ZelVerticalLabel::effectChanged);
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
    const QRect bounds = d->passBounds(fontValueOf(*this));
    const QPoint origin = passOrigin(bounds);
    const QSize passes(origin.x() + bounds.right() + 1, origin.y() + bounds.bottom() + 1);
    // QFrame keeps its frame, and a style sheet its border and padding, in the contents margins.
    return passes.grownBy(contentsMargins());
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
    painter.setClipRect(contents);
    painter.translate(contents.topLeft() + passOrigin(d->passBounds(font)));
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelVertLabel(canvas, font, d->look());
}

void ZelVerticalLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QFrame::changeEvent(event);
}
