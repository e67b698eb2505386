// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "verticalorientation_p.h"
#include "verticalorientationdata_p.h"

#include <algorithm>
#include <iterator>

namespace zel::detail {

// Finds the last range starting at or before c by stepping back from the first that starts after
// it, so the table must be sorted by First. Characters in no range count as Rotated.
VerticalOrientation VerticalOrientationOf(char32_t c)
{
    const auto* range = std::upper_bound(
        std::begin(kVerticalOrientations), std::end(kVerticalOrientations), c,
        [](char32_t value, const VerticalOrientationRange& r) { return value < r.First; });
    if (range == std::begin(kVerticalOrientations))
        return VerticalOrientation::Rotated;
    --range;
    return c <= range->Last ? range->Value : VerticalOrientation::Rotated;
}

}  // namespace zel::detail
