#pragma once
// The two number formats the gradient painter computes in, modelled exactly in software: the
// 80-bit extended format its arithmetic runs in and the 48-bit six-byte real it stores results in.
// Every result is bit-exact and the same on every machine; nothing depends on the host's long double.

#include <array>
#include <bit>
#include <cstdint>

class QDebug;

namespace zel {

// An 80-bit extended value: sign, 15-bit exponent biased by 16383 and a 64-bit significand whose
// top bit is the explicit integer bit. Arithmetic rounds to 64 bits, nearest, ties to even;
// overflow gives an infinity, tiny results become denormals, invalid operations the default NaN.
class Extended {
public:
    static constexpr int32_t kBias = 16383;
    static constexpr uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs
    static constexpr uint64_t kIntegerBit = uint64_t(1) << 63;

    constexpr Extended() = default;  // +0

    // The encoding as given, unchecked; the exponent keeps its low 15 bits.
    static constexpr Extended FromParts(bool negative, uint16_t biasedExponent, uint64_t significand)
    {
        Extended x;
        x.FNegative = negative;
        x.FBiasedExponent = uint16_t(biasedExponent & kMaxBiasedExponent);
        x.FSignificand = significand;
        return x;
    }

    static constexpr Extended FromInt(int32_t value)
    {
        const int64_t wide = value;
        return FromScaled(wide < 0, uint64_t(wide < 0 ? -wide : wide), 0);
    }

    static Extended FromSingle(float value);  // exact

    constexpr bool Negative() const { return FNegative; }
    constexpr uint16_t BiasedExponent() const { return FBiasedExponent; }
    constexpr uint64_t Significand() const { return FSignificand; }

    float ToSingle() const;   // nearest even; overflow gives an infinity, tiny values denormals
    double ToDouble() const;  // the same rounding, for display

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended x)
    {
        x.FNegative = !x.FNegative;
        return x;
    }

    // Same encoding, not a numeric comparison: +0 and -0 differ, a NaN equals its own bits.
    friend constexpr bool operator==(const Extended&, const Extended&) = default;

private:
    // magnitude × 2^power, which must lie in the normal range; magnitude 0 gives a signed zero.
    static constexpr Extended FromScaled(bool negative, uint64_t magnitude, int32_t power)
    {
        if (magnitude == 0)
            return FromParts(negative, 0, 0);
        const int shift = std::countl_zero(magnitude);
        return FromParts(negative, uint16_t(kBias + 63 - shift + power), magnitude << shift);
    }

    bool FNegative = false;
    uint16_t FBiasedExponent = 0;
    uint64_t FSignificand = 0;
};

// The extended value nearest 1.3; it lies just below 1.3.
inline constexpr Extended kExtended1_3 = Extended::FromParts(false, Extended::kBias, 0xA666666666666666);

// A six-byte real: byte 0 the exponent biased by 129 (0 means zero whatever follows), bytes 1-5
// a 39-bit fraction, least significant byte first, under a hidden leading 1; bit 7 of byte 5 the sign.
// Magnitudes run from 2^-128 to (2 - 2^-39) × 2^126; there are no infinities, NaNs or denormals.
class SixByteReal {
public:
    static constexpr int32_t kBias = 129;
    static constexpr uint64_t kFractionMask = (uint64_t(1) << 39) - 1;

    constexpr SixByteReal() = default;  // zero, six zero bytes

    // The encoding from its fields, unchecked; the fraction keeps its low 39 bits.
    static constexpr SixByteReal FromParts(bool negative, uint8_t biasedExponent, uint64_t fraction)
    {
        SixByteReal x;
        x.FBits = biasedExponent | (fraction & kFractionMask) << 8 | uint64_t(negative) << 47;
        return x;
    }

    static constexpr SixByteReal FromBytes(const std::array<uint8_t, 6>& bytes)
    {
        SixByteReal x;
        for (int i = 5; i >= 0; --i)
            x.FBits = x.FBits << 8 | bytes[i];
        return x;
    }

    // Exact: an int32 has at most 31 bits below its leading 1, and the fraction holds 39.
    static constexpr SixByteReal FromInt(int32_t value)
    {
        if (value == 0)
            return {};
        const bool negative = value < 0;
        const uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
        const int top = 31 - std::countl_zero(magnitude);
        return FromParts(negative, uint8_t(kBias + top), uint64_t(magnitude) << (39 - top));
    }

    // Rounds the 64-bit significand to 40 bits on its first dropped bit alone (ties away from
    // zero); magnitudes below 2^-128 become zero. Throws EOverflow (sysutils.h) when the result
    // would reach 2^127, for infinities and for NaNs.
    static SixByteReal FromExtended(const Extended& value);

    // dividend / divisor rounded to extended, then stored; a zero divisor throws EOverflow.
    static SixByteReal Quotient(int32_t dividend, int32_t divisor);

    constexpr std::array<uint8_t, 6> Bytes() const
    {
        std::array<uint8_t, 6> bytes{};
        for (int i = 0; i < 6; ++i)
            bytes[i] = uint8_t(FBits >> (8 * i));
        return bytes;
    }

    constexpr bool IsZero() const { return BiasedExponent() == 0; }
    constexpr bool Negative() const { return (FBits >> 47) != 0; }  // the stored sign bit
    constexpr uint8_t BiasedExponent() const { return uint8_t(FBits); }
    constexpr uint64_t Fraction() const { return FBits >> 8 & kFractionMask; }

    constexpr Extended ToExtended() const  // exact
    {
        if (IsZero())
            return {};
        return Extended::FromParts(Negative(), uint16_t(BiasedExponent() + Extended::kBias - kBias),
                                   Extended::kIntegerBit | Fraction() << 24);
    }

    // Same six bytes; only a zero read with FromBytes can have other bytes than 00 00 00 00 00 00.
    friend constexpr bool operator==(const SixByteReal&, const SixByteReal&) = default;

private:
    uint64_t FBits = 0;  // the six bytes read as a little-endian 48-bit number
};

// dividend / divisor rounded to extended, then to single; a zero divisor gives an infinity (0/0 a NaN).
float SingleQuotient(int32_t dividend, int32_t divisor);

// Each sum is formed in extended and stored back through SixByteReal::FromExtended, so it can
// throw EOverflow. For a sum that must not be stored, e.g. inside TruncTowardZero(PosX + 1),
// add in extended: TruncTowardZero(PosX.ToExtended() + Extended::FromInt(1)).
SixByteReal operator+(SixByteReal a, SixByteReal b);
SixByteReal operator-(SixByteReal a, SixByteReal b);
SixByteReal operator+(SixByteReal a, float b);
SixByteReal operator-(SixByteReal a, float b);
SixByteReal operator+(SixByteReal a, int32_t b);
SixByteReal operator-(SixByteReal a, int32_t b);
SixByteReal operator-(int32_t a, SixByteReal b);

// Out of the int32 range, an infinity or a NaN gives -2147483648, for both roundings.
int32_t TruncTowardZero(const Extended& x);
int32_t TruncTowardZero(const SixByteReal& x);
int32_t RoundHalfEven(const Extended& x);
int32_t RoundHalfEven(const SixByteReal& x);

// For test failure messages and logs: the fields in hex, and the six bytes in memory order.
QDebug operator<<(QDebug debug, const Extended& x);
QDebug operator<<(QDebug debug, const SixByteReal& x);

}  // namespace zel
