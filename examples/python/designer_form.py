#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""designer_form: the window drawn in colourwindow.ui, with a combo box of the gradient's styles
wired to it. The form is loaded with uic.loadUi, or, with --compiled, built by the module that
pyuic6 writes for it, found on the module path:

    pyuic6 colourwindow.ui -o ui_colourwindow.py
    python3 designer_form.py --compiled

Given a file name, it saves the window's picture there and prints the gradient's style and the
label's size instead of waiting to be closed.
"""

import argparse
import os
import sys

from PyQt6 import uic
from PyQt6.QtWidgets import QApplication, QWidget

from zel.zelgradientwidget import ZelGradientWidget

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "colourwindow.ui")


def make_window(compiled):
    """The window and the object that holds its widgets by their names in the form."""
    if compiled:
        from ui_colourwindow import Ui_ColourWindow  # pylint: disable=import-outside-toplevel
        window = QWidget()
        ui = Ui_ColourWindow()
        ui.setupUi(window)
        return window, ui
    window = uic.loadUi(FORM)
    return window, window


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compiled", action="store_true",
                        help="build the form with ui_colourwindow.py from pyuic6")
    parser.add_argument("picture", nargs="?", help="save the window's picture here and quit")
    options = parser.parse_args(arguments[1:])
    application = QApplication(arguments[:1])
    window, ui = make_window(options.compiled)

    for style in ZelGradientWidget.Style:
        ui.style.addItem(style.name, style)
    ui.style.setCurrentIndex(ui.style.findText(ui.gradient.gradientStyle().name))
    ui.style.currentIndexChanged.connect(
        lambda index: ui.gradient.setGradientStyle(ui.style.itemData(index)))

    window.show()
    if not options.picture:
        return application.exec()

    application.processEvents()
    if not window.grab().save(options.picture):
        return 1
    print("style %s label %d %d" % (ui.gradient.gradientStyle().name, ui.caption.width(),
                                     ui.caption.height()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
