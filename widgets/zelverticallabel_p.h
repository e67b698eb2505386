// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelVerticalLabel's state: the component's model, and the shadow colour as it was set.

#include "zelverticallabel.h"
#include <zel/graphics.h>
#include <zel/zelverlblmodel.h>

#include <QColor>

class ZelVerticalLabelPrivate {
public:
    // The label's look; it is painted transparent, the widget's background being Qt's business.
    zel::TZelVertLabelLook look;
    // The colour shadowColor() gives back, its alpha and its RGB, HSV or CMYK form kept; the look
    // holds it opaque.
    QColor shadowColor = zel::ColorToQColor(zel::ZelVertLabelDefaultLook().ShadowColor);
};
