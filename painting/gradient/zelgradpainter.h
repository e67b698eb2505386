// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient's painter: the nine styles and the one routine that paints a whole run of them on
// a canvas. Every face of the component (the control, the Qt widget) paints through it.

#include <zel/canvas.h>
#include <zel/types.h>
#include <zel/zelpainting_export.h>

#include <QObject>
#include <QString>

#include <cstdint>

namespace zel {

/// The styles live in a namespace of their own, which carries their meta-object (the one of
/// `zel` is declared in types.h); the two using-declarations below bring them into `zel`.
namespace zelgrad {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// The nine looks of the gradient, in their stored order (the ordinal is what a form keeps).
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
};
Q_ENUM_NS(TZelGradDirection)

}  // namespace zelgrad

using zelgrad::TZelGradDirection;
// The enumerators one by one, as C++17 has no using enum.
using zelgrad::gdDiag1Middle;
using zelgrad::gdDiag2Middle;
using zelgrad::gdEllipse;
using zelgrad::gdHorizMiddle;
using zelgrad::gdRightLeft;
using zelgrad::gdUpDown;
using zelgrad::gdUpLeftDownRight;
using zelgrad::gdUpRightDownLeft;
using zelgrad::gdVertMiddle;

/// Paints the gradient of these colours in this style over (0, 0, width, height) of the canvas:
/// what a TZelGrad of that size paints. Every paint recomputes the whole run from the colours, the
/// style and the size.
ZEL_PAINTING_EXPORT void PaintZelGradient(TCanvas& canvas, TColor fromColor, TColor toColor,
                                          TZelGradDirection style, int16_t width, int16_t height);

/// The gradient in words, as a screen reader says it: "vertical bands from #0000ff to #000000".
ZEL_PAINTING_EXPORT QString ZelGradientDescription(TZelGradDirection style, TColor fromColor,
                                                   TColor toColor);

}  // namespace zel
