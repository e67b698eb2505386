// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "canvastrace.h"

#include <iterator>

namespace zel {

// Turns one canvas operation into one line of text. TraceLine visits the operation variant, and
// overload resolution picks the Line function for the alternative it holds, handing it the
// canvas's brush and font. The colours are not part of the operation but are read from the canvas
// during the call, so an operation has to be traced before the brush or font changes.
QString ColorHex(TColor color)
{
    // Both arg and toUpper act on the second literal only, so the x of the prefix stays lower
    // case.
    return QStringLiteral("0x")
           + QStringLiteral("%1")
                 .arg(static_cast<uint32_t>(color), 8, 16, QLatin1Char('0'))
                 .toUpper();
}

namespace {

// A shape given by its bounding box: "Name left top right bottom colour".
QString BoxLine(QLatin1String name, int left, int top, int right, int bottom, TColor color)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(name)
        .arg(left)
        .arg(top)
        .arg(right)
        .arg(bottom)
        .arg(ColorHex(color));
}

QString Line(const TFillRectangle& op, const TBrush& brush, const TFontValue&)
{
    const TRect& r = op.Rect;
    return BoxLine(QLatin1String("FillRectangle"), r.Left, r.Top, r.Right, r.Bottom, brush.Color());
}

QString Line(const TDrawPolygon& op, const TBrush& brush, const TFontValue&)
{
    QString line = QStringLiteral("DrawPolygon");
    // No point count is written: a triangle gives six numbers, and the colour is the last field.
    for (const TPoint& p : op.Points)
        line += QStringLiteral(" %1 %2").arg(p.X).arg(p.Y);
    return line + u' ' + ColorHex(brush.Color());
}

QString Line(const TDrawEllipse& op, const TBrush& brush, const TFontValue&)
{
    return BoxLine(QLatin1String("DrawEllipse"), op.Left, op.Top, op.Right, op.Bottom,
                   brush.Color());
}

QString Line(const TTextOut& op, const TBrush& brush, const TFontValue& font)
{
    // The text goes in last, in one arg call with the colour, so a %1 inside it is copied and not
    // taken as a place marker.
    QString line = QStringLiteral("TextOut %1 %2 %3 %4")
                       .arg(op.X)
                       .arg(op.Y)
                       .arg(ColorHex(font.Color), op.Text);
    if (brush.Style() == bsSolid)
        line += QStringLiteral(" solid ") + ColorHex(brush.Color());
    return line;
}

QString Line(const TBeginLayer& op, const TBrush&, const TFontValue&)
{
    static const char* const kTurns[] = {"none", "clockwise", "counterclockwise"};
    // A Turn beyond the table, such as 3, is written as ? and does not index past its end.
    return QStringLiteral("BeginLayer %1 %2 %3 %4")
        .arg(op.X)
        .arg(op.Y)
        .arg(QLatin1String(op.Turn < std::size(kTurns) ? kTurns[op.Turn] : "?"))
        .arg(op.Blur);
}

QString Line(const TEndLayer&, const TBrush&, const TFontValue&)
{
    return QStringLiteral("EndLayer");
}

}  // namespace

QString TraceLine(TCanvas& canvas, const TCanvasOperation& operation)
{
    // The generic lambda is compiled for every alternative of the variant, so a new operation
    // needs its own Line overload before this builds.
    return std::visit([&](const auto& op) { return Line(op, canvas.Brush(), canvas.Font()); },
                      operation);
}

}  // namespace zel
