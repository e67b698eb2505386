#pragma once
// One text line per canvas call, with the brush or font colour in force: the format in which the
// renderer traces its drawing and tests record a painter's calls.
//
//   FillRectangle L T R B 0x00BBGGRR
//   DrawPolygon X0 Y0 X1 Y1 ... 0x00BBGGRR
//   DrawEllipse L T R B 0x00BBGGRR
//   TextOut X Y 0x00BBGGRR TEXT            (font colour; " solid 0x.." for a solid brush)

#include "canvas.h"

#include <QString>
#include <span>

namespace zel {

// A colour as the trace writes it: 0x and eight upper-case hex digits.
QString ColorHex(TColor color);

QString TraceFillRectangle(TCanvas& canvas, const TRect& rect);
QString TraceDrawPolygon(TCanvas& canvas, std::span<const TPoint> points);
QString TraceDrawEllipse(TCanvas& canvas, int left, int top, int right, int bottom);
QString TraceTextOut(TCanvas& canvas, int x, int y, const QString& text);

}  // namespace zel
