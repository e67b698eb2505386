// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelVerticalLabelItem: the vertical label component as a Qt Quick item (ZelVerticalLabel in
// QML), showing its text as a column of upright characters reading down or up, or as one row
// reading forward or backward, with an optional drop shadow and a raised or lowered look. The
// widget's painter draws it, and its implicit size is the widget's size hint: room for every
// pixel of every pass, at any shadow offset and direction. The widget's ranges hold here too:
// squeeze and shadowOffset from -1024 to 1024, a font of at most 1024 pixels (a value beyond is
// clamped, with a warning), an implicit size of at most 32767 pixels either way; a number that
// is none of an enumeration's values is refused with a warning.

#include "zelpainteditem_p.h"
#include <zel/zelverlblpainter.h>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class ZelVerticalLabelItem : public ZelPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelVerticalLabel)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Direction direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(int squeeze READ squeeze WRITE setSqueeze NOTIFY squeezeChanged)
    Q_PROPERTY(bool shadow READ hasShadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(ShadowDirection shadowDirection READ shadowDirection WRITE setShadowDirection NOTIFY
                   shadowDirectionChanged)
    Q_PROPERTY(Effect effect READ effect WRITE setEffect NOTIFY effectChanged)

public:
    // Forward and Backward draw one row; Down a column read downward, Up one read upward (the
    // last character on top).
    enum Direction : int { Forward, Backward, Up, Down };
    Q_ENUM(Direction)
    // The side towards which the shadow and the raised or lowered copies are displaced.
    enum ShadowDirection : int { ShadowRight, ShadowLeft };
    Q_ENUM(ShadowDirection)
    // Raised and Lowered add a dark and a light copy of the text one pixel to either side.
    enum Effect : int { NoEffect, Raised, Lowered };
    Q_ENUM(Effect)

    explicit ZelVerticalLabelItem(QQuickItem* parent = nullptr);
    ~ZelVerticalLabelItem() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    // The font the text is drawn in (the application's unless set; one of more pixels is set to
    // the largest) and its colour (black).
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    // Pixels by which each line of a column is pulled up against the one before (2 unless set).
    int squeeze() const { return m_squeeze; }
    void setSqueeze(int pixels);
    bool hasShadow() const { return m_shadow; }
    void setShadow(bool on);
    // Shadow displacement: downward, and sideways towards shadowDirection (3 unless set).
    int shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(int pixels);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    ShadowDirection shadowDirection() const { return m_shadowDirection; }
    void setShadowDirection(ShadowDirection direction);
    Effect effect() const { return m_effect; }
    void setEffect(Effect effect);

Q_SIGNALS:
    void textChanged(const QString& text);
    void fontChanged(const QFont& font);
    void colorChanged(const QColor& color);
    void directionChanged(ZelVerticalLabelItem::Direction direction);
    void squeezeChanged(int pixels);
    void shadowChanged(bool on);
    void shadowOffsetChanged(int pixels);
    void shadowColorChanged(const QColor& color);
    void shadowDirectionChanged(ZelVerticalLabelItem::ShadowDirection direction);
    void effectChanged(ZelVerticalLabelItem::Effect effect);

protected:
    void paint(QPainter* painter, QSize size) override;

private:
    // Stores a new value of a property that moves the passes (all but the colours): they are
    // measured again before the item is repainted and the signal emitted.
    template <typename T, typename Signal>
    void assignMoving(T& member, const T& value, Signal signal)
    {
        assign(member, value, signal, [this] { measure(); });
    }
    zel::TFontValue fontValue() const;
    // The painter's view of the item, with as much of a column as fits the painter's coordinates.
    zel::TZelVertLabelLook look() const;
    // The implicit size and the painter's origin, from where the passes fall.
    void measure();

    QString m_text;
    QFont m_font;
    QColor m_color;
    Direction m_direction = Forward;
    int m_squeeze = 2;
    bool m_shadow = false;
    int m_shadowOffset = 3;
    QColor m_shadowColor;
    ShadowDirection m_shadowDirection = ShadowRight;
    Effect m_effect = NoEffect;
    // Right and down far enough that no pass begins outside the item.
    QPoint m_passOrigin;
};
