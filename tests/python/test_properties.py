# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""Each property, signal and slot of both widgets from Python, and bad values, which raise
Python exceptions and leave the widget as it was."""

import unittest

from PyQt6 import sip
from PyQt6.QtCore import QSize
from PyQt6.QtGui import QColor
from PyQt6.QtTest import QSignalSpy
from PyQt6.QtWidgets import QVBoxLayout, QWidget

from zeltesting import (PROPERTIES, capitalised, first_difference, own_properties, picture,
                        setter)
from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel

ROWS = [(cls, row) for cls, rows in PROPERTIES.items() for row in rows]

Style = ZelGradientWidget.Style
Direction = ZelVerticalLabel.Direction

# A call with a bad value, and the exceptions it may raise. PyQt6 6.4 reports a number beyond
# QRgb's range for a colour as a SystemError, for its own classes (QPen.setColor) too.
BAD_VALUES = [
    (ZelGradientWidget, "setFromColor", "not a colour", TypeError),
    (ZelGradientWidget, "setFromColor", None, TypeError),
    (ZelGradientWidget, "setFromColor", 2.5, TypeError),
    (ZelGradientWidget, "setFromColor", object(), TypeError),
    (ZelGradientWidget, "setFromColor", -1, (OverflowError, SystemError)),
    (ZelGradientWidget, "setToColor", 1 << 64, (OverflowError, SystemError)),
    (ZelGradientWidget, "setToColor", QSize(1, 1), TypeError),
    (ZelGradientWidget, "setGradientStyle", Direction.Up, TypeError),
    (ZelGradientWidget, "setGradientStyle", ZelVerticalLabel.Effect.Raised, TypeError),
    (ZelGradientWidget, "setGradientStyle", 8, TypeError),
    (ZelGradientWidget, "setGradientStyle", "Ellipse", TypeError),
    (ZelGradientWidget, "setGradientStyle", None, TypeError),
    (ZelVerticalLabel, "setText", 3, TypeError),
    (ZelVerticalLabel, "setText", b"bytes", TypeError),
    (ZelVerticalLabel, "setDirection", Style.Ellipse, TypeError),
    (ZelVerticalLabel, "setDirection", ZelVerticalLabel.ShadowDirection.ShadowLeft, TypeError),
    (ZelVerticalLabel, "setDirection", 3, TypeError),
    (ZelVerticalLabel, "setDirection", None, TypeError),
    (ZelVerticalLabel, "setSqueeze", 1 << 40, OverflowError),
    (ZelVerticalLabel, "setSqueeze", 2.5, TypeError),
    (ZelVerticalLabel, "setSqueeze", None, TypeError),
    (ZelVerticalLabel, "setShadow", None, TypeError),
    (ZelVerticalLabel, "setShadow", "yes", TypeError),
    (ZelVerticalLabel, "setShadowOffset", -(1 << 31) - 1, OverflowError),
    (ZelVerticalLabel, "setShadowOffset", "3", TypeError),
    (ZelVerticalLabel, "setShadowColor", "red", TypeError),
    (ZelVerticalLabel, "setShadowColor", None, TypeError),
    (ZelVerticalLabel, "setShadowDirection", Direction.Down, TypeError),
    (ZelVerticalLabel, "setShadowDirection", 1, TypeError),
    (ZelVerticalLabel, "setEffect", Style.RightLeft, TypeError),
    (ZelVerticalLabel, "setEffect", None, TypeError),
]


class PropertiesTest(unittest.TestCase):

    def test_table_names_every_property(self):
        for cls in PROPERTIES:
            self.assertEqual([row[0] for row in PROPERTIES[cls]], own_properties(cls))

    def test_defaults(self):
        for cls, (name, getter, default, _) in ROWS:
            with self.subTest(cls=cls.__name__, property=name):
                widget = cls()
                self.assertEqual(getattr(widget, getter)(), default)
                self.assertEqual(widget.property(name), default)

    def test_setter_stores_and_notifies_once(self):
        for cls, (name, getter, _, other) in ROWS:
            with self.subTest(cls=cls.__name__, property=name):
                widget = cls()
                spy = QSignalSpy(getattr(widget, name + "Changed"))
                setter(widget, name)(other)
                self.assertEqual(getattr(widget, getter)(), other)
                self.assertEqual(widget.property(name), other)
                self.assertEqual([list(arguments) for arguments in spy], [[other]])
                setter(widget, name)(other)
                self.assertEqual(len(spy), 1)

    def test_reset_restores_the_default_and_notifies(self):
        for cls, (name, getter, default, other) in ROWS:
            with self.subTest(cls=cls.__name__, property=name):
                widget = cls()
                setter(widget, name)(other)
                spy = QSignalSpy(getattr(widget, name + "Changed"))
                getattr(widget, "reset" + capitalised(name))()
                self.assertEqual(getattr(widget, getter)(), default)
                self.assertEqual([list(arguments) for arguments in spy], [[default]])

    def test_set_property_and_constructor_keyword(self):
        for cls, (name, getter, _, other) in ROWS:
            with self.subTest(cls=cls.__name__, property=name):
                widget = cls()
                self.assertTrue(widget.setProperty(name, other))
                self.assertEqual(getattr(widget, getter)(), other)
                self.assertEqual(getattr(cls(**{name: other}), getter)(), other)

    def test_signal_drives_the_slot_of_another_widget(self):
        # Each notify signal connected from Python to the setter slot of a second widget.
        for cls, (name, getter, _, other) in ROWS:
            with self.subTest(cls=cls.__name__, property=name):
                first, second = cls(), cls()
                getattr(first, name + "Changed").connect(setter(second, name))
                setter(first, name)(other)
                self.assertEqual(getattr(second, getter)(), other)

    def test_label_constructors(self):
        parent = QWidget()
        self.assertEqual(ZelVerticalLabel("Zel").text(), "Zel")
        label = ZelVerticalLabel("Zel", parent)
        self.assertIs(label.parent(), parent)
        self.assertIs(ZelVerticalLabel(parent=parent).parent(), parent)
        self.assertEqual(ZelVerticalLabel(None).text(), "")

    def test_none_text_is_empty_as_for_every_pyqt_text(self):
        label = ZelVerticalLabel("Zel")
        label.setText(None)
        self.assertEqual(label.text(), "")

    def test_parent_owns_the_widget(self):
        # The parent deletes its children once; Python's wrappers then know they are gone.
        for cls in PROPERTIES:
            parent = QWidget()
            widget = cls(parent)
            del parent
            self.assertTrue(sip.isdeleted(widget))

    def test_python_subclass_paints_through_the_widget(self):
        class Counting(ZelGradientWidget):
            painted = 0

            def paintEvent(self, event):
                Counting.painted += 1
                super().paintEvent(event)

            def sizeHint(self):
                return QSize(31, 17)

        plain, counting = ZelGradientWidget(), Counting()
        for widget in (plain, counting):
            widget.setGradientStyle(Style.Diagonal2Middle)
            widget.resize(60, 40)
        self.assertIsNone(first_difference(picture(counting), picture(plain)))
        self.assertGreater(Counting.painted, 0)
        # The C++ layout asks the Python override.
        holder = QWidget()
        layout = QVBoxLayout(holder)
        layout.setContentsMargins(0, 0, 0, 0)
        layout.addWidget(Counting())
        self.assertEqual(layout.sizeHint(), QSize(31, 17))

    def test_bad_values_raise_and_change_nothing(self):
        for cls, method, value, exception in BAD_VALUES:
            with self.subTest(cls=cls.__name__, method=method, value=repr(value)):
                widget = cls()
                widget.resize(40, 40)
                before = picture(widget)
                with self.assertRaises(exception):
                    getattr(widget, method)(value)
                self.assertIsNone(first_difference(picture(widget), before))

    def test_bad_constructor_keywords_raise(self):
        for cls, keywords, exception in [
                (ZelGradientWidget, {"gradientStyle": 3}, TypeError),
                (ZelGradientWidget, {"gradientStyle": Direction.Up}, TypeError),
                (ZelGradientWidget, {"fromColor": None}, TypeError),
                (ZelGradientWidget, {"noSuchProperty": 1}, TypeError),
                (ZelVerticalLabel, {"shadowColor": "red"}, TypeError),
                (ZelVerticalLabel, {"parent": "window"}, TypeError)]:
            with self.subTest(cls=cls.__name__, keywords=keywords):
                with self.assertRaises(exception):
                    cls(**keywords)

    def test_set_property_refuses_what_qt_cannot_convert(self):
        widget = ZelGradientWidget()
        self.assertFalse(widget.setProperty("fromColor", object()))
        self.assertFalse(widget.setProperty("gradientStyle", "NoSuchStyle"))
        self.assertEqual(widget.fromColor(), QColor(0, 0, 255))
        self.assertEqual(widget.gradientStyle(), Style.UpDown)


if __name__ == "__main__":
    unittest.main()
