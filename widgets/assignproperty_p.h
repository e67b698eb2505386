// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How the widgets' setters store a property: the value already held changes nothing and emits
// nothing; a new one is stored, followed by what the widget does for it (a repaint, a new size
// hint, a word to screen readers) and then the property's signal. An enumeration's value that is
// none of its enumerators is refused. The member may hold the value in a type of the component's
// model (its own enumeration), which the Qt property's converts to.

#include <zel/private/propertyranges_p.h>

#include <QMetaObject>

namespace zel {

template <typename Widget, typename Held, typename T, typename Signal>
void AssignProperty(Widget& widget, Held& member, const T& value, Signal signal,
                    void (*changed)(Widget&))
{
    if (member == Held(value))
        return;
    member = Held(value);
    changed(widget);
    Q_EMIT(widget.*signal)(value);
}

// The same for an enumeration, whose value may be a number that none of its enumerators has (a
// cast, a name a form misspells): such a value is refused with a warning that names it, and
// the property keeps the value it holds.
template <typename Widget, typename Held, typename T, typename Signal>
void AssignEnumProperty(Widget& widget, const char* property, Held& member, const T& value,
                        Signal signal, void (*changed)(Widget&))
{
    if (detail::IsEnumerator(widget.metaObject()->className(), property, value, int(member)))
        AssignProperty(widget, member, value, signal, changed);
}

}  // namespace zel
