// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The contrast of a colour laid over a gradient, as text over it has: the band of the least.

#include <zel/types.h>
#include <zel/zelgradlook.h>
#include <zel/zelpainting_export.h>

#include <cstdint>

namespace zel {

/// The WCAG 2 contrast ratio of two colours, 1 to 21: (L1 + 0.05) / (L2 + 0.05) of their relative
/// luminances, the lighter one's above, L = 0.2126 R + 0.7152 G + 0.0722 B of the channels in
/// linear light, a channel c / 255 = v giving v / 12.92 for v <= 0.03928 and
/// ((v + 0.055) / 1.055)^2.4 above. A system colour is taken as the palette has it now.
ZEL_PAINTING_EXPORT double ContrastRatio(TColor a, TColor b);

/// Where a colour has the least contrast over a gradient.
struct ZEL_PAINTING_EXPORT TZelGradContrast {
    double Ratio = 0;  ///< the contrast ratio there (ContrastRatio); 0 where no band shows
    int Band = -1;     ///< the band, counted from 0 in drawing order; -1 where none shows
    TColor BandColor = clBlack;  ///< the colour the band paints
    int Bands = 0;               ///< how many bands the gradient draws in all
};

/// The least contrast that a colour has over the colours the gradient of the look (over an area of
/// width x height, PaintZelGradient) paints in a part of that area: every pixel the gradient paints
/// there is taken with its band, exactly as the canvas paints it, and pixels it leaves to what lies
/// beneath (the corners of gdEllipse and gdDiamond) are not its. Of bands that tie, the first one
/// drawn. The part is cut to the area; where no band shows in it, Band is -1.
ZEL_PAINTING_EXPORT TZelGradContrast WorstContrast(const TZelGradLook& look, int16_t width,
                                                   int16_t height, TColor color, const TRect& part);

}  // namespace zel
