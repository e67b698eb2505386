/*
 * Formats drawing calls as text without drawing anything; colours come from the canvas's current
 * brush or font, so call these while the state used for the drawing is still set.
 */
#include "canvastrace.h"

namespace zel {

QString ColorHex(TColor color)
{
    // The unsigned cast keeps a minus sign out when the top bit is set; 255 gives 0x000000FF.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(static_cast<uint32_t>(color), 8, 16, QLatin1Char('0')).toUpper();
}

QString TraceFillRectangle(TCanvas& canvas, const TRect& r)
{
    return QStringLiteral("FillRectangle %1 %2 %3 %4 %5")
        .arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom).arg(ColorHex(canvas.Brush().Color()));
}

QString TraceDrawPolygon(TCanvas& canvas, std::span<const TPoint> points)
{
    QString line = QStringLiteral("DrawPolygon");
    for (const TPoint& p : points)
        line += QStringLiteral(" %1 %2").arg(p.X).arg(p.Y);
    return line + u' ' + ColorHex(canvas.Brush().Color());
}

QString TraceDrawEllipse(TCanvas& canvas, int left, int top, int right, int bottom)
{
    return QStringLiteral("DrawEllipse %1 %2 %3 %4 %5")
        .arg(left).arg(top).arg(right).arg(bottom).arg(ColorHex(canvas.Brush().Color()));
}

QString TraceTextOut(TCanvas& canvas, int x, int y, const QString& text)
{
    // The two-string arg fills %3 and %4 in one pass, so a %1 within the text stays literal.
    QString line = QStringLiteral("TextOut %1 %2 %3 %4").arg(x).arg(y).arg(ColorHex(canvas.Font().Color()), text);
    if (canvas.Brush().Style() == bsSolid)
        line += QStringLiteral(" solid ") + ColorHex(canvas.Brush().Color());
    return line;
}

}  // namespace zel
