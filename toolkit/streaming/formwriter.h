// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Writes a component and everything it owns as a stored form description (the format read by
// ReadComponent). A property is written when its stored condition holds and its value differs
// from its declared default; strings only when not empty, events only when bound to a method of
// the root. A value the format cannot express (an enumeration's number that names none of its
// values) raises EWriteError naming the component, the property and the value.

#include <zel/component.h>
#include <zel/zeltoolkit_export.h>

#include <QString>

namespace zel {

ZEL_TOOLKIT_EXPORT QString WriteComponent(const TComponent& root);

}  // namespace zel
