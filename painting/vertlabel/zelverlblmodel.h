// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The vertical label's model, which every face of the component (the control, the Qt widget,
// the Qt Quick item) holds: its enumerations, its look with the value each property has unless
// set, and the ranges the Qt faces keep it in. A face adds only its own properties around it.

#include <zel/types.h>
#include <zel/zelpainting_export.h>

#include <QFont>
#include <QObject>
#include <QString>

#include <cstdint>

namespace zel {

/// The label's enumerations live in a namespace of their own: the meta-object of `zel` itself is
/// declared in types.h, and a namespace can carry only one.
namespace zelverlbl {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// How the caption reads: one row forward or backward, a column read upward (the last character
/// on top) or downward. Backward and upward reverse the user-perceived characters, each kept
/// whole with its accents; for a right-to-left script that spells another word.
enum TZelDirection : uint8_t { drForward, drBackward, drUp, drDown };
Q_ENUM_NS(TZelDirection)

/// The side towards which the shadow and the raised or lowered copies are displaced.
enum TZelShadowDirection : uint8_t { sdRight, sdLeft };
Q_ENUM_NS(TZelShadowDirection)

/// The caption alone, or with a dark and a light copy a pixel to either side.
enum TZel3DEffect : uint8_t { efNormal, efRaised, efLowered };
Q_ENUM_NS(TZel3DEffect)

}  // namespace zelverlbl

using zelverlbl::TZel3DEffect;
using zelverlbl::TZelDirection;
using zelverlbl::TZelShadowDirection;
// The enumerators one by one, as C++17 has no using enum.
using zelverlbl::drBackward;
using zelverlbl::drDown;
using zelverlbl::drForward;
using zelverlbl::drUp;
using zelverlbl::efLowered;
using zelverlbl::efNormal;
using zelverlbl::efRaised;
using zelverlbl::sdLeft;
using zelverlbl::sdRight;

/// What the label's painting reads: its own properties and what it uses of its base. A new look
/// holds the value every property of a new label has.
struct ZEL_PAINTING_EXPORT TZelVertLabelLook {
    QString Caption;                                ///< the text, every character drawn as is
    TZelDirection Direction = drForward;            ///< how the caption reads
    int16_t Squeeze = 2;                            ///< pixels a column's lines are pulled up
    bool Shadow = false;                            ///< whether a shadow pass is drawn
    int16_t ShadowOffset = 3;                       ///< the shadow's displacement down and sideways
    TColor ShadowColor = clGray;                    ///< the shadow's colour
    TZel3DEffect Effect = efNormal;                 ///< raised, lowered or neither
    TZelShadowDirection ShadowDirection = sdRight;  ///< the side of the displacements
    bool Transparent = true;                        ///< no cells filled behind the first pass
    TColor Color = clWindow;  ///< behind the first pass's character cells, unless transparent
};

/// The look of a new label, whose values the faces' resets go back to.
ZEL_PAINTING_EXPORT const TZelVertLabelLook& ZelVertLabelDefaultLook();

/// The values the label's Qt faces (the widget, the Qt Quick item) take, each clamped to its range
/// there: a font's pixel size from 1 to kZelVertLabelMaxPixelSize, squeeze and shadow offset from
/// -kZelVertLabelMaxShift to kZelVertLabelMaxShift. Within them every pass of every line lies
/// well inside the painter's 16-bit coordinates, and a label of a few characters stays within a
/// screen or two.
inline constexpr int kZelVertLabelMaxPixelSize = 1024;
inline constexpr int kZelVertLabelMaxShift = 1024;
/// The largest width or height a label gives itself or takes: the largest size a window system
/// takes.
inline constexpr int kZelVertLabelMaxSize = 32767;
/// The font as a Qt face draws it: one of more than kZelVertLabelMaxPixelSize pixels, however its
/// size is given (in pixels, or in points that come to more, or so large that Qt cannot load the
/// face at that size), at that many pixels; any other as it is.
ZEL_PAINTING_EXPORT QFont ZelVertLabelDrawnFont(const QFont& font);

}  // namespace zel
