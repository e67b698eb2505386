// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The vertical label's painter: the passes a look draws, the size the label gives itself and the
// room its passes take. Every face of the component (the control, the Qt widget, the Qt Quick
// item) paints its model (zelverlblmodel.h) through it.

#include <zel/canvas.h>
#include <zel/zelpainting_export.h>
#include <zel/zelverlblmodel.h>

#include <QPoint>
#include <QSize>
#include <QString>

namespace zel {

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

/// Draws the label's passes (shadow, dark, light, face) in the font on the canvas, from (0, 0):
/// what a TZelVertLabel paints, for every face of the component (the Qt widget too).
ZEL_PAINTING_EXPORT void PaintZelVertLabel(TCanvas& canvas, const TFontValue& font,
                                           const TZelVertLabelLook& look);
/// The size the label gives itself, measured in the canvas's font: the column directions as wide
/// as "W" and as high as the caption's lines, the row directions as the caption; both with slack.
/// A column has a line for each user-perceived character (a letter with its accents, an emoji
/// with its modifiers and joined parts, a space); invisible format characters such as a
/// zero-width space or a soft hyphen share the line of the character before them.
/// A mixed column is as high as its units: a line for each upright or turned one, a sideways
/// run's width for each run. The sideways directions are the forward row's extent, turned.
ZEL_PAINTING_EXPORT TZelVertLabelExtent ZelVertLabelExtent(TCanvas& canvas,
                                                           const TZelVertLabelLook& look);
/// The same, for a look of that caption and direction whose other properties a new label has.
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
/// The look as a Qt face (the widget, the Qt Quick item) paints it in the font: transparent, as
/// what lies behind the face shows between the glyphs, with the fitting caption.
ZEL_PAINTING_EXPORT TZelVertLabelLook ZelVertLabelShownLook(const TFontValue& font,
                                                            const TZelVertLabelLook& look);

}  // namespace zel
