// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient's model, which every face of the component holds (the control, the Qt widget, the
// Qt Quick item): its enumerations, its look with the values a new gradient has, the ranges of
// those values, and what follows from a look alone: whether it covers its area, its words for a
// screen reader, and the colour of a band.

#include <zel/types.h>
#include <zel/zelpainting_export.h>

#include <QObject>
#include <QString>

#include <cstdint>

namespace zel {

/// The gradient's enumerations live in a namespace of their own, which carries their meta-object
/// (the one of `zel` is declared in types.h); the using-declarations below bring them into `zel`.
namespace zelgrad {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// The looks of the gradient, in their stored order (the ordinal is what a form keeps): the nine
/// bands, strips and ellipses, then concentric rhombi, concentric rectangles of the area's
/// proportions, and sectors turning clockwise from twelve o'clock.
enum TZelGradDirection : uint8_t {
    gdUpDown,
    gdRightLeft,
    gdUpLeftDownRight,
    gdUpRightDownLeft,
    gdHorizMiddle,
    gdVertMiddle,
    gdDiag1Middle,
    gdDiag2Middle,
    gdEllipse,
    gdDiamond,
    gdRectangle,
    gdConic,
};
Q_ENUM_NS(TZelGradDirection)

/// Where the colours between the two colours are taken from (ZelGradientColorAt): the gamma-encoded
/// bytes as they stand, linear light, or the Oklab space.
enum TZelGradColorSpace : uint8_t { csSrgb, csLinearLight, csOklab };
Q_ENUM_NS(TZelGradColorSpace)

}  // namespace zelgrad

using zelgrad::TZelGradColorSpace;
using zelgrad::TZelGradDirection;
// The enumerators one by one, as C++17 has no using enum.
using zelgrad::csLinearLight;
using zelgrad::csOklab;
using zelgrad::csSrgb;
using zelgrad::gdConic;
using zelgrad::gdDiag1Middle;
using zelgrad::gdDiag2Middle;
using zelgrad::gdDiamond;
using zelgrad::gdEllipse;
using zelgrad::gdHorizMiddle;
using zelgrad::gdRectangle;
using zelgrad::gdRightLeft;
using zelgrad::gdUpDown;
using zelgrad::gdUpLeftDownRight;
using zelgrad::gdUpRightDownLeft;
using zelgrad::gdVertMiddle;

/// The fewest and the most bands a look can choose; 0 leaves the count to the style.
///@{
inline constexpr int kZelGradMinBands = 2;
inline constexpr int kZelGradMaxBands = 256;
///@}

/// What a gradient paints, with the values a new gradient has: from blue to black in horizontal
/// bands, the colours stepped in sRGB, as many bands as the style makes of the two colours.
struct ZEL_PAINTING_EXPORT TZelGradLook {
    TColor FromColor = clBlue;               ///< the start colour, at the top in gdUpDown
    TColor ToColor = clBlack;                ///< the end colour
    TZelGradDirection Style = gdUpDown;      ///< the shape of the bands
    TZelGradColorSpace ColorSpace = csSrgb;  ///< where the colours between are taken from
    /// 0: the style's own count, one band per step of the two colours' largest channel difference
    /// (twice that for the middle styles); else kZelGradMinBands to kZelGradMaxBands equal bands
    /// from an edge, a corner, the outside or twelve o'clock to the end colour.
    int Bands = 0;

