// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradcontrast.h"

#include "zelgradpainter.h"
#include <zel/graphics.h>
#include <zel/private/rasteriser_p.h>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {

namespace {

// Finds the band of a gradient against which a colour stands out least. WorstContrast runs the
// gradient's own painter on a BandCanvas, which stores each shape with its index into Colors as
// the pixel value. Painting those shapes into a ShownBands sink marks the indices that come out in
// the requested part, and only the marked colours go through ContrastRatio, which rests on
// Luminance. The canvas, the sink and the final loop must agree on that index.
double Luminance(TColor color)
{
    const QColor rgb = ColorToQColor(color);
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

// A canvas that keeps the gradient's shapes for the rasteriser, each with its band's number as
// its pixel, and the bands' colours.
class BandCanvas : public TCanvas {
public:
    void Draw(const TCanvasOperation& operation) override
    {
        // Taken before the push, so it is the index of this operation's colour. An operation of
        // another kind still uses up a number but adds no shape, so it is never marked.
        const auto band = uint32_t(Colors.size());
        Colors.push_back(Brush().Color());
        if (const auto* r = std::get_if<TFillRectangle>(&operation))
            Shapes.AddRectangle(r->Rect.Left, r->Rect.Top, r->Rect.Right, r->Rect.Bottom, band);
        else if (const auto* p = std::get_if<TDrawPolygon>(&operation))
            Shapes.AddPolygonOf(std::span<const TPoint>(p->Points.data(), p->Points.size()), band);
        else if (const auto* e = std::get_if<TDrawEllipse>(&operation))
            Shapes.AddEllipse(e->Left, e->Top, e->Right, e->Bottom, band);
    }
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }

    raster::ShapeList Shapes;
    std::vector<TColor> Colors;
};

// Marks each band a pixel of the part shows.
class ShownBands : public raster::RowSink {
public:
    explicit ShownBands(size_t bands) : Shown(bands, false) {}
    // A run has a single pixel value, so one mark covers it and its position does not matter. The
    // value indexes Shown, which therefore needs an entry for every number the canvas gave out.
    void Fill(int64_t, int64_t, int64_t, uint32_t pixel) override { Shown[pixel] = true; }
    void Copy(int64_t, int64_t, const uint32_t* pixels, int64_t count) override
    {
        for (int64_t i = 0; i < count; ++i)
            Shown[pixels[i]] = true;
    }

    std::vector<bool> Shown;
};

}  // namespace

double ContrastRatio(TColor a, TColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant, and 0.05
    // keeps the divisor above zero for black. White and black give 1.05 / 0.05 = 21, equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TZelGradContrast WorstContrast(const TZelGradLook& look, int16_t width, int16_t height,
                               TColor color, const TRect& part)
{
    BandCanvas canvas;
    PaintZelGradient(canvas, look, width, height);
    TZelGradContrast worst;
    worst.Bands = int(canvas.Colors.size());
    // A part from -10 to 50 over a width of 40 becomes 0 to 40.
    const raster::Area area{std::max(part.Left, 0), std::max(part.Top, 0),
                            std::min<int>(part.Right, width), std::min<int>(part.Bottom, height)};
    ShownBands shown(canvas.Colors.size());
    canvas.Shapes.Paint(area, shown);
    for (size_t band = 0; band < shown.Shown.size(); ++band) {
        if (!shown.Shown[band])
            continue;
        const double ratio = ContrastRatio(color, canvas.Colors[band]);
        // Ratio starts at 0, below any real ratio, so the first shown band has to be taken by the
        // Band test. The strict comparison keeps the earlier of two bands that tie.
        if (worst.Band < 0 || ratio < worst.Ratio) {
            worst.Ratio = ratio;
            worst.Band = int(band);
            worst.BandColor = canvas.Colors[band];
        }
    }
    return worst;
}

}  // namespace zel
