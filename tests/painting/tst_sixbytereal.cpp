// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The extended and six-byte real arithmetic, bit for bit: fixed byte patterns and rounding
// cases, plus randomised runs against a slow reference that works in plain integers.

#include "onepointthree.h"
#include <zel/exception.h>
#include <zel/private/integers_p.h>
#include <zel/private/sixbytereal_p.h>
#include <zel/sixbytereal.h>

#include <QDebug>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <utility>

// Tests zel's real-number code in two ways: rows of written-out bit patterns, and loops over
// seeded random operands checked against a model. In the model, ValueOf turns an operand into an
// Exact, the Exact functions combine operands, RoundNearestEven applies the extended rounding, and
// ExtendedOf or SixByteOf encodes the result. A modelled six-byte sum is rounded twice, first to
// 64 bits and then to 40, and the two steps must stay apart in that order. Operations that may
// overflow are compared as text through Outcome and Describe, so an overflow counts as a result
// like any other.
Q_DECLARE_METATYPE(zel::Extended)
Q_DECLARE_METATYPE(zel::SixByteReal)

namespace {

// Needs a QDebug stream operator for T. The toString overloads and the hand-made failure messages
// both go through it, so a value looks the same in either.
template <typename T>
QString DebugText(const T& x)
{
    QString text;
    QDebug(&text).nospace() << x;
    return text;
}

}  // namespace

namespace zel {

// Found by argument-dependent lookup when a QCOMPARE fails.
char* toString(const Extended& x) { return qstrdup(qPrintable(DebugText(x))); }

// QtTest takes over the returned string and frees it with delete[], so it must come from qstrdup
// and must not point into the temporary QString.
char* toString(const SixByteReal& x) { return qstrdup(qPrintable(DebugText(x))); }

}  // namespace zel

namespace {

using zel::Extended;
using zel::SixByteReal;

using Wide = zel::detail::Uint128;

// INT32_MIN is also the correct answer for exactly -2^31, so a result alone does not tell the two
// cases apart; the rows name which one is meant.
constexpr int32_t kOutOfRange = INT32_MIN;
// The integer bit of an extended significand. The format stores it explicitly, and it is set in a
// normal number.
constexpr uint64_t kTop = uint64_t(1) << 63;

// significand/2^63 × 2^power.
Extended Ext(bool negative, int power, uint64_t significand)
{
    // Ext(false, 6, 0xC800000000000000) is 1.5625 × 2^6 = 100. The power must lie in
    // -16382..16383: one less gives the denormal exponent field 0, one more gives 0x7FFF, which
    // marks infinities and NaNs.
    return Extended::FromParts(negative, uint16_t(16383 + power), significand);
}

Extended Pow2(int power, bool negative = false) { return Ext(negative, power, kTop); }

// An infinity has the integer bit set and the 63 bits below it clear. A set bit among those 63
// would make it a NaN.
Extended Infinity(bool negative = false) { return Extended::FromParts(negative, 0x7FFF, kTop); }

// The quotient is rounded to 64 bits, so Ratio(27, 10) is merely the nearest extended value to
// 2.7, while Ratio(5, 2) is exact.
Extended Ratio(int32_t a, int32_t b) { return Extended::FromInt(a) / Extended::FromInt(b); }

SixByteReal Six(const QByteArray& hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);  // the spaces are skipped
    // A pattern that loses or gains a digit would shift the bytes after it and still look
    // plausible, so a wrong length stops the whole run.
    if (raw.size() != 6)
        qFatal("six bytes expected: %s", hex.constData());
    std::array<uint8_t, 6> bytes{};
    for (int i = 0; i < 6; ++i)
        bytes[i] = uint8_t(raw[i]);
    return SixByteReal::FromBytes(bytes);
}

QString Hex(const SixByteReal& x)
{
    // The exponent byte comes first and the byte holding the sign last. Upper case with single
    // spaces is how the expected patterns are written, so comparing the texts compares the bits.
    const std::array<uint8_t, 6> bytes = x.Bytes();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), 6).toHex(' ').toUpper());
}

QString Describe(const std::optional<SixByteReal>& x)
{
    // Uses the same word as Outcome, so an overflow predicted by the reference equals an EOverflow
    // thrown by the code under test.
    return x ? Hex(*x) : QStringLiteral("overflow");
}

// The stored result of an operation, or "overflow" when it throws EOverflow.
template <typename Operation>
QString Outcome(Operation operation)
{
    // The operation comes in as a callable because it must run inside this try; a value computed
    // by the caller would throw before Outcome is entered. Exceptions other than EOverflow pass
    // through.
    try {
        return Hex(operation());
    } catch (const zel::EOverflow&) {
        return QStringLiteral("overflow");
    }
}

// A macro, because QFAIL returns from the function it is expanded in. Inside a lambda it therefore
// leaves just the lambda. The text in what is built when the values differ and not otherwise.
// Filling the three markers in one arg() call keeps a percent sign inside an operand from being
// taken for a marker.
#define CHECK_SAME(actual, expected, what)                                                         \
    do {                                                                                           \
        const QString actual_ = (actual);                                                          \
        const QString expected_ = (expected);                                                      \
        if (actual_ != expected_)                                                                  \
            QFAIL(qPrintable(                                                                      \
                QStringLiteral("%1: got %2, expected %3").arg(what, actual_, expected_)));         \
    } while (false)

// ---- The reference: exact values (-1)^Negative × Magnitude × 2^Exponent, integers only ----

struct Exact {
    // Kept for a zero as well, since extended arithmetic tells -0 from +0.
    bool Negative = false;
    // Need not be normalised: 3 × 2^0 and 6 × 2^-1 are the same value. The 128 bits hold the full
    // product of two 64-bit significands.
    Wide Magnitude = 0;
    // Not limited by either format; the limits come in when ExtendedOf or SixByteOf encodes the
    // value.
    int Exponent = 0;
};

// This is the lowest normal exponent, -16382, less the 63 places below the integer bit.
constexpr int kExtendedLastPlace = -16445;  // the place of the smallest extended denormal

// Counts halvings until nothing is left, so 5 gives 3 and 0 gives 0. For a non-zero m the length n
// satisfies 2^(n-1) <= m < 2^n, which the rounding and encoding functions build on.
int BitLength(Wide m)
{
    int length = 0;
    for (; m != 0; m /= 2)
        ++length;
    return length;
}

Wide PowerOfTwo(int k)
{
    // The assertion is gone in builds without assertions, so callers bound k themselves:
    // RoundNearestEven returns early when drop exceeds the length, Add stops at 126 bits, and
    // IntegralOf returns when more than 120 places would be cut.
    Q_ASSERT(k >= 0 && k < 128);
    Wide p = 1;
    for (int i = 0; i < k; ++i)
        p *= 2;
    return p;
}

// Rounded to `bits` significant bits, nearest, ties to even, with no place below 2^lastPlace.
Exact RoundNearestEven(const Exact& x, int bits, int lastPlace)
{
    const int length = BitLength(x.Magnitude);
    // The places to cut are the larger of the excess over the allowed bits and the distance below
    // the last place. For 3 × 2^-16446 in extended the first is 2 - 64 and the second is 1, so one
    // bit goes although the value is short; that is how denormals lose precision.
    const int drop = std::max(length - bits, lastPlace - x.Exponent);
    // A value that already fits comes back as it is, not normalised, and a zero keeps its sign.
    if (x.Magnitude == 0 || drop <= 0)
        return x;
    // Starts as a zero with the sign of x, so that a value rounded away to nothing leaves a signed
    // zero, as extended arithmetic does.
    Exact r{x.Negative, 0, x.Exponent + drop};
    // Here x.Magnitude < 2^length <= 2^(drop - 1), so the nearest result is zero. The return also
    // keeps the power below in range.
    if (drop > length)
        return r;  // under half the last place
    const Wide half = PowerOfTwo(drop - 1);
    // With drop equal to length nothing is left above the cut, and 2^drop might be 2^128, which
    // does not fit. The value is then at least half a place, so the next steps give 0 on the tie
    // and 1 above it.
    const Wide whole = drop == length ? 0 : x.Magnitude / (half * 2);
    const Wide rest = x.Magnitude - whole * half * 2;
    // Cutting one bit from 5 leaves 2 with a rest of exactly half, and the even 2 stays. Cutting
    // one bit from 7 leaves 3 on a tie, and the odd 3 becomes 4.
    r.Magnitude = whole + (rest > half || (rest == half && whole % 2 == 1) ? 1 : 0);
    // Rounding up a run of ones gives 2^bits, one bit too long. It is even, so halving it and
    // raising the exponent loses nothing.
    if (BitLength(r.Magnitude) > bits) {
        r.Magnitude /= 2;
        ++r.Exponent;
    }
    return r;
}

Exact Negate(Exact x)
{
    // Flips the sign of a zero too, so Add(a, Negate(b)) follows the zero rules of a subtraction:
    // -0 minus +0 is -0, and +0 minus +0 is +0.
    x.Negative = !x.Negative;
    return x;
}

Exact Add(const Exact& a, const Exact& b)
{
    // A sum of two zeros is negative when both are, and +0 otherwise.
    if (a.Magnitude == 0 && b.Magnitude == 0)
        return {a.Negative && b.Negative, 0, 0};
    if (a.Magnitude == 0)
        return b;
    if (b.Magnitude == 0)
        return a;
    // Both terms are written in units of the lower exponent, which makes the sum exact; rounding
    // is left to the caller.
    const int low = std::min(a.Exponent, b.Exponent);
    // Each term stays below 2^126, so the sum cannot wrap in 128 bits. Two 64-bit significands may
    // thus lie 62 places apart, 64 + 62 = 126. Anything wider stops the run, since a wrapped
    // reference would accuse correct code.
    if (BitLength(a.Magnitude) + a.Exponent - low > 126
        || BitLength(b.Magnitude) + b.Exponent - low > 126)
        qFatal("reference sum out of its range");
    const Wide x = a.Magnitude * PowerOfTwo(a.Exponent - low);
    const Wide y = b.Magnitude * PowerOfTwo(b.Exponent - low);
    if (a.Negative == b.Negative)
        return {a.Negative, x + y, low};
    // Opposite values cancel to +0 whatever their signs, the rule for rounding to nearest.
    if (x == y)
        return {};
    // Magnitudes are unsigned, so the smaller is taken from the larger, and the result has the
    // sign of the larger.
    return x > y ? Exact{a.Negative, x - y, low} : Exact{b.Negative, y - x, low};
}

Exact Multiply(const Exact& a, const Exact& b)
{
    // Exact as long as the two lengths add up to at most 128 bits. A zero product also takes its
    // sign from both operands.
    return {a.Negative != b.Negative, a.Magnitude * b.Magnitude, a.Exponent + b.Exponent};
}

