// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "sixbytereal.h"

#include "sixbytereal_p.h"
#include <zel/exception.h>
#include <zel/private/exactsum_p.h>
#include <zel/private/extendedparts_p.h>

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstdint>
#include <optional>

namespace zel {

namespace {

using detail::ExactTerm;
using detail::TermOf;

// Every six-byte real is an exact term.
constexpr std::optional<ExactTerm> TermOf(const SixByteReal& x)
{
    if (x.IsZero())
        return ExactTerm{false, 0, 0};
    return ExactTerm{x.Negative(), int32_t(x.BiasedExponent()) - SixByteReal::kBias - 39,
                     detail::SignificandOf(x)};
}

// Rounds significand × 2^(exponent - 129 - 63) to the 40-bit significand: the one exit of every
// store from extended. Only the first dropped bit takes part, so ties round away from zero.
SixByteReal RoundPackSixByte(bool negative, int32_t exponent, uint64_t significand)
{
    if (exponent <= 0)
        return {};  // below 2^-128, whatever the rounding would do; the sign goes too
    if (exponent > UINT8_MAX)
        throw EOverflow();
    uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
    if (kept >> 40 != 0) {
        kept = uint64_t(1) << 39;
        if (++exponent > UINT8_MAX)
            throw EOverflow();
    }
    return SixByteReal::FromParts(negative, uint8_t(exponent), kept);
}

// FromExtended, taking its argument by value for the arithmetic below.
SixByteReal Store(Extended value)
{
    const detail::Unpacked u = detail::Unpack(value);
    if (u.Kind == detail::Category::NaN || u.Kind == detail::Category::Infinity)
        throw EOverflow();
    if (u.Kind == detail::Category::Zero)
        return {};
    return RoundPackSixByte(u.Negative, u.Exponent + SixByteReal::kBias, u.Significand);
}

// What Store keeps of the exact value x: its top 40 bits plus the first dropped bit. None below
// 2^-128 and from 2^126 up, where the store makes zero or may throw.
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

Extended ExtendedOf(const SixByteReal& x) { return x.ToExtended(); }
Extended ExtendedOf(int32_t x) { return Extended::FromInt(x); }
Extended ExtendedOf(float x) { return Extended::FromSingle(x); }

// a ± b formed in extended and stored: in integers where the exact sum fits, else rounded twice.
template <typename A, typename B>
SixByteReal StoredSum(const A& a, const B& b, bool subtract)
{
    if (const std::optional<ExactTerm> sum = detail::ExactSum(TermOf(a), TermOf(b), subtract)) {
        if (const std::optional<SixByteReal> stored = StoreExact(*sum))
            return *stored;
    }
    return Store(detail::GeneralSum(ExtendedOf(a), ExtendedOf(b), subtract));
}

}  // namespace

SixByteReal SixByteReal::FromExtended(const Extended& value) { return Store(value); }

SixByteReal SixByteReal::Quotient(int32_t dividend, int32_t divisor)
{
    return Store(Extended::FromInt(dividend) / Extended::FromInt(divisor));
}

SixByteReal operator+(SixByteReal a, SixByteReal b) { return StoredSum(a, b, false); }
SixByteReal operator-(SixByteReal a, SixByteReal b) { return StoredSum(a, b, true); }
SixByteReal operator+(SixByteReal a, float b) { return StoredSum(a, b, false); }
SixByteReal operator-(SixByteReal a, float b) { return StoredSum(a, b, true); }
SixByteReal operator+(SixByteReal a, int32_t b) { return StoredSum(a, b, false); }
SixByteReal operator-(SixByteReal a, int32_t b) { return StoredSum(a, b, true); }
SixByteReal operator-(int32_t a, SixByteReal b) { return StoredSum(a, b, true); }

namespace detail {

SixByteRunning SixByteAdder::Next(const SixByteRunning& x)
{
    const SixByteRunning sum =
        FIsStep ? (FSubtract ? x - FStep : x + FStep) : (FSubtract ? x - FValue : x + FValue);
    Remember(sum);
    return sum;
}

// For the binade and sign of x, the addend in units of x's last place: x's magnitude M plus the
// addend d (negated for a negative x) is M × 2^s + d at the addend's last place, s places below;
// stored, that keeps M + floor(d / 2^s) and bit s - 1 of d, for as long as that stays in the
// binade. Where the addend's last place lies above x's, nothing is dropped. Only for sums that
// are exact in extended, in a binade of the normal range.
void SixByteAdder::Remember(const SixByteRunning& x)
{
    const int32_t shift = x.FPower - FPower;
    const int32_t biased = x.FPower + SixByteRunning::kPowerBias;
    if (x.FSignificand == 0 || shift > SixByteRunning::kExactShift
        || -shift > SixByteRunning::kExactShift || biased < 1 || biased > 254) {
        FMemoPower = kNoBinade;
        return;
    }
    FMemoPower = x.FPower;
    FMemoNegative = x.FSignificand < 0;
    const int64_t d = FMemoNegative ? -FSignificand : FSignificand;
    if (shift >= 1) {
        FMemoWhole = d >> shift;
        FMemoRound = (d >> (shift - 1)) & 1;
    } else {
        FMemoWhole = d * (int64_t(1) << -shift);
        FMemoRound = 0;
    }
}

}  // namespace detail

QDebug operator<<(QDebug debug, const SixByteReal& x)
{
    const QDebugStateSaver saver(debug);
    const std::array<uint8_t, 6> bytes = x.Bytes();
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    debug.nospace().noquote() << "SixByteReal(" << QString::fromLatin1(raw.toHex(' ').toUpper())
                              << " ~ " << QString::number(x.ToExtended().ToDouble(), 'g', 17)
                              << ')';
    return debug;
}

}  // namespace zel
