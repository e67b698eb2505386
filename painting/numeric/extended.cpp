// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "extended.h"

#include "exactsum_p.h"
#include "extendedparts_p.h"
#include <zel/private/integers_p.h>

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace zel {

namespace {

using detail::Category;
using detail::Uint128;
using detail::Unpack;
using detail::Unpacked;

constexpr uint64_t kHalf = uint64_t(1) << 63;      // one half, as a 64-bit binary fraction
constexpr uint64_t kQuietBit = uint64_t(1) << 62;  // of an extended NaN

Extended Infinity(bool negative)
{
    return Extended::FromParts(negative, Extended::kMaxBiasedExponent, Extended::kIntegerBit);
}

// The NaN an invalid operation produces.
Extended DefaultNaN()
{
    return Extended::FromParts(true, Extended::kMaxBiasedExponent, 0xC000000000000000);
}

// A NaN operand passes through, made quiet.
Extended PropagateNaN(const Unpacked& a, const Unpacked& b)
{
    const Unpacked& nan = a.Kind == Category::NaN ? a : b;
    return Extended::FromParts(nan.Negative, Extended::kMaxBiasedExponent,
                               nan.Significand | Extended::kIntegerBit | kQuietBit);
}

int CountLeadingZeros(Uint128 x)
{
    const auto high = uint64_t(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(uint64_t(x));
}

// x >> count, with any bit shifted out ORed into bit 0 so rounding still sees it.
Uint128 ShiftRightJam(Uint128 x, int32_t count)
{
    if (count <= 0)
        return x;
    if (count >= 128)
        return x != 0;
    return x >> count | Uint128((x & ((Uint128(1) << count) - 1)) != 0);
}

uint64_t ShiftRightJam(uint64_t x, int32_t count)
{
    return uint64_t(ShiftRightJam(Uint128(x), count));
}

// Rounds significand × 2^(exponent - 127) to 64 bits, nearest even: the one exit of every
// extended operation. Denormal results round at their fixed last place.
Extended RoundPackExtended(bool negative, int32_t exponent, Uint128 significand)
{
    if (significand == 0)
        return Extended::FromParts(negative, 0, 0);
    const int shift = CountLeadingZeros(significand);
    significand <<= shift;
    int32_t biased = exponent - shift + Extended::kBias;
    if (biased <= 0) {
        significand = ShiftRightJam(significand, 1 - biased);
        biased = 0;
    }
    auto kept = uint64_t(significand >> 64);
    const auto rest = uint64_t(significand);
    if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
        if (++kept == 0) {  // carried out of 64 bits
            kept = Extended::kIntegerBit;
            ++biased;
        }
    }
    if (biased == 0 && (kept & Extended::kIntegerBit) != 0)
        biased = 1;  // a denormal rounded up to the smallest normal
    if (biased >= Extended::kMaxBiasedExponent)
        return Infinity(negative);
    return Extended::FromParts(negative, uint16_t(biased), kept);
}

// a + b, or a - b when `subtract`.
Extended Sum(const Unpacked& a, const Unpacked& b, bool subtract)
{
    const bool bNegative = b.Negative != subtract;
    if (a.Kind == Category::NaN || b.Kind == Category::NaN)
        return PropagateNaN(a, b);
    if (a.Kind == Category::Infinity && b.Kind == Category::Infinity && a.Negative != bNegative)
        return DefaultNaN();
    if (a.Kind == Category::Infinity || b.Kind == Category::Infinity)
        return Infinity(a.Kind == Category::Infinity ? a.Negative : bNegative);
    if (a.Kind == Category::Zero && b.Kind == Category::Zero)
        return Extended::FromParts(a.Negative && bNegative, 0, 0);
    if (a.Kind == Category::Zero)
        return RoundPackExtended(bNegative, b.Exponent, Uint128(b.Significand) << 64);
    if (b.Kind == Category::Zero)
        return RoundPackExtended(a.Negative, a.Exponent, Uint128(a.Significand) << 64);

    const bool aLarger = a.Exponent >= b.Exponent;
    const Unpacked& large = aLarger ? a : b;
    const Unpacked& small = aLarger ? b : a;
    const bool largeNegative = aLarger ? a.Negative : bNegative;
    const bool smallNegative = aLarger ? bNegative : a.Negative;
    // One spare bit on top for the carry; beyond 63 places the smaller operand only leaves a
    // sticky bit, far enough below the rounding position to decide nothing but the direction.
    const Uint128 big = Uint128(large.Significand) << 63;
    const Uint128 little =
        ShiftRightJam(Uint128(small.Significand) << 63, large.Exponent - small.Exponent);
    if (largeNegative == smallNegative)
        return RoundPackExtended(largeNegative, large.Exponent + 1, big + little);
    if (big == little)
        return Extended();  // exact cancellation is +0
    if (big > little)
        return RoundPackExtended(largeNegative, large.Exponent + 1, big - little);
    return RoundPackExtended(smallNegative, large.Exponent + 1, little - big);
}

Extended Product(const Unpacked& a, const Unpacked& b)
{
    const bool negative = a.Negative != b.Negative;
    if (a.Kind == Category::NaN || b.Kind == Category::NaN)
        return PropagateNaN(a, b);
    if (a.Kind == Category::Infinity || b.Kind == Category::Infinity) {
        if (a.Kind == Category::Zero || b.Kind == Category::Zero)
            return DefaultNaN();
        return Infinity(negative);
    }
    if (a.Kind == Category::Zero || b.Kind == Category::Zero)
        return Extended::FromParts(negative, 0, 0);
    const Uint128 product = Uint128(a.Significand) * b.Significand;  // exact
    return RoundPackExtended(negative, a.Exponent + b.Exponent + 1, product);
}

Extended Ratio(const Unpacked& a, const Unpacked& b)
{
    const bool negative = a.Negative != b.Negative;
    if (a.Kind == Category::NaN || b.Kind == Category::NaN)
        return PropagateNaN(a, b);
    if (a.Kind == Category::Infinity)
        return b.Kind == Category::Infinity ? DefaultNaN() : Infinity(negative);
    if (b.Kind == Category::Infinity)
        return Extended::FromParts(negative, 0, 0);
    if (b.Kind == Category::Zero)
        return a.Kind == Category::Zero ? DefaultNaN() : Infinity(negative);
    if (a.Kind == Category::Zero)
        return Extended::FromParts(negative, 0, 0);

    // Scale the dividend so the first quotient word lies in [2^63, 2^64), then divide the
    // remainder once more for 64 further bits; what is still left over becomes a sticky bit.
    const bool scaleDown = a.Significand >= b.Significand;
    const Uint128 dividend = Uint128(a.Significand) << (scaleDown ? 63 : 64);
    const auto high = uint64_t(dividend / b.Significand);
    const Uint128 remainder = (dividend % b.Significand) << 64;
    const auto low = uint64_t(remainder / b.Significand);
    const bool inexact = remainder % b.Significand != 0;
    const Uint128 quotient = Uint128(high) << 64 | low | Uint128(inexact);
    return RoundPackExtended(negative, a.Exponent - b.Exponent - (scaleDown ? 0 : 1), quotient);
}

// Rounds to an IEEE binary format, nearest even, with gradual underflow; returns its bits.
template <int FractionBits, int ExponentBits>
uint64_t RoundToBinary(const Unpacked& x)
{
    constexpr int32_t maxBiased = (1 << ExponentBits) - 1;
    constexpr int32_t bias = maxBiased >> 1;
    constexpr uint64_t infinity = uint64_t(maxBiased) << FractionBits;
    const uint64_t sign = uint64_t(x.Negative) << (FractionBits + ExponentBits);
    switch (x.Kind) {
    case Category::Zero: return sign;
    case Category::Infinity: return sign | infinity;
    case Category::NaN:  // quiet, keeping the top of the payload
        return sign | infinity | uint64_t(1) << (FractionBits - 1)
               | (x.Significand << 1) >> (64 - FractionBits);
    case Category::Finite: break;
    }
    int32_t biased = x.Exponent + bias;
    if (biased >= maxBiased)
        return sign | infinity;
    int32_t shift = 63 - FractionBits;
    if (biased < 1) {  // a denormal: its last place is that of the smallest normal
        shift += 1 - biased;
        biased = 1;
    }
    uint64_t kept = 0;
    if (shift <= 64) {
        const Uint128 wide = (Uint128(x.Significand) << 64) >> shift;
        kept = uint64_t(wide >> 64);
        const auto rest = uint64_t(wide);
        kept += rest > kHalf || (rest == kHalf && (kept & 1) != 0);
    }  // else below half the smallest denormal
    // kept carries the leading 1 into the exponent field, and a rounding carry with it.
    const uint64_t bits = (uint64_t(biased - 1) << FractionBits) + kept;
    return sign | std::min(bits, infinity);
}

// The integral part of |x| and the part cut off, the latter as a 64-bit binary fraction whose
// bit 0 is sticky. TooLarge for |x| >= 2^64, infinities and NaNs.
struct Integral {
    bool Negative;
    bool TooLarge;
    uint64_t Whole;
    uint64_t Fraction;
};

Integral SplitIntegral(const Extended& x)
{
    const Unpacked u = Unpack(x);
    if (u.Kind == Category::NaN || u.Kind == Category::Infinity
        || (u.Kind == Category::Finite && u.Exponent >= 64))
        return {u.Negative, true, 0, 0};
    if (u.Kind == Category::Zero)
        return {u.Negative, false, 0, 0};
    if (u.Exponent < -1)
        return {u.Negative, false, 0, ShiftRightJam(u.Significand, -1 - u.Exponent)};
    const Uint128 scaled = Uint128(u.Significand) << (u.Exponent + 1);  // |x| × 2^64
    return {u.Negative, false, uint64_t(scaled >> 64), uint64_t(scaled)};
}

// a ± b: in integers where the sum of two exact terms is exact, else rounded in extended.
Extended ExtendedSum(const Extended& a, const Extended& b, bool subtract)
{
    if (const auto sum = detail::ExactSum(detail::TermOf(a), detail::TermOf(b), subtract)) {
        if (const std::optional<Extended> exact = detail::ExtendedExact(*sum))
            return *exact;
    }
    return detail::GeneralSum(a, b, subtract);
}

}  // namespace

detail::Unpacked detail::Unpack(const Extended& x)
{
    const bool negative = x.Negative();
    const uint64_t sig = x.Significand();
    if (x.BiasedExponent() == Extended::kMaxBiasedExponent)
        return {(sig << 1) == 0 ? Category::Infinity : Category::NaN, negative, 0, sig};
    if (sig == 0)
        return {Category::Zero, negative, 0, 0};
    // Denormals sit at the exponent of the smallest normal, without the integer bit.
    const int32_t exponent = std::max<int32_t>(x.BiasedExponent(), 1) - Extended::kBias;
    const int shift = std::countl_zero(sig);
    return {Category::Finite, negative, exponent - shift, sig << shift};
}

Extended Extended::FromSingle(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const uint32_t biased = bits >> 23 & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF) {
        const uint64_t quiet = fraction != 0 ? kQuietBit : 0;
        return FromParts(negative, kMaxBiasedExponent,
                         kIntegerBit | quiet | uint64_t(fraction) << 40);
    }
    if (biased == 0)
        return FromScaled(negative, fraction, -149);  // zero or a denormal
    return FromScaled(negative, fraction | 0x800000, int32_t(biased) - 150);
}

