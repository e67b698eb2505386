#include "zelverticallabel.h"

#include "qtvalues_p.h"
#include <zel/paintercanvas.h>
#include <zel/zelverlblpainter.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

static_assert(int(ZelVerticalLabel::Down) == int(zel::drDown)
                  && int(ZelVerticalLabel::ShadowLeft) == int(zel::sdLeft)
                  && int(ZelVerticalLabel::Lowered) == int(zel::efLowered),
              "the widget's enumerations are the component's, in the same order");

namespace {

// A screen reader reads the label as static text: its text, unless it was given another name.
class AccessibleVerticalLabel : public QAccessibleWidget {
public:
    explicit AccessibleVerticalLabel(ZelVerticalLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = static_cast<const ZelVerticalLabel*>(widget())->text();
        return text;
    }
};

QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("ZelVerticalLabel") && object && object->isWidgetType())
        return new AccessibleVerticalLabel(static_cast<ZelVerticalLabel*>(object));
    return nullptr;
}

}  // namespace

ZelVerticalLabel::ZelVerticalLabel(QWidget* parent) : ZelVerticalLabel(QString(), parent) {}

ZelVerticalLabel::ZelVerticalLabel(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_shadowColor(zel::ColorToQColor(zel::clGray))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    static const bool accessible = (QAccessible::installFactory(AccessibleInterfaceFor), true);
    Q_UNUSED(accessible);
}

ZelVerticalLabel::~ZelVerticalLabel() = default;

void ZelVerticalLabel::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Q_EMIT textChanged(text);
}

void ZelVerticalLabel::setDirection(Direction direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    updateGeometry();
    update();
    Q_EMIT directionChanged(direction);
}

void ZelVerticalLabel::setSqueeze(int pixels)
{
    if (m_squeeze == pixels)
        return;
    m_squeeze = pixels;
    update();
    Q_EMIT squeezeChanged(pixels);
}

void ZelVerticalLabel::setShadow(bool on)
{
    if (m_shadow == on)
        return;
    m_shadow = on;
    update();
    Q_EMIT shadowChanged(on);
}

void ZelVerticalLabel::setShadowOffset(int pixels)
{
    if (m_shadowOffset == pixels)
        return;
    m_shadowOffset = pixels;
    update();
    Q_EMIT shadowOffsetChanged(pixels);
}

void ZelVerticalLabel::setShadowColor(const QColor& color)
{
    if (m_shadowColor == color)
        return;
    m_shadowColor = color;
    update();
    Q_EMIT shadowColorChanged(color);
}

void ZelVerticalLabel::setShadowDirection(ShadowDirection direction)
{
    if (m_shadowDirection == direction)
        return;
    m_shadowDirection = direction;
    update();
    Q_EMIT shadowDirectionChanged(direction);
}

void ZelVerticalLabel::setEffect(Effect effect)
{
    if (m_effect == effect)
        return;
    m_effect = effect;
    update();
    Q_EMIT effectChanged(effect);
}

QSize ZelVerticalLabel::sizeHint() const
{
    // Measured without a device: the font's logical pixels, the same at every pixel ratio.
    zel::TPainterCanvas canvas;
    canvas.Font() = zel::FontValueOf(font(), palette().color(foregroundRole()));
    const zel::TZelVertLabelExtent extent =
        zel::ZelVertLabelExtent(canvas, m_text, zel::TZelDirection(m_direction));
    return {extent.Width, extent.Height};
}

QSize ZelVerticalLabel::minimumSizeHint() const { return sizeHint(); }

void ZelVerticalLabel::paintEvent(QPaintEvent*)
{
    zel::TZelVertLabelLook look;
    look.Caption = m_text;
    look.Direction = zel::TZelDirection(m_direction);
    look.Squeeze = zel::Int16Of(m_squeeze);
    look.Shadow = m_shadow;
    look.ShadowOffset = zel::Int16Of(m_shadowOffset);
    look.ShadowColor = zel::ColorOf(m_shadowColor);
    look.Effect = zel::TZel3DEffect(m_effect);
    look.ShadowDirection = zel::TZelShadowDirection(m_shadowDirection);
    look.Transparent = true;
    QPainter painter(this);
    zel::TPainterCanvas canvas(&painter);
    zel::PaintZelVertLabel(canvas, zel::FontValueOf(font(), palette().color(foregroundRole())),
                           look);
}

void ZelVerticalLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
