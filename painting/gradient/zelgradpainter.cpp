// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradpainter.h"

#include "zelgradbands_p.h"
#include "zelgradshapes_p.h"
#include <zel/graphics.h>
#include <zel/private/sixbytereal_p.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zel {

namespace {

// A rectangle as the painter keeps it between iterations: four 16-bit values, so a coordinate
// beyond the 16-bit range keeps only its low 16 bits.
struct ShortRect {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Right = 0;
    int16_t Bottom = 0;
};

int16_t Low16(int32_t value) { return static_cast<int16_t>(value); }

using detail::SixByteAdder;
using detail::SixByteRunning;
using detail::SixByteStep;

// The working values of one paint. Channels are indexed red, green, blue. The six-byte reals
// stay taken apart from step to step (sixbytereal_p.h); each sum is still formed in extended and
// stored in six bytes.
struct GradientRun {
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t StepCount = 1;
    // The steps before the style's factor on them: the largest channel difference.
    int16_t Steps = 1;
    std::array<SixByteRunning, 3> Running;
    // Running - delta toward the end colour, running + delta back.
    std::array<SixByteAdder, 3> Toward;
    std::array<SixByteAdder, 3> Back;
    // + and - the position steps.
    SixByteAdder AddY;
    SixByteAdder SubY;
    SixByteAdder AddX;
    SixByteAdder SubX;
    SixByteRunning PosY;
    SixByteRunning PosX;
    SixByteRunning PosXBack;
    int16_t PrevBottom = 0;
    int16_t PrevRight = 0;
    int16_t PrevLeft = 0;
    bool TowardEnd = true;
    ShortRect ShapeRect;
};

using ShapeStep = void (*)(GradientRun& run, TCanvas& canvas, int iteration);

// How a style runs: the shape each iteration draws, the factor on both steps (×2 and ÷2 are
// exact in single precision), the factor on the step count, and whether the colour turns back
// once it has reached the end colour.
struct StyleTraits {
    ShapeStep DrawShape;
    float StepScale;
    int16_t CountScale;
    bool Turns;
};

TRect ToRect(const ShortRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The edge the next shape reaches after a step down or to the right. Rows and columns are
// half-open: a band ends before Bottom (or Right), and the next one starts there.
int16_t NextBottom(GradientRun& run)
{
    run.PosY = run.AddY(run.PosY);
    return Low16(run.PosY.TruncTowardZero() + 1);
}

int16_t NextRight(GradientRun& run)
{
    run.PosX = run.AddX(run.PosX);
    return Low16(run.PosX.TruncOfSumWith(1));
}

void HorizontalBand(GradientRun& run, TCanvas& canvas, int)
{
    run.ShapeRect = {0, run.PrevBottom, run.Width, NextBottom(run)};
    canvas.FillRectangle(ToRect(run.ShapeRect));
    run.PrevBottom = run.ShapeRect.Bottom;
}

void VerticalBand(GradientRun& run, TCanvas& canvas, int)
{
    run.ShapeRect = {run.PrevRight, 0, NextRight(run), run.Height};
    canvas.FillRectangle(ToRect(run.ShapeRect));
    run.PrevRight = run.ShapeRect.Right;
}

// A strip between the previous cut and this one, each cut joining a point of the top edge to a
// point of the left edge.
void StripFromTopLeft(GradientRun& run, TCanvas& canvas, int)
{
    ShortRect& r = run.ShapeRect;
    r = {run.PrevRight, run.PrevBottom, NextRight(run), NextBottom(run)};
    const std::array<TPoint, 4> corners{{{0, r.Top}, {r.Left, 0}, {r.Right, 0}, {0, r.Bottom}}};
    canvas.DrawPolygon(corners);
    run.PrevRight = r.Right;
    run.PrevBottom = r.Bottom;
}

// The mirror image: each cut joins a point of the top edge to a point of the right edge.
void StripFromTopRight(GradientRun& run, TCanvas& canvas, int)
{
    run.PosXBack = run.SubX(run.PosXBack);
    ShortRect& r = run.ShapeRect;
    r = {Low16(run.PosXBack.TruncTowardZero() - 1), run.PrevBottom, run.PrevLeft, NextBottom(run)};
    const int w = run.Width;
    const std::array<TPoint, 4> corners{{{w, r.Top}, {r.Right, 0}, {r.Left, 0}, {w, r.Bottom}}};
    canvas.DrawPolygon(corners);
    run.PrevLeft = r.Left;
    run.PrevBottom = r.Bottom;
}

// Draws the box the previous iteration left, then shrinks it toward the centre: the first box is
// the whole control. The ellipses, rhombi and rectangles are drawn in the same boxes.
template <void (*Draw)(TCanvas& canvas, const ShortRect& box)>
void ConcentricBoxes(GradientRun& run, TCanvas& canvas, int iteration)
{
    ShortRect& r = run.ShapeRect;
    if (iteration == 0) {
        run.PosX = SixByteRunning::FromInt(run.Width);
        run.PosY = SixByteRunning::FromInt(run.Height);
        r = {0, 0, run.Width, run.Height};
    }
    Draw(canvas, r);
    run.PosX = run.SubX(run.PosX);
    run.PosY = run.SubY(run.PosY);
    // The differences are formed in extended precision, where they are exact, and not stored.
    r.Left = Low16(run.PosX.TruncOfDifferenceFrom(run.Width));
    r.Top = Low16(run.PosY.TruncOfDifferenceFrom(run.Height));
    r.Right = Low16(run.PosX.TruncTowardZero());
    r.Bottom = Low16(run.PosY.TruncTowardZero());
}

void Ellipse(TCanvas& canvas, const ShortRect& box)
{
    canvas.DrawEllipse(box.Left, box.Top, box.Right, box.Bottom);
}

void Rhombus(TCanvas& canvas, const ShortRect& box) { detail::DrawRhombus(canvas, ToRect(box)); }

void Rectangle(TCanvas& canvas, const ShortRect& box) { canvas.FillRectangle(ToRect(box)); }

// A whole n-th of a turn per step, n the steps before the style's factor; the last iteration,
// a turn and a step on, draws nothing.
void Sector(GradientRun& run, TCanvas& canvas, int iteration)
{
    if (iteration < run.Steps)
        detail::DrawSector(canvas, run.Width, run.Height, iteration, run.Steps);
}

// Indexed by TZelGradDirection.
constexpr std::array<StyleTraits, 12> kStyles{{
    {HorizontalBand, 1.0f, 1, false},              // gdUpDown
    {VerticalBand, 1.0f, 1, false},                // gdRightLeft
    {StripFromTopLeft, 2.0f, 1, false},            // gdUpLeftDownRight
    {StripFromTopRight, 2.0f, 1, false},           // gdUpRightDownLeft
    {HorizontalBand, 0.5f, 2, true},               // gdHorizMiddle
    {VerticalBand, 0.5f, 2, true},                 // gdVertMiddle
    {StripFromTopLeft, 1.0f, 2, true},             // gdDiag1Middle
    {StripFromTopRight, 1.0f, 2, true},            // gdDiag2Middle
    {ConcentricBoxes<Ellipse>, 0.5f, 1, false},    // gdEllipse
    {ConcentricBoxes<Rhombus>, 0.5f, 1, false},    // gdDiamond
    {ConcentricBoxes<Rectangle>, 0.5f, 1, false},  // gdRectangle
    {Sector, 1.0f, 1, false},                      // gdConic
}};

std::array<int32_t, 3> ChannelsOf(TColor color)
{
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

GradientRun SetUp(TColor from, TColor to, int16_t width, int16_t height, const StyleTraits& style)
{
    GradientRun run;
    run.Width = width;
    run.Height = height;
    const std::array<int32_t, 3> start = ChannelsOf(from);
    const std::array<int32_t, 3> end = ChannelsOf(to);
    int32_t largest = 0;
    for (size_t c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(start[c] - end[c]));
    run.StepCount = Low16(largest == 0 ? 1 : largest);
    for (size_t c = 0; c < 3; ++c) {
        const SixByteRunning delta =
            start[c] != end[c]
                ? SixByteRunning::Of(SixByteReal::Quotient(start[c] - end[c], run.StepCount))
                : SixByteRunning();
        run.Toward[c] = SixByteAdder(delta, true);
        run.Back[c] = SixByteAdder(delta, false);
        run.Running[c] = SixByteRunning::FromInt(start[c]);
    }
    const SixByteStep stepY =
        detail::StepOf(SingleQuotient(height, run.StepCount) * style.StepScale);
    const SixByteStep stepX =
        detail::StepOf(SingleQuotient(width, run.StepCount) * style.StepScale);
    run.AddY = SixByteAdder(stepY, false);
    run.SubY = SixByteAdder(stepY, true);
    run.AddX = SixByteAdder(stepX, false);
    run.SubX = SixByteAdder(stepX, true);
    run.PosXBack = SixByteRunning::FromInt(width);
    run.PrevLeft = width;
    run.Steps = run.StepCount;
    run.StepCount = Low16(run.StepCount * style.CountScale);
    return run;
}

// The colour moves before anything is drawn, so the first shape already has start - delta.
void StepColour(GradientRun& run, bool turns)
{
    const bool back = turns && !run.TowardEnd;
    for (size_t c = 0; c < 3; ++c)
        run.Running[c] = back ? run.Back[c](run.Running[c]) : run.Toward[c](run.Running[c]);
}

// Each channel keeps the low eight bits of its rounded value, so -1 paints 255 and 256 paints 0.
TColor BrushColourOf(const std::array<SixByteRunning, 3>& running)
{
    uint32_t color = 0;
    for (size_t c = 0; c < 3; ++c)
        color |= (static_cast<uint32_t>(running[c].RoundHalfEven()) & 0xFFu) << (8 * c);
    return TColor(static_cast<int32_t>(color));
}

// Where band i of a run of n steps lies between the two colours: a step on from the start colour
// for every band, and in a middle style back from the band at the middle, n - 1.
double RunPosition(int i, int n, bool turns)
{
    return (turns && i >= n ? 2 * n - 1 - i : i + 1) / double(n);
}

void PaintOwnCount(TCanvas& canvas, const TZelGradLook& look, int16_t width, int16_t height)
{
    const StyleTraits& traits = kStyles[look.Style];
    GradientRun run = SetUp(look.FromColor, look.ToColor, width, height, traits);
    canvas.Pen().SetStyle(psClear);
    for (int i = 0; i <= run.StepCount; ++i) {
        StepColour(run, traits.Turns);
        canvas.Brush().SetColor(look.ColorSpace == csSrgb
                                    ? BrushColourOf(run.Running)
                                    : ZelGradientColorAt(look.ColorSpace, look.FromColor,
                                                         look.ToColor,
                                                         RunPosition(i, run.Steps, traits.Turns)));
        // All 32 bits take part: an end colour with a high byte set never turns the run.
        if (canvas.Brush().Color() == look.ToColor)
            run.TowardEnd = false;
        traits.DrawShape(run, canvas, i);
    }
}

}  // namespace

void PaintZelGradient(TCanvas& canvas, const TZelGradLook& look, int16_t width, int16_t height)
{
    if (!ZelGradientLookValid(look))
        return;
    if (look.Bands == 0)
        PaintOwnCount(canvas, look, width, height);
    else
        detail::PaintChosenBands(canvas, look, width, height);
}

void PaintZelGradient(TCanvas& canvas, TColor fromColor, TColor toColor, TZelGradDirection style,
                      int16_t width, int16_t height)
{
    TZelGradLook look;
    look.FromColor = fromColor;
    look.ToColor = toColor;
    look.Style = style;
    PaintZelGradient(canvas, look, width, height);
}

}  // namespace zel
