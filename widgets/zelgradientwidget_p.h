// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelGradientWidget's state: what it paints, and the defaults its reset slots go back to.

#include "zelgradientwidget.h"

#include <QColor>

class ZelGradientWidgetPrivate {
public:
    static QColor defaultFromColor() { return QColor(0, 0, 255); }
    static QColor defaultToColor() { return QColor(0, 0, 0); }
    static constexpr ZelGradientWidget::Style kDefaultStyle = ZelGradientWidget::UpDown;

    QColor fromColor = defaultFromColor();
    QColor toColor = defaultToColor();
    ZelGradientWidget::Style style = kDefaultStyle;
};
