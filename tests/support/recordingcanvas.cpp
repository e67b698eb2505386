// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "recordingcanvas.h"

#include <zel/canvastrace.h>

namespace zel::test {

void RecordingCanvas::Draw(const TCanvasOperation& operation)
{
    Calls << TraceLine(*this, operation);
}

int RecordingCanvas::TextWidth(const QString& text)
{
    // A listed string wins over the sum of its characters. Otherwise, with only "i" listed as 4
    // and the default 10, "in" measures 14.
    if (auto it = Widths.constFind(text); it != Widths.constEnd())
        return *it;
    int width = 0;
    for (const QChar ch : text)
        width += Widths.value(QString(ch), DefaultWidth);
    return width;
}

int RecordingCanvas::TextHeight(const QString&) { return LineHeight; }

}  // namespace zel::test
