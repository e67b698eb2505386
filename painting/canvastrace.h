// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// One text line per canvas call, with the brush or font colour in force: the format in which the
// renderer traces its drawing and tests record a painter's calls.
//
//   FillRectangle L T R B 0x00BBGGRR
//   DrawPolygon X0 Y0 X1 Y1 ... 0x00BBGGRR
//   DrawEllipse L T R B 0x00BBGGRR
//   TextOut X Y 0x00BBGGRR TEXT            (font colour; " solid 0x.." for a solid brush)
//   BeginLayer X Y TURN BLUR               (TURN none, clockwise or counterclockwise)
//   EndLayer

#include "canvas.h"
#include <zel/zelpainting_export.h>

#include <QString>

namespace zel {

/// A colour as the trace writes it: 0x and eight upper-case hex digits.
ZEL_PAINTING_EXPORT QString ColorHex(TColor color);

/// The line of one operation drawn with the canvas's brush and font.
ZEL_PAINTING_EXPORT QString TraceLine(TCanvas& canvas, const TCanvasOperation& operation);

}  // namespace zel
