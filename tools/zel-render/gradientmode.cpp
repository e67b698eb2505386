// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render gradient: a TZelGrad with the given look and size, as PNG or SVG and/or trace, and
// the contrast of a colour over it.

#include "render.h"
#include <zel/zelgrad.h>
#include <zel/zelgradcontrast.h>
#include <zel/zelgradsvg.h>

#include <QCoreApplication>
#include <QTextStream>

#include <array>
#include <optional>

namespace zel::render {

namespace {

// Reads the gradient mode's command line into a TZelGrad, then paints the control, writes it as
// SVG or measures the contrast of a colour over it. ReadArguments offers each argument to the
// setters of kOptions, which write straight into the one GradientSettings that RunGradientMode
// owns, so the control is settled before anything is drawn. The output comes next, through Render
// or ZelGradientSvg, and the contrast line last. A bad value or an impossible request leaves
// through Fail, which throws, so the functions here return only values that passed their checks.
QString GradientHelp()
{
    // The names for %1 and %2 come from the enumerations' meta-objects, so a new style or colour
    // space shows up here without an edit to the text.
    return QCoreApplication::translate(
               "tools/zel-render",
               R"(Usage: zel-render gradient [--style NAME] [--from COLOR] [--to COLOR] [--size WxH]
                          [--color-space NAME] [--bands N]
                          [--contrast COLOR [--area X,Y,W,H]]
                          [--trace] [-o FILE.png | -o FILE.svg]

Renders a TZelGrad gradient control into a PNG of exactly the control's size, or into an SVG
picture of the same shapes. Pixels the control does not paint (the corners outside the first
ellipse of gdEllipse or rhombus of gdDiamond) stay fully transparent. Whatever is not given
keeps the value the control's constructor gives it.

  --style NAME        the style (ZelGradDir), one of
                      %1;
                      default gdUpDown
  --from COLOR        the start colour (ZelFromColor), default clBlue
  --to COLOR          the end colour (ZelToColor), default clBlack
  --size WxH          the control's Width and Height, 0 to 32767 each; default 0x0, the
                      constructor's, so -o needs --size
  --color-space NAME  where the colours between are taken from, one of %2; default csSrgb
  --bands N           0 for the style's own count of bands (the default), or 2 to 256 equal
                      bands
  --contrast COLOR    print the WCAG 2 contrast ratio of COLOR against the colour of least
                      contrast that the gradient paints, and the band that paints it (counted
                      from 1 in drawing order), as
                        contrast 4.5172:1 of #ffffff against #7f7f7f, band 128 of 256
  --area X,Y,W,H      the part of the control --contrast looks at; default all of it
  --trace             print every canvas call on stdout, one a line, with the brush colour
                      as a TColor in eight hex digits (low byte red):
                        FillRectangle L T R B 0x00BBGGRR
                        DrawPolygon X0 Y0 X1 Y1 X2 Y2 X3 Y3 0x00BBGGRR
                        DrawEllipse L T R B 0x00BBGGRR
  -o FILE.png         write the picture (both sides of --size above 0); a name that ends in
                      .svg writes SVG: one element for each canvas call, in its colour, with
                      crisp edges
  --help              show this text

COLOR is written as in a stored form: an identifier (clBlue, clYellow, clBtnFace, ...), a
decimal number, or $ or 0x hexadecimal; negative values are system colours (the painter takes
their bytes as they are). An option's value follows it or is joined to it by '=' (--size=343x118).
Without -o and --trace, --contrast alone prints the contrast.

Example:
  zel-render gradient --style gdEllipse --from clYellow --to clRed --size 343x118 -o ellipse.png
)")
        .arg(EnumKeys(QMetaEnum::fromType<TZelGradDirection>()),
             EnumKeys(QMetaEnum::fromType<TZelGradColorSpace>()));
}

// What the options set: the control, and what --contrast asks about.
struct GradientSettings {
    // The settings own the control, so it outlives the paint callback that holds a reference to it
    // in RunGradientMode.
    TZelGrad Grad{nullptr};
    // Empty when no contrast was asked for; PrintContrast dereferences it untested.
    std::optional<TColor> Contrast;
    // Held as edges, not as the width and height the user typed; empty stands for the whole
    // control.
    std::optional<TRect> Area;
};

// Sets one value of the control's look.
template <typename Change>
void ChangeLook(TZelGrad& grad, Change change)
{
    // The look is copied, changed in one field and set back whole, so --bands keeps the colour
    // space that an earlier --color-space chose.
    TZelGradLook look = grad.Look();
    change(look);
    grad.SetLook(look);
}

// The counts allowed have a gap that one range cannot express: 1 passes ParseInt's range from 0
// and is refused only by ZelGradientBandsValid.
int ParseBands(const QString& text, const QString& option)
{
    const int bands = ParseInt(text, option, 0, kZelGradMaxBands);
    if (!ZelGradientBandsValid(bands))
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "bad value for %1: '%2' (0, or %3 to %4)")
                 .arg(option, text)
                 .arg(kZelGradMinBands)
                 .arg(kZelGradMaxBands));
    return bands;
}

// Turns a corner and a size into edges: "10,20,30,40" gives left 10, top 20, right 40 and bottom
// 60.
TRect ParseArea(const QString& text, const QString& option)
{
    // Empty parts are kept, so "1,2,,4" still counts four and fails in ParseInt on the empty one,
    // while "1,2,3" fails on the count.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        Fail(QCoreApplication::translate("tools/zel-render", "bad area for %1: '%2' (X,Y,W,H)")
                 .arg(option, text));
    const int x = ParseInt(parts[0], option, -32768, 32767);
    const int y = ParseInt(parts[1], option, -32768, 32767);
    // A side may be 65535 so that an area starting at -32768 can still reach 32767.
    const int w = ParseInt(parts[2], option, 0, 65535);
    const int h = ParseInt(parts[3], option, 0, 65535);
    return {x, y, x + w, y + h};
}

