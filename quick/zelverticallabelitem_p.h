// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelVerticalLabelItem: the vertical label component as a Qt Quick item (ZelVerticalLabel in
// QML), showing its text as a column of characters reading down or up, as one row reading
// forward or backward, or as that row turned sideways, with an optional drop shadow, hard or
// soft, and a raised, lowered or outlined look. The widget's painter draws it, and its implicit
// size is the widget's size hint: room for every pixel of every pass, at any shadow offset and
// direction. The widget's ranges hold here too: squeeze and shadowOffset from -1024 to 1024,
// shadowBlur from 0 to 64, a font of at most 1024 pixels (a value beyond is clamped, with a
// warning), an implicit size of at most 32767 pixels either way; a number that is none of an
// enumeration's values is refused with a warning. In an item larger than its implicit size the
// alignment places the text, mirrored where LayoutMirroring is enabled, as Text's is.

#include "zelpainteditem_p.h"
#include <zel/graphics.h>
#include <zel/zelverlblmodel.h>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QQmlProperty>
#include <QSize>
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
    Q_PROPERTY(TextOrientation textOrientation READ textOrientation WRITE setTextOrientation RESET
                   resetTextOrientation NOTIFY textOrientationChanged)
    Q_PROPERTY(int shadowBlur READ shadowBlur WRITE setShadowBlur RESET resetShadowBlur NOTIFY
                   shadowBlurChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment RESET resetAlignment NOTIFY
                   alignmentChanged)

public:
    // The component's enumerations, with the model's values. Forward and Backward draw one row;
    // Down a column read downward, Up one read upward (the last character on top); SidewaysDown
    // and SidewaysUp the Forward row turned clockwise and counter-clockwise.
    enum Direction : int {
        Forward = zel::drForward,
        Backward = zel::drBackward,
        Up = zel::drUp,
        Down = zel::drDown,
        SidewaysDown = zel::drSidewaysDown,
        SidewaysUp = zel::drSidewaysUp
    };
    Q_ENUM(Direction)
    // The side towards which the shadow and the raised or lowered copies are displaced.
    enum ShadowDirection : int { ShadowRight = zel::sdRight, ShadowLeft = zel::sdLeft };
    Q_ENUM(ShadowDirection)
    // Raised and Lowered add a dark and a light copy of the text one pixel to either side,
    // Outline a halo of a pixel all round in the shadow's colour.
    enum Effect : int {
        NoEffect = zel::efNormal,
        Raised = zel::efRaised,
        Lowered = zel::efLowered,
        Outline = zel::efOutline
    };
    Q_ENUM(Effect)
    // How the Up and Down columns set their characters: each upright, or as vertical Chinese and
    // Japanese text is set.
    enum TextOrientation : int { Upright = zel::toUpright, Mixed = zel::toMixed };
    Q_ENUM(TextOrientation)

    explicit ZelVerticalLabelItem(QQuickItem* parent = nullptr);
    ~ZelVerticalLabelItem() override;

    // Every property has a reset to the value a new item has: the model's for the label's own,
    // the application's font and black for the font and its colour.
    QString text() const { return m_look.Caption; }
    void setText(const QString& text);
    void resetText() { setText(defaults().Caption); }
    // The font the text is drawn in (the application's unless set; one of more pixels is set to
    // the largest) and its colour (black).
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    void resetFont() { setFont(QFont()); }
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void resetColor() { setColor(kDefaultColor); }
    Direction direction() const { return Direction(m_look.Direction); }
    void setDirection(Direction direction);
    void resetDirection() { setDirection(Direction(defaults().Direction)); }
    // Pixels by which each line of a column is pulled up against the one before (2 unless set).
    int squeeze() const { return m_look.Squeeze; }
    void setSqueeze(int pixels);
    void resetSqueeze() { setSqueeze(defaults().Squeeze); }
    bool hasShadow() const { return m_look.Shadow; }
    void setShadow(bool on);
    void resetShadow() { setShadow(defaults().Shadow); }
    // Shadow displacement: downward, and sideways towards shadowDirection (3 unless set).
    int shadowOffset() const { return m_look.ShadowOffset; }
    void setShadowOffset(int pixels);
    void resetShadowOffset() { setShadowOffset(defaults().ShadowOffset); }
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    void resetShadowColor() { setShadowColor(zel::ColorToQColor(defaults().ShadowColor)); }
    ShadowDirection shadowDirection() const { return ShadowDirection(m_look.ShadowDirection); }
    void setShadowDirection(ShadowDirection direction);
    void resetShadowDirection() { setShadowDirection(ShadowDirection(defaults().ShadowDirection)); }
    Effect effect() const { return Effect(m_look.Effect); }
    void setEffect(Effect effect);
    void resetEffect() { setEffect(Effect(defaults().Effect)); }
    TextOrientation textOrientation() const { return TextOrientation(m_look.TextOrientation); }
    void setTextOrientation(TextOrientation orientation);
    void resetTextOrientation() { setTextOrientation(TextOrientation(defaults().TextOrientation)); }
    // Pixels by which the shadow is blurred (0, a hard shadow, unless set).
    int shadowBlur() const { return m_look.ShadowBlur; }
    void setShadowBlur(int pixels);
    void resetShadowBlur() { setShadowBlur(defaults().ShadowBlur); }
    // Where the text stands in an item larger than its implicit size (Qt.AlignLeft |
    // Qt.AlignTop unless set).
    Qt::Alignment alignment() const { return m_look.Alignment; }
    void setAlignment(Qt::Alignment alignment);
    void resetAlignment() { setAlignment(defaults().Alignment); }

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
    void textOrientationChanged(ZelVerticalLabelItem::TextOrientation orientation);
    void shadowBlurChanged(int pixels);
    void alignmentChanged(Qt::Alignment alignment);

protected:
    void paint(QPainter* painter, QSize size) override;
    void componentComplete() override;

private Q_SLOTS:
    // The mirroring has changed, and with it where an aligned text stands.
    void mirroringChanged();

private:
    // The values a new item has: the model's, and black for the text.
    static const zel::TZelVertLabelLook& defaults() { return zel::ZelVertLabelDefaultLook(); }
    static constexpr Qt::GlobalColor kDefaultColor = Qt::black;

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
    // Whether QML's layout mirroring (LayoutMirroring.enabled, of the item or inherited) is on.
    bool mirrored() const;

    // The label's own properties; the shadow colour also as it was set, with its alpha.
    zel::TZelVertLabelLook m_look;
    QColor m_shadowColor;
    QFont m_font;
    QColor m_color;
    // Right and down far enough that no pass begins outside the item, and the room they take.
    QPoint m_passOrigin;
    QSize m_room;
    // The item's LayoutMirroring, which says whether the alignment is mirrored.
    QQmlProperty m_mirroring;
};
