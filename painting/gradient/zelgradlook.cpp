// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradlook.h"

#include <zel/graphics.h>

#include <QCoreApplication>
#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <cmath>

namespace zel {

namespace {

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

// The matrices of ZelGradientColorAt, row by row.
constexpr Matrix kLinearToLms{{{0.4122214708, 0.5363325363, 0.0514459929},
                               {0.2119034982, 0.6806995451, 0.1073969566},
                               {0.0883024619, 0.2817188376, 0.6299787005}}};
// Applies to the cube roots of the kLinearToLms results, not to the results themselves. Its first
// row sums to about 1 and the other two to about 0, so a grey, whose three roots are equal, gets A
// and B close to 0.
constexpr Matrix kLmsToLab{{{0.2104542553, 0.7936177850, -0.0040720468},
                            {1.9779984951, -2.4285922050, 0.4505937099},
                            {0.0259040371, 0.7827717662, -0.8086757660}}};
// The inverse of kLmsToLab, giving cube roots that still have to be cubed. The two matrices must
// change together, or position 0 no longer gives back the start colour.
constexpr Matrix kLabToLms{{{1.0, 0.3963377774, 0.2158037573},
                            {1.0, -0.1055613458, -0.0638541728},
                            {1.0, -0.0894841775, -1.2914855480}}};
// The inverse of kLinearToLms, under the same condition. Its results can fall a little outside 0
// to 1.
constexpr Matrix kLmsToLinear{{{4.0767416621, -3.3077115913, 0.2309699292},
                               {-1.2684380046, 2.6097574011, -0.3413193965},
                               {-0.0041960863, -0.7034186147, 1.7076147010}}};

Triple Times(const Matrix& m, const Triple& v)
{
    Triple result{};
    for (size_t row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// Undone by Encoded. Byte 128 is v = 0.502 and decodes to about 0.216.
double Decoded(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// Negative values, which a mix can produce, take the straight branch, so pow never gets a negative
// base and cannot return NaN.
double Encoded(double u)
{
    return u <= 0.0031308 ? 12.92 * u : 1.055 * std::pow(u, 1 / 2.4) - 0.055;
}

Triple Bytes(TColor color)
{
    return {double(RedOf(color)), double(GreenOf(color)), double(BlueOf(color))};
}

Triple LinearOf(const Triple& bytes)
{
    return {Decoded(bytes[0] / 255), Decoded(bytes[1] / 255), Decoded(bytes[2] / 255)};
}

Triple BytesOfLinear(const Triple& linear)
{
    return {255 * Encoded(linear[0]), 255 * Encoded(linear[1]), 255 * Encoded(linear[2])};
}

Triple LabOf(const Triple& bytes)
{
    const Triple lms = Times(kLinearToLms, LinearOf(bytes));
    return Times(kLmsToLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Triple BytesOfLab(const Triple& lab)
{
    // The cubes undo the cbrt of LabOf and keep the sign of a negative root.
    const Triple root = Times(kLabToLms, lab);
    return BytesOfLinear(
        Times(kLmsToLinear, {root[0] * root[0] * root[0], root[1] * root[1] * root[1],
                             root[2] * root[2] * root[2]}));
}

// t is not limited here, so a position outside 0 to 1 extrapolates and the channels may leave the
// byte range until Rounded clamps them.
Triple Between(const Triple& a, const Triple& b, double t)
{
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

TColor Rounded(const Triple& bytes)
{
    // The clamp has to come before the cast, since converting a double outside the range of
    // uint8_t is undefined. 127.5 becomes 128, 300 becomes 255 and -3 becomes 0.
    const auto channel = [](double c) {
        return uint8_t(std::clamp(std::floor(c + 0.5 + 1e-9), 0.0, 255.0));
    };
    return RGB(channel(bytes[0]), channel(bytes[1]), channel(bytes[2]));
}

// Indexed by TZelGradDirection: where the start colour is and how it reaches the end colour.
constexpr std::array<const char*, 12> kStyleWords{{
    QT_TRANSLATE_NOOP("painting", "horizontal bands"),
    QT_TRANSLATE_NOOP("painting", "vertical bands"),
    QT_TRANSLATE_NOOP("painting", "diagonal bands from the top-left corner"),
    QT_TRANSLATE_NOOP("painting", "diagonal bands from the top-right corner"),
    QT_TRANSLATE_NOOP("painting", "horizontal bands mirrored at the middle"),
    QT_TRANSLATE_NOOP("painting", "vertical bands mirrored at the middle"),
    QT_TRANSLATE_NOOP("painting",
                      "diagonal bands from the top-left corner, mirrored at the middle"),
    QT_TRANSLATE_NOOP("painting",
                      "diagonal bands from the top-right corner, mirrored at the middle"),
    QT_TRANSLATE_NOOP("painting", "concentric ellipses"),
    QT_TRANSLATE_NOOP("painting", "concentric diamonds"),
    QT_TRANSLATE_NOOP("painting", "concentric rectangles"),
    QT_TRANSLATE_NOOP("painting", "sectors turning clockwise from twelve o'clock"),
}};

// Asks the meta-object, so a new enumerator registered with Q_ENUM_NS passes without a change
// here. A new style also needs its entry in kStyleWords and in the kCuts table of the chosen
// bands.
template <typename E>
bool IsEnumerator(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value)) != nullptr;
}

}  // namespace

bool ZelGradientBandsValid(int bands)
{
    // A count of 1 is refused; PaintChosenBands divides by Bands - 1.
    return bands == 0 || (bands >= kZelGradMinBands && bands <= kZelGradMaxBands);
}

bool ZelGradientLookValid(const TZelGradLook& look)
{
    return IsEnumerator(look.Style) && IsEnumerator(look.ColorSpace)
           && ZelGradientBandsValid(look.Bands);
}

bool ZelGradientCovers(const TZelGradLook& look, int width, int height)
{
    if (!ZelGradientLookValid(look) || width <= 0 || height <= 0 || look.Style == gdEllipse
        || look.Style == gdDiamond)
        return false;
    // The bands reach twice the extent and the strips four times it, plus a step, in 16 bits.
    constexpr int kLargestCovered = 8191;
    // Relies on the enumerators' order: the styles before gdEllipse are the ones built of bands
    // and strips. At 8191 pixels four times the extent is 32764, within the 16-bit limit of 32767,
    // while 8192 gives 32768. So 8192 x 100 is not covered with Bands 0, but is with Bands 16.
    const bool wraps = look.Bands == 0 && look.Style < gdEllipse;
    return !wraps || (width <= kLargestCovered && height <= kLargestCovered);
}

TColor ZelGradientColorAt(TZelGradColorSpace space, TColor from, TColor to, double position)
{
    const Triple a = Bytes(from);
    const Triple b = Bytes(to);
    // Each space converts both ends, mixes them and converts back, rounding only once at the end.
    // Halfway from blue (255) to black, the blue channel is 128 in csSrgb, 188 in csLinearLight
    // and 99 in csOklab.
    switch (space) {
    case csSrgb: return Rounded(Between(a, b, position));
    case csLinearLight: return Rounded(BytesOfLinear(Between(LinearOf(a), LinearOf(b), position)));
    case csOklab: return Rounded(BytesOfLab(Between(LabOf(a), LabOf(b), position)));
    }
    // Reached only by a raw value that is no enumerator, which is mixed as csSrgb.
    return Rounded(Between(a, b, position));
}

QString ZelGradientDescription(TZelGradDirection style, TColor fromColor, TColor toColor)
{
    // The table holds untranslated words, looked up on each call, so the result follows the
    // translator installed at that time. A style past the table, such as 12, is described by its
    // number.
    const QString shape =
        style < kStyleWords.size()
            ? QCoreApplication::translate("painting", kStyleWords[style])
            : QCoreApplication::translate("painting", "no gradient (style %1)").arg(int(style));
    //: A gradient's description for screen readers: its shape, then its two colours as #rrggbb
    return QCoreApplication::translate("painting", "%1 from %2 to %3")
        .arg(shape, ColorToHexName(fromColor), ColorToHexName(toColor));
}

}  // namespace zel
