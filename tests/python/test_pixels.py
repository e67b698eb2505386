# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""A widget built from Python paints the same pixels as the C++ widget with the same properties,
both grabbed offscreen at the device pixel ratio QT_SCALE_FACTOR gives (CTest runs this at 1 and
at 2)."""

import os
import unittest

from PyQt6.QtCore import QSize
from PyQt6.QtGui import QColor, QFont
from PyQt6.QtWidgets import QFrame

from zeltesting import cpp_grab, first_difference, picture, setter
from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel

Style = ZelGradientWidget.Style


def font(pixels, bold=False):
    result = QFont("DejaVu Sans")
    result.setPixelSize(pixels)
    result.setBold(bold)
    return result


# The widget, its size (0, 0: its size hint) and its properties, set in this order.
CASES = [(ZelGradientWidget, (150, 90), [("fromColor", QColor("#ffff00")),
                                         ("toColor", QColor("#a00000")),
                                         ("gradientStyle", style)]) for style in Style]
CASES += [
    (ZelGradientWidget, (0, 0), []),
    (ZelGradientWidget, (120, 70), [("frameShape", QFrame.Shape.Box), ("lineWidth", 3),
                                    ("gradientStyle", Style.Ellipse),
                                    ("toColor", QColor(0, 0, 90))]),
    (ZelVerticalLabel, (0, 0), [("font", font(20, bold=True)), ("text", "Zel GRAD"),
                                ("direction", ZelVerticalLabel.Direction.Down),
                                ("shadow", True), ("shadowColor", QColor("red")),
                                ("effect", ZelVerticalLabel.Effect.Raised)]),
    (ZelVerticalLabel, (0, 0), [("font", font(16)), ("text", "Colours"),
                                ("direction", ZelVerticalLabel.Direction.Up),
                                ("squeeze", 5), ("shadow", True), ("shadowOffset", -4),
                                ("shadowDirection", ZelVerticalLabel.ShadowDirection.ShadowLeft),
                                ("effect", ZelVerticalLabel.Effect.Lowered)]),
    (ZelVerticalLabel, (0, 0), [("font", font(14)), ("text", "Backward row"),
                                ("direction", ZelVerticalLabel.Direction.Backward),
                                ("frameShape", QFrame.Shape.Panel)]),
]


class PixelsTest(unittest.TestCase):

    def test_python_widget_paints_as_the_cpp_widget(self):
        scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
        for cls, size, properties in CASES:
            with self.subTest(cls=cls.__name__, properties=properties):
                widget = cls()
                for name, value in properties:
                    setter(widget, name)(value)
                widget.resize(widget.sizeHint() if size == (0, 0) else QSize(*size))
                self.assertEqual(widget.devicePixelRatioF(), scale)
                expected, cpp_size = cpp_grab(cls.__name__, size, properties)
                self.assertEqual((widget.width(), widget.height()), cpp_size)
                actual = picture(widget)
                self.assertEqual(actual.width(), round(widget.width() * scale))
                self.assertIsNone(first_difference(actual, expected))


if __name__ == "__main__":
    unittest.main()
