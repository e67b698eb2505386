// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import Zel.Components

// A gradient as QML makes it, with no property set, on a backdrop of a colour no look paints.
Rectangle {
    width: 80
    height: 50
    color: "#30c050"

    ZelGradient {
        objectName: "gradient"
        width: 61
        height: 37
    }
}