// a / b rounded to `bits` significant bits, nearest even, by long division; b != 0.
Exact RoundedQuotient(int32_t a, int32_t b, int bits)
{
    // A zero dividend counts as positive, so 0 / -7 is a negative zero here. ExtendedOf and
    // FloatOf keep that sign, and SixByteOf drops it.
    const bool negative = (a < 0) != (b < 0);
    // Widened before the negation, because the magnitude of INT32_MIN does not fit in int32_t.
    const auto num = Wide(a < 0 ? -int64_t(a) : int64_t(a));
    const auto den = Wide(b < 0 ? -int64_t(b) : int64_t(b));
    if (num == 0)
        return {negative, 0, 0};
    // |a / b| <= 2^31, so the first scale leaves the integral part below 2^(bits - 2).
    for (int scale = bits - 33;; ++scale) {
        // Computes floor(num × 2^scale / den). A negative scale, which occurs for 24 bits where
        // the first scale is -9, enlarges the divisor instead, so no bit of the dividend is lost.
        const Wide n = scale >= 0 ? num * PowerOfTwo(scale) : num;
        const Wide d = scale >= 0 ? den : den * PowerOfTwo(-scale);
        Wide whole = n / d;
        // Each step doubles the quotient, so its length grows by at most one bit and the first
        // quotient long enough has exactly the wanted bits. For 1 / 3 in 64 bits that happens at
        // scale 65, since 2^64 / 3 is still below 2^63.
        if (BitLength(whole) < bits)
            continue;
        // The remainder is exact, so it decides the rounding without a second approximation. For 1
        // / 3 at scale 65 it is 2; twice that exceeds 3, and the significand ending in AAAA
        // becomes the one ending in AAAB.
        const Wide rest = n - whole * d;
        if (rest * 2 > d || (rest * 2 == d && whole % 2 == 1))
            ++whole;
        // Rounding up may have turned a run of ones into 2^bits. The last place of -1000 lies far
        // below each -scale reached here, so no denormal limit applies.
        return RoundNearestEven({negative, whole, -scale}, bits, -1000);  // only a carry can remain
    }
}

std::optional<Exact> ValueOf(const Extended& x)
{
    // Infinities and NaNs have no exact value. Callers that dereference the result must draw their
    // operands from finite exponents.
    if (x.BiasedExponent() == 0x7FFF)
        return std::nullopt;
    const int biased = std::max<int>(x.BiasedExponent(), 1);  // denormals share the lowest exponent
    // The significand is taken as an integer here, not as a fraction of 2^63, hence the further 63
    // off the exponent.
    return Exact{x.Negative(), x.Significand(), biased - 16383 - 63};
}

Exact ValueOf(const SixByteReal& x)
{
    const std::array<uint8_t, 6> b = x.Bytes();
    // An exponent byte of zero means zero whatever the other five bytes hold, and the sign goes
    // with them.
    if (b[0] == 0)
        return {};
    // The low seven bits of the last byte are the top of the 39-bit fraction; its high bit is the
    // sign. The loop adds the rest downwards from byte 4, because byte 1 is the lowest.
    Wide fraction = b[5] % 128;
    for (int i = 4; i >= 1; --i)
        fraction = fraction * 256 + b[i];
    // The leading one, 2^39, is not stored. For 82 00 00 00 00 40 the fraction is 2^38 and the
    // exponent 130 - 168 = -38, so the value is 2 + 1 = 3.
    return {b[5] >= 128, PowerOfTwo(39) + fraction, b[0] - 129 - 39};
}

Exact ValueOf(float f)
{
    int exponent = 0;
    // Going through double makes a float denormal an ordinary number, so frexp and the scaling by
    // 2^24 stay exact. The float must be finite; a zero comes out with magnitude 0 and the sign
    // read by signbit.
    const double mantissa = std::frexp(std::fabs(double(f)), &exponent);  // in [0.5, 1)
    return {std::signbit(f), Wide(uint64_t(std::ldexp(mantissa, 24))), exponent - 24};
}

// Negates in 64 bits, since INT32_MIN has no positive counterpart in int32_t.
Exact ValueOf(int32_t n) { return {n < 0, Wide(n < 0 ? -int64_t(n) : int64_t(n)), 0}; }

// The extended encoding of a value already rounded to 64 bits with last place >= 2^-16445.
Extended ExtendedOf(const Exact& x)
{
    if (x.Magnitude == 0)
        return Extended::FromParts(x.Negative, 0, 0);
    const int length = BitLength(x.Magnitude);
    const int top = x.Exponent + length - 1;  // |x| in [2^top, 2^(top + 1))
    // Tested after the rounding done by the caller, so a value that rounds up to 2^16384 becomes
    // an infinity as well.
    if (top > 16383)
        return Infinity(x.Negative);
    // A denormal has exponent field 0 and counts units of 2^-16445. The power is not negative
    // because rounding has left no place below that unit.
    if (top < -16382)
        return Extended::FromParts(
            x.Negative, 0, uint64_t(x.Magnitude * PowerOfTwo(x.Exponent - kExtendedLastPlace)));
    // Shifts the leading one up to bit 63. This needs at most 64 bits in the magnitude, so an
    // unrounded value must go through RoundNearestEven first.
    return Ext(x.Negative, top, uint64_t(x.Magnitude * PowerOfTwo(64 - length)));
}

Extended RoundedExtendedOf(const Exact& x)
{
    return ExtendedOf(RoundNearestEven(x, 64, kExtendedLastPlace));
}

// Six bytes for a value of at most 64 significant bits: 40 bits, ties away from zero; below
// 2^-128 zero; nullopt when it overflows.
std::optional<SixByteReal> SixByteOf(const Exact& x)
{
    // The six-byte format has no negative zero, so the sign is dropped.
    if (x.Magnitude == 0)
        return SixByteReal();
    Q_ASSERT(BitLength(x.Magnitude) <= 64);
    const int length = BitLength(x.Magnitude);
    // The exponent byte that the leading bit calls for: the value 1 has length 1 and exponent 0,
    // which gives 129, or 81 in hex.
    int e = x.Exponent + length - 1 + 129;
    // Decided before rounding, so a value just under 2^-128 becomes zero and is not rounded up to
    // the smallest six-byte real.
    if (e <= 0)
        return SixByteReal();
    if (e > 255)
        return std::nullopt;
    Wide m = x.Magnitude;
    if (length > 40) {
        // From a full 64-bit significand 24 bits go, so the unit is 2^24 and a tie has just bit 23
        // set in the part cut off. Unlike in RoundNearestEven, a tie goes up in magnitude whether
        // the kept part is odd or even.
        const Wide unit = PowerOfTwo(length - 40);
        const Wide rest = m % unit;
        m = m / unit + (rest * 2 >= unit ? 1 : 0);
    } else {
        m *= PowerOfTwo(40 - length);
    }
    // Forty ones rounded up become 2^40. Halving restores 40 bits, and the exponent moves up by
    // one.
    if (m == PowerOfTwo(40)) {
        m /= 2;
        ++e;
    }
    // Asked again because the carry may have raised 255 to 256: the largest value plus half a
    // place overflows although its exponent fitted at first.
    if (e > 255)
        return std::nullopt;
    // The leading one is implied by the format, so it is taken off before the bytes are filled.
    const Wide fraction = m - PowerOfTwo(39);
    std::array<uint8_t, 6> bytes{uint8_t(e)};
    // The lowest byte goes first. The fraction is below 2^39, so byte 5 gets at most 127 and
    // adding 128 for the sign cannot disturb it.
    for (int i = 1; i <= 5; ++i)
        bytes[i] = uint8_t(fraction / PowerOfTwo(8 * (i - 1)) % 256);
    if (x.Negative)
        bytes[5] = uint8_t(bytes[5] + 128);
    return SixByteReal::FromBytes(bytes);
}

// What storing the extended sum a + b gives.
QString StoredSum(const Exact& a, const Exact& b)
{
    // Rounding once to 40 bits would differ. Take 1 + 2^-40 - 2^-70: the 64-bit step gives 1 +
    // 2^-40, a tie, which the store takes up to 1 + 2^-39, whereas a single rounding would give 1.
    return Describe(SixByteOf(RoundNearestEven(Add(a, b), 64, kExtendedLastPlace)));
}

float FloatOf(const Exact& rounded)  // a normal float already rounded to 24 bits
{
    // A magnitude of at most 24 bits converts to float exactly, and scaling to a normal float adds
    // no rounding. The sign is applied last, so that a negative zero keeps it.
    const float magnitude = std::ldexp(float(uint64_t(rounded.Magnitude)), rounded.Exponent);
    return rounded.Negative ? -magnitude : magnitude;
}

// The integer part, and the part cut off compared with one half (-1, 0, 1); |x| < 2^40 or
// `tooLarge`.
struct ExactIntegral {
    bool TooLarge = false;
    Wide Whole = 0;
    // -1 also covers an integer with nothing cut off.
    int RestVersusHalf = -1;
};

ExactIntegral IntegralOf(const Exact& x)
{
    if (x.Magnitude == 0)
        return {};
    // Means |x| >= 2^40, far outside int32_t, so the exact integer does not matter and a large
    // exponent never reaches PowerOfTwo.
    if (BitLength(x.Magnitude) + x.Exponent > 40)
        return {true};
    if (x.Exponent >= 0)
        return {false, x.Magnitude * PowerOfTwo(x.Exponent), -1};
    // For a magnitude of at most 64 bits the value is then below 2^-56: integer part 0, rest under
    // a half.
    if (-x.Exponent > 120)
        return {false, 0, -1};
    const Wide unit = PowerOfTwo(-x.Exponent);
    // Comparing twice the rest with the unit avoids fractions. For 2.5 = 5 × 2^-1 the unit is 2
    // and the rest 1, so twice the rest equals the unit: exactly one half.
    const Wide twiceRest = x.Magnitude % unit * 2;
    return {false, x.Magnitude / unit, twiceRest < unit ? -1 : twiceRest == unit ? 0 : 1};
}

int32_t InRange(bool negative, const ExactIntegral& i, Wide whole)
{
    // int32_t reaches one further on the negative side, so a magnitude of 2^31 is allowed there
    // and not on the positive side.
    const Wide limit = negative ? PowerOfTwo(31) : PowerOfTwo(31) - 1;
    if (i.TooLarge || whole > limit)
        return kOutOfRange;
    // Negated in 64 bits, because 2^31 itself is no int32_t.
    return negative ? int32_t(-int64_t(whole)) : int32_t(whole);
}

int32_t ReferenceTrunc(const Exact& x)
{
    const ExactIntegral i = IntegralOf(x);
    // Dropping the fraction of the magnitude and applying the sign afterwards cuts towards zero:
    // -1.5 gives -1.
    return InRange(x.Negative, i, i.Whole);
}

int32_t ReferenceRoundHalfEven(const Exact& x)
{
    const ExactIntegral i = IntegralOf(x);
    // On a tie the odd integer part moves up, so 2.5 gives 2 and 3.5 gives 4. InRange sees the
    // rounded number, so 2^31 - 0.5, which rounds to 2^31, is out of range.
    const bool up = i.RestVersusHalf > 0 || (i.RestVersusHalf == 0 && i.Whole % 2 == 1);
    return InRange(x.Negative, i, i.Whole + (up ? 1 : 0));
}

// ---- Random values that gather where rounding decides ----

