// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Where canvas operations can set pixels, found without drawing: what a layer of the real canvas
// takes room for, and the room a label's passes take.

#include "paintercanvas.h"
#include <zel/private/zelpainting_tests_export_p.h>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace zel {

// The pixels the text's glyphs can set when drawn at (0, 0) on its baseline; empty for a text
// without ink (spaces, tabs, line breaks, invisible format characters). Glyph edges are smoothed,
// which can touch one pixel more on every side.
ZEL_PAINTING_TESTS_EXPORT QRect InkOf(const QFont& font, const QString& text);

// Where the pixels of a layer whose (0, 0) lies at `at` land on the canvas beneath, turned about
// that point: a whole number of pixels for a whole number of pixels.
ZEL_PAINTING_TESTS_EXPORT QRect TurnedRect(const QRect& rect, QPoint at, TLayerTurn turn);

// A canvas that draws nothing and gathers, in Bounds, the pixels its operations can set: a text's
// glyph ink (which can reach beyond its cell: an italic's overhang, an accent), with its cell
// where the cell is filled or holds ink, so that a character that shows nothing takes no more
// room than its advance; a solid fill's rectangle; a shape's box; a layer's pixels, grown by its
// blur's reach and turned as it is laid. Text is measured as the unbound real canvas measures it.
class ZEL_PAINTING_TESTS_EXPORT TInkBoundsCanvas : public TPainterCanvas {
public:
    void Draw(const TCanvasOperation& operation) override;

    QRect Bounds;

private:
    void Add(const QRect& pixels);

    // The layers begun and not yet ended, each with the bounds gathered outside it.
    struct OpenLayer {
        TBeginLayer Layer;
        QRect Outside;
    };
    std::vector<OpenLayer> FOpen;
};

}  // namespace zel
