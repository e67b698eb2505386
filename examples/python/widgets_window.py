#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""widgets_window: a window with a vertical label above a gradient in a QVBoxLayout; a spin box
drives the label's shadow offset through a slot. Given a file name, it saves the window's
picture there instead of waiting to be closed, and, given a second one, writes there where each
widget lies ("class x y width height", one a line).

    PYTHONPATH=<prefix>/lib/python3/dist-packages python3 widgets_window.py
"""

import sys

from PyQt6.QtCore import Qt
from PyQt6.QtGui import QColor, QFont, QPalette
from PyQt6.QtWidgets import QApplication, QSpinBox, QVBoxLayout, QWidget

from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel


def main(arguments):
    application = QApplication(arguments)

    window = QWidget(windowTitle="Zel widgets in a layout")
    palette = window.palette()
    palette.setColor(QPalette.ColorRole.Window, QColor(0xE0, 0xE8, 0xF0))
    palette.setColor(QPalette.ColorRole.WindowText, QColor(0x20, 0x20, 0x80))
    window.setPalette(palette)
    layout = QVBoxLayout(window)

    label = ZelVerticalLabel("Zel GRAD", direction=ZelVerticalLabel.Direction.Down, shadow=True,
                             shadowColor=QColor(Qt.GlobalColor.red))
    font = QFont("DejaVu Sans")
    font.setPixelSize(20)
    font.setBold(True)
    label.setFont(font)

    gradient = ZelGradientWidget()
    gradient.setGradientStyle(ZelGradientWidget.Style.Diagonal1Middle)
    gradient.setFromColor(Qt.GlobalColor.yellow)
    gradient.setToColor(Qt.GlobalColor.red)

    # Setters are slots: the offset follows the spin box, and the layout the label's new size.
    offset = QSpinBox()
    offset.setRange(0, 20)
    offset.setValue(label.shadowOffset())
    offset.valueChanged.connect(label.setShadowOffset)

    layout.addWidget(label)
    layout.addWidget(gradient)
    layout.addWidget(offset)
    window.resize(160, 400)
    window.show()
    if len(arguments) < 2:
        return application.exec()

    application.processEvents()
    if not window.grab().save(arguments[1]):
        return 1
    if len(arguments) > 2:
        with open(arguments[2], "w", encoding="utf-8") as places:
            for widget in (label, gradient):
                r = widget.geometry()
                places.write("%s %d %d %d %d\n" % (type(widget).__name__, r.x(), r.y(),
                                                   r.width(), r.height()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
