// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render gradient: a TZelGrad with the given style, colours and size, as PNG and/or trace.

#include "render.h"
#include <zel/zelgrad.h>

#include <QCoreApplication>

#include <array>

namespace zel::render {

namespace {

QString GradientHelp()
{
    return QCoreApplication::translate(
               "tools/zel-render",
               R"(Usage: zel-render gradient [--style NAME] [--from COLOR] [--to COLOR] [--size WxH]
                          [--trace] [-o FILE.png]

Renders a TZelGrad gradient control into a PNG of exactly the control's size. Pixels the
control does not paint (the corners outside the first ellipse of gdEllipse) stay fully
transparent. Whatever is not given keeps the value the control's constructor gives it.

  --style NAME   the style (ZelGradDir), one of
                 %1;
                 default gdUpDown
  --from COLOR   the start colour (ZelFromColor), default clBlue
  --to COLOR     the end colour (ZelToColor), default clBlack
  --size WxH     the control's Width and Height, 0 to 32767 each; default 0x0, the
                 constructor's, so -o needs --size
  --trace        print every canvas call on stdout, one a line, with the brush colour as a
                 TColor in eight hex digits (low byte red):
                   FillRectangle L T R B 0x00BBGGRR
                   DrawPolygon X0 Y0 X1 Y1 X2 Y2 X3 Y3 0x00BBGGRR
                   DrawEllipse L T R B 0x00BBGGRR
  -o FILE.png    write the picture (both sides of --size above 0)
  --help         show this text

COLOR is written as in a stored form: an identifier (clBlue, clYellow, clBtnFace, ...), a
decimal number, or $ or 0x hexadecimal; negative values are system colours (the painter takes
their bytes as they are). An option's value follows it or is joined to it by '=' (--size=343x118).

Example:
  zel-render gradient --style gdEllipse --from clYellow --to clRed --size 343x118 -o ellipse.png
)")
        .arg(EnumKeys(QMetaEnum::fromType<TZelGradDirection>()));
}

// Each option sets its property on the control at once: the properties do not depend on one
// another, so the order they come in does not matter; what is not given keeps the constructor's
// value.
constexpr std::array<ValueOption<TZelGrad>, 4> kOptions{{
    {"--style", [](TZelGrad& g, const QString& v,
                   const QString& o) { g.SetZelGradDir(ParseEnum<TZelGradDirection>(v, o)); }},
    {"--from",
     [](TZelGrad& g, const QString& v, const QString& o) { g.SetZelFromColor(ParseColor(v, o)); }},
    {"--to",
     [](TZelGrad& g, const QString& v, const QString& o) { g.SetZelToColor(ParseColor(v, o)); }},
    {"--size",
     [](TZelGrad& g, const QString& v, const QString& o) {
         const QSize size = ParseSize(v, o);
         g.SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
     }},
}};

}  // namespace

int RunGradientMode(const QStringList& arguments)
{
    TZelGrad grad(nullptr);
    OutputOptions output;
    const auto takeOption = [&grad](ArgumentReader& reader) {
        return TakeValueOption(reader, kOptions, grad);
    };
    if (!ReadArguments(arguments, QStringLiteral("gradient"), takeOption, GradientHelp, output))
        return 0;
    return Render(QSize(grad.Width(), grad.Height()), output,
                  [&grad](TCanvas& canvas) { grad.PaintWith(canvas); });
}

}  // namespace zel::render