// Significands on and around the six-byte tie (bit 23), the single tie (bit 39) and the carry.
constexpr std::array<uint64_t, 12> kPatterns{
    0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x8000000000800000, 0x80000000007FFFFF,
    0x8000000000800001, 0x8000000001800000, 0xFFFFFFFFFF800000, 0xFFFFFFFFFF7FFFFF,
    0xAAAAAAAAAAAAAAAA, 0xD555555555555555, 0x8000008000000000, 0xFFFFFF8000000000,
};

uint64_t RandomSignificand(std::mt19937_64& rng)
{
    // Each branch leaves the integer bit set, so together with a biased exponent from 1 to 0x7FFE
    // the result is a normal number.
    switch (rng() % 4) {
    case 0: return kPatterns[rng() % kPatterns.size()];
    case 1: return kTop | rng();
    case 2: {  // trailing zeros
        const int zeros = int(rng() % 64);
        // Shifting down and up again clears the lowest bits. Short significands like these give
        // exact results and exact ties, which plain random bits almost never do.
        return kTop | (rng() >> zeros << zeros);
    }
    default:  // a run of ones below the integer bit
        return kTop | (~uint64_t(0) >> (rng() % 64));
    }
}

int RandomBetween(std::mt19937_64& rng, int low, int high)
{
    // Both ends are included. The difference is formed in int, so high must not be below low and
    // the span must fit.
    return low + int(rng() % uint64_t(high - low + 1));
}

// Biased exponents mostly near 1, some over the whole range, some denormals, infinities and NaNs.
Extended RandomExtended(std::mt19937_64& rng, int nearBiased = 16383)
{
    const bool negative = (rng() & 1) != 0;
    // Of sixteen draws on average one is a denormal or zero, one an infinity or NaN, two lie
    // anywhere in the range and twelve near nearBiased. The shift by at least one keeps the
    // integer bit of a denormal clear, and the clamp keeps the near values out of the exponent
    // fields 0 and 0x7FFF.
    switch (rng() % 16) {
    case 0: return Extended::FromParts(negative, 0, rng() >> RandomBetween(rng, 1, 63));
    case 1:
        // The lowest bit is forced on in the NaN branch, since a significand with nothing below
        // its integer bit would be an infinity.
        return (rng() & 1) ? Infinity(negative)
                           : Extended::FromParts(negative, 0x7FFF, kTop | (rng() | 1));
    case 2:
    case 3:
        return Extended::FromParts(negative, uint16_t(RandomBetween(rng, 1, 0x7FFE)),
                                   RandomSignificand(rng));
    default:
        return Extended::FromParts(
            negative, uint16_t(std::clamp(nearBiased + RandomBetween(rng, -70, 70), 1, 0x7FFE)),
            RandomSignificand(rng));
    }
}

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define ZEL_LONG_DOUBLE_IS_EXTENDED 1

bool IsNaN(const Extended& x)
{
    // The shift drops the integer bit; a bit left over tells a NaN from an infinity.
    return x.BiasedExponent() == 0x7FFF && (x.Significand() << 1) != 0;
}

long double ToLongDouble(const Extended& x)
{
    // The format takes ten bytes, lowest first: eight of significand, then two with the exponent
    // and the sign on top. The rest of a long double is padding and is zeroed.
    unsigned char raw[sizeof(long double)] = {};
    for (int i = 0; i < 8; ++i)
        raw[i] = uint8_t(x.Significand() >> (8 * i));
    const unsigned top = x.BiasedExponent() | (x.Negative() ? 0x8000u : 0u);
    raw[8] = uint8_t(top);
    raw[9] = uint8_t(top >> 8);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

Extended FromLongDouble(long double value)
{
    // Just the first ten bytes are read back, because the padding of a computed long double holds
    // nothing dependable.
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof value);
    uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = significand << 8 | raw[i];
    const unsigned top = raw[8] | unsigned(raw[9]) << 8;
    return Extended::FromParts((top & 0x8000) != 0, uint16_t(top & 0x7FFF), significand);
}
#endif

// ---- The painter's running values ----

using zel::detail::SixByteRunning;

// Operand pairs for the running values, by where they lie.
enum class OperandKind { Channels, Positions, FarApart, RangeEnds, Zeros, AnyEncoding };

// A six-byte real with its fields drawn from the given exponent range.
SixByteReal RandomSix(std::mt19937_64& rng, int lowExponent, int highExponent)
{
    constexpr uint64_t kFractionMask = (uint64_t(1) << 39) - 1;
    // A quarter of the fractions are all ones, where one more place carries into the exponent.
    // Another quarter have their lowest 20 bits cleared, and the remaining half are plain random.
    const uint64_t fraction = rng() % 4 == 0   ? kFractionMask
                              : rng() % 3 == 0 ? (rng() & kFractionMask) >> 20 << 20
                                               : rng() & kFractionMask;
    return SixByteReal::FromParts((rng() & 1) != 0,
                                  uint8_t(RandomBetween(rng, lowExponent, highExponent)), fraction);
}

std::pair<SixByteReal, SixByteReal> RandomPair(std::mt19937_64& rng, OperandKind kind)
{
    switch (kind) {
    case OperandKind::Channels:  // 0..256 and a delta of (from - to) / count
        return {SixByteReal::Quotient(RandomBetween(rng, 0, 256 * 510), RandomBetween(rng, 1, 510)),
                SixByteReal::Quotient(RandomBetween(rng, -256, 256), RandomBetween(rng, 1, 510))};
    case OperandKind::Positions:
        return {
            SixByteReal::Quotient(RandomBetween(rng, -65534 * 8, 65534 * 8), 8),
            SixByteReal::Quotient(RandomBetween(rng, -65534, 65534), RandomBetween(rng, 1, 510))};
    case OperandKind::FarApart: {
        // The smaller operand lies 18 to 70 places below the larger, from overlapping it to
        // vanishing beneath its last place. Its exponent stops at 1, because 0 would turn it into
        // a zero.
        const int e = RandomBetween(rng, 30, 230);
        const int apart = RandomBetween(rng, 18, 70);
        return {RandomSix(rng, e, e),
                RandomSix(rng, std::max(e - apart, 1), std::max(e - apart, 1))};
    }
    case OperandKind::RangeEnds:
        // At the low end differences can fall below 2^-128 and become zero; at the high end sums
        // can overflow.
        return (rng() & 1) ? std::pair{RandomSix(rng, 1, 4), RandomSix(rng, 1, 4)}
                           : std::pair{RandomSix(rng, 250, 255), RandomSix(rng, 248, 255)};
    case OperandKind::Zeros:
        return {(rng() & 1) ? SixByteReal() : RandomSix(rng, 1, 255),
                (rng() & 1) ? SixByteReal() : RandomSix(rng, 1, 255)};
    // The range starting at 0 lets in zeros whose other bytes are set, an encoding that the
    // six-byte arithmetic has to accept as zero.
    case OperandKind::AnyEncoding: break;
    }
    return {RandomSix(rng, 0, 255), RandomSix(rng, 0, 255)};
}

float RandomFloat(std::mt19937_64& rng)
{
    static const QList<float> special{0.0f,
                                      -0.0f,
                                      std::numeric_limits<float>::denorm_min(),
                                      -std::numeric_limits<float>::denorm_min() * 77,
                                      std::numeric_limits<float>::min(),
                                      std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(),
                                      std::numeric_limits<float>::quiet_NaN()};
    if (rng() % 8 == 0)
        return special[qsizetype(rng() % uint64_t(special.size()))];
    // Doubling or halving changes just the exponent at these sizes, so the float keeps its 24
    // rounded bits.
    return zel::SingleQuotient(RandomBetween(rng, -65534, 65534), RandomBetween(rng, 1, 510))
           * ((rng() & 1) ? 2.0f : 0.5f);
}

int32_t RandomInt(std::mt19937_64& rng)
{
    static const QList<int32_t> special{0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1, 32767};
    return rng() % 4 == 0 ? special[qsizetype(rng() % uint64_t(special.size()))]
                          : RandomBetween(rng, -65534, 65534);
}

// One row for each kind of operands, each with a seed of its own.
void AddOperandRows(quint64 seed)
{
    // RowOperands fetches these columns by name and type, so both functions have to change
    // together.
    QTest::addColumn<OperandKind>("kind");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("colour channels") << OperandKind::Channels << seed;
    QTest::newRow("positions") << OperandKind::Positions << seed + 1;
    QTest::newRow("far apart") << OperandKind::FarApart << seed + 2;
    QTest::newRow("ends of the range") << OperandKind::RangeEnds << seed + 3;
    QTest::newRow("zeros") << OperandKind::Zeros << seed + 4;
    QTest::newRow("any encoding") << OperandKind::AnyEncoding << seed + 5;
}

}  // namespace

// The macro specialises a template outside the unnamed namespace, which is therefore closed before
// it and opened again after it.
Q_DECLARE_METATYPE(OperandKind)

namespace {

// The current row's kind of operands, and a generator started from its seed.
std::pair<OperandKind, std::mt19937_64> RowOperands()
{
    QFETCH(OperandKind, kind);
    QFETCH(quint64, seed);
    // The generator is returned by value and starts from the row's seed, so a row draws the same
    // operands when it is run alone.
    return {kind, std::mt19937_64(seed)};
}

}  // namespace

// QtTest calls the private slots by way of the meta-object. A slot whose name ends in _data fills
// the table for the slot it is named after and is not a test itself; the test body then runs once
// for each row.
class TestSixByteReal : public QObject {
    Q_OBJECT

private slots:
    void extendedFromInt_data();
    void extendedFromInt();
    void fromSingle_data();
    void fromSingle();
    void toSingle_data();
    void toSingle();
    void extendedArithmetic_data();
    void extendedArithmetic();
    void extendedArithmeticMatchesReference();
    void extendedMatchesLongDouble();

    void constantOnePointThreeIsNearest();
    void scaleByOnePointThree_data();
    void scaleByOnePointThree();

    void sixByteFromInt_data();
    void sixByteFromInt();
    void sixByteFromExtended_data();
    void sixByteFromExtended();
    void sixByteToExtended_data();
    void sixByteToExtended();
    void overflowThrowsAndStoresNothing();
    void conversionsMatchReference();

    void quotient_data();
    void quotient();
    void singleQuotient_data();
    void singleQuotient();
    void quotientsMatchReference();

    void sixByteSums_data();
    void sixByteSums();
    void repeatedSubtractionStoresEachStep();
    void painterSumsMatchReference();
    void sixByteSumsMatchReference();
    void runningValuesMatchOperators_data();
    void runningValuesMatchOperators();
    void addersMatchOperators_data();
    void addersMatchOperators();

    void truncAndRound_data();
    void truncAndRound();
    void sixByteTruncAndRound_data();
    void sixByteTruncAndRound();
};

// ---- Extended ----

void TestSixByteReal::extendedFromInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<Extended>("expected");
    QTest::newRow("zero") << 0 << Extended();
    QTest::newRow("one") << 1 << Pow2(0);
    QTest::newRow("minus one") << -1 << Pow2(0, true);
    QTest::newRow("100") << 100 << Ext(false, 6, 0xC800000000000000);
    // 31 ones moved up by 33 places, so that the leading one sits at bit 63.
    QTest::newRow("int32 max") << INT32_MAX << Ext(false, 30, 0xFFFFFFFE00000000);
    // The magnitude 2^31 does not fit in int32_t, so a conversion that negated in 32 bits would go
    // wrong here.
    QTest::newRow("int32 min") << INT32_MIN << Pow2(31, true);
}

