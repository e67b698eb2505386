// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zel.Components

// The label beside the gradient, and below the gradient what it shows; under them the label's
// other looks.
ApplicationWindow {
    width: 360
    height: 560
    visible: true
    title: "Zel components in Qt Quick"

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        // The label at the top, as high as its text; what is left below stays empty.
        ColumnLayout {
            ZelVerticalLabel {
                objectName: "ZelVerticalLabel"
                text: "Zel GRAD"
                direction: ZelVerticalLabel.Down
                shadow: shadow.checked
                shadowColor: "red"
                color: "#202080"
                font.family: "DejaVu Sans"
                font.pixelSize: 20
                font.bold: true
            }
            Item {
                Layout.fillHeight: true
            }
        }

        ColumnLayout {
            spacing: 8

            ZelGradient {
                objectName: "ZelGradient"
                Layout.fillWidth: true
                Layout.fillHeight: true
                gradientStyle: style.currentValue
                fromColor: from.currentValue
                toColor: to.currentValue
                colorSpace: colorSpace.currentValue
                bands: bands.currentValue
                Accessible.name: "Gradient"
            }

            GridLayout {
                columns: 2

                Label { text: "Style" }
                ComboBox {
                    id: style
                    Layout.fillWidth: true
                    textRole: "text"
                    valueRole: "value"
                    currentIndex: 6
                    model: [
                        { text: "Bands from the top", value: ZelGradient.UpDown },
                        { text: "Bands from the left", value: ZelGradient.RightLeft },
                        { text: "Strips from the top left", value: ZelGradient.UpLeftDownRight },
                        { text: "Strips from the top right", value: ZelGradient.UpRightDownLeft },
                        { text: "Bands to the middle row", value: ZelGradient.HorizontalMiddle },
                        { text: "Bands to the middle column", value: ZelGradient.VerticalMiddle },
                        { text: "Strips to the rising diagonal", value: ZelGradient.Diagonal1Middle },
                        { text: "Strips to the falling diagonal", value: ZelGradient.Diagonal2Middle },
                        { text: "Ellipses", value: ZelGradient.Ellipse },
                        { text: "Diamonds", value: ZelGradient.Diamond },
                        { text: "Rectangles", value: ZelGradient.Rectangle },
                        { text: "Sectors of a turn", value: ZelGradient.Conic }
                    ]
                }

                Label { text: "From" }
                ComboBox {
                    id: from
                    Layout.fillWidth: true
                    model: ["yellow", "blue", "white", "lime", "black"]
                }

                Label { text: "To" }
                ComboBox {
                    id: to
                    Layout.fillWidth: true
                    model: ["red", "black", "navy", "teal", "white"]
                }

                // The gradient's colour space and band count.
                Label { text: "Colours in" }
                ComboBox {
                    id: colorSpace
                    Layout.fillWidth: true
                    textRole: "text"
                    valueRole: "value"
                    model: [
                        { text: "sRGB", value: ZelGradient.Srgb },
                        { text: "Linear light", value: ZelGradient.LinearLight },
                        { text: "Oklab", value: ZelGradient.Oklab }
                    ]
                }
                Label { text: "Bands" }
                ComboBox {
                    id: bands
                    Layout.fillWidth: true
                    textRole: "text"
                    valueRole: "value"
                    model: [
                        { text: "As the colours make them", value: 0 },
                        { text: "2", value: 2 },
                        { text: "3", value: 3 },
                        { text: "5", value: 5 },
                        { text: "17", value: 17 },
                        { text: "256", value: 256 }
                    ]
                }

                CheckBox {
                    id: shadow
                    Layout.columnSpan: 2
                    text: "Shadow behind the label"
                    checked: true
                }
            }

            // The label's other looks: a row turned sideways as a column header is, a column of
            // Japanese set as it is set vertically, a soft shadow and an outline.
            Row {
                objectName: "LabelLooks"
                spacing: 12

                ZelVerticalLabel {
                    text: "Units sold"
                    direction: ZelVerticalLabel.SidewaysUp
                    font.family: "DejaVu Sans"
                    font.pixelSize: 16
                }
                ZelVerticalLabel {
                    text: "第12回「Qt会議」"
                    direction: ZelVerticalLabel.Down
                    textOrientation: ZelVerticalLabel.Mixed
                    font.family: "Noto Sans CJK JP"
                    font.pixelSize: 16
                }
                Column {
                    spacing: 8

                    ZelVerticalLabel {
                        text: "Soft shadow"
                        shadow: true
                        shadowBlur: 3
                        shadowColor: "navy"
                        font.family: "DejaVu Sans"
                        font.pixelSize: 16
                        font.bold: true
                    }
                    ZelVerticalLabel {
                        text: "Outline"
                        effect: ZelVerticalLabel.Outline
                        shadowColor: "navy"
                        color: "white"
                        font.family: "DejaVu Sans"
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
            }
        }
    }
}
