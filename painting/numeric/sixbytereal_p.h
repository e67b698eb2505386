// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient painter's running values: six-byte reals kept taken apart between the steps of a
// run, so that a step adds integers instead of unpacking and packing six bytes. Every result is
// the one SixByteReal's own operators give (sixbytereal.h): the common cases are worked out here
// in 64-bit integers, and everything else (sums too wide to be exact in extended, results near
// the ends of the range, overflow) is handed to those operators.

#include "sixbytereal.h"
#include <zel/private/zelpainting_tests_export_p.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <optional>

namespace zel::detail {

// A float step taken apart once, kept with the float itself for the general route.
struct SixByteStep {
    float Value = 0;
    int64_t Significand = 0;  // signed; 0 for a zero, and for an infinity or a NaN
    int32_t Power = 0;
    bool Finite = false;
};

constexpr SixByteStep StepOf(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const int32_t biased = int32_t(bits >> 23 & 0xFF);
    const int64_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF)
        return {value, 0, 0, false};
    const int64_t magnitude = biased == 0 ? fraction : fraction | 0x800000;
    return {value, negative ? -magnitude : magnitude, biased == 0 ? -149 : biased - 150, true};
}

// A six-byte real as Significand × 2^Power, the significand signed and its magnitude 0 (for
// zero) or 40 bits wide, the hidden 1 in bit 39.
class ZEL_PAINTING_TESTS_EXPORT SixByteRunning {
public:
    constexpr SixByteRunning() = default;  // zero

    static constexpr SixByteRunning Of(const SixByteReal& x)
    {
        if (x.IsZero())
            return {};
        const auto magnitude = int64_t(SignificandOf(x));
        return {x.Negative() ? -magnitude : magnitude, int32_t(x.BiasedExponent()) - kPowerBias};
    }
    static constexpr SixByteRunning FromInt(int32_t value)
    {
        return Of(SixByteReal::FromInt(value));
    }

    constexpr SixByteReal Packed() const
    {
        if (FSignificand == 0)
            return {};
        return SixByteReal::FromParts(FSignificand < 0, uint8_t(FPower + kPowerBias),
                                      uint64_t(Magnitude()));
    }

    // Formed in extended and stored, as SixByteReal's operators do; they throw EOverflow alike.
    friend SixByteRunning operator+(const SixByteRunning& a, const SixByteRunning& b)
    {
        if (const auto sum = Sum(a.FSignificand, a.FPower, b.FSignificand, b.FPower))
            return *sum;
        return Of(a.Packed() + b.Packed());
    }
    friend SixByteRunning operator-(const SixByteRunning& a, const SixByteRunning& b)
    {
        if (const auto sum = Sum(a.FSignificand, a.FPower, -b.FSignificand, b.FPower))
            return *sum;
        return Of(a.Packed() - b.Packed());
    }
    friend SixByteRunning operator+(const SixByteRunning& a, const SixByteStep& b)
    {
        if (b.Finite) {
            if (const auto sum = Sum(a.FSignificand, a.FPower, b.Significand, b.Power))
                return *sum;
        }
        return Of(a.Packed() + b.Value);
    }
    friend SixByteRunning operator-(const SixByteRunning& a, const SixByteStep& b)
    {
        if (b.Finite) {
            if (const auto sum = Sum(a.FSignificand, a.FPower, -b.Significand, b.Power))
                return *sum;
        }
        return Of(a.Packed() - b.Value);
    }

    // As TruncTowardZero and RoundHalfEven of the six-byte real.
    constexpr int32_t TruncTowardZero() const
    {
        const int32_t places = -FPower;
        if (FSignificand == 0 || places >= 40)
            return 0;
        if (places < 8)
            return kIntOutOfRange;
        return Int32Of(FSignificand < 0, uint64_t(Magnitude()) >> places);
    }
    constexpr int32_t RoundHalfEven() const
    {
        const int32_t places = -FPower;
        if (FSignificand == 0 || places > 40)
            return 0;  // below one half
        if (places < 8)
            return kIntOutOfRange;
        // Adding half - 1 and the last whole bit carries into the whole part exactly when the
        // fraction is above one half, or is one half and the whole part odd.
        const auto magnitude = uint64_t(Magnitude());
        const uint64_t half = uint64_t(1) << (places - 1);
        const uint64_t lastWholeBit = magnitude >> places & 1;
        return Int32Of(FSignificand < 0, (magnitude + half - 1 + lastWholeBit) >> places);
    }

    // TruncTowardZero(Extended::FromInt(n) + x.ToExtended()), the sum formed in extended and
    // not stored; and the same for n - x.
    int32_t TruncOfSumWith(int32_t n) const
    {
        if (const auto trunc = TruncOfExact(n, FSignificand))
            return *trunc;
        return zel::TruncTowardZero(Extended::FromInt(n) + Packed().ToExtended());
    }
    int32_t TruncOfDifferenceFrom(int32_t n) const
    {
        if (const auto trunc = TruncOfExact(n, -FSignificand))
            return *trunc;
        return zel::TruncTowardZero(Extended::FromInt(n) - Packed().ToExtended());
    }

    friend constexpr bool operator==(const SixByteRunning&, const SixByteRunning&) = default;

private:
    friend class SixByteAdder;

    // Between the power of the significand's last bit and the biased exponent byte.
    static constexpr int32_t kPowerBias = SixByteReal::kBias + 39;
    // A sum of two significands below 2^40 whose powers differ by up to this much fits in 63
    // bits, so extended holds it exactly and only the store rounds.
    static constexpr int32_t kExactShift = 22;

