// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelGradientWidget's state: the gradient's look, which the reset slots go back to as a new look
// has it, and the colours as Qt gave them.

#include "zelgradientwidget.h"
#include <zel/qtvalues.h>
#include <zel/zelgradlook.h>

#include <QColor>

class ZelGradientWidgetPrivate {
public:
    // What the widget paints. A colour is painted opaque, while fromColor() gives it back with the
    // alpha and the spec it was set with.
    zel::TZelGradLook look;
    QColor fromColor = zel::ColorToQColor(look.FromColor);
    QColor toColor = zel::ColorToQColor(look.ToColor);
};
