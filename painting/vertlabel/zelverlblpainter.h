// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The vertical label's painter: the looks a label can take, the passes it draws, the size it
// gives itself and the room its passes take. Every face of the component (the control, the Qt
// widget, the Qt Quick item) paints through it.

#include <zel/canvas.h>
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

/// What the label's painting reads: its own properties and what it uses of its base.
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

/// The size a label gives itself.
struct ZEL_PAINTING_EXPORT TZelVertLabelExtent {
    int Width = 0;   ///< in pixels
    int Height = 0;  ///< in pixels
    friend bool operator==(const TZelVertLabelExtent& a, const TZelVertLabelExtent& b)
    {
        return a.Width == b.Width && a.Height == b.Height;
    }
    friend bool operator!=(const TZelVertLabelExtent& a, const TZelVertLabelExtent& b)
    {
        return !(a == b);
    }
};

/// Where the label's passes fall, as a face of the component that sizes itself to them places
/// them: no pixel of any pass is cut, at any shadow offset and direction.
struct ZEL_PAINTING_EXPORT TZelVertLabelRoom {
    QPoint Origin;  ///< where the painter's (0, 0) goes so that no pass begins left of or above it
    QSize Size;     ///< holds the label's own extent and every pass drawn from Origin
    friend bool operator==(const TZelVertLabelRoom& a, const TZelVertLabelRoom& b)
    {
        return a.Origin == b.Origin && a.Size == b.Size;
    }
    friend bool operator!=(const TZelVertLabelRoom& a, const TZelVertLabelRoom& b)
    {
        return !(a == b);
    }
};

/// The values the label's Qt faces (the widget, the Qt Quick item) take, each clamped to its range
/// there: a font's pixel size from 1 to kZelVertLabelMaxPixelSize, squeeze and shadow offset from
/// -kZelVertLabelMaxShift to kZelVertLabelMaxShift. Within them every pass of every line lies
/// well inside the painter's 16-bit coordinates, and a label of a few characters stays within a
/// screen or two.
inline constexpr int kZelVertLabelMaxPixelSize = 1024;
inline constexpr int kZelVertLabelMaxShift = 1024;
/// The font as a Qt face draws it: one of more than kZelVertLabelMaxPixelSize pixels, however its
/// size is given (in pixels, or in points that come to more, or so large that Qt cannot load the
/// face at that size), at that many pixels; any other as it is.
ZEL_PAINTING_EXPORT QFont ZelVertLabelDrawnFont(const QFont& font);

/// Draws the label's passes (shadow, dark, light, face) in the font on the canvas, from (0, 0):
/// what a TZelVertLabel paints, for every face of the component (the Qt widget too).
ZEL_PAINTING_EXPORT void PaintZelVertLabel(TCanvas& canvas, const TFontValue& font,
                                           const TZelVertLabelLook& look);
/// The size the label gives itself, measured in the canvas's font: the column directions as wide
/// as "W" and as high as the caption's lines, the row directions as the caption; both with slack.
/// A column has a line for each user-perceived character (a letter with its accents, an emoji
/// with its modifiers and joined parts, a space); invisible format characters such as a
/// zero-width space or a soft hyphen share the line of the character before them.
ZEL_PAINTING_EXPORT TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas, const QString& caption,
                                                           TZelDirection direction);
/// The room the label's passes take in the font, in the font's logical pixels (the same at every
/// device pixel ratio): the label's extent, grown where a pass reaches beyond it (a shadow to the
/// left, a negative offset, an italic's overhang, the smoothed edges of the glyphs).
/// Neither side of the room, nor the origin, is larger than 32767.
ZEL_PAINTING_EXPORT TZelVertLabelRoom ZelVertLabelRoom(const TFontValue& font,
                                                       const TZelVertLabelLook& look);
/// The caption that a face which never wraps coordinates round shows of the look in the font: in
/// a column, the cells whose lines begin, in every pass, within the painter's 16-bit coordinates
/// (the control draws the ones after them wrapped round, over the first); a row's whole caption.
/// An upward column keeps the cells it draws on top, the last ones.
ZEL_PAINTING_EXPORT QString ZelVertLabelFittingCaption(const TFontValue& font,
                                                       const TZelVertLabelLook& look);

}  // namespace zel