void TestSixByteReal::extendedFromInt()
{
    QFETCH(int, value);
    QFETCH(Extended, expected);
    QCOMPARE(Extended::FromInt(value), expected);
}

void TestSixByteReal::fromSingle_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<Extended>("expected");
    QTest::newRow("one") << 0x3F800000u << Pow2(0);
    QTest::newRow("negative zero") << 0x80000000u << Extended::FromParts(true, 0, 0);
    // The float's 24 bits with the leading one restored, CCCCCD, moved up by 40 places; the
    // exponent field 123 stands for -4.
    QTest::newRow("0.1") << 0x3DCCCCCDu << Ext(false, -4, 0xCCCCCD0000000000);
    // A float denormal is an ordinary normal number in extended, so its leading bit has to be
    // moved to the top.
    QTest::newRow("smallest denormal") << 0x00000001u << Pow2(-149);
    QTest::newRow("largest denormal") << 0x007FFFFFu << Ext(false, -127, 0xFFFFFE0000000000);
    QTest::newRow("largest finite") << 0x7F7FFFFFu << Ext(false, 127, 0xFFFFFF0000000000);
    QTest::newRow("minus infinity") << 0xFF800000u << Infinity(true);
    QTest::newRow("quiet NaN") << 0x7FC00000u
                               << Extended::FromParts(false, 0x7FFF, 0xC000000000000000);
    QTest::newRow("signalling NaN is made quiet")
        << 0x7F800001u << Extended::FromParts(false, 0x7FFF, 0xC000010000000000);
}

void TestSixByteReal::fromSingle()
{
    QFETCH(quint32, bits);
    QFETCH(Extended, expected);
    // Operands are given as bits because a table of floats could not name one particular NaN.
    QCOMPARE(Extended::FromSingle(std::bit_cast<float>(bits)), expected);
}

void TestSixByteReal::toSingle_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("one") << Pow2(0) << 0x3F800000u;
    // A single keeps 24 of the 64 bits, so bit 39 alone in the lower part is a tie.
    QTest::newRow("tie to even stays") << Ext(false, 0, 0x8000008000000000) << 0x3F800000u;
    QTest::newRow("tie to even rounds up") << Ext(false, 0, 0x8000018000000000) << 0x3F800002u;
    QTest::newRow("just above the tie") << Ext(false, 0, 0x8000008000000001) << 0x3F800001u;
    QTest::newRow("largest finite") << Ext(false, 127, 0xFFFFFF0000000000) << 0x7F7FFFFFu;
    QTest::newRow("just under overflow") << Ext(false, 127, 0xFFFFFF7FFFFFFFFF) << 0x7F7FFFFFu;
    // The largest single ends in an odd bit, so the tie above it goes up, which is out of range
    // and becomes infinity.
    QTest::newRow("half a place over the largest")
        << Ext(false, 127, 0xFFFFFF8000000000) << 0x7F800000u;
    QTest::newRow("negative overflow") << Ext(true, 127, 0xFFFFFF8000000000) << 0xFF800000u;
    QTest::newRow("2^1000") << Pow2(1000) << 0x7F800000u;
    QTest::newRow("smallest denormal") << Pow2(-149) << 0x00000001u;
    QTest::newRow("half the smallest denormal ties to zero") << Pow2(-150) << 0x00000000u;
    QTest::newRow("just over half the smallest denormal")
        << Ext(false, -150, 0x8000000000000001) << 0x00000001u;
    QTest::newRow("denormal tie to even rounds up")
        << Ext(false, -149, 0xC000000000000000) << 0x00000002u;
    // The value is 2^-126 - 2^-150, or 2^23 - 1/2 units of the smallest denormal. The tie goes to
    // 2^23, whose bits are those of the smallest normal.
    QTest::newRow("largest denormal rounds into the normals")
        << Ext(false, -127, 0xFFFFFF0000000000) << 0x00800000u;
    QTest::newRow("far below the denormals") << Pow2(-200, true) << 0x80000000u;
    QTest::newRow("negative zero") << Extended::FromParts(true, 0, 0) << 0x80000000u;
    QTest::newRow("infinity") << Infinity() << 0x7F800000u;
    QTest::newRow("NaN") << Extended::FromParts(true, 0x7FFF, 0xC000000000000000) << 0xFFC00000u;
    QTest::newRow("NaN keeps the top of its payload, made quiet")
        << Extended::FromParts(false, 0x7FFF, 0xA000000000000000) << 0x7FE00000u;
}

void TestSixByteReal::toSingle()
{
    QFETCH(Extended, value);
    QFETCH(quint32, expected);
    // Compared as bits, since == would take -0 for +0 and find a NaN unequal to itself.
    QCOMPARE(std::bit_cast<quint32>(value.ToSingle()), expected);
}

void TestSixByteReal::extendedArithmetic_data()
{
    QTest::addColumn<Extended>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<Extended>("expected");
    const Extended one = Pow2(0);
    const Extended oneUlp = Ext(false, 0, kTop | 1);  // 1 + 2^-63
    // The NaN expected from an invalid operation: negative, with just the quiet bit set below the
    // integer bit.
    const Extended nan = Extended::FromParts(true, 0x7FFF, 0xC000000000000000);

    // The last place of 1 is 2^-63, so 2^-64 is half of it and the even neighbour wins.
    QTest::newRow("+ tie to even stays") << one << "+" << Pow2(-64) << one;
    QTest::newRow("+ tie to even rounds up")
        << oneUlp << "+" << Pow2(-64) << Ext(false, 0, kTop | 2);
    QTest::newRow("+ just above the tie")
        << one << "+" << Ext(false, -64, 0x8000000008000000) << oneUlp;
    QTest::newRow("+ carries into the exponent")
        << Ext(false, 0, ~uint64_t(0)) << "+" << Pow2(-64) << Pow2(1);
    QTest::newRow("+ overflows to infinity")
        << Ext(false, 16383, ~uint64_t(0)) << "+" << Pow2(16383 - 64) << Infinity();
    QTest::newRow("+ opposite values cancel to +0")
        << Ext(true, 5, 0xABCDEF0123456789) << "+" << Ext(false, 5, 0xABCDEF0123456789)
        << Extended();
    QTest::newRow("- equal negatives cancel to +0")
        << Pow2(3, true) << "-" << Pow2(3, true) << Extended();
    QTest::newRow("+ negative zeros stay negative")
        << Extended::FromParts(true, 0, 0) << "+" << Extended::FromParts(true, 0, 0)
        << Extended::FromParts(true, 0, 0);
    QTest::newRow("- tie below one to even") << one << "-" << Pow2(-65) << one;
    // Below 1 the places are 2^-64 wide, half as wide as above it, so the tie lies at 2^-65.
    // Taking away 1.25 × 2^-64 lands nearest to 1 - 2^-64.
    QTest::newRow("- past the tie below one")
        << one << "-" << Ext(false, -64, 0xA000000000000000) << Ext(false, -1, ~uint64_t(0));
    // The subtrahend is 2^-65 + 2^-128. Its lowest bit alone lifts it over the tie, so an adder
    // that shifts low bits out must still remember that some were set.
    QTest::newRow("- bits 128 places down still decide")
        << one << "-" << Ext(false, -65, kTop | 1) << Ext(false, -1, ~uint64_t(0));
    QTest::newRow("- a far smaller value leaves one") << one << "-" << Pow2(-300) << one;
    QTest::newRow("- infinities give NaN") << Infinity() << "-" << Infinity() << nan;

    // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64, exactly half a place above an even significand.
    QTest::newRow("* tie to even stays")
        << Ext(false, 0, kTop | 1u << 31) << "*" << Ext(false, 0, kTop | 1u << 31)
        << Ext(false, 0, kTop | uint64_t(1) << 32);
    QTest::newRow("* tie to even rounds up")
        << oneUlp << "*" << Ext(false, 0, 0xC000000000000000) << Ext(false, 0, 0xC000000000000002);
    QTest::newRow("* tiny excess rounds down")
        << oneUlp << "*" << oneUlp << Ext(false, 0, kTop | 2);
    QTest::newRow("* overflows to infinity")
        << Pow2(16383) << "*" << Pow2(1, true) << Infinity(true);
    QTest::newRow("* denormal result")
        << Pow2(-16382) << "*" << Pow2(-1) << Extended::FromParts(false, 0, kTop >> 1);
    // The product 2^-16446 is half the smallest denormal, and the tie goes to the even zero.
    QTest::newRow("* denormal tie rounds to zero")
        << Pow2(-16382) << "*" << Pow2(-64) << Extended();
    QTest::newRow("* rounds up to the smallest denormal")
        << Ext(false, -16382, 0xC000000000000000) << "*" << Pow2(-64)
        << Extended::FromParts(false, 0, 1);
    // The exact product is 2^63 - 1/2 denormal units. The tie goes to 2^63, which sets the integer
    // bit, so the exponent field has to become 1.
    QTest::newRow("* denormal tie rounds into the normals")
        << Ext(false, -16382, ~uint64_t(0)) << "*" << Pow2(-1)
        << Extended::FromParts(false, 1, kTop);
    QTest::newRow("* infinity by zero gives NaN") << Infinity() << "*" << Extended() << nan;

    QTest::newRow("/ one third") << one << "/" << Extended::FromInt(3)
                                 << Ext(false, -2, 0xAAAAAAAAAAAAAAAB);
    QTest::newRow("/ one tenth") << one << "/" << Extended::FromInt(10)
                                 << Ext(false, -4, 0xCCCCCCCCCCCCCCCD);
    QTest::newRow("/ minus two thirds") << Extended::FromInt(-2) << "/" << Extended::FromInt(3)
                                        << Ext(true, -1, 0xAAAAAAAAAAAAAAAB);
    QTest::newRow("/ exact") << Extended::FromInt(15) << "/" << Extended::FromInt(3)
                             << Extended::FromInt(5);
    QTest::newRow("/ by zero gives infinity")
        << Extended::FromInt(-1) << "/" << Extended() << Infinity(true);
    QTest::newRow("/ zero by zero gives NaN") << Extended() << "/" << Extended() << nan;
}

void TestSixByteReal::extendedArithmetic()
{
    QFETCH(Extended, a);
    QFETCH(QString, op);
    QFETCH(Extended, b);
    QFETCH(Extended, expected);
    const Extended actual = op == "+" ? a + b : op == "-" ? a - b : op == "*" ? a * b : a / b;
    QCOMPARE(actual, expected);
}

