#pragma once
// ZelGradientWidget: a Qt widget that fills itself with a two-colour gradient in one of nine
// styles. It is the gradient component for ordinary Qt applications: the same painter draws it,
// pixel for pixel, at every device pixel ratio.

#include <zel/zelwidgets_export.h>

#include <QColor>
#include <QWidget>

class ZEL_WIDGETS_EXPORT ZelGradientWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fromColor READ fromColor WRITE setFromColor NOTIFY fromColorChanged)
    Q_PROPERTY(QColor toColor READ toColor WRITE setToColor NOTIFY toColorChanged)
    Q_PROPERTY(
        Style gradientStyle READ gradientStyle WRITE setGradientStyle NOTIFY gradientStyleChanged)

public:
    // The nine looks, in the component's order: bands from the top, from the left, diagonal
    // strips from the top-left and the top-right corner, the same four mirrored about the
    // middle, and concentric ellipses (which leave the corners to the parent's background).
    enum Style {
        UpDown,
        RightLeft,
        UpLeftDownRight,
        UpRightDownLeft,
        HorizontalMiddle,
        VerticalMiddle,
        Diagonal1Middle,
        Diagonal2Middle,
        Ellipse,
    };
    Q_ENUM(Style)

    explicit ZelGradientWidget(QWidget* parent = nullptr);
    ~ZelGradientWidget() override;

    // The colour the gradient starts from (blue unless set) and the one it runs to (black).
    // Colours are painted opaque; their alpha is kept but not drawn.
    QColor fromColor() const { return m_fromColor; }
    void setFromColor(const QColor& color);
    QColor toColor() const { return m_toColor; }
    void setToColor(const QColor& color);
    // Not style(): that stays QWidget's.
    Style gradientStyle() const { return m_style; }
    void setGradientStyle(Style style);

    QSize sizeHint() const override;

Q_SIGNALS:
    void fromColorChanged(const QColor& color);
    void toColorChanged(const QColor& color);
    void gradientStyleChanged(ZelGradientWidget::Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fromColor;
    QColor m_toColor;
    Style m_style = UpDown;
};
