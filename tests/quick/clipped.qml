// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import Zel.Components

// Items far larger than the part of them in view: a window of 320 x 360 on a plain backdrop, a
// clipping viewport of 200 x 160 at (20, 32), and content in it that the tests move about, as a
// scrolled view moves its content. Places and sizes are whole device pixels at the usual ratios
// (1.25, 1.5, 2).
Rectangle {
    width: 320
    height: 360
    color: "#30c050"

    Item {
        objectName: "viewport"
        x: 20
        y: 32
        width: 200
        height: 160
        clip: true

        Item {
            objectName: "content"

            ZelVerticalLabel {
                objectName: "label"
                color: "#202080"
            }

            ZelGradient {
                objectName: "gradient"
                x: 300
                width: 3000
                height: 2000
            }
        }
    }
}
