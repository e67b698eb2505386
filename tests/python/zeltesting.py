# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""What the tests of the package zel share: the application, pictures and their comparison,
the C++ program that grabs a widget, and the widgets' properties as the tests set them."""

import os
import subprocess
import sys
import tempfile

from PyQt6.QtCore import Qt
from PyQt6.QtGui import QColor, QFont, QImage
from PyQt6.QtWidgets import QApplication

from zel.zelgradientwidget import ZelGradientWidget
from zel.zelverticallabel import ZelVerticalLabel

_APPLICATION = QApplication.instance() or QApplication([sys.argv[0]])
SOURCE_DIR = os.environ["ZEL_SOURCE_DIR"]

# Every property of each widget: its getter, its value unless set, and another value.
PROPERTIES = {
    ZelGradientWidget: [
        ("fromColor", "fromColor", QColor(0, 0, 255), QColor(255, 255, 0)),
        ("toColor", "toColor", QColor(0, 0, 0), QColor(160, 0, 0)),
        ("gradientStyle", "gradientStyle", ZelGradientWidget.Style.UpDown,
         ZelGradientWidget.Style.Ellipse),
        # The colour space and the band count.
        ("colorSpace", "colorSpace", ZelGradientWidget.ColorSpace.Srgb,
         ZelGradientWidget.ColorSpace.Oklab),
        ("bands", "bands", 0, 17),
    ],
    ZelVerticalLabel: [
        ("text", "text", "", "Zel GRAD"),
        ("direction", "direction", ZelVerticalLabel.Direction.Forward,
         ZelVerticalLabel.Direction.Down),
        ("squeeze", "squeeze", 2, 5),
        ("shadow", "hasShadow", False, True),
        ("shadowOffset", "shadowOffset", 3, -4),
        ("shadowColor", "shadowColor", QColor(128, 128, 128), QColor(255, 0, 0)),
        ("shadowDirection", "shadowDirection", ZelVerticalLabel.ShadowDirection.ShadowRight,
         ZelVerticalLabel.ShadowDirection.ShadowLeft),
        ("effect", "effect", ZelVerticalLabel.Effect.NoEffect, ZelVerticalLabel.Effect.Lowered),
        ("textOrientation", "textOrientation", ZelVerticalLabel.TextOrientation.Upright,
         ZelVerticalLabel.TextOrientation.Mixed),
        ("shadowBlur", "shadowBlur", 0, 3),
        ("alignment", "alignment", Qt.AlignmentFlag.AlignLeft | Qt.AlignmentFlag.AlignTop,
         Qt.AlignmentFlag.AlignRight | Qt.AlignmentFlag.AlignBottom),
    ],
}


def capitalised(name):
    return name[0].upper() + name[1:]


def setter(widget, name):
    """The widget's setter of a property, by Qt's naming: setFromColor for fromColor."""
    return getattr(widget, "set" + capitalised(name))


def own_properties(cls):
    """The Qt properties the class adds to its base, by name."""
    meta = cls.staticMetaObject
    return [meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())]


def as_text(value):
    """A property value as the C++ program reads it back (QVariant's conversion from text)."""
    if isinstance(value, QColor):
        return value.name(QColor.NameFormat.HexArgb)
    if isinstance(value, QFont):
        return value.toString()
    if isinstance(value, bool):
        return "true" if value else "false"
    if hasattr(value, "name") and hasattr(value, "value"):
        return value.name
    return str(value)


def cpp_grab(class_name, size, properties):
    """The picture the C++ widget with these properties gives, and its logical size."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "grab.png")
        arguments = [os.environ["ZEL_GRAB_WIDGET"], class_name, str(size[0]), str(size[1]), path]
        arguments += ["%s=%s" % (name, as_text(value)) for name, value in properties]
        done = subprocess.run(arguments, capture_output=True, text=True, check=False)
        if done.returncode != 0:
            raise AssertionError("zel-grab-widget failed: " + done.stderr)
        words = done.stdout.split()
        return QImage(path), (int(words[1]), int(words[2]))


def first_difference(actual, expected):
    """None where two pictures have the same pixels, else where they first differ."""
    actual = actual.convertToFormat(QImage.Format.Format_ARGB32)
    expected = expected.convertToFormat(QImage.Format.Format_ARGB32)
    if actual.size() != expected.size():
        return "size %dx%d, expected %dx%d" % (actual.width(), actual.height(),
                                               expected.width(), expected.height())
    if actual.constBits().asstring(actual.sizeInBytes()) == \
            expected.constBits().asstring(expected.sizeInBytes()):
        return None
    for y in range(actual.height()):
        for x in range(actual.width()):
            if actual.pixel(x, y) != expected.pixel(x, y):
                return "pixel (%d, %d) is #%08x, expected #%08x" % (
                    x, y, actual.pixel(x, y), expected.pixel(x, y))
    return None


def picture(widget):
    """What grab() gives, as an image of the widget's device pixels."""
    return widget.grab().toImage()


def application():
    return _APPLICATION
