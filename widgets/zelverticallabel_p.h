// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelVerticalLabel's state, the defaults its reset slots go back to, and the painter's view of it.

#include "zelverticallabel.h"
#include <zel/zelverlblpainter.h>

#include <QColor>
#include <QString>

class ZelVerticalLabelPrivate {
public:
    static constexpr ZelVerticalLabel::Direction kDefaultDirection = ZelVerticalLabel::Forward;
    static constexpr int kDefaultSqueeze = 2;
    static constexpr bool kDefaultShadow = false;
    static constexpr int kDefaultShadowOffset = 3;
    static QColor defaultShadowColor() { return QColor(0x80, 0x80, 0x80); }
    static constexpr ZelVerticalLabel::ShadowDirection kDefaultShadowDirection =
        ZelVerticalLabel::ShadowRight;
    static constexpr ZelVerticalLabel::Effect kDefaultEffect = ZelVerticalLabel::NoEffect;

    // The painter's view of the label in the font, transparent (the widget's background is Qt's
    // business), with as much of a column as fits the painter's coordinates.
    zel::TZelVertLabelLook look(const zel::TFontValue& font) const;

    QString text;
    ZelVerticalLabel::Direction direction = kDefaultDirection;
    int squeeze = kDefaultSqueeze;
    bool shadow = kDefaultShadow;
    int shadowOffset = kDefaultShadowOffset;
    QColor shadowColor = defaultShadowColor();
    ZelVerticalLabel::ShadowDirection shadowDirection = kDefaultShadowDirection;
    ZelVerticalLabel::Effect effect = kDefaultEffect;
};
