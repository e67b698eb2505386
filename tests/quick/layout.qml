// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick.Layouts
import Zel.Components

// The label above the gradient in a column layout, which gives each its implicit height and the
// gradient the rest.
ColumnLayout {
    width: 100
    height: 400
    spacing: 0

    ZelVerticalLabel {
        objectName: "label"
        text: "Zel"
        direction: ZelVerticalLabel.Down
    }

    ZelGradient {
        objectName: "gradient"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
