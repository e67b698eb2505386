// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How the widgets' setters store a property: the value already held changes nothing and emits
// nothing; a new one is stored, followed by what the widget does for it (a repaint, a new size
// hint, a word to screen readers) and then the property's signal.

#include <QtGlobal>

namespace zel {

template <typename Widget, typename T, typename Signal>
void AssignProperty(Widget& widget, T& member, const T& value, Signal signal,
                    void (*changed)(Widget&))
{
    if (member == value)
        return;
    member = value;
    changed(widget);
    Q_EMIT(widget.*signal)(value);
}

}  // namespace zel
