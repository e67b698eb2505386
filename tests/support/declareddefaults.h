// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rule that a stored form relies on: a property left out of a form keeps the constructor's
// value, so every declared default must be the value a new object holds, as the writer writes it.

#include <QObject>
#include <QStringList>

namespace zel::test {

struct DeclaredDefaults {
    // The properties with a declared default, in published order.
    QStringList Checked;
    // One line for each of them whose new value differs: "Name is value, declared default".
    QStringList Mismatches;
};

DeclaredDefaults CompareDeclaredDefaults(const QObject& object);

}  // namespace zel::test