void TestSixByteReal::extendedArithmeticMatchesReference()
{
    std::mt19937_64 rng(0x0E87E1DEDull);
    for (int i = 0; i < 40000; ++i) {
        // Sums with exponents up to 62 apart, near 1 and near the denormals.
        const int base =
            (i % 4 == 0) ? -16382 + RandomBetween(rng, 0, 63) : RandomBetween(rng, -70, 70);
        // At most 62 places apart, the widest Add accepts for 64-bit significands. The lower limit
        // is needed because Ext gives a normal encoding from -16382 upwards.
        const int other = std::max(base + RandomBetween(rng, -62, 62), -16382);
        const Extended a = Ext(rng() & 1, base, RandomSignificand(rng));
        const Extended b = Ext(rng() & 1, other, RandomSignificand(rng));
        const auto x = *ValueOf(a);
        const auto y = *ValueOf(b);
        QCOMPARE(a + b, RoundedExtendedOf(Add(x, y)));
        QCOMPARE(a - b, RoundedExtendedOf(Add(x, Negate(y))));

        // Products anywhere, including over- and underflow.
        const int pa = RandomBetween(rng, -16382, 16383);
        // Two thirds of the products get an exponent sum between -16447 and 16384 before clamping,
        // which reaches just past both ends of the range. Independent exponents fill the other
        // third.
        const int pb = (i % 3 == 0) ? RandomBetween(rng, -16382, 16383)
                                    : -pa + RandomBetween(rng, -16447, 16384);
        const Extended c = Ext(rng() & 1, pa, RandomSignificand(rng));
        const Extended d = Ext(rng() & 1, std::clamp(pb, -16382, 16383), RandomSignificand(rng));
        QCOMPARE(c * d, RoundedExtendedOf(Multiply(*ValueOf(c), *ValueOf(d))));
    }
}

void TestSixByteReal::extendedMatchesLongDouble()
{
#ifdef ZEL_LONG_DOUBLE_IS_EXTENDED
    std::mt19937_64 rng(0x10A6D0B1Eull);
    // NaNs match by being NaNs, without regard to sign or payload; other results must agree in
    // each bit, signed zeros included.
    auto same = [](const Extended& ours, long double theirs) {
        const Extended expected = FromLongDouble(theirs);
        return IsNaN(expected) ? IsNaN(ours) : ours == expected;
    };
    for (int i = 0; i < 200000; ++i) {
        const Extended a = RandomExtended(rng);
        // Half of the second operands gather around the exponent of the first. With independent
        // exponents far from 1 the smaller term of a sum would usually vanish.
        const Extended b = RandomExtended(rng, (rng() & 1) ? a.BiasedExponent() : 16383);
        const long double la = ToLongDouble(a);
        const long double lb = ToLongDouble(b);
        for (const char op : {'+', '-', '*', '/'}) {
            const Extended ours = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
            const long double theirs = op == '+'   ? la + lb
                                       : op == '-' ? la - lb
                                       : op == '*' ? la * lb
                                                   : la / lb;
            if (!same(ours, theirs))
                QFAIL(qPrintable(QStringLiteral("%1 %2 %3: got %4, expected %5")
                                     .arg(DebugText(a), QString(QChar(op)), DebugText(b),
                                          DebugText(ours), DebugText(FromLongDouble(theirs)))));
        }

        QCOMPARE(std::bit_cast<quint32>(a.ToSingle()), std::bit_cast<quint32>(float(la)));
        // Below 2^31 the truncated long double fits in int32_t, so the cast is defined. A NaN
        // fails the comparison and is left out. The nearbyint call rounds ties to even under the
        // default rounding mode.
        if (std::fabs(la) < 2147483648.0L) {
            QCOMPARE(zel::TruncTowardZero(a), int32_t(std::trunc(la)));
            QCOMPARE(zel::RoundHalfEven(a), int32_t(std::nearbyint(la)));
        }

        const auto f = std::bit_cast<float>(uint32_t(rng()));
        QCOMPARE(Extended::FromSingle(f), FromLongDouble(static_cast<long double>(f)));
        const auto n = int32_t(uint32_t(rng()));
        QCOMPARE(Extended::FromInt(n), FromLongDouble(static_cast<long double>(n)));
    }
#else
    QSKIP("long double is not the 80-bit extended format on this machine");
#endif
}

void TestSixByteReal::constantOnePointThreeIsNearest()
{
    const Extended k = zel::kExtended1_3;
    QVERIFY(!k.Negative());
    QCOMPARE(k.BiasedExponent(), uint16_t(16383));
    // k = s / 2^63, and k is nearest 13/10 when |10 s - 13 × 2^63| is under half of 10.
    const Wide scaled = Wide(k.Significand()) * 10;
    // 13 × 2^63 needs 67 bits, so both sides are formed in Wide.
    const Wide target = Wide(13) << 63;
    QVERIFY(scaled < target);  // below 1.3
    // The gap is 4: 2^63 ends in the digit 8, and 13 × 8 = 104. One step of the significand moves
    // the scaled value by 10, so a gap under 5 means that no neighbour is closer.
    QVERIFY(target - scaled < 5);
}

void TestSixByteReal::scaleByOnePointThree_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    for (const auto& [n, expected] : zel::test::kScaledByOnePointThree)
        QTest::addRow("%d", n) << n << expected;
}

void TestSixByteReal::scaleByOnePointThree()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    // The product is rounded to 64 bits before it is cut. For 10 the exact product is 13 - 2^-61,
    // midway between 13 - 2^-60 and 13; the tie goes to the even 13, so the result is 13 although
    // the constant lies below 1.3.
    QCOMPARE(zel::TruncTowardZero(Extended::FromInt(n) * zel::kExtended1_3), expected);
}

// ---- Six-byte conversions ----

void TestSixByteReal::sixByteFromInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("0") << 0 << QByteArray("00 00 00 00 00 00");
    QTest::newRow("1") << 1 << QByteArray("81 00 00 00 00 00");
    QTest::newRow("-1") << -1 << QByteArray("81 00 00 00 00 80");
    QTest::newRow("3") << 3 << QByteArray("82 00 00 00 00 40");
    QTest::newRow("100") << 100 << QByteArray("87 00 00 00 00 48");
    QTest::newRow("255") << 255 << QByteArray("88 00 00 00 00 7F");
    QTest::newRow("2^30") << (1 << 30) << QByteArray("9F 00 00 00 00 00");
    // Of the 31 ones the leading one is implied, and the other 30 fill the top of the 39-bit
    // fraction. Nine zero bits remain below, which gives the bytes 00 and FE.
    QTest::newRow("int32 max") << INT32_MAX << QByteArray("9F 00 FE FF FF 7F");
    QTest::newRow("int32 min") << INT32_MIN << QByteArray("A0 00 00 00 00 80");
}

void TestSixByteReal::sixByteFromInt()
{
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(SixByteReal::FromInt(value), Six(expected));
}

void TestSixByteReal::sixByteFromExtended_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << Extended() << "00 00 00 00 00 00";
    QTest::newRow("negative zero") << Extended::FromParts(true, 0, 0) << "00 00 00 00 00 00";
    QTest::newRow("one") << Pow2(0) << "81 00 00 00 00 00";
    QTest::newRow("minus one") << Pow2(0, true) << "81 00 00 00 00 80";
    QTest::newRow("one half") << Pow2(-1) << "80 00 00 00 00 00";
    QTest::newRow("100") << Ext(false, 6, 0xC800000000000000) << "87 00 00 00 00 48";
    QTest::newRow("255") << Ext(false, 7, 0xFF00000000000000) << "88 00 00 00 00 7F";
    QTest::newRow("smallest, 2^-128") << Pow2(-128) << "01 00 00 00 00 00";
    QTest::newRow("2^-129 is zero") << Pow2(-129) << "00 00 00 00 00 00";
    QTest::newRow("just below 2^-128 is not rounded up")
        << Ext(false, -129, ~uint64_t(0)) << "00 00 00 00 00 00";
    QTest::newRow("a negative tiny value loses its sign")
        << Pow2(-200, true) << "00 00 00 00 00 00";
    QTest::newRow("extended denormal")
        << Extended::FromParts(false, 0, 0x123456789) << "00 00 00 00 00 00";
    // The range test passes with exponent byte 1 before rounding; the carry out of the fraction
    // then makes it 2.
    QTest::newRow("carry at the smallest exponent")
        << Ext(false, -128, 0xFFFFFFFFFF800000) << "02 00 00 00 00 00";
    QTest::newRow("tie 1 + 2^-40 rounds away")
        << Ext(false, 0, 0x8000000000800000) << "81 01 00 00 00 00";
    QTest::newRow("negative tie rounds away")
        << Ext(true, 0, 0x8000000000800000) << "81 01 00 00 00 80";
    QTest::newRow("one below the tie rounds down")
        << Ext(false, 0, 0x80000000007FFFFF) << "81 00 00 00 00 00";
    QTest::newRow("odd tie rounds away")
        << Ext(false, 0, 0x8000000001800000) << "81 02 00 00 00 00";
    QTest::newRow("2 - 2^-40 carries into the exponent")
        << Ext(false, 0, 0xFFFFFFFFFF800000) << "82 00 00 00 00 00";
    QTest::newRow("largest") << Ext(false, 126, 0xFFFFFFFFFF000000) << "FF FF FF FF FF 7F";
    QTest::newRow("largest, bits below the tie bit ignored")
        << Ext(false, 126, 0xFFFFFFFFFF7FFFFF) << "FF FF FF FF FF 7F";
    QTest::newRow("value nearest 1.3") << zel::kExtended1_3 << "81 66 66 66 66 26";
    // The integer bit is clear, so the significand stands for one half although the exponent field
    // says 2^0; the store has to normalise it first.
    QTest::newRow("unnormal counts by its value")
        << Extended::FromParts(false, 16383, kTop >> 1) << "80 00 00 00 00 00";
    QTest::newRow("rounds up to 2^127") << Ext(false, 126, 0xFFFFFFFFFF800000) << "overflow";
    QTest::newRow("negative rounds up to -2^127")
        << Ext(true, 126, 0xFFFFFFFFFF800000) << "overflow";
    QTest::newRow("2^127") << Pow2(127) << "overflow";
    QTest::newRow("2^16000") << Pow2(16000) << "overflow";
    QTest::newRow("infinity") << Infinity() << "overflow";
    QTest::newRow("NaN") << Extended::FromParts(true, 0x7FFF, 0xC000000000000000) << "overflow";
}

void TestSixByteReal::sixByteFromExtended()
{
    QFETCH(Extended, value);
    QFETCH(QString, expected);
    QCOMPARE(Outcome([&] { return SixByteReal::FromExtended(value); }), expected);
}

void TestSixByteReal::sixByteToExtended_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Extended>("expected");
    QTest::newRow("zero") << QByteArray("00 00 00 00 00 00") << Extended();
    QTest::newRow("zero exponent, other bytes set")
        << QByteArray("00 12 34 56 78 9A") << Extended();
    QTest::newRow("zero exponent, all other bits set")
        << QByteArray("00 FF FF FF FF FF") << Extended();
    QTest::newRow("one") << QByteArray("81 00 00 00 00 00") << Pow2(0);
    QTest::newRow("minus one") << QByteArray("81 00 00 00 00 80") << Pow2(0, true);
    QTest::newRow("lowest fraction bit")
        << QByteArray("81 01 00 00 00 00") << Ext(false, 0, 0x8000000001000000);
    QTest::newRow("one third") << QByteArray("7F AB AA AA AA 2A")
                               << Ext(false, -2, 0xAAAAAAAAAB000000);
    QTest::newRow("100") << QByteArray("87 00 00 00 00 48") << Ext(false, 6, 0xC800000000000000);
    QTest::newRow("smallest") << QByteArray("01 00 00 00 00 00") << Pow2(-128);
    QTest::newRow("largest negative")
        << QByteArray("FF FF FF FF FF FF") << Ext(true, 126, 0xFFFFFFFFFF000000);
}

