// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradbands_p.h"
#include "zelgradshapes_p.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zel::detail {

namespace {

// What one paint of chosen bands cuts: the area, and Shapes shapes of Bands colours.
struct Cutting {
    int Width = 0, Height = 0;
    int Bands = 0, Shapes = 0;
};

// Cut j of count across an extent: floor(j extent / count), for extents of 0 on.
int Cut(int j, int64_t extent, int count) { return int(j * extent / count); }

void HorizontalBand(TCanvas& canvas, const Cutting& c, int j)
{
    canvas.FillRectangle({0, Cut(j, c.Height, c.Shapes), c.Width, Cut(j + 1, c.Height, c.Shapes)});
}

void VerticalBand(TCanvas& canvas, const Cutting& c, int j)
{
    canvas.FillRectangle({Cut(j, c.Width, c.Shapes), 0, Cut(j + 1, c.Width, c.Shapes), c.Height});
}

// The corners in the order the painter's own run gives them, so that the rasteriser finds the
// same runs of strips.
void StripFromTopLeft(TCanvas& canvas, const Cutting& c, int j)
{
    const int left = Cut(j, 2 * int64_t(c.Width), c.Shapes);
    const int right = Cut(j + 1, 2 * int64_t(c.Width), c.Shapes);
    const int top = Cut(j, 2 * int64_t(c.Height), c.Shapes);
    const int bottom = Cut(j + 1, 2 * int64_t(c.Height), c.Shapes);
    const std::array<TPoint, 4> corners{{{0, top}, {left, 0}, {right, 0}, {0, bottom}}};
    canvas.DrawPolygon(corners);
}

void StripFromTopRight(TCanvas& canvas, const Cutting& c, int j)
{
    const int right = c.Width - Cut(j, 2 * int64_t(c.Width), c.Shapes);
    const int left = c.Width - Cut(j + 1, 2 * int64_t(c.Width), c.Shapes);
    const int top = Cut(j, 2 * int64_t(c.Height), c.Shapes);
    const int bottom = Cut(j + 1, 2 * int64_t(c.Height), c.Shapes);
    const std::array<TPoint, 4> corners{{{c.Width, top}, {right, 0}, {left, 0}, {c.Width, bottom}}};
    canvas.DrawPolygon(corners);
}

// Box j of the nested ones: inset by the j-th of 2 Bands parts of each side.
TRect NestedBox(const Cutting& c, int j)
{
    const int x = Cut(j, c.Width, 2 * c.Bands);
    const int y = Cut(j, c.Height, 2 * c.Bands);
    return {x, y, c.Width - x, c.Height - y};
}

void Ellipse(TCanvas& canvas, const Cutting& c, int j)
{
    const TRect box = NestedBox(c, j);
    canvas.DrawEllipse(box.Left, box.Top, box.Right, box.Bottom);
}

void Rhombus(TCanvas& canvas, const Cutting& c, int j) { DrawRhombus(canvas, NestedBox(c, j)); }

void Rectangle(TCanvas& canvas, const Cutting& c, int j) { canvas.FillRectangle(NestedBox(c, j)); }

void Sector(TCanvas& canvas, const Cutting& c, int j)
{
    DrawSector(canvas, c.Width, c.Height, j, c.Shapes);
}

using DrawBand = void (*)(TCanvas& canvas, const Cutting& c, int j);

// Indexed by TZelGradDirection: the shape each style cuts.
constexpr std::array<DrawBand, 12> kCuts{{
    HorizontalBand, VerticalBand, StripFromTopLeft, StripFromTopRight,  // from an edge or corner
    HorizontalBand, VerticalBand, StripFromTopLeft, StripFromTopRight,  // the same to the middle
    Ellipse, Rhombus, Rectangle, Sector,                                // about the centre
}};

// The middle styles, which count from the edge to the middle and back.
bool IsMiddle(TZelGradDirection style) { return style >= gdHorizMiddle && style <= gdDiag2Middle; }

}  // namespace

void PaintChosenBands(TCanvas& canvas, const TZelGradLook& look, int width, int height)
{
    const bool middle = IsMiddle(look.Style);
    const Cutting cutting{width, height, look.Bands, middle ? 2 * look.Bands - 1 : look.Bands};
    canvas.Pen().SetStyle(psClear);
    for (int j = 0; j < cutting.Shapes; ++j) {
        const int band = std::min(j, cutting.Shapes - 1 - j);
        const int k = middle ? band : j;
        canvas.Brush().SetColor(ZelGradientColorAt(look.ColorSpace, look.FromColor, look.ToColor,
                                                   double(k) / (look.Bands - 1)));
        kCuts[look.Style](canvas, cutting, j);
    }
}

}  // namespace zel::detail
