#pragma once
// The two number formats the gradient painter computes in, modelled exactly in software: the
// 80-bit extended format its arithmetic runs in and the 48-bit six-byte real it stores results in.
// Every result is bit-exact and the same on every machine; nothing depends on the host's long double.

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>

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

    friend inline Extended operator+(Extended a, Extended b);  // inline, defined at the end
    friend inline Extended operator-(Extended a, Extended b);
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
inline SixByteReal operator+(SixByteReal a, SixByteReal b);
inline SixByteReal operator-(SixByteReal a, SixByteReal b);
inline SixByteReal operator+(SixByteReal a, float b);
inline SixByteReal operator-(SixByteReal a, float b);
inline SixByteReal operator+(SixByteReal a, int32_t b);
inline SixByteReal operator-(SixByteReal a, int32_t b);
inline SixByteReal operator-(int32_t a, SixByteReal b);

// Out of the int32 range, an infinity or a NaN gives -2147483648, for both roundings.
inline int32_t TruncTowardZero(const Extended& x);
constexpr int32_t TruncTowardZero(const SixByteReal& x);
int32_t RoundHalfEven(const Extended& x);
constexpr int32_t RoundHalfEven(const SixByteReal& x);

// For test failure messages and logs: the fields in hex, and the six bytes in memory order.
QDebug operator<<(QDebug debug, const Extended& x);
QDebug operator<<(QDebug debug, const SixByteReal& x);

// ---- The painter's sums and roundings, inline ----
//
// A sum whose operands are all exact terms, with an exact sum that fits in 64 bits, is formed
// in integers below: the extended addition (nearest even to 64 bits) of such a sum is exact and
// returns it unchanged, so packing the exact sum gives the same encoding as the general route.
// Everything else takes the general route: a sum too wide for 64 bits (the extended step might
// round, and rounding twice can differ from rounding once), zeros and special encodings of
// extended operands, and results near the ends of either format's range.

