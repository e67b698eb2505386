// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How the setters of the toolkit's controls and of the components store a property: a value
// already held changes nothing and asks for nothing; a new one is stored, and the setter then
// does what the property needs (a repaint, a new layout, a word to the peer).

#include <type_traits>

namespace zel::detail {

// Stores value in member unless member holds it already; true when it was new.
template <typename T>
bool StoreIfNew(T& member, const std::type_identity_t<T>& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

}  // namespace zel::detail