// Each option sets its value at once: the values do not depend on one another, so the order they
// come in does not matter; what is not given keeps the constructor's value.
constexpr std::array<ValueOption<GradientSettings>, 8> kOptions{{
    {"--style", [](GradientSettings& s, const QString& v,
                   const QString& o) { s.Grad.SetZelGradDir(ParseEnum<TZelGradDirection>(v, o)); }},
    {"--from", [](GradientSettings& s, const QString& v,
                  const QString& o) { s.Grad.SetZelFromColor(ParseColor(v, o)); }},
    {"--to", [](GradientSettings& s, const QString& v,
                const QString& o) { s.Grad.SetZelToColor(ParseColor(v, o)); }},
    {"--size",
     [](GradientSettings& s, const QString& v, const QString& o) {
         // ParseSize keeps each side within 0 to 32767, so the narrowing to 16 bits below loses
         // nothing.
         const QSize size = ParseSize(v, o);
         s.Grad.SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
     }},
    {"--color-space",
     [](GradientSettings& s, const QString& v, const QString& o) {
         const auto space = ParseEnum<TZelGradColorSpace>(v, o);
         ChangeLook(s.Grad, [space](TZelGradLook& look) { look.ColorSpace = space; });
     }},
    {"--bands",
     [](GradientSettings& s, const QString& v, const QString& o) {
         const int bands = ParseBands(v, o);
         ChangeLook(s.Grad, [bands](TZelGradLook& look) { look.Bands = bands; });
     }},
    {"--contrast", [](GradientSettings& s, const QString& v,
                      const QString& o) { s.Contrast = ParseColor(v, o); }},
    {"--area",
     [](GradientSettings& s, const QString& v, const QString& o) { s.Area = ParseArea(v, o); }},
}};

// The contrast line of --contrast, on stdout.
void PrintContrast(const GradientSettings& s)
{
    const TZelGrad& grad = s.Grad;
    const TRect area = s.Area.value_or(TRect{0, 0, grad.Width(), grad.Height()});
    // The caller must have checked that a contrast colour was given.
    const TZelGradContrast worst =
        WorstContrast(grad.Look(), grad.Width(), grad.Height(), *s.Contrast, area);
    // A negative band means that no band touches the area, as in a corner outside the first
    // ellipse of gdEllipse; there is then no colour to compare with.
    if (worst.Band < 0)
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "the gradient paints nothing in the area %1,%2,%3,%4")
                 .arg(area.Left)
                 .arg(area.Top)
                 .arg(area.Right - area.Left)
                 .arg(area.Bottom - area.Top));
    // Bands are numbered from 0 inside and from 1 in print, so band 127 of 256 is shown as 128.
    QTextStream(stdout) << QCoreApplication::translate(
                               "tools/zel-render", "contrast %1:1 of %2 against %3, band %4 of %5")
                               .arg(QString::number(worst.Ratio, 'f', 4),
                                    ColorToHexName(*s.Contrast), ColorToHexName(worst.BandColor))
                               .arg(worst.Band + 1)
                               .arg(worst.Bands)
                        << '\n';
}

}  // namespace

int RunGradientMode(const QStringList& arguments)
{
    GradientSettings settings;
    OutputOptions output;
    const auto takeOption = [&settings](ArgumentReader& reader) {
        return TakeValueOption(reader, kOptions, settings);
    };
    // False means that the help was asked for and has been printed.
    if (!ReadArguments(arguments, QStringLiteral("gradient"), takeOption, GradientHelp, output))
        return 0;
    // Tested only after the whole line is read, so --area may stand before --contrast.
    if (!settings.Contrast && settings.Area)
        Fail(QCoreApplication::translate("tools/zel-render", "--area goes with --contrast"));
    TZelGrad& grad = settings.Grad;
    // Taken after the options are read, because --size may come anywhere among them.
    const QSize size(grad.Width(), grad.Height());
    const auto paint = [&grad](TCanvas& canvas) { grad.PaintWith(canvas); };
    // Contrast alone must not reach Render, whose CheckOutput would refuse it as nothing to do.
    if (settings.Contrast && !output.Trace && output.Png.isEmpty()) {
        PrintContrast(settings);
        return 0;
    }
    if (output.Png.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // The SVG branch may skip Render altogether, so it makes Render's check of the size
        // itself.
        CheckOutput(output, size);
        // Render gets a copy without the file name; with it, it would write a PNG under the .svg
        // name.
        OutputOptions trace = output;
        trace.Png.clear();
        // Without --trace the copy asks for nothing, and Render would fail on it.
        if (trace.Trace)
            Render(size, trace, paint);
        // The SVG is made from the look and the size, not from the canvas calls of the paint
        // callback.
        WriteFile(ZelGradientSvg(grad.Look(), grad.Width(), grad.Height()), output.Png);
    } else {
        // Also reached when neither an output nor a contrast was asked for; CheckOutput then fails
        // with the message that says what to give.
        Render(size, output, paint);
    }
    // Printed last, so on stdout the contrast line follows the trace, which Render has flushed by
    // then.
    if (settings.Contrast)
        PrintContrast(settings);
    return 0;
}

}  // namespace zel::render
