# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""Loads a document that imports Zel.Components with PyQt6's QQmlApplicationEngine, the QML folder
given on the command line on its import path, and prints the gradient's style and the label's
width ("style 8 width 30"); fails, printing QML's errors, where the document does not load."""

import sys

from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine

DOCUMENT = b"""import QtQuick
import Zel.Components
Item {
    property int style: gradient.gradientStyle
    property real labelWidth: label.width
    ZelGradient { id: gradient; gradientStyle: ZelGradient.Ellipse }
    ZelVerticalLabel { id: label; text: "Zel" }
}
"""


def main(arguments):
    application = QGuiApplication(arguments[:1])
    engine = QQmlApplicationEngine()
    engine.addImportPath(arguments[1])
    errors = []
    engine.warnings.connect(lambda warnings: errors.extend(w.toString() for w in warnings))
    engine.loadData(DOCUMENT)
    if not engine.rootObjects():
        print("\n".join(errors) or "no root object", file=sys.stderr)
        return 1
    root = engine.rootObjects()[0]
    print("style %d width %d" % (root.property("style"), root.property("labelWidth")))
    del application
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
