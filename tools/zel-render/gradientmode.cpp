// zel-render gradient: a TZelGrad with the given style, colours and size, as PNG and/or trace.

#include "render.h"
#include <zel/zelgrad.h>

#include <array>
#include <optional>

namespace zel::render {

namespace {

QString GradientHelp()
{
    return QStringLiteral(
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

// What the command line sets; unset values stay as the constructor leaves them.
struct GradientSettings {
    std::optional<TZelGradDirection> Style;
    std::optional<TColor> From;
    std::optional<TColor> To;
    std::optional<QSize> Size;
};

constexpr std::array<ValueOption<GradientSettings>, 4> kOptions{{
    {"--style", [](GradientSettings& s, const QString& v,
                   const QString& o) { s.Style = ParseEnum<TZelGradDirection>(v, o); }},
    {"--from",
     [](GradientSettings& s, const QString& v, const QString& o) { s.From = ParseColor(v, o); }},
    {"--to",
     [](GradientSettings& s, const QString& v, const QString& o) { s.To = ParseColor(v, o); }},
    {"--size",
     [](GradientSettings& s, const QString& v, const QString& o) { s.Size = ParseSize(v, o); }},
}};

}  // namespace

int RunGradientMode(const QStringList& arguments)
{
    GradientSettings settings;
    OutputOptions output;
    const auto takeOption = [&settings](ArgumentReader& reader) {
        return TakeValueOption(reader, kOptions, settings);
    };
    if (!ReadArguments(arguments, QStringLiteral("gradient"), takeOption, GradientHelp, output))
        return 0;

    TZelGrad grad(nullptr);
    if (settings.Style)
        grad.SetZelGradDir(*settings.Style);
    if (settings.From)
        grad.SetZelFromColor(*settings.From);
    if (settings.To)
        grad.SetZelToColor(*settings.To);
    if (settings.Size)
        grad.SetBounds(0, 0, int16_t(settings.Size->width()), int16_t(settings.Size->height()));
    return Render(QSize(grad.Width(), grad.Height()), output,
                  [&grad](TCanvas& canvas) { grad.PaintWith(canvas); });
}

}  // namespace zel::render
