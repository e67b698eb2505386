// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// An extended value taken apart, private to the extended library and the six-byte real: the
// form that the general route of every operation and every store from extended starts from.

#include "extended.h"

#include <cstdint>

namespace zel::detail {

enum class Category : uint8_t { Zero, Finite, Infinity, NaN };

// A finite value equals Significand × 2^(Exponent - 63) with bit 63 of Significand set,
// whichever encoding (normal, denormal, unnormal) it came in.
struct Unpacked {
    Category Kind;
    bool Negative;
    int32_t Exponent;
    uint64_t Significand;
};

Unpacked Unpack(const Extended& x);

}  // namespace zel::detail