void TestSixByteReal::sixByteToExtended()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Extended, expected);
    const SixByteReal value = Six(bytes);
    QCOMPARE(value.ToExtended(), expected);
    // A zero may carry other bits in its bytes, and those do not survive the way through extended.
    if (!value.IsZero())  // and back without change
        QCOMPARE(SixByteReal::FromExtended(value.ToExtended()), value);
}

void TestSixByteReal::overflowThrowsAndStoresNothing()
{
    const SixByteReal before = SixByteReal::FromInt(7);
    SixByteReal target = before;
    try {
        target = SixByteReal::FromExtended(Pow2(127));
        QFAIL("no EOverflow");
    } catch (const zel::EOverflow& error) {
        QCOMPARE(error.Message(), QStringLiteral("Floating point overflow"));
    }
    // The exception leaves the right-hand side before the assignment starts, so the target keeps
    // its old value.
    QCOMPARE(target, before);

    const SixByteReal largest = Six("FF FF FF FF FF 7F");
    QVERIFY_THROWS_EXCEPTION(zel::EOverflow, target = largest + largest);
    QVERIFY_THROWS_EXCEPTION(zel::EOverflow, target = largest + 1e38f);
    QVERIFY_THROWS_EXCEPTION(zel::EOverflow, target = SixByteReal::Quotient(1, 0));
    QCOMPARE(target, before);
}

void TestSixByteReal::conversionsMatchReference()
{
    std::mt19937_64 rng(0xB17E5ull);
    // The reference has no value for infinities and NaNs; storing either must end in an overflow.
    auto check = [&](const Extended& x) {
        const std::optional<Exact> value = ValueOf(x);
        const QString expected = value ? Describe(SixByteOf(*value)) : QStringLiteral("overflow");
        CHECK_SAME(Outcome([&] { return SixByteReal::FromExtended(x); }), expected, DebugText(x));
    };
    // Each power near the bottom, around 1 and near the top, with every pattern and sign.
    for (int power : {-131, -130, -129, -128, -127, -126, -2, -1, 0, 1, 124, 125, 126, 127, 128})
        for (uint64_t significand : kPatterns)
            for (bool negative : {false, true})
                check(Ext(negative, power, significand));
    for (int i = 0; i < 50000; ++i) {
        const bool negative = (rng() & 1) != 0;
        check(i % 8 == 0 ? RandomExtended(rng)
                         : Ext(negative, RandomBetween(rng, -135, 132), RandomSignificand(rng)));
    }

    // Every non-zero six-byte value is exact in extended, and stores back unchanged.
    for (int i = 0; i < 20000; ++i) {
        std::array<uint8_t, 6> bytes{};
        for (uint8_t& b : bytes)
            b = uint8_t(rng());
        // The exponent byte is raised to at least 1, because a zero exponent with other bits set
        // would not come back with the same bytes.
        bytes[0] = uint8_t(std::max<uint8_t>(bytes[0], 1));
        const SixByteReal six = SixByteReal::FromBytes(bytes);
        QCOMPARE(six.ToExtended(), RoundedExtendedOf(ValueOf(six)));
        QCOMPARE(SixByteReal::FromExtended(six.ToExtended()), six);
    }

    // Integers: exact, and the same as going through extended.
    for (int i = 0; i < 20000; ++i) {
        const auto n = int32_t(uint32_t(rng() >> (rng() % 32)));
        const SixByteReal six = SixByteReal::FromInt(n);
        QCOMPARE(Hex(six), Describe(SixByteOf(ValueOf(n))));
        QCOMPARE(SixByteReal::FromExtended(Extended::FromInt(n)), six);
        QCOMPARE(Extended::FromInt(n), RoundedExtendedOf(ValueOf(n)));
    }
}

// ---- Quotients ----

void TestSixByteReal::quotient_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("expected");
    // The 64-bit quotient ends in AAAAAB in the 24 bits that are cut off. That is more than half,
    // so the 40 bits kept become AAAAAAAAAB.
    QTest::newRow("1/3") << 1 << 3 << "7F AB AA AA AA 2A";
    QTest::newRow("-1/6") << -1 << 6 << "7E AB AA AA AA AA";
    QTest::newRow("100/255") << 100 << 255 << "7F C9 C8 C8 C8 48";
    QTest::newRow("32767/510") << 32767 << 510 << "87 7F 7F 7F 7F 00";
    QTest::newRow("-32767/509") << -32767 << 509 << "87 48 30 20 C0 80";
    QTest::newRow("255/510") << 255 << 510 << "80 00 00 00 00 00";
    QTest::newRow("0/-7 has no sign") << 0 << -7 << "00 00 00 00 00 00";
    QTest::newRow("int32 min / -1") << INT32_MIN << -1 << "A0 00 00 00 00 00";
    // The quotient is first an infinity, or a NaN for 0/0, and a six-byte real can hold neither,
    // so a division by zero shows up as an overflow.
    QTest::newRow("1/0") << 1 << 0 << "overflow";
    QTest::newRow("0/0") << 0 << 0 << "overflow";
}

void TestSixByteReal::quotient()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QString, expected);
    QCOMPARE(Outcome([&] { return SixByteReal::Quotient(dividend, divisor); }), expected);
}

void TestSixByteReal::singleQuotient_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("100/255") << 100 << 255 << 0x3EC8C8C9u;
    QTest::newRow("1/3") << 1 << 3 << 0x3EAAAAABu;
    QTest::newRow("-1/6") << -1 << 6 << 0xBE2AAAABu;
    QTest::newRow("1/10") << 1 << 10 << 0x3DCCCCCDu;
    QTest::newRow("32767/510") << 32767 << 510 << 0x42807F7Fu;
    QTest::newRow("-32767/509") << -32767 << 509 << 0xC280C020u;
    QTest::newRow("255/510") << 255 << 510 << 0x3F000000u;
    // 1 + 2^-24 + about 2^-54: a double quotient would land on the tie and round down to 1.
    QTest::newRow("just above a tie") << 1073741887 << 1073741823 << 0x3F800001u;
    // A single has room for the negative zero that the six-byte quotient drops.
    QTest::newRow("0/-5") << 0 << -5 << 0x80000000u;
    QTest::newRow("1/0") << 1 << 0 << 0x7F800000u;
    QTest::newRow("-1/0") << -1 << 0 << 0xFF800000u;
    QTest::newRow("0/0") << 0 << 0 << 0xFFC00000u;
}

void TestSixByteReal::singleQuotient()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(quint32, expected);
    QCOMPARE(std::bit_cast<quint32>(zel::SingleQuotient(dividend, divisor)), expected);
}

void TestSixByteReal::quotientsMatchReference()
{
    std::mt19937_64 rng(0x0DD5ull);
    for (int i = 0; i < 30000; ++i) {
        const bool painter = i % 2 == 0;  // channel differences and extents over step counts
        const int32_t a = painter ? RandomBetween(rng, -32767, 32767) : int32_t(uint32_t(rng()));
        int32_t b = painter ? RandomBetween(rng, 1, 510) : int32_t(uint32_t(rng() >> (rng() % 32)));
        // The reference divides in integers and has no answer for a zero divisor; the fixed rows
        // cover that case.
        if (b == 0)
            b = 1;
        const QString what = QStringLiteral("%1 / %2").arg(a).arg(b);
        QCOMPARE(Extended::FromInt(a) / Extended::FromInt(b),
                 RoundedExtendedOf(RoundedQuotient(a, b, 64)));
        CHECK_SAME(Outcome([&] { return SixByteReal::Quotient(a, b); }),
                   Describe(SixByteOf(RoundedQuotient(a, b, 64))), what);
        // Rounded once from the exact ratio, not through a double.
        QCOMPARE(std::bit_cast<quint32>(zel::SingleQuotient(a, b)),
                 std::bit_cast<quint32>(FloatOf(RoundedQuotient(a, b, 24))));
    }
}

// ---- Sums as the painter forms them ----

void TestSixByteReal::sixByteSums_data()
{
    QTest::addColumn<SixByteReal>("a");
    QTest::addColumn<QString>("op");
    // A QVariant keeps the type of the second operand, which lets one table reach the six-byte,
    // float and integer operators.
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<QString>("expected");
    const SixByteReal one = SixByteReal::FromInt(1);
    const SixByteReal third = SixByteReal::Quotient(1, 3);
    const SixByteReal largest = Six("FF FF FF FF FF 7F");
    const auto six = [](const SixByteReal& x) { return QVariant::fromValue(x); };

    QTest::newRow("1 + 1/3") << one << "+" << six(third) << "81 AB AA AA AA 2A";
    QTest::newRow("1/3 - 1/3 is six zero bytes")
        << third << "-" << six(third) << "00 00 00 00 00 00";
    QTest::newRow("-1 + 1 is six zero bytes")
        << SixByteReal::FromInt(-1) << "+" << six(one) << "00 00 00 00 00 00";
    // 2^-127 - 1.5 × 2^-128 = 2^-129, which is below the smallest six-byte real.
    QTest::newRow("difference below 2^-128 is zero")
        << Six("02 00 00 00 00 00") << "-" << six(Six("01 00 00 00 00 40")) << "00 00 00 00 00 00";
    QTest::newRow("largest + smallest")
        << largest << "+" << six(Six("01 00 00 00 00 00")) << "FF FF FF FF FF 7F";
    QTest::newRow("largest + largest") << largest << "+" << six(largest) << "overflow";

    QTest::newRow("1 + 2^-40f is a tie, away")
        << one << "+" << QVariant(std::ldexp(1.0f, -40)) << "81 01 00 00 00 00";
    // Just below 1 the six-byte places are 2^-40 wide, so 1 - 2^-41 is a tie, and away from zero
    // means back up to 1.
    QTest::newRow("1 - 2^-41f is a tie, away")
        << one << "-" << QVariant(std::ldexp(1.0f, -41)) << "81 00 00 00 00 00";
    QTest::newRow("100 + 0.1f") << SixByteReal::FromInt(100) << "+" << QVariant(0.1f)
                                << "87 40 33 33 33 48";
    QTest::newRow("1/3 + 1/3f") << third << "+" << QVariant(1.0f / 3.0f) << "80 56 D5 AA AA 2A";
    QTest::newRow("32766.5 + 64.25f")
        << SixByteReal::Quotient(65533, 2) << "+" << QVariant(64.25f) << "90 00 00 C0 3E 00";
    QTest::newRow("1 - 3f") << one << "-" << QVariant(3.0f) << "82 00 00 00 00 80";

    QTest::newRow("2^-128 + 1") << Six("01 00 00 00 00 00") << "+" << QVariant(1)
                                << "81 00 00 00 00 00";
    QTest::newRow("0.5 + 1") << Six("80 00 00 00 00 00") << "+" << QVariant(1)
                             << "81 00 00 00 00 40";
    QTest::newRow("255 - 256") << SixByteReal::FromInt(255) << "-" << QVariant(256)
                               << "81 00 00 00 00 80";
    // The op text "int -" swaps the operands: the integer is the minuend and the six-byte value is
    // taken from it.
    QTest::newRow("5 - 2, int first")
        << SixByteReal::FromInt(2) << "int -" << QVariant(5) << "82 00 00 00 00 40";
    QTest::newRow("0 - 1/3, int first") << third << "int -" << QVariant(0) << "7F AB AA AA AA AA";
}