    constexpr SixByteRunning(int64_t significand, int32_t power)
        : FSignificand(significand), FPower(power)
    {}

    constexpr int64_t Magnitude() const { return FSignificand < 0 ? -FSignificand : FSignificand; }

    // a × 2^aPower + b × 2^bPower, stored; none where the general route must decide.
    static constexpr std::optional<SixByteRunning> Sum(int64_t a, int32_t aPower, int64_t b,
                                                       int32_t bPower)
    {
        if (a == 0)
            return Store(b, bPower);
        if (b == 0)
            return Store(a, aPower);
        const int32_t shift = aPower - bPower;
        if (shift >= 0) {
            if (shift > kExactShift)
                return std::nullopt;
            return Store(a * (int64_t(1) << shift) + b, bPower);
        }
        if (shift < -kExactShift)
            return std::nullopt;
        return Store(b * (int64_t(1) << -shift) + a, aPower);
    }

    // The exact value x × 2^power rounded to 40 bits on its first dropped bit alone (ties away
    // from zero), as storing from extended does; none outside the normal exponent range.
    static constexpr std::optional<SixByteRunning> Store(int64_t x, int32_t power)
    {
        if (x == 0)
            return SixByteRunning();
        const uint64_t magnitude = x < 0 ? 0 - uint64_t(x) : uint64_t(x);
        const int32_t dropped = 24 - std::countl_zero(magnitude);  // bits beyond 40
        uint64_t kept = dropped <= 0 ? magnitude << -dropped
                                     : (magnitude >> dropped) + (magnitude >> (dropped - 1) & 1);
        int32_t biased = power + dropped + kPowerBias;
        if (biased < 1 || biased > 254)
            return std::nullopt;
        if (kept >> 40 != 0) {  // rounded up to the next power of two
            kept >>= 1;
            ++biased;
        }
        const auto significand = int64_t(kept);
        return SixByteRunning(x < 0 ? -significand : significand, biased - kPowerBias);
    }

    // TruncTowardZero of n + x × 2^FPower, where that sum has at most 62 significant bits and
    // so is exact in extended; none otherwise.
    std::optional<int32_t> TruncOfExact(int32_t n, int64_t x) const
    {
        if (x == 0)
            return n;
        const int32_t places = -FPower;
        const int bits = std::bit_width(uint32_t(n < 0 ? 0 - uint32_t(n) : uint32_t(n)));
        if (places <= 0 || bits + places > 61)
            return std::nullopt;
        const int64_t sum = int64_t(n) * (int64_t(1) << places) + x;
        const uint64_t magnitude = sum < 0 ? 0 - uint64_t(sum) : uint64_t(sum);
        return Int32Of(sum < 0, magnitude >> places);
    }

    int64_t FSignificand = 0;
    int32_t FPower = 0;
};

// One constant added to a running value again and again, as each step of a gradient run adds its
// delta or its step: the same results as the operators above. The rounding of such a sum depends
// only on the binade and the sign of the running value, so it is worked out once for each binade
// the value comes into, and a step within it is one integer addition.
class ZEL_PAINTING_TESTS_EXPORT SixByteAdder {
public:
    SixByteAdder() = default;
    // Adds the value, or subtracts it.
    SixByteAdder(const SixByteRunning& value, bool subtract)
        : FSignificand(subtract ? -value.FSignificand : value.FSignificand),
          FPower(value.FPower),
          FValue(value),
          FSubtract(subtract),
          FZero(value.FSignificand == 0)
    {}
    SixByteAdder(const SixByteStep& step, bool subtract)
        : FSignificand(step.Finite ? (subtract ? -step.Significand : step.Significand) : 0),
          FPower(step.Power),
          FStep(step),
          FIsStep(true),
          FSubtract(subtract),
          FZero(step.Finite && step.Significand == 0)
    {}

    SixByteRunning operator()(const SixByteRunning& x)
    {
        // Adding zero stores the value as it is, and every running value is one stored.
        if (FZero)
            return x;
        const bool negative = x.FSignificand < 0;
        if (x.FPower == FMemoPower && negative == FMemoNegative) {
            // The magnitude grows by the addend's whole places here and by its rounding bit.
            const auto magnitude = uint64_t(negative ? -x.FSignificand : x.FSignificand);
            const uint64_t whole = magnitude + uint64_t(FMemoWhole);
            const uint64_t kept = whole + uint64_t(FMemoRound);
            if (whole - kTop < kTop && kept < 2 * kTop) {
                const auto significand = int64_t(kept);
                return SixByteRunning(negative ? -significand : significand, x.FPower);
            }
        }
        return Next(x);
    }

private:
    static constexpr uint64_t kTop = uint64_t(1) << 39;  // the hidden 1

    // The sum by the operators, and what its binade makes of the next step.
    SixByteRunning Next(const SixByteRunning& x);
    void Remember(const SixByteRunning& x);

    static constexpr int32_t kNoBinade = INT32_MIN;

    int64_t FSignificand = 0;  // the addend, negated where it is subtracted
    int32_t FPower = 0;
    SixByteRunning FValue;
    SixByteStep FStep;
    bool FIsStep = false;
    bool FSubtract = false;
    bool FZero = false;
    int32_t FMemoPower = kNoBinade;
    bool FMemoNegative = false;
    int64_t FMemoWhole = 0;
    int64_t FMemoRound = 0;
};

}  // namespace zel::detail