namespace detail {

// magnitude × 2^power, exactly; a zero's power is any.
struct ExactTerm {
    bool Negative;
    int32_t Power;
    uint64_t Magnitude;
};

constexpr uint64_t SignificandOf(const SixByteReal& x)  // the 40 bits under the hidden 1
{
    return uint64_t(1) << 39 | x.Fraction();
}

// Every six-byte real and every int32 has one.
constexpr std::optional<ExactTerm> TermOf(const SixByteReal& x)
{
    if (x.IsZero())
        return ExactTerm{false, 0, 0};
    return ExactTerm{x.Negative(), int32_t(x.BiasedExponent()) - SixByteReal::kBias - 39, SignificandOf(x)};
}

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
    if ((significand & Extended::kIntegerBit) == 0 || biased == 0 || biased == Extended::kMaxBiasedExponent)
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

// What SixByteReal::FromExtended stores for the exact value x: its top 40 bits plus the first
// dropped bit. None below 2^-128 and from 2^126 up, where the store makes zero or may throw.
constexpr std::optional<SixByteReal> StoreExact(ExactTerm x)
{
    if (x.Magnitude == 0)
        return SixByteReal();
    const int zeros = std::countl_zero(x.Magnitude);
    const int32_t biased = x.Power + 63 - zeros + SixByteReal::kBias;
    if (biased < 1 || biased >= 255)
        return std::nullopt;
    const uint64_t significand = x.Magnitude << zeros;  // as the extended value holds it
    const uint64_t kept = (significand >> 24) + (significand >> 23 & 1);
    // A carry to 2^40 leaves a zero fraction under the hidden 1 and one more in the exponent.
    return SixByteReal::FromParts(x.Negative, uint8_t(biased + int32_t(kept >> 40)), kept);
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

inline Extended ExtendedOf(const SixByteReal& x) { return x.ToExtended(); }
inline Extended ExtendedOf(int32_t x) { return Extended::FromInt(x); }
inline Extended ExtendedOf(float x) { return Extended::FromSingle(x); }

// The general routes: a ± b rounded in extended, and that stored through FromExtended.
Extended GeneralSum(const Extended& a, const Extended& b, bool subtract);
SixByteReal GeneralStoredSum(const Extended& a, const Extended& b, bool subtract);
int32_t GeneralTruncTowardZero(const Extended& x);

// The exact sum a ± b, if both are exact terms and it fits in 64 bits.
template <typename A, typename B>
constexpr std::optional<ExactTerm> ExactSumOf(const A& a, const B& b, bool subtract)
{
    const std::optional<ExactTerm> termA = TermOf(a);
    const std::optional<ExactTerm> termB = TermOf(b);
    if (!termA || !termB)
        return std::nullopt;
    return ExactSum(*termA, subtract ? Negated(*termB) : *termB);
}

template <typename A, typename B>
SixByteReal StoredSum(const A& a, const B& b, bool subtract)
{
    if (const std::optional<ExactTerm> sum = ExactSumOf(a, b, subtract)) {
        if (const std::optional<SixByteReal> stored = StoreExact(*sum))
            return *stored;
    }
    return GeneralStoredSum(ExtendedOf(a), ExtendedOf(b), subtract);
}

inline Extended ExtendedSum(const Extended& a, const Extended& b, bool subtract)
{
    if (const std::optional<ExactTerm> sum = ExactSumOf(a, b, subtract)) {
        if (const std::optional<Extended> exact = ExtendedExact(*sum))
            return *exact;
    }
    return GeneralSum(a, b, subtract);
}

inline constexpr int32_t kOutOfRange = INT32_MIN;

constexpr int32_t ToInt32(bool negative, uint64_t magnitude)
{
    if (!negative && magnitude <= uint64_t(INT32_MAX))
        return int32_t(magnitude);
    if (negative && magnitude <= uint64_t(INT32_MAX) + 1)
        return int32_t(-int64_t(magnitude));
    return kOutOfRange;
}

// |x| is SignificandOf(x) / 2^PlacesOf(x); 40 and more places mean |x| < 1, fewer than 8
// mean |x| >= 2^32.
constexpr int32_t PlacesOf(const SixByteReal& x)
{
    return SixByteReal::kBias + 39 - int32_t(x.BiasedExponent());
}

}  // namespace detail

inline Extended operator+(Extended a, Extended b)
{
    return detail::ExtendedSum(a, b, false);
}

inline Extended operator-(Extended a, Extended b)
{
    return detail::ExtendedSum(a, b, true);
}

inline SixByteReal operator+(SixByteReal a, SixByteReal b)
{
    return detail::StoredSum(a, b, false);
}

inline SixByteReal operator-(SixByteReal a, SixByteReal b)
{
    return detail::StoredSum(a, b, true);
}

inline SixByteReal operator+(SixByteReal a, float b)
{
    return detail::StoredSum(a, b, false);
}

inline SixByteReal operator-(SixByteReal a, float b)
{
    return detail::StoredSum(a, b, true);
}

inline SixByteReal operator+(SixByteReal a, int32_t b)
{
    return detail::StoredSum(a, b, false);
}

inline SixByteReal operator-(SixByteReal a, int32_t b)
{
    return detail::StoredSum(a, b, true);
}

inline SixByteReal operator-(int32_t a, SixByteReal b)
{
    return detail::StoredSum(a, b, true);
}

inline int32_t TruncTowardZero(const Extended& x)
{
    const int32_t exponent = int32_t(x.BiasedExponent()) - Extended::kBias;
    if (exponent < 0)
        return 0;  // |x| < 1, whatever the encoding
    if (exponent < 32 && (x.Significand() & Extended::kIntegerBit) != 0)
        return detail::ToInt32(x.Negative(), x.Significand() >> (63 - exponent));
    return detail::GeneralTruncTowardZero(x);
}

// The same results as converting to extended first, read straight from the fields.
constexpr int32_t TruncTowardZero(const SixByteReal& x)
{
    const int32_t places = detail::PlacesOf(x);
    if (x.IsZero() || places >= 40)
        return 0;
    if (places < 8)
        return detail::kOutOfRange;
    return detail::ToInt32(x.Negative(), detail::SignificandOf(x) >> places);
}

constexpr int32_t RoundHalfEven(const SixByteReal& x)
{
    const int32_t places = detail::PlacesOf(x);
    if (x.IsZero() || places > 40)
        return 0;  // below one half
    if (places < 8)
        return detail::kOutOfRange;
    // Adding half - 1 and the last whole bit carries into the whole part exactly when the
    // fraction is above one half, or is one half and the whole part odd.
    const uint64_t significand = detail::SignificandOf(x);
    const uint64_t half = uint64_t(1) << (places - 1);
    const uint64_t lastWholeBit = significand >> places & 1;
    return detail::ToInt32(x.Negative(), (significand + half - 1 + lastWholeBit) >> places);
}

}  // namespace zel
