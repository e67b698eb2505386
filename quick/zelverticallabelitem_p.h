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
#include <zel/graphics.h>
#include <zel/zelverlblmodel.h>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class ZelVerticalLabelItem : public ZelPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelVerticalLabel)
    Q_PROPERTY(QString text READ text WRITE setText RESET resetText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(Direction direction READ direction WRITE setDirection RESET resetDirection NOTIFY
                   directionChanged)
    Q_PROPERTY(int squeeze READ squeeze WRITE setSqueeze RESET resetSqueeze NOTIFY squeezeChanged)
    Q_PROPERTY(bool shadow READ hasShadow WRITE setShadow RESET resetShadow NOTIFY shadowChanged)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset RESET resetShadowOffset
                   NOTIFY shadowOffsetChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor RESET resetShadowColor
                   NOTIFY shadowColorChanged)
    Q_PROPERTY(ShadowDirection shadowDirection READ shadowDirection WRITE setShadowDirection RESET
                   resetShadowDirection NOTIFY shadowDirectionChanged)
    Q_PROPERTY(Effect effect READ effect WRITE setEffect RESET resetEffect NOTIFY effectChanged)

public:
    // The component's enumerations, with the model's values. Forward and Backward draw one row;
    // Down a column read downward, Up one read upward (the last character on top).
    enum Direction : int {
        Forward = zel::drForward,
        Backward = zel::drBackward,
        Up = zel::drUp,
        Down = zel::drDown
    };
    Q_ENUM(Direction)
    // The side towards which the shadow and the raised or lowered copies are displaced.
    enum ShadowDirection : int { ShadowRight = zel::sdRight, ShadowLeft = zel::sdLeft };
    Q_ENUM(ShadowDirection)
    // Raised and Lowered add a dark and a light copy of the text one pixel to either side.
    enum Effect : int {
        NoEffect = zel::efNormal,
        Raised = zel::efRaised,
        Lowered = zel::efLowered
    };
    Q_ENUM(Effect)

    explicit ZelVerticalLabelItem(QQuickItem* parent = nullptr);
    ~ZelVerticalLabelItem() override;

    // Every property has a reset to the value a new item has: the model's for the label's own,
    // the application's font and black for the font and its colour.
    QString text() const { return m_look.Caption; }
    void setText(const QString& text);
    void resetText();
    // The font the text is drawn in (the application's unless set; one of more pixels is set to
    // the largest) and its colour (black).
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    void resetFont();
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void resetColor();
    Direction direction() const { return Direction(m_look.Direction); }
    void setDirection(Direction direction);
    void resetDirection();
    // Pixels by which each line of a column is pulled up against the one before (2 unless set).
    int squeeze() const { return m_look.Squeeze; }
    void setSqueeze(int pixels);
    void resetSqueeze();
    bool hasShadow() const { return m_look.Shadow; }
    void setShadow(bool on);
    void resetShadow();
    // Shadow displacement: downward, and sideways towards shadowDirection (3 unless set).
    int shadowOffset() const { return m_look.ShadowOffset; }
    void setShadowOffset(int pixels);
    void resetShadowOffset();
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    void resetShadowColor();
    ShadowDirection shadowDirection() const { return ShadowDirection(m_look.ShadowDirection); }
    void setShadowDirection(ShadowDirection direction);
    void resetShadowDirection();
    Effect effect() const { return Effect(m_look.Effect); }
    void setEffect(Effect effect);
    void resetEffect();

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
    // Stores a new value of a property of the model that moves the passes (all but the colours),
    // in the model's type: they are measured again before the item is repainted and the signal
    // emitted with the value as it was given.
    template <typename Member, typename T, typename Signal>
    void assignMoving(Member& member, const T& value, Signal signal)
    {
        const auto stored = static_cast<Member>(value);
        if (member == stored)
            return;
        member = stored;
        measure();
        repaint();
        Q_EMIT(this->*signal)(value);
    }
    zel::TFontValue fontValue() const;
    // The implicit size and the painter's origin, from where the passes fall.
    void measure();

    // The label's own properties; the shadow colour also as it was set, with its alpha.
    zel::TZelVertLabelLook m_look;
    QColor m_shadowColor;
    QFont m_font;
    QColor m_color;
    // Right and down far enough that no pass begins outside the item.
    QPoint m_passOrigin;
};
