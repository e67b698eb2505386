// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A canvas that logs every call with the brush or font colour in force, and answers text
// measurements from a table, so painters can be checked call by call and without fonts.

#include <zel/canvas.h>
#include <zel/canvastrace.h>

#include <QHash>
#include <QString>
#include <QStringList>

namespace zel::test {

class RecordingCanvas : public TCanvas {
public:
    // Widths of single characters (and whole strings, if listed); others are DefaultWidth wide.
    QHash<QString, int> Widths;
    int DefaultWidth = 10;
    int LineHeight = 16;
    // One line per drawing call, in the renderer's trace format (canvastrace.h).
    QStringList Calls;

    void Draw(const TCanvasOperation& operation) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
};

using zel::ColorHex;

}  // namespace zel::test
