// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelGradientItem: the gradient component as a Qt Quick item (ZelGradient in QML), filling itself
// with a two-colour gradient of bands, painted by the widget's painter. It holds the component's
// look; its properties and their resets are the widget's.

#include "zelpainteditem_p.h"
#include <zel/zelgradlook.h>

#include <QColor>

class ZelGradientItem : public ZelPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelGradient)
    Q_PROPERTY(QColor fromColor READ fromColor WRITE setFromColor RESET resetFromColor NOTIFY
                   fromColorChanged)
    Q_PROPERTY(
        QColor toColor READ toColor WRITE setToColor RESET resetToColor NOTIFY toColorChanged)
    Q_PROPERTY(Style gradientStyle READ gradientStyle WRITE setGradientStyle RESET
                   resetGradientStyle NOTIFY gradientStyleChanged)
    Q_PROPERTY(ColorSpace colorSpace READ colorSpace WRITE setColorSpace RESET resetColorSpace
                   NOTIFY colorSpaceChanged)
    Q_PROPERTY(int bands READ bands WRITE setBands RESET resetBands NOTIFY bandsChanged)

public:
    // The looks, in the component's order and with the widget's names: bands from the top, from
    // the left, diagonal strips from the top-left and the top-right corner, the same four
    // mirrored about the middle, concentric ellipses and diamonds (which leave the corners to
    // what lies behind the item), concentric rectangles, and sectors turning clockwise from
    // twelve o'clock. A number that is none of them is refused with a warning.
    enum Style : int {
        UpDown = zel::gdUpDown,
        RightLeft = zel::gdRightLeft,
        UpLeftDownRight = zel::gdUpLeftDownRight,
        UpRightDownLeft = zel::gdUpRightDownLeft,
        HorizontalMiddle = zel::gdHorizMiddle,
        VerticalMiddle = zel::gdVertMiddle,
        Diagonal1Middle = zel::gdDiag1Middle,
        Diagonal2Middle = zel::gdDiag2Middle,
        Ellipse = zel::gdEllipse,
        Diamond = zel::gdDiamond,
        Rectangle = zel::gdRectangle,
        Conic = zel::gdConic,
    };
    Q_ENUM(Style)
    // Where the colours between the two are taken from, as for the widget.
    enum ColorSpace : int {
        Srgb = zel::csSrgb,
        LinearLight = zel::csLinearLight,
        Oklab = zel::csOklab,
    };
    Q_ENUM(ColorSpace)

    explicit ZelGradientItem(QQuickItem* parent = nullptr);
    ~ZelGradientItem() override;

    // The colour the gradient starts from (blue unless set) and the one it runs to (black).
    // Colours are painted opaque; their alpha is kept but not drawn.
    QColor fromColor() const { return m_fromColor; }
    void setFromColor(const QColor& color);
    void resetFromColor();
    QColor toColor() const { return m_toColor; }
    void setToColor(const QColor& color);
    void resetToColor();
    Style gradientStyle() const { return Style(m_look.Style); }
    void setGradientStyle(Style style);
    void resetGradientStyle();
    ColorSpace colorSpace() const { return ColorSpace(m_look.ColorSpace); }
    void setColorSpace(ColorSpace colorSpace);
    void resetColorSpace();
    // 0 for the style's own count, or 2 to 256 equal bands; any other number is refused with a
    // warning.
    int bands() const { return m_look.Bands; }
    void setBands(int bands);
    void resetBands();

Q_SIGNALS:
    void fromColorChanged(const QColor& color);
    void toColorChanged(const QColor& color);
    void gradientStyleChanged(ZelGradientItem::Style style);
    void colorSpaceChanged(ZelGradientItem::ColorSpace colorSpace);
    void bandsChanged(int bands);

protected:
    void paint(QPainter* painter, QSize size) override;
    // Whether the look fills the whole item.
    bool isOpaque() const override;

private:
    // Stores a value of the look, kept in the model's type, that the property gives in its own.
    template <typename Held, typename T>
    void store(Held& field, T value, void (ZelGradientItem::*signal)(T));
    // What a screen reader says: the style and colours in words.
    void describe();

    zel::TZelGradLook m_look;
    QColor m_fromColor;
    QColor m_toColor;
};
