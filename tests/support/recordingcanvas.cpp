#include "recordingcanvas.h"

#include <zel/canvastrace.h>

namespace zel::test {

void RecordingCanvas::FillRectangle(const TRect& r) { Calls << TraceFillRectangle(*this, r); }

void RecordingCanvas::DrawPolygon(std::span<const TPoint> points) { Calls << TraceDrawPolygon(*this, points); }

void RecordingCanvas::DrawEllipse(int left, int top, int right, int bottom)
{
    Calls << TraceDrawEllipse(*this, left, top, right, bottom);
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) { Calls << TraceTextOut(*this, x, y, text); }
int RecordingCanvas::TextWidth(const QString& text)
{
    if (auto it = Widths.constFind(text); it != Widths.constEnd())
        return *it;
    int width = 0;
    for (const QChar ch : text)
        width += Widths.value(QString(ch), DefaultWidth);
    return width;
}

int RecordingCanvas::TextHeight(const QString&) { return LineHeight; }

}  // namespace zel::test