void TestSixByteReal::sixByteSums()
{
    QFETCH(SixByteReal, a);
    QFETCH(QString, op);
    QFETCH(QVariant, b);
    QFETCH(QString, expected);
    const auto sum = [&]() -> SixByteReal {
        // Dispatch goes by the stored type, so a plain int row must be built from an int and a
        // float row from a float; a double would end up in the integer branch.
        if (b.metaType() == QMetaType::fromType<SixByteReal>())
            return op == "+" ? a + b.value<SixByteReal>() : a - b.value<SixByteReal>();
        if (b.metaType() == QMetaType::fromType<float>())
            return op == "+" ? a + b.toFloat() : a - b.toFloat();
        const int32_t n = b.toInt();
        return op == "+" ? a + n : op == "-" ? a - n : n - a;
    };
    QCOMPARE(Outcome(sum), expected);
}

void TestSixByteReal::repeatedSubtractionStoresEachStep()
{
    const SixByteReal delta = SixByteReal::Quotient(-1, 6);
    QCOMPARE(Hex(delta), QStringLiteral("7E AB AA AA AA AA"));
    SixByteReal value = SixByteReal::FromInt(1);
    for (const char* expected : {"81 55 55 55 55 15", "81 AA AA AA AA 2A", "81 FF FF FF FF 3F"}) {
        // Subtracts -1/6, that is, adds 1/6, and rounds to 40 bits each time. After three steps
        // the fraction is 2^38 - 1, so the value is 1.5 - 2^-39.
        value = value - delta;
        QCOMPARE(Hex(value), QString::fromLatin1(expected));
    }
    QVERIFY(std::fabs(value.ToExtended().ToDouble() - 1.499999999998181) < 1e-15);
    // Stored at each step the sum falls just short of 1.5, which would have rounded to 2.
    QCOMPARE(zel::RoundHalfEven(value), 1);
    QCOMPARE(zel::RoundHalfEven(Ratio(3, 2)), 2);
}

// Sums off the painter's beaten track: operands far apart, so that the extended step rounds
// before the store; results at the ends of the range; special floats; extreme integers.
void TestSixByteReal::sixByteSumsMatchReference()
{
    std::mt19937_64 rng(0x5B1E5A11ull);
    const auto six = [&rng](int lowExponent, int highExponent) {
        constexpr uint64_t kFractionMask = (uint64_t(1) << 39) - 1;
        const uint64_t fraction = rng() % 4 == 0 ? kFractionMask : rng() & kFractionMask;
        return SixByteReal::FromParts(
            (rng() & 1) != 0, uint8_t(RandomBetween(rng, lowExponent, highExponent)), fraction);
    };
    // Checks both signs, with the difference modelled as the sum with the negated second value.
    const auto checkAll = [](const SixByteReal& a, const SixByteReal& b, const QString& what) {
        CHECK_SAME(Outcome([&] { return a + b; }), StoredSum(ValueOf(a), ValueOf(b)), what);
        CHECK_SAME(Outcome([&] { return a - b; }), StoredSum(ValueOf(a), Negate(ValueOf(b))), what);
    };
    for (int i = 0; i < 20000; ++i) {
        const int e = RandomBetween(rng, 80, 180);
        // Two 40-bit values 24 or more places apart span at least 64 bits, so from there on the
        // 64-bit rounding can change what is stored.
        const int apart = RandomBetween(rng, 24, 70);
        const SixByteReal a = six(e, e);
        const SixByteReal b = six(e - apart, e - apart);
        checkAll(a, b, QStringLiteral("%1 and %2, %3 places apart").arg(Hex(a), Hex(b)).arg(apart));
        checkAll(b, a, QStringLiteral("%1 and %2, %3 places apart").arg(Hex(b), Hex(a)).arg(apart));
    }
    for (int i = 0; i < 20000; ++i) {
        const bool low = (rng() & 1) != 0;
        const SixByteReal a = low ? six(1, 3) : six(253, 255);
        const SixByteReal b = low ? six(1, 3) : six(250, 255);
        checkAll(a, b, QStringLiteral("%1 and %2 at the end of the range").arg(Hex(a), Hex(b)));
    }
    const float denormal = std::numeric_limits<float>::denorm_min();
    const QList<float> finiteFloats{0.0f, -0.0f, denormal, -denormal * 7, denormal * 12345};
    for (int i = 0; i < 5000; ++i) {
        // Small enough that the reference spans the float's denormal places exactly.
        const SixByteReal a = six(1, 60);
        // The lowest place these floats reach in an Exact is 2^-172, while exponent byte 60 gives
        // units of 2^-108. Lining the two up takes 40 + 64 = 104 bits, within the 126 that Add
        // accepts.
        for (float f : finiteFloats) {
            const QString what =
                QStringLiteral("%1 and float %2").arg(Hex(a)).arg(double(f), 0, 'g', 9);
            CHECK_SAME(Outcome([&] { return a + f; }), StoredSum(ValueOf(a), ValueOf(f)), what);
            CHECK_SAME(Outcome([&] { return a - f; }), StoredSum(ValueOf(a), Negate(ValueOf(f))),
                       what);
        }
        // An infinite or undefined sum has no six-byte value, whatever the other operand.
        const SixByteReal any = six(1, 255);
        for (float f :
             {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              std::numeric_limits<float>::quiet_NaN()}) {
            QCOMPARE(Outcome([&] { return any + f; }), QStringLiteral("overflow"));
            QCOMPARE(Outcome([&] { return any - f; }), QStringLiteral("overflow"));
        }
        // Exponent byte 74 has units of 2^-94, and INT32_MIN takes 32 bits: 32 + 94 = 126, the
        // most that Add accepts. A lower exponent here would stop the run.
        const SixByteReal small = six(74, 99);  // 2^-55 to 2^-30: far below the integers
        for (int32_t n : {INT32_MIN, INT32_MAX, INT32_MIN + 1, -1, 1}) {
            const QString what = QStringLiteral("%1 and %2").arg(Hex(small)).arg(n);
            CHECK_SAME(Outcome([&] { return small + n; }), StoredSum(ValueOf(small), ValueOf(n)),
                       what);
            CHECK_SAME(Outcome([&] { return small - n; }),
                       StoredSum(ValueOf(small), Negate(ValueOf(n))), what);
            // With the integer on the left a different operator is called, so it needs a check of
            // its own.
            CHECK_SAME(Outcome([&] { return n - small; }),
                       StoredSum(ValueOf(n), Negate(ValueOf(small))), what);
        }
    }
}

// The running values the painter keeps between steps against SixByteReal's own operators, which
// pack and unpack at every step: the same bits, and the same overflows, for every operation.
void TestSixByteReal::runningValuesMatchOperators_data() { AddOperandRows(0xC0104E5); }

void TestSixByteReal::runningValuesMatchOperators()
{
    auto [kind, rng] = RowOperands();
    for (int i = 0; i < 50000; ++i) {
        const auto [a, b] = RandomPair(rng, kind);
        const float f = RandomFloat(rng);
        const int32_t n = RandomInt(rng);
        const SixByteRunning ra = SixByteRunning::Of(a);
        const SixByteRunning rb = SixByteRunning::Of(b);
        const zel::detail::SixByteStep step = zel::detail::StepOf(f);
        const QString what = QStringLiteral("%1 and %2, float %3, int %4")
                                 .arg(Hex(a), Hex(b))
                                 .arg(double(f), 0, 'g', 9)
                                 .arg(n);
        // Packed is called inside the lambda, so it does not matter whether the sum or the packing
        // reports the overflow.
        CHECK_SAME(Outcome([&] { return (ra + rb).Packed(); }), Outcome([&] { return a + b; }),
                   what);
        CHECK_SAME(Outcome([&] { return (ra - rb).Packed(); }), Outcome([&] { return a - b; }),
                   what);
        CHECK_SAME(Outcome([&] { return (ra + step).Packed(); }), Outcome([&] { return a + f; }),
                   what);
        CHECK_SAME(Outcome([&] { return (ra - step).Packed(); }), Outcome([&] { return a - f; }),
                   what);
        QCOMPARE(ra.RoundHalfEven(), zel::RoundHalfEven(a));
        QCOMPARE(ra.TruncTowardZero(), zel::TruncTowardZero(a));
        // The sum is cut straight from its extended value. Storing it first would round it to 40
        // bits, which could carry it to the next integer.
        QCOMPARE(ra.TruncOfSumWith(n), zel::TruncTowardZero(Extended::FromInt(n) + a.ToExtended()));
        QCOMPARE(ra.TruncOfDifferenceFrom(n),
                 zel::TruncTowardZero(Extended::FromInt(n) - a.ToExtended()));
        // Taken apart and put together again, a value keeps its bytes; a zero becomes six zeros.
        QCOMPARE(ra.Packed(), a.IsZero() ? SixByteReal() : a);
    }
}

// A constant added again and again, as the painter's steps do, with the rounding of each binade
// worked out once: the same bits at every step as the operators give, as the value passes
// through binades, through zero and to the ends of the range.
void TestSixByteReal::addersMatchOperators_data() { AddOperandRows(0xADD1); }

void TestSixByteReal::addersMatchOperators()
{
    auto [kind, rng] = RowOperands();
    for (int run = 0; run < 2000; ++run) {
        const auto [start, addend] = RandomPair(rng, kind);
        const bool subtract = (rng() & 1) != 0;
        const bool step = (rng() & 1) != 0;
        const float f = RandomFloat(rng);
        // One adder serves the whole run, so whatever it keeps from one step is put to use in
        // later ones. Making a new one at each step would defeat the test.
        zel::detail::SixByteAdder adder =
            step ? zel::detail::SixByteAdder(zel::detail::StepOf(f), subtract)
                 : zel::detail::SixByteAdder(SixByteRunning::Of(addend), subtract);
        SixByteReal expected = start;
        SixByteRunning value = SixByteRunning::Of(start);
        for (int i = 0; i < 300; ++i) {
            const QString what = QStringLiteral("%1 %2 %3, step %4")
                                     .arg(Hex(start), subtract ? "-" : "+",
                                          step ? QString::number(double(f), 'g', 9) : Hex(addend))
                                     .arg(i);
            const QString reference = Outcome([&] {
                return step ? (subtract ? expected - f : expected + f)
                            : (subtract ? expected - addend : expected + addend);
            });
            const QString got = Outcome([&] { return adder(value).Packed(); });
            CHECK_SAME(got, reference, what);
            // After an overflow there is no stored value to go on from, and the same sum formed
            // again below would throw out of the test.
            if (reference == u"overflow")
                break;
            expected = subtract ? (step ? expected - f : expected - addend)
                                : (step ? expected + f : expected + addend);
            // The next step starts from the operator's result, not from the adder's, so each step
            // is judged alone and a difference cannot build up.
            value = SixByteRunning::Of(expected);
        }
    }
}

