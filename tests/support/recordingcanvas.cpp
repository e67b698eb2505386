#include "recordingcanvas.h"

namespace zel::test {

QString ColorHex(TColor color)
{
    return QStringLiteral("0x%1").arg(static_cast<uint32_t>(color), 8, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

void RecordingCanvas::FillRectangle(const TRect& r)
{
    Calls << QStringLiteral("FillRectangle %1 %2 %3 %4 %5")
                 .arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom).arg(ColorHex(Brush().Color()));
}

void RecordingCanvas::DrawPolygon(std::span<const TPoint> points)
{
    QString line = QStringLiteral("DrawPolygon");
    for (const TPoint& p : points)
        line += QStringLiteral(" %1 %2").arg(p.X).arg(p.Y);
    Calls << line + u' ' + ColorHex(Brush().Color());
}

void RecordingCanvas::DrawEllipse(int left, int top, int right, int bottom)
{
    Calls << QStringLiteral("DrawEllipse %1 %2 %3 %4 %5")
                 .arg(left).arg(top).arg(right).arg(bottom).arg(ColorHex(Brush().Color()));
}

void RecordingCanvas::TextOut(int x, int y, const QString& text)
{
    QString line = QStringLiteral("TextOut %1 %2 %3 %4").arg(x).arg(y).arg(ColorHex(Font().Color()), text);
    if (Brush().Style() == bsSolid)
        line += QStringLiteral(" solid ") + ColorHex(Brush().Color());
    Calls << line;
}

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
