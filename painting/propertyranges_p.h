// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How the components' Qt faces (the widgets and the Qt Quick items) take a value that is out of
// range: a pixel count beyond its limit is clamped, an enumeration's value that is none of its
// enumerators is refused, each with a warning that names the class, the property and the value.

#include <QMetaEnum>
#include <QtGlobal>

namespace zel::detail {

// A pixel count clamped to -limit..limit, with a warning where it was beyond.
inline int ClampedPixels(const char* className, const char* property, int value, int limit)
{
    const int clamped = qBound(-limit, value, limit);
    if (clamped != value)
        qWarning("%s: %s %d is beyond %d either way; it is %d", className, property, value, limit,
                 clamped);
    return clamped;
}

// A pixel count clamped to 0..limit, with a warning where it was beyond.
inline int ClampedCount(const char* className, const char* property, int value, int limit)
{
    const int clamped = qBound(0, value, limit);
    if (clamped != value)
        qWarning("%s: %s %d is not within 0 to %d; it is %d", className, property, value, limit,
                 clamped);
    return clamped;
}

// Whether value is one of its enumeration's values. A number that is none of them (a cast, a
// name a form misspells, a number given in QML) is refused with a warning that names it and the
// value the property keeps, held.
template <typename T>
bool IsEnumerator(const char* className, const char* property, T value, int held)
{
    const QMetaEnum meta = QMetaEnum::fromType<T>();
    if (meta.valueToKey(int(value)))
        return true;
    qWarning("%s: %d is no %s; %s stays %s", className, int(value), meta.name(), property,
             meta.valueToKey(held));
    return false;
}

}  // namespace zel::detail
