# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""A Qt Designer form with both widgets (tests/widgets/both.ui, every property set) built by
uic.loadUi and by the code pyuic6 writes for it: the same widgets, the same values, the same
pixels."""

import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

from PyQt6 import uic
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

from zeltesting import SOURCE_DIR, first_difference, picture
from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel

FORM = os.path.join(SOURCE_DIR, "tests", "widgets", "both.ui")

# What the form sets, by widget name and getter.
FORM_VALUES = {
    ("label", ZelVerticalLabel): [
        ("text", "Zel GRAD"), ("direction", ZelVerticalLabel.Direction.Up), ("squeeze", 5),
        ("hasShadow", True), ("shadowOffset", 4), ("shadowColor", QColor(255, 0, 0)),
        ("shadowDirection", ZelVerticalLabel.ShadowDirection.ShadowLeft),
        ("effect", ZelVerticalLabel.Effect.Raised)],
    ("gradient", ZelGradientWidget): [
        ("fromColor", QColor(255, 255, 0)), ("toColor", QColor(0, 0, 90)),
        ("gradientStyle", ZelGradientWidget.Style.Diagonal1Middle)],
}


def compiled_form(folder):
    """The module pyuic6 writes for the form, as its command line writes it, imported."""
    path = os.path.join(folder, "ui_both.py")
    subprocess.run([sys.executable, "-m", "PyQt6.uic.pyuic", FORM, "-o", path], check=True)
    spec = importlib.util.spec_from_file_location("ui_both", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    with open(path, encoding="utf-8") as source:
        return module, source.read()


class FormsTest(unittest.TestCase):

    def check_form(self, window):
        for (name, cls), values in FORM_VALUES.items():
            widget = window.findChild(cls, name)
            self.assertIsInstance(widget, cls, name)
            for getter, value in values:
                with self.subTest(widget=name, getter=getter):
                    self.assertEqual(getattr(widget, getter)(), value)

    def test_load_ui(self):
        window = uic.loadUi(FORM)
        self.check_form(window)

    def test_pyuic6_output(self):
        with tempfile.TemporaryDirectory() as folder:
            module, source = compiled_form(folder)
        # The imports the form's headers name, and the values as pyuic6 writes a custom
        # widget's enumerations.
        self.assertIn("from zel.zelgradientwidget import ZelGradientWidget", source)
        self.assertIn("from zel.zelverticallabel import ZelVerticalLabel", source)
        self.assertIn("ZelGradientWidget.Diagonal1Middle", source)
        window = QWidget()
        module.Ui_BothWidgets().setupUi(window)
        self.check_form(window)

    def test_both_ways_paint_the_same(self):
        with tempfile.TemporaryDirectory() as folder:
            module, _ = compiled_form(folder)
        compiled = QWidget()
        module.Ui_BothWidgets().setupUi(compiled)
        loaded = uic.loadUi(FORM)
        for window in (compiled, loaded):
            window.resize(180, 320)
        self.assertIsNone(first_difference(picture(loaded), picture(compiled)))


if __name__ == "__main__":
    unittest.main()
