// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The widgets that stand for controls on the screen: the toolkit's own business, and that of
// tests that drive a control as a person would (clicks, keys, what the screen shows).

#include "control.h"
#include "wincontrol.h"
#include <zel/private/zeltoolkit_tests_export_p.h>

#include <QWidget>

namespace zel {

// The control's peer, nullptr while it has none.
inline QWidget* PeerOf(const TControl& control) { return control.Peer(); }
inline QWidget* PeerOf(const TControl* control) { return control ? PeerOf(*control) : nullptr; }
// The control whose peer the widget is; nullptr for any other widget (a part of a peer, say).
ZEL_TOOLKIT_TESTS_EXPORT TControl* ControlOf(const QWidget* widget);

// The widget that a windowed control's children live in.
inline QWidget* ClientWidgetOf(const TWinControl& control) { return control.ClientWidget(); }
inline QWidget* ClientWidgetOf(const TWinControl* control)
{
    return control ? ClientWidgetOf(*control) : nullptr;
}

}  // namespace zel
