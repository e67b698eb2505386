// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How a character stands in a vertical line of text: its Unicode Vertical_Orientation.

#include <zel/private/zelpainting_tests_export_p.h>

#include <cstdint>

namespace zel::detail {

enum class VerticalOrientation : uint8_t {
    Rotated,               // R: set sideways, turned a quarter clockwise (Latin letters, digits)
    Upright,               // U: upright, as in a row (ideographs, kana)
    TransformedOrUpright,  // Tu: a vertical form where the face has one, else upright
    TransformedOrRotated,  // Tr: a vertical form where the face has one, else turned
};

ZEL_PAINTING_TESTS_EXPORT VerticalOrientation VerticalOrientationOf(char32_t c);

}  // namespace zel::detail
