// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The 80-bit extended format, modelled exactly in software: the arithmetic that the components'
// real numbers are computed in. Every result is bit-exact and the same on every machine; nothing
// depends on the host's long double.

#include <zel/zelpainting_export.h>

#include <climits>
#include <cstdint>

class QDebug;

namespace zel {

namespace detail {
/// The number of zero bits above a value's leading 1 (std::countl_zero of C++20); 64 or 32 for
/// zero. The headers ask no more than C++17 of the code that includes them.
///@{
constexpr int LeadingZeros(uint64_t value) { return value == 0 ? 64 : __builtin_clzll(value); }
constexpr int LeadingZeros(uint32_t value) { return value == 0 ? 32 : __builtin_clz(value); }
///@}
}  // namespace detail

/// An 80-bit extended value: sign, 15-bit exponent biased by 16383 and a 64-bit significand whose
/// top bit is the explicit integer bit. Arithmetic rounds to 64 bits, nearest, ties to even;
/// overflow gives an infinity, tiny results become denormals, invalid operations the default NaN.
class ZEL_PAINTING_EXPORT Extended {
public:
    static constexpr int32_t kBias = 16383;                     ///< the exponent's bias
    static constexpr uint16_t kMaxBiasedExponent = 0x7FFF;      ///< infinities and NaNs
    static constexpr uint64_t kIntegerBit = uint64_t(1) << 63;  ///< the explicit integer bit

    constexpr Extended() = default;  ///< +0

    /// The encoding as given, unchecked; the exponent keeps its low 15 bits.
    static constexpr Extended FromParts(bool negative, uint16_t biasedExponent,
                                        uint64_t significand)
    {
        Extended x;
        x.FNegative = negative;
        x.FBiasedExponent = uint16_t(biasedExponent & kMaxBiasedExponent);
        x.FSignificand = significand;
        return x;
    }

    /// The integer, exactly.
    static constexpr Extended FromInt(int32_t value)
    {
        const int64_t wide = value;
        return FromScaled(wide < 0, uint64_t(wide < 0 ? -wide : wide), 0);
    }

    static Extended FromSingle(float value);  ///< exact

    constexpr bool Negative() const { return FNegative; }  ///< the sign bit
    /// The 15-bit exponent as stored, biased by kBias.
    constexpr uint16_t BiasedExponent() const { return FBiasedExponent; }
    /// The 64-bit significand with its explicit integer bit.
    constexpr uint64_t Significand() const { return FSignificand; }

    float ToSingle() const;   ///< nearest even; overflow gives an infinity, tiny values denormals
    double ToDouble() const;  ///< the same rounding, for display

    friend ZEL_PAINTING_EXPORT Extended operator+(Extended a, Extended b);
    friend ZEL_PAINTING_EXPORT Extended operator-(Extended a, Extended b);
    friend ZEL_PAINTING_EXPORT Extended operator*(Extended a, Extended b);
    friend ZEL_PAINTING_EXPORT Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended x)
    {
        x.FNegative = !x.FNegative;
        return x;
    }

    /// Same encoding, not a numeric comparison: +0 and -0 differ, a NaN equals its own bits.
    friend constexpr bool operator==(const Extended& a, const Extended& b)
    {
        return a.FNegative == b.FNegative && a.FBiasedExponent == b.FBiasedExponent
               && a.FSignificand == b.FSignificand;
    }
    /// Another encoding.
    friend constexpr bool operator!=(const Extended& a, const Extended& b) { return !(a == b); }

private:
    /// magnitude × 2^power, which must lie in the normal range; magnitude 0 gives a signed zero.
    static constexpr Extended FromScaled(bool negative, uint64_t magnitude, int32_t power)
    {
        if (magnitude == 0)
            return FromParts(negative, 0, 0);
        const int shift = detail::LeadingZeros(magnitude);
        return FromParts(negative, uint16_t(kBias + 63 - shift + power), magnitude << shift);
    }

    bool FNegative = false;
    uint16_t FBiasedExponent = 0;
    uint64_t FSignificand = 0;
};

/// The extended value nearest 1.3; it lies just below 1.3.
inline constexpr Extended kExtended1_3 =
    Extended::FromParts(false, Extended::kBias, 0xA666666666666666);

/// dividend / divisor rounded to extended, then to single; a zero divisor gives an infinity (0/0 a
/// NaN).
ZEL_PAINTING_EXPORT float SingleQuotient(int32_t dividend, int32_t divisor);

/// What the roundings to a 32-bit integer give out of the int32 range, for an infinity or a NaN.
inline constexpr int32_t kIntOutOfRange = INT32_MIN;

/// The int32 of a sign and a magnitude, or kIntOutOfRange when it does not fit.
constexpr int32_t Int32Of(bool negative, uint64_t magnitude)
{
    if (!negative && magnitude <= uint64_t(INT32_MAX))
        return int32_t(magnitude);
    if (negative && magnitude <= uint64_t(INT32_MAX) + 1)
        return int32_t(-int64_t(magnitude));
    return kIntOutOfRange;
}

/// The value as a 32-bit integer, cut toward zero or rounded to the nearest, ties to even;
/// kIntOutOfRange where it does not fit, and for an infinity or a NaN.
///@{
ZEL_PAINTING_EXPORT int32_t TruncTowardZero(const Extended& x);
ZEL_PAINTING_EXPORT int32_t RoundHalfEven(const Extended& x);
///@}

/// For test failure messages and logs: the fields in hex and the value's nearest double.
ZEL_PAINTING_EXPORT QDebug operator<<(QDebug debug, const Extended& x);

}  // namespace zel
