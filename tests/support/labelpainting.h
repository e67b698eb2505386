// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What the label's tests share: the example font's metrics on a recording canvas and the trace
// line of a text, fonts by their pixel size, and the pixels a look paints.

#include "recordingcanvas.h"
#include <zel/zelverlblpainter.h>

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QString>

namespace zel::test {

// Character widths of a font whose "W" is 23 pixels wide and whose lines are 28 pixels high, for
// the caption of the demonstration's labels, "Zel GRAD"; any other character is 10 wide.
void UseExampleMetrics(RecordingCanvas& canvas);

// The trace line of a text drawn at (x, y) in the colour.
QString Out(int x, int y, TColor color, const QString& text);

// The face at the character height in pixels, in the style, drawn in a dark blue.
TFontValue PixelFontValue(const QString& name, int pixels, TFontStyles style = {});

// The pixels the look paints in the font, drawn from its room's origin with room to spare at the
// pixel ratio: every logical pixel a device pixel of it touches, in the label's own coordinates
// (the passes' origin at (0, 0)). Null when nothing is painted.
QRect PaintedInk(const TFontValue& font, const TZelVertLabelLook& look, qreal ratio = 1);

// The room as a rectangle in the label's own coordinates.
QRect RoomRect(const TZelVertLabelRoom& room);

// Captions as people paste them: accents typed as combining marks, invisible format characters,
// tabs, line breaks, emoji with modifiers and joiners; each with a name for a table's row.
struct PastedCaption {
    const char* Name;
    QString Text;
};
QList<PastedCaption> PastedCaptions();

QString Described(const QRect& rect);
QString Described(const QSize& size);

// What an extreme label takes: its look, and whether it lies in a small scroll area rather than
// straight in its window's layout.
struct ExtremeLabel {
    int PixelSize = 20;
    int ShadowOffset = 3;
    int Squeeze = 2;
    QString Caption = QStringLiteral("Label");
    bool Scrolled = false;
};
// The rows of a table of extreme labels, in a column "label": fonts of far more pixels than a
// face can take, shadows far off, a squeeze far beyond its range, a long column.
void AddExtremeLabels();

}  // namespace zel::test

Q_DECLARE_METATYPE(zel::test::ExtremeLabel)
