// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient of a chosen band count: equal bands cut in integer arithmetic, each coloured at
// its position (zelgradpainter.h).

#include <zel/canvas.h>
#include <zel/zelgradlook.h>

namespace zel::detail {

// Paints the look, whose Bands is kZelGradMinBands to kZelGradMaxBands, over (0, 0, width,
// height).
void PaintChosenBands(TCanvas& canvas, const TZelGradLook& look, int width, int height);

}  // namespace zel::detail