    friend bool operator==(const TZelGradLook& a, const TZelGradLook& b)
    {
        return a.FromColor == b.FromColor && a.ToColor == b.ToColor && a.Style == b.Style
               && a.ColorSpace == b.ColorSpace && a.Bands == b.Bands;
    }
    friend bool operator!=(const TZelGradLook& a, const TZelGradLook& b) { return !(a == b); }
};

/// Whether the count is one a look can have: 0, or kZelGradMinBands to kZelGradMaxBands.
ZEL_PAINTING_EXPORT bool ZelGradientBandsValid(int bands);
/// Whether the style and the colour space are values of their enumerations and the band count is
/// valid. Only a raw value makes a look that is not; such a look paints nothing.
ZEL_PAINTING_EXPORT bool ZelGradientLookValid(const TZelGradLook& look);

/// Whether the look paints every pixel of an area of that size: every style but gdEllipse and
/// gdDiamond, which leave the corners to what lies beneath. The nine first styles with their own
/// count keep their coordinates in 16 bits, as the control does, and from 8192 pixels on a side
/// one can wrap and leave pixels unpainted; a chosen count, and the three later styles, never
/// wrap.
ZEL_PAINTING_EXPORT bool ZelGradientCovers(const TZelGradLook& look, int width, int height);

/// The colour at a position between two colours in a colour space. Bands of a chosen count are
/// coloured with it at their positions, and in csLinearLight and csOklab every band is. Position 0
/// gives `from`, 1 gives `to`; positions below 0 or beyond 1 lie on the same line, beyond the two.
///
/// The channels of a colour are its red, green and blue bytes c0 (of `from`) and c1 (of `to`),
/// each 0..255 (the high byte is none of them). In double arithmetic, for each channel:
///
/// - csSrgb: c = c0 + t (c1 - c0), on the bytes as they stand.
/// - csLinearLight: each byte in linear light, u = D(c / 255) with D(v) = v / 12.92 for
///   v <= 0.04045 and ((v + 0.055) / 1.055)^2.4 above; u = u0 + t (u1 - u0); c = 255 E(u) with
///   E(u) = 12.92 u for u <= 0.0031308 and 1.055 u^(1 / 2.4) - 0.055 above.
/// - csOklab: the three channels in linear light as above, (r, g, b), then
///       l = 0.4122214708 r + 0.5363325363 g + 0.0514459929 b
///       m = 0.2119034982 r + 0.6806995451 g + 0.1073969566 b
///       s = 0.0883024619 r + 0.2817188376 g + 0.6299787005 b
///       L = 0.2104542553 l' + 0.7936177850 m' - 0.0040720468 s'
///       A = 1.9779984951 l' - 2.4285922050 m' + 0.4505937099 s'
///       B = 0.0259040371 l' + 0.7827717662 m' - 0.8086757660 s'
///   with l' = cbrt(l) and so on; (L, A, B) = (L0, A0, B0) + t ((L1, A1, B1) - (L0, A0, B0)); back
///   with
///       l' = L + 0.3963377774 A + 0.2158037573 B
///       m' = L - 0.1055613458 A - 0.0638541728 B
///       s' = L - 0.0894841775 A - 1.2914855480 B
///       r =  4.0767416621 l - 3.3077115913 m + 0.2309699292 s
///       g = -1.2684380046 l + 2.6097574011 m - 0.3413193965 s
///       b = -0.0041960863 l - 0.7034186147 m + 1.7076147010 s
///   with l = l'^3 and so on, and c = 255 E(r) (and g, b) as for linear light.
///
/// Each channel c is then rounded to floor(c + 0.5 + 1e-9), the nearest integer with halves
/// upward, and clamped to 0..255. (Where c is a half in exact arithmetic, as in sRGB and in linear
/// light's straight part, double arithmetic may leave it a little below; the 1e-9 takes it as the
/// half.) The result's high byte is 0.
ZEL_PAINTING_EXPORT TColor ZelGradientColorAt(TZelGradColorSpace space, TColor from, TColor to,
                                              double position);

/// The gradient in words, as a screen reader says it: "vertical bands from #0000ff to #000000".
ZEL_PAINTING_EXPORT QString ZelGradientDescription(TZelGradDirection style, TColor fromColor,
                                                   TColor toColor);

}  // namespace zel

Q_DECLARE_METATYPE(zel::TZelGradLook)