void TestSixByteReal::painterSumsMatchReference()
{
    std::mt19937_64 rng(0x6AD1E47ull);
    // Colour channels 0..256 moved by (from - to) / count, stored at each step.
    for (int run = 0; run < 100; ++run) {
        const int from = RandomBetween(rng, 0, 256);
        const int to = RandomBetween(rng, 0, 256);
        const int count = RandomBetween(rng, 1, 510);
        // The delta is (from - to) / count and gets subtracted, so the channel moves towards to,
        // reaching it after count steps apart from rounding.
        const SixByteReal delta = SixByteReal::Quotient(from - to, count);
        SixByteReal channel = SixByteReal::FromInt(from);
        for (int i = 0; i <= count; ++i) {
            const QString what = QStringLiteral("channel %1 -> %2 over %3, step %4")
                                     .arg(from)
                                     .arg(to)
                                     .arg(count)
                                     .arg(i);
            // The sum is checked but not carried on; the difference alone moves the channel.
            CHECK_SAME(Outcome([&] { return channel + delta; }),
                       StoredSum(ValueOf(channel), ValueOf(delta)), what);
            const SixByteReal next = channel - delta;
            CHECK_SAME(Hex(next), StoredSum(ValueOf(channel), Negate(ValueOf(delta))), what);
            QCOMPARE(zel::RoundHalfEven(next), ReferenceRoundHalfEven(ValueOf(next)));
            channel = next;
        }
    }
    // Positions up to 32767 advanced by extent / count as a single.
    for (int run = 0; run < 100; ++run) {
        // Never zero, and negative half of the time, so that positions move in both directions.
        const int extent = RandomBetween(rng, 1, 32767) * ((rng() & 1) ? 1 : -1);
        const int count = RandomBetween(rng, 1, 510);
        const float step = zel::SingleQuotient(extent, count);
        SixByteReal pos = SixByteReal::FromInt(RandomBetween(rng, 0, 32767));
        for (int i = 0; i <= count; ++i) {
            const QString what =
                QStringLiteral("position %1 step %2").arg(Hex(pos)).arg(double(step), 0, 'g', 9);
            const Exact p = ValueOf(pos);
            CHECK_SAME(Outcome([&] { return pos - step; }), StoredSum(p, Negate(ValueOf(step))),
                       what);
            const int32_t n = RandomBetween(rng, -32767, 32767);
            CHECK_SAME(Outcome([&] { return pos + n; }), StoredSum(p, ValueOf(n)), what);
            CHECK_SAME(Outcome([&] { return n - pos; }), StoredSum(ValueOf(n), Negate(p)), what);
            // Formed in extended and truncated without being stored.
            const Exact plusOne = RoundNearestEven(Add(p, ValueOf(1)), 64, kExtendedLastPlace);
            QCOMPARE(zel::TruncTowardZero(pos.ToExtended() + Extended::FromInt(1)),
                     ReferenceTrunc(plusOne));
            const Exact fromWidth =
                RoundNearestEven(Add(ValueOf(n), Negate(p)), 64, kExtendedLastPlace);
            QCOMPARE(zel::TruncTowardZero(Extended::FromInt(n) - pos.ToExtended()),
                     ReferenceTrunc(fromWidth));

            const SixByteReal next = pos + step;
            CHECK_SAME(Hex(next), StoredSum(p, ValueOf(step)), what);
            pos = next;
        }
    }
#ifdef ZEL_LONG_DOUBLE_IS_EXTENDED
    // The same sums with the hardware's extended addition in front of the store.
    for (int i = 0; i < 20000; ++i) {
        const SixByteReal channel =
            SixByteReal::Quotient(RandomBetween(rng, 0, 256 * 510), RandomBetween(rng, 1, 510));
        const SixByteReal delta =
            SixByteReal::Quotient(RandomBetween(rng, -256, 256), RandomBetween(rng, 1, 510));
        const long double sum =
            ToLongDouble(channel.ToExtended()) - ToLongDouble(delta.ToExtended());
        // The processor does the 64-bit rounding here and FromExtended the 40-bit one. This checks
        // the split into two steps without relying on the integer model.
        QCOMPARE(channel - delta, SixByteReal::FromExtended(FromLongDouble(sum)));
    }
#endif
}

// ---- Conversions to integers ----

void TestSixByteReal::truncAndRound_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<int>("trunc");
    QTest::addColumn<int>("round");
    QTest::newRow("2.7") << Ratio(27, 10) << 2 << 3;
    QTest::newRow("0.4") << Ratio(4, 10) << 0 << 0;
    QTest::newRow("-0.4") << Ratio(-4, 10) << 0 << 0;
    QTest::newRow("-1.2") << Ratio(-12, 10) << -1 << -1;
    QTest::newRow("0.5") << Ratio(1, 2) << 0 << 0;
    QTest::newRow("1.5") << Ratio(3, 2) << 1 << 2;
    QTest::newRow("2.5") << Ratio(5, 2) << 2 << 2;
    QTest::newRow("3.5") << Ratio(7, 2) << 3 << 4;
    QTest::newRow("-0.5") << Ratio(-1, 2) << 0 << 0;
    QTest::newRow("-1.5") << Ratio(-3, 2) << -1 << -2;
    QTest::newRow("-2.5") << Ratio(-5, 2) << -2 << -2;
    QTest::newRow("just above 0.5") << Ext(false, -1, kTop | 1) << 0 << 1;
    // The value is 0.5 - 2^-65. Adding one half and truncating would fail here, since that sum
    // rounds up to 1 in extended.
    QTest::newRow("just below 0.5") << Ext(false, -2, ~uint64_t(0)) << 0 << 0;
    QTest::newRow("just above 2.5") << Ext(false, 1, 0xA000000000000001) << 2 << 3;
    QTest::newRow("negative zero") << Extended::FromParts(true, 0, 0) << 0 << 0;
    QTest::newRow("denormal") << Extended::FromParts(true, 0, 12345) << 0 << 0;
    QTest::newRow("int32 max") << Extended::FromInt(INT32_MAX) << INT32_MAX << INT32_MAX;
    QTest::newRow("int32 min") << Extended::FromInt(INT32_MIN) << INT32_MIN << INT32_MIN;
    QTest::newRow("2^31 - 0.75") << Ext(false, 30, 0xFFFFFFFE80000000) << INT32_MAX << INT32_MAX;
    QTest::newRow("2^31 - 0.25 rounds out of range")
        << Ext(false, 30, 0xFFFFFFFF80000000) << INT32_MAX << kOutOfRange;
    // A tie between the odd 2^31 - 1 and the even 2^31, so rounding leaves the range while
    // truncation stays inside it.
    QTest::newRow("2^31 - 0.5 rounds out of range")
        << Ext(false, 30, 0xFFFFFFFF00000000) << INT32_MAX << kOutOfRange;
    // The magnitude is a tie between the even 2^31 and the odd 2^31 + 1. It goes back to 2^31,
    // which fits on the negative side.
    QTest::newRow("-2^31 - 0.5 rounds to even -2^31")
        << Ext(true, 31, 0x8000000080000000) << INT32_MIN << INT32_MIN;
    QTest::newRow("2^31") << Pow2(31) << kOutOfRange << kOutOfRange;
    QTest::newRow("-2^31 - 1") << Ext(true, 31, 0x8000000100000000) << kOutOfRange << kOutOfRange;
    // The low 32 bits are 5, so a conversion that merely dropped the higher bits would return 5.
    QTest::newRow("2^32 + 5 does not wrap")
        << Ext(false, 32, 0x8000000280000000) << kOutOfRange << kOutOfRange;
    QTest::newRow("2^64 - 1") << Ext(false, 63, ~uint64_t(0)) << kOutOfRange << kOutOfRange;
    QTest::newRow("2^100") << Pow2(100) << kOutOfRange << kOutOfRange;
    QTest::newRow("-2^100") << Pow2(100, true) << kOutOfRange << kOutOfRange;
    QTest::newRow("infinity") << Infinity() << kOutOfRange << kOutOfRange;
    QTest::newRow("minus infinity") << Infinity(true) << kOutOfRange << kOutOfRange;
    QTest::newRow("NaN") << Extended::FromParts(false, 0x7FFF, 0xC000000000000000) << kOutOfRange
                         << kOutOfRange;
}

void TestSixByteReal::truncAndRound()
{
    QFETCH(Extended, value);
    QFETCH(int, trunc);
    QFETCH(int, round);
    QCOMPARE(zel::TruncTowardZero(value), trunc);
    QCOMPARE(zel::RoundHalfEven(value), round);
}

void TestSixByteReal::sixByteTruncAndRound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("trunc");
    QTest::addColumn<int>("round");
    QTest::newRow("just below 1.5") << QByteArray("81 FF FF FF FF 3F") << 1 << 1;
    QTest::newRow("1.5") << QByteArray("81 00 00 00 00 40") << 1 << 2;
    QTest::newRow("-1.5") << QByteArray("81 00 00 00 00 C0") << -1 << -2;
    QTest::newRow("2.5") << QByteArray("82 00 00 00 00 20") << 2 << 2;
    QTest::newRow("-0.5") << QByteArray("80 00 00 00 00 80") << 0 << 0;
    QTest::newRow("-2^-128") << QByteArray("01 00 00 00 00 80") << 0 << 0;
    QTest::newRow("zero exponent, other bytes set") << QByteArray("00 12 34 56 78 9A") << 0 << 0;
    QTest::newRow("-2^31") << QByteArray("A0 00 00 00 00 80") << INT32_MIN << INT32_MIN;
    QTest::newRow("2^31") << QByteArray("A0 00 00 00 00 00") << kOutOfRange << kOutOfRange;
    // All 40 bits are ones and the last place is 2^-9. Truncation gives INT32_MAX, while rounding
    // reaches 2^31, which is out of range.
    QTest::newRow("2^31 - 2^-9") << QByteArray("9F FF FF FF FF 7F") << INT32_MAX << kOutOfRange;
    QTest::newRow("largest negative")
        << QByteArray("FF FF FF FF FF FF") << kOutOfRange << kOutOfRange;
}

void TestSixByteReal::sixByteTruncAndRound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, trunc);
    QFETCH(int, round);
    QCOMPARE(zel::TruncTowardZero(Six(bytes)), trunc);
    QCOMPARE(zel::RoundHalfEven(Six(bytes)), round);
}

// The tests need no event loop, so this main creates no application object. The moc output is
// included after it because a class with Q_OBJECT is defined in a source file here, not in a
// header.
QTEST_APPLESS_MAIN(TestSixByteReal)
#include "tst_sixbytereal.moc"
