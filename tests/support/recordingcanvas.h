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

    void FillRectangle(const TRect& rect) override;
    void DrawPolygon(std::span<const TPoint> points) override;
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
};

using zel::ColorHex;

}  // namespace zel::test
