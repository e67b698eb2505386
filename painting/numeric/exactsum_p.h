// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The fast path of sums, private to the extended library and the six-byte real. A sum whose
// operands are all exact terms, with an exact sum that fits in 64 bits, is formed in integers:
// the extended addition (nearest even to 64 bits) of such a sum is exact and returns it
// unchanged, so packing the exact sum gives the same encoding as the general route. Everything
// else takes the general route: a sum too wide for 64 bits (the extended step might round, and
// rounding twice can differ from rounding once), zeros and special encodings of extended
// operands, and results near the ends of the format's range.

#include "extended.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace zel::detail {

// magnitude × 2^power, exactly; a zero's power is any.
struct ExactTerm {
    bool Negative;
    int32_t Power;
    uint64_t Magnitude;
};

constexpr std::optional<ExactTerm> TermOf(int32_t x)
{
    const int64_t wide = x;
    return ExactTerm{wide < 0, 0, uint64_t(wide < 0 ? -wide : wide)};
}

// None for an infinity or a NaN.
constexpr std::optional<ExactTerm> TermOf(float x)
{
    const auto bits = std::bit_cast<uint32_t>(x);
    const bool negative = (bits >> 31) != 0;
    const uint32_t biased = bits >> 23 & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF)
        return std::nullopt;
    if (biased == 0)
        return ExactTerm{negative, -149, fraction};  // zero or a denormal
    return ExactTerm{negative, int32_t(biased) - 150, fraction | 0x800000};
}

// Only a normal extended value, integer bit set, with a zero among its last bits: none for
// zeros, denormals, unnormals, infinities and NaNs, which the general route unpacks.
constexpr std::optional<ExactTerm> TermOf(const Extended& x)
{
    const uint64_t significand = x.Significand();
    const int32_t biased = x.BiasedExponent();
    if ((significand & Extended::kIntegerBit) == 0 || biased == 0
        || biased == Extended::kMaxBiasedExponent)
        return std::nullopt;
    const int zeros = std::countr_zero(significand);
    if (zeros == 0)
        return std::nullopt;
    return ExactTerm{x.Negative(), biased - Extended::kBias - 63 + zeros, significand >> zeros};
}

constexpr ExactTerm Negated(ExactTerm x)
{
    x.Negative = !x.Negative;
    return x;
}

// a + b exactly, when it fits in 64 bits.
constexpr std::optional<ExactTerm> ExactSum(ExactTerm a, ExactTerm b)
{
    // A zero takes the other's power, so that the sum is the other operand alone.
    if (a.Magnitude == 0)
        a.Power = b.Power;
    if (b.Magnitude == 0)
        b.Power = a.Power;
    // Ordered field by field, so that the terms can stay in registers.
    const bool aHigher = a.Power >= b.Power;
    const ExactTerm high{aHigher ? a.Negative : b.Negative, aHigher ? a.Power : b.Power,
                         aHigher ? a.Magnitude : b.Magnitude};
    const ExactTerm low{aHigher ? b.Negative : a.Negative, aHigher ? b.Power : a.Power,
                        aHigher ? b.Magnitude : a.Magnitude};
    const int32_t shift = high.Power - low.Power;
    // Both aligned magnitudes below 2^62: their signed sum lies within the int64 range.
    if (shift >= std::countl_zero(high.Magnitude) - 1 || low.Magnitude >> 62 != 0)
        return std::nullopt;
    const auto aligned = int64_t(high.Magnitude << shift);
    const auto other = int64_t(low.Magnitude);
    const int64_t sum = (high.Negative ? -aligned : aligned) + (low.Negative ? -other : other);
    // Exact cancellation gives +0.
    return ExactTerm{sum < 0, low.Power, sum < 0 ? uint64_t(-sum) : uint64_t(sum)};
}

// The exact sum a ± b of two terms, if both are terms and it fits in 64 bits.
constexpr std::optional<ExactTerm> ExactSum(const std::optional<ExactTerm>& a,
                                            const std::optional<ExactTerm>& b, bool subtract)
{
    if (!a || !b)
        return std::nullopt;
    return ExactSum(*a, subtract ? Negated(*b) : *b);
}

// The exact value x, a 64-bit wide magnitude, as a normal extended value; none where it would
// be a denormal or an infinity.
constexpr std::optional<Extended> ExtendedExact(ExactTerm x)
{
    if (x.Magnitude == 0)
        return Extended();
    const int zeros = std::countl_zero(x.Magnitude);
    const int32_t biased = x.Power + 63 - zeros + Extended::kBias;
    if (biased < 1 || biased >= Extended::kMaxBiasedExponent)
        return std::nullopt;
    return Extended::FromParts(x.Negative, uint16_t(biased), x.Magnitude << zeros);
}

// The general route: a ± b rounded in extended.
Extended GeneralSum(const Extended& a, const Extended& b, bool subtract);

}  // namespace zel::detail
