// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The six-byte real: the 48-bit format the gradient painter stores its running values in,
// modelled exactly in software on top of the extended format its arithmetic runs in.

#include <zel/extended.h>
#include <zel/zelpainting_export.h>

#include <array>
#include <cstdint>

class QDebug;

namespace zel {

/// A six-byte real: byte 0 the exponent biased by 129 (0 means zero whatever follows), bytes 1-5
/// a 39-bit fraction, least significant byte first, under a hidden leading 1; bit 7 of byte 5 the
/// sign. Magnitudes run from 2^-128 to (2 - 2^-39) × 2^126; there are no infinities, NaNs or
/// denormals.
class ZEL_PAINTING_EXPORT SixByteReal {
public:
    static constexpr int32_t kBias = 129;                               ///< the exponent's bias
    static constexpr uint64_t kFractionMask = (uint64_t(1) << 39) - 1;  ///< the fraction's bits

    constexpr SixByteReal() = default;  ///< zero, six zero bytes

    /// The encoding from its fields, unchecked; the fraction keeps its low 39 bits.
    static constexpr SixByteReal FromParts(bool negative, uint8_t biasedExponent, uint64_t fraction)
    {
        SixByteReal x;
        x.FBits = biasedExponent | (fraction & kFractionMask) << 8 | uint64_t(negative) << 47;
        return x;
    }

    /// The value of six bytes in memory order, as stored.
    static constexpr SixByteReal FromBytes(const std::array<uint8_t, 6>& bytes)
    {
        SixByteReal x;
        for (int i = 5; i >= 0; --i)
            x.FBits = x.FBits << 8 | bytes[i];
        return x;
    }

    /// Exact: an int32 has at most 31 bits below its leading 1, and the fraction holds 39.
    static constexpr SixByteReal FromInt(int32_t value)
    {
        if (value == 0)
            return {};
        const bool negative = value < 0;
        const uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
        const int top = 31 - detail::LeadingZeros(magnitude);
        return FromParts(negative, uint8_t(kBias + top), uint64_t(magnitude) << (39 - top));
    }

    /// Rounds the 64-bit significand to 40 bits on its first dropped bit alone (ties away from
    /// zero); magnitudes below 2^-128 become zero. Throws EOverflow (exception.h) when the result
    /// would reach 2^127, for infinities and for NaNs.
    static SixByteReal FromExtended(const Extended& value);

    /// dividend / divisor rounded to extended, then stored; a zero divisor throws EOverflow.
    static SixByteReal Quotient(int32_t dividend, int32_t divisor);

    /// The six bytes in memory order.
    constexpr std::array<uint8_t, 6> Bytes() const
    {
        std::array<uint8_t, 6> bytes{};
        for (int i = 0; i < 6; ++i)
            bytes[i] = uint8_t(FBits >> (8 * i));
        return bytes;
    }

    constexpr bool IsZero() const { return BiasedExponent() == 0; }  ///< exponent byte 0
    constexpr bool Negative() const { return (FBits >> 47) != 0; }   ///< the stored sign bit
    /// Byte 0: the exponent biased by kBias.
    constexpr uint8_t BiasedExponent() const { return uint8_t(FBits); }
    /// The 39-bit fraction under the hidden 1.
    constexpr uint64_t Fraction() const { return FBits >> 8 & kFractionMask; }

    /// The same value in the extended format, exactly.
    constexpr Extended ToExtended() const
    {
        if (IsZero())
            return {};
        return Extended::FromParts(Negative(), uint16_t(BiasedExponent() + Extended::kBias - kBias),
                                   Extended::kIntegerBit | Fraction() << 24);
    }

    /// Same six bytes; only a zero read with FromBytes can have other bytes than 00 00 00 00 00 00.
    friend constexpr bool operator==(const SixByteReal& a, const SixByteReal& b)
    {
        return a.FBits == b.FBits;
    }
    /// Other bytes.
    friend constexpr bool operator!=(const SixByteReal& a, const SixByteReal& b)
    {
        return !(a == b);
    }

private:
    uint64_t FBits = 0;  ///< the six bytes read as a little-endian 48-bit number
};

/// Each sum is formed in extended and stored back through SixByteReal::FromExtended, so it can
/// throw EOverflow. For a sum that must not be stored, e.g. inside TruncTowardZero(PosX + 1),
/// add in extended: TruncTowardZero(PosX.ToExtended() + Extended::FromInt(1)).
///@{
ZEL_PAINTING_EXPORT SixByteReal operator+(SixByteReal a, SixByteReal b);
ZEL_PAINTING_EXPORT SixByteReal operator-(SixByteReal a, SixByteReal b);
ZEL_PAINTING_EXPORT SixByteReal operator+(SixByteReal a, float b);
ZEL_PAINTING_EXPORT SixByteReal operator-(SixByteReal a, float b);
ZEL_PAINTING_EXPORT SixByteReal operator+(SixByteReal a, int32_t b);
ZEL_PAINTING_EXPORT SixByteReal operator-(SixByteReal a, int32_t b);
ZEL_PAINTING_EXPORT SixByteReal operator-(int32_t a, SixByteReal b);
///@}

/// Out of the int32 range both roundings give kIntOutOfRange (extended.h), as for extended values.
///@{
constexpr int32_t TruncTowardZero(const SixByteReal& x);
constexpr int32_t RoundHalfEven(const SixByteReal& x);
///@}

/// For test failure messages and logs: the six bytes in memory order and the value.
ZEL_PAINTING_EXPORT QDebug operator<<(QDebug debug, const SixByteReal& x);

namespace detail {

constexpr uint64_t SignificandOf(const SixByteReal& x)  // the 40 bits under the hidden 1
{
    return uint64_t(1) << 39 | x.Fraction();
}

/// |x| is SignificandOf(x) / 2^PlacesOf(x); 40 and more places mean |x| < 1, fewer than 8
/// mean |x| >= 2^32.
constexpr int32_t PlacesOf(const SixByteReal& x)
{
    return SixByteReal::kBias + 39 - int32_t(x.BiasedExponent());
}

}  // namespace detail

/// The same results as converting to extended first, read straight from the fields.
constexpr int32_t TruncTowardZero(const SixByteReal& x)
{
    const int32_t places = detail::PlacesOf(x);
    if (x.IsZero() || places >= 40)
        return 0;
    if (places < 8)
        return kIntOutOfRange;
    return Int32Of(x.Negative(), detail::SignificandOf(x) >> places);
}

constexpr int32_t RoundHalfEven(const SixByteReal& x)
{
    const int32_t places = detail::PlacesOf(x);
    if (x.IsZero() || places > 40)
        return 0;  ///< below one half
    if (places < 8)
        return kIntOutOfRange;
    /// Adding half - 1 and the last whole bit carries into the whole part exactly when the
    /// fraction is above one half, or is one half and the whole part odd.
    const uint64_t significand = detail::SignificandOf(x);
    const uint64_t half = uint64_t(1) << (places - 1);
    const uint64_t lastWholeBit = significand >> places & 1;
    return Int32Of(x.Negative(), (significand + half - 1 + lastWholeBit) >> places);
}

}  // namespace zel
