// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A canvas that writes SVG: one element for each drawing operation, in the order drawn, in the
// colours the real canvas paints, with crisp edges (no smoothing), so that an SVG renderer shows
// the shapes the real canvas paints, up to where the two put the pixels along an edge.

#include <zel/canvas.h>

#include <QByteArray>

namespace zel::detail {

class TSvgCanvas : public TCanvas {
public:
    // A picture of (0, 0, width, height); what is drawn beyond is written and cut off there.
    TSvgCanvas(int width, int height);

    void Draw(const TCanvasOperation& operation) override;
    // Measured as the real canvas measures on the screen.
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

    // The whole document: the elements drawn so far inside the picture's element.
    QByteArray Document() const;

private:
    void Write(const TFillRectangle& op);
    void Write(const TDrawPolygon& op);
    void Write(const TDrawEllipse& op);
    void Write(const TTextOut& op);
    // A layer is a group moved to its point and turned about it, blurred by a filter of its own
    // (a Gaussian blur whose reach is about the layer's).
    void Write(const TBeginLayer& op);
    void Write(const TEndLayer& op);
    // The fill and the outline, as the brush and the pen have them.
    QByteArray Paint();

    int FWidth;
    int FHeight;
    QByteArray FElements;
    int FOpenLayers = 0;
    int FFilters = 0;
};

}  // namespace zel::detail
