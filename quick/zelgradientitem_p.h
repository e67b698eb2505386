// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelGradientItem: the gradient component as a Qt Quick item (ZelGradient in QML), filling itself
// with a two-colour gradient in one of nine styles, painted by the widget's painter.

#include "zelpainteditem_p.h"

#include <QColor>

class ZelGradientItem : public ZelPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelGradient)
    Q_PROPERTY(QColor fromColor READ fromColor WRITE setFromColor NOTIFY fromColorChanged)
    Q_PROPERTY(QColor toColor READ toColor WRITE setToColor NOTIFY toColorChanged)
    Q_PROPERTY(
        Style gradientStyle READ gradientStyle WRITE setGradientStyle NOTIFY gradientStyleChanged)

public:
    // The nine looks, in the component's order and with the widget's names: bands from the top,
    // from the left, diagonal strips from the top-left and the top-right corner, the same four
    // mirrored about the middle, and concentric ellipses (which leave the corners to what lies
    // behind the item). A number that is none of them is refused with a warning.
    enum Style : int {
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

    explicit ZelGradientItem(QQuickItem* parent = nullptr);
    ~ZelGradientItem() override;

    // The colour the gradient starts from (blue unless set) and the one it runs to (black).
    // Colours are painted opaque; their alpha is kept but not drawn.
    QColor fromColor() const { return m_fromColor; }
    void setFromColor(const QColor& color);
    QColor toColor() const { return m_toColor; }
    void setToColor(const QColor& color);
    Style gradientStyle() const { return m_style; }
    void setGradientStyle(Style style);

Q_SIGNALS:
    void fromColorChanged(const QColor& color);
    void toColorChanged(const QColor& color);
    void gradientStyleChanged(ZelGradientItem::Style style);

protected:
    void paint(QPainter* painter, QSize size) override;
    // Every style but the ellipses fills the whole item.
    bool isOpaque() const override { return m_style != Ellipse; }

private:
    // What a screen reader says: the style and colours in words.
    void describe();

    QColor m_fromColor;
    QColor m_toColor;
    Style m_style = UpDown;
};
