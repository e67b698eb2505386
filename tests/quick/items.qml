// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import Zel.Components

// Both items on a plain backdrop, placed at whole device pixels at the usual ratios (1.25, 1.5,
// 2); the tests set their properties.
Rectangle {
    width: 320
    height: 360
    color: "#30c050"

    ZelGradient {
        objectName: "gradient"
        x: 8
        y: 4
        width: 61
        height: 37
    }

    ZelVerticalLabel {
        objectName: "label"
        x: 92
        y: 4
        color: "#202080"
    }
}
