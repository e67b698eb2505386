// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Whole numbers times 1.3 as the extended-precision factor gives them: the arithmetic is checked
// against these, and so are the controls that scale their measured text by the factor.

#include <array>

namespace zel::test {

struct ScaledByOnePointThree {
    int Measured;
    int Scaled;
};

// The factor lies just below 1.3, so the products that would be exact at 90, 170, 180 and 190
// come out one less; 10 × the factor is 13 less a tie at the last place, and the tie goes to the
// even 13.
inline constexpr std::array<ScaledByOnePointThree, 8> kScaledByOnePointThree{{
    {10, 13},
    {23, 29},
    {28, 36},
    {100, 130},
    {90, 116},
    {170, 220},
    {180, 233},
    {190, 246},
}};

}  // namespace zel::test
