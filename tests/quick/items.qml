// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import Zel.Components

// Both items on a plain backdrop, placed at whole pixels; the tests set their properties.
Rectangle {
    width: 320
    height: 360
    color: "#30c050"

    ZelGradient {
        objectName: "gradient"
        x: 7
        y: 5
        width: 61
        height: 37
    }

    ZelVerticalLabel {
        objectName: "label"
        x: 90
        y: 5
        color: "#202080"
    }
}
