// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import Zel.Components

// Items whose Accessible properties the application sets itself.
Item {
    width: 200
    height: 300

    ZelGradient {
        objectName: "gradient"
        width: 50
        height: 50
        Accessible.name: "Evening sky"
        Accessible.description: "Fades from blue to black"
    }

    ZelVerticalLabel {
        objectName: "label"
        y: 60
        text: "Zel GRAD"
        Accessible.role: Accessible.Heading
        Accessible.name: "Title"
    }
}
