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
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace zel {

/// The label's enumerations live in a namespace of their own: the meta-object of `zel` itself is
/// declared in types.h, and a namespace can carry only one.
namespace zelverlbl {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// How the caption reads: one row forward or backward, a column read upward (the last character
/// on top) or downward, or the forward row turned a quarter, clockwise to read downward or
/// counter-clockwise to read upward. Backward and upward reverse the user-perceived characters,
/// each kept whole with its accents: for a right-to-left script that spells another word, and it
/// is no mirrored look.
enum TZelDirection : uint8_t { drForward, drBackward, drUp, drDown, drSidewaysDown, drSidewaysUp };
Q_ENUM_NS(TZelDirection)

/// The side towards which the shadow and the raised or lowered copies are displaced.
enum TZelShadowDirection : uint8_t { sdRight, sdLeft };
Q_ENUM_NS(TZelShadowDirection)

/// The caption alone, with a dark and a light copy a pixel to either side, or with a halo of a
/// pixel all round in the shadow's colour.
enum TZel3DEffect : uint8_t { efNormal, efRaised, efLowered, efOutline };
Q_ENUM_NS(TZel3DEffect)

/// How a column sets its characters: every one upright, or as vertical text is set: a run of
/// characters that are set sideways in vertical text (Latin letters, most symbols) turned as one,
/// two digits side by side in one cell, punctuation in its vertical form.
enum TZelTextOrientation : uint8_t { toUpright, toMixed };
Q_ENUM_NS(TZelTextOrientation)

}  // namespace zelverlbl

using zelverlbl::TZel3DEffect;
using zelverlbl::TZelDirection;
using zelverlbl::TZelShadowDirection;
using zelverlbl::TZelTextOrientation;
// The enumerators one by one, as C++17 has no using enum.
using zelverlbl::drBackward;
using zelverlbl::drDown;
using zelverlbl::drForward;
using zelverlbl::drSidewaysDown;
using zelverlbl::drSidewaysUp;
using zelverlbl::drUp;
using zelverlbl::efLowered;
using zelverlbl::efNormal;
using zelverlbl::efOutline;
using zelverlbl::efRaised;
using zelverlbl::sdLeft;
using zelverlbl::sdRight;
using zelverlbl::toMixed;
using zelverlbl::toUpright;

/// What the label's painting reads: its own properties and what it uses of its base. A new look
/// holds the value every property of a new label has.
struct ZEL_PAINTING_EXPORT TZelVertLabelLook {
    QString Caption;                                ///< the text, every character drawn as is
    TZelDirection Direction = drForward;            ///< how the caption reads
    int16_t Squeeze = 2;                            ///< pixels a column's lines are pulled up
    bool Shadow = false;                            ///< whether a shadow pass is drawn
    int16_t ShadowOffset = 3;                       ///< the shadow's displacement down and sideways
    TColor ShadowColor = clGray;                    ///< the shadow's colour
    TZel3DEffect Effect = efNormal;                 ///< raised, lowered, outlined or none
    TZelShadowDirection ShadowDirection = sdRight;  ///< the side of the displacements
    bool Transparent = true;                        ///< no cells filled behind the first pass
    TColor Color = clWindow;  ///< behind the first pass's character cells, unless transparent
    TZelTextOrientation TextOrientation = toUpright;  ///< how a column sets its characters
    int16_t ShadowBlur = 0;  ///< the shadow's blur in pixels; 0 for a hard shadow
    /// Where the label's picture stands in a face larger than it (the widget, the Qt Quick item);
    /// AlignLeft without AlignAbsolute is the leading side, the right in a right-to-left layout.
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
};

/// The look of a new label, whose values the faces' resets go back to.
ZEL_PAINTING_EXPORT const TZelVertLabelLook& ZelVertLabelDefaultLook();

/// The values the label's Qt faces (the widget, the Qt Quick item) take, each clamped to its range
/// there: a font's pixel size from 1 to kZelVertLabelMaxPixelSize, squeeze and shadow offset from
/// -kZelVertLabelMaxShift to kZelVertLabelMaxShift. Within them every pass of every line lies
/// well inside the painter's 16-bit coordinates, and a label of a few characters stays within a
/// screen or two.
///@{
inline constexpr int kZelVertLabelMaxPixelSize = 1024;
inline constexpr int kZelVertLabelMaxShift = 1024;
///@}
/// The shadow's blur goes from 0 to kZelVertLabelMaxBlur pixels.
inline constexpr int kZelVertLabelMaxBlur = 64;
/// The largest width or height a label gives itself or takes: the largest size a window system
/// takes.
inline constexpr int kZelVertLabelMaxSize = 32767;
/// The font as a Qt face draws it: one of more than kZelVertLabelMaxPixelSize pixels, however its
/// size is given (in pixels, or in points that come to more, or so large that Qt cannot load the
/// face at that size), at that many pixels; any other as it is.
ZEL_PAINTING_EXPORT QFont ZelVertLabelDrawnFont(const QFont& font);
/// Where a picture of the size stands in an area larger than it (smaller: from its top left), as
/// the alignment places it, AlignLeft and AlignRight being the leading and trailing sides in a
/// right-to-left layout unless AlignAbsolute is given: its top left corner in the area.
ZEL_PAINTING_EXPORT QPoint ZelVertLabelPlace(QSize picture, QSize area, Qt::Alignment alignment,
                                             Qt::LayoutDirection direction);

}  // namespace zel