float Extended::ToSingle() const
{
    return std::bit_cast<float>(uint32_t(RoundToBinary<23, 8>(Unpack(*this))));
}

double Extended::ToDouble() const
{
    return std::bit_cast<double>(RoundToBinary<52, 11>(Unpack(*this)));
}

Extended detail::GeneralSum(const Extended& a, const Extended& b, bool subtract)
{
    return Sum(Unpack(a), Unpack(b), subtract);
}

Extended operator*(Extended a, Extended b) { return Product(Unpack(a), Unpack(b)); }

Extended operator/(Extended a, Extended b) { return Ratio(Unpack(a), Unpack(b)); }

Extended operator+(Extended a, Extended b) { return ExtendedSum(a, b, false); }

Extended operator-(Extended a, Extended b) { return ExtendedSum(a, b, true); }

float SingleQuotient(int32_t dividend, int32_t divisor)
{
    return (Extended::FromInt(dividend) / Extended::FromInt(divisor)).ToSingle();
}

int32_t TruncTowardZero(const Extended& x)
{
    const int32_t exponent = int32_t(x.BiasedExponent()) - Extended::kBias;
    if (exponent < 0)
        return 0;  // |x| < 1, whatever the encoding
    if (exponent < 32 && (x.Significand() & Extended::kIntegerBit) != 0)
        return Int32Of(x.Negative(), x.Significand() >> (63 - exponent));
    const Integral parts = SplitIntegral(x);
    return parts.TooLarge ? kIntOutOfRange : Int32Of(parts.Negative, parts.Whole);
}

int32_t RoundHalfEven(const Extended& x)
{
    const Integral parts = SplitIntegral(x);
    if (parts.TooLarge)
        return kIntOutOfRange;
    // Below 2^64 a non-zero fraction leaves Whole under 2^63, so the increment cannot wrap.
    const bool up = parts.Fraction > kHalf || (parts.Fraction == kHalf && (parts.Whole & 1) != 0);
    return Int32Of(parts.Negative, parts.Whole + up);
}

QDebug operator<<(QDebug debug, const Extended& x)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Extended(" << (x.Negative() ? '-' : '+') << " 0x"
                              << QString::number(x.BiasedExponent(), 16) << " 0x"
                              << QString::number(x.Significand(), 16).rightJustified(16, u'0')
                              << " ~ " << QString::number(x.ToDouble(), 'g', 17) << ')';
    return debug;
}

}  // namespace zel
