# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

"""The Zel components' widgets for PyQt6, one module per C++ header.

    from zel.zelgradientwidget import ZelGradientWidget
    from zel.zelverticallabel import ZelVerticalLabel

These are the imports pyuic6 writes, and uic.loadUi makes, for a Qt Designer form whose custom
widgets have the headers <zel/zelgradientwidget.h> and <zel/zelverticallabel.h>.
"""
