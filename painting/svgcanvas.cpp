// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "svgcanvas_p.h"
#include <zel/graphics.h>

#include <cstdlib>
#include <iterator>

namespace zel::detail {

namespace {

// Turns drawing operations into SVG text: Draw hands each one to the Write overload for its type,
// which appends markup to FElements, and Document wraps what has gathered so far. Colours and
// fonts are read from the brush, pen and font at the moment of the call, so they must be set
// before drawing. Layers are nested groups counted in FOpenLayers; Document closes the open ones
// only in the text it returns, so drawing can go on afterwards.
QByteArray Number(int value) { return QByteArray::number(value); }

// A half-integer, as a box's middle or half its side: "100" or "100.5".
QByteArray Halves(int64_t twice)
{
    const QByteArray whole = QByteArray::number(twice / 2);
    if (twice % 2 == 0)
        return whole;
    // Division truncates towards zero, so -1 / 2 loses its sign and needs "-0" to give "-0.5"; -3
    // gives "-1.5" without help.
    return (twice < 0 && twice / 2 == 0 ? QByteArray("-0") : whole) + ".5";
}

QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

}  // namespace

TSvgCanvas::TSvgCanvas(int width, int height) : FWidth(width), FHeight(height) {}

void TSvgCanvas::Draw(const TCanvasOperation& operation)
{
    // The overload is picked at compile time, so an operation type added to the variant needs its
    // own Write.
    std::visit([this](const auto& op) { Write(op); }, operation);
}

QByteArray TSvgCanvas::Paint()
{
    // A clear brush must be written out, as SVG fills with black by default; a clear pen needs
    // nothing, as the default stroke is none.
    QByteArray paint = Brush().Style() == bsClear
                           ? QByteArray(R"( fill="none")")
                           : R"( fill=")" + ColorToQColor(Brush().Color()).name().toLatin1() + '"';
    if (Pen().Style() != psClear)
        paint += R"( stroke=")" + ColorToQColor(Pen().Color()).name().toLatin1()
                 + R"(" stroke-width="1")";
    return paint + R"( shape-rendering="crispEdges")";
}

void TSvgCanvas::Write(const TFillRectangle& op)
{
    // Half-open, as the canvas fills: a reversed rectangle has no pixels.
    const TRect& r = op.Rect;
    FElements += "<rect x=\"" + Number(r.Left) + "\" y=\"" + Number(r.Top) + "\" width=\""
                 + Number(std::max(r.Right - r.Left, 0)) + "\" height=\""
                 + Number(std::max(r.Bottom - r.Top, 0)) + '"' + Paint() + "/>\n";
}

void TSvgCanvas::Write(const TDrawPolygon& op)
{
    QByteArray points;
    for (const TPoint& p : op.Points) {
        if (!points.isEmpty())
            points += ' ';
        points += Number(p.X) + ',' + Number(p.Y);
    }
    // With evenodd, an area the outline encloses twice stays empty; SVG's default rule could fill
    // it.
    FElements += "<polygon points=\"" + points + R"(" fill-rule="evenodd")" + Paint() + "/>\n";
}

// Sums are widened to 64 bits so that extreme coordinates cannot overflow. Left 10 and Right 31
// give cx 20.5 and rx 10.5.
void TSvgCanvas::Write(const TDrawEllipse& op)
{
    // The box the right way round, as the canvas takes a reversed one.
    FElements += "<ellipse cx=\"" + Halves(int64_t(op.Left) + op.Right) + "\" cy=\""
                 + Halves(int64_t(op.Top) + op.Bottom) + "\" rx=\""
                 + Halves(std::abs(int64_t(op.Right) - op.Left)) + "\" ry=\""
                 + Halves(std::abs(int64_t(op.Bottom) - op.Top)) + '"' + Paint() + "/>\n";
}

void TSvgCanvas::Write(const TTextOut& op)
{
    const TTextMetrics metrics(Font().ToQFont());
    QByteArray cell;
    if (Brush().Style() == bsSolid)
        cell = "<rect x=\"" + Number(op.X) + "\" y=\"" + Number(op.Y) + "\" width=\""
               + Number(metrics.Width(op.Text)) + "\" height=\"" + Number(metrics.Height())
               + R"(" fill=")" + ColorToQColor(Brush().Color()).name().toLatin1()
               + R"(" shape-rendering="crispEdges"/>)";
    // SVG places text by its baseline, so the ascent is added to the cell's top; without
    // xml:space, runs of spaces would collapse.
    FElements += "<g>" + cell + "<text x=\"" + Number(op.X) + "\" y=\""
                 + Number(op.Y + metrics.Ascent()) + "\" font-family=\""
                 + Escaped(Font().ToQFont().family()) + "\" font-size=\""
                 + Number(Font().ToQFont().pixelSize()) + R"(" fill=")"
                 + ColorToQColor(Font().Color).name().toLatin1() + R"(" xml:space="preserve">)"
                 + Escaped(op.Text) + "</text></g>\n";
}

void TSvgCanvas::Write(const TBeginLayer& op)
{
    static const char* const kAngles[] = {"", " rotate(90)", " rotate(-90)"};
    // The translation stands first, so the content turns about its own origin before moving to the
    // point. A Turn beyond the table gets no rotation.
    QByteArray group = "<g transform=\"translate(" + Number(op.X) + ' ' + Number(op.Y) + ')'
                       + (op.Turn < std::size(kAngles) ? kAngles[op.Turn] : "") + '"';
    if (op.Blur > 0) {
        // The counter never goes back, so ids stay unique within the document.
        const QByteArray id = "blur" + Number(++FFilters);
        // Halves makes the deviation half the blur: 3 gives 1.5.
        FElements += "<filter id=\"" + id + "\"><feGaussianBlur stdDeviation=\"" + Halves(op.Blur)
                     + "\"/></filter>\n";
        group += " filter=\"url(#" + id + ")\"";
    }
    FElements += group + ">\n";
    ++FOpenLayers;
}

void TSvgCanvas::Write(const TEndLayer&)
{
    // An end without an open layer is dropped, since a stray closing tag would make the XML
    // malformed.
    if (FOpenLayers == 0)
        return;
    --FOpenLayers;
    FElements += "</g>\n";
}

int TSvgCanvas::TextWidth(const QString& text)
{
    return TTextMetrics(Font().ToQFont()).Width(text);
}

int TSvgCanvas::TextHeight(const QString&) { return TTextMetrics(Font().ToQFont()).Height(); }

QByteArray TSvgCanvas::Document() const
{
    const QByteArray w = Number(FWidth);
    const QByteArray h = Number(FHeight);
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n"
           R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")"
           + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n" + FElements
           + QByteArray("</g>\n").repeated(FOpenLayers) + "</svg>\n";
}

}  // namespace zel::detail
