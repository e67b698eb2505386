// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render label: a TZelVertLabel with the given caption, layout, passes and font, at the size
// it gives itself or placed in a larger picture, as PNG and/or trace.

#include "render.h"
#include <zel/Zelverlbl.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <optional>

namespace zel::render {

namespace {

// The font of the demonstration's two labels.
const QString kDefaultFontName = QStringLiteral("Bookman Old Style");
// Negative, so the 24 pixels measure the characters and not the cell.
constexpr int kDefaultFontHeight = -24;
constexpr TColor kDefaultFontColor = clBlack;
// The help text spells this limit out as a number of its own, so the two must be changed together.
constexpr int kMaxCaption = 255;
// Bounds the height on both sides of zero; the help text repeats it as -1000 to 1000.
constexpr int kMaxFontHeight = 1000;

// One name for the label's own limit, used by both the help text and the range check of
// --shadow-blur, so they cannot drift apart.
constexpr int kMaxShadowBlur = kZelVertLabelMaxBlur;

QString LabelHelp()
{
    // The placeholders are filled by number, not by their place in the text: the blur limit is the
    // fourth argument and the text orientations the fifth, though %4 and %3 appear in the other
    // order above.
    return QCoreApplication::translate(
               "tools/zel-render",
               R"(Usage: zel-render label [--caption TEXT] [--direction NAME] [--shadow] [--shadow-color COLOR]
                       [--shadow-offset N] [--shadow-blur N] [--squeeze N] [--effect NAME]
                       [--shadow-direction NAME] [--text-orientation NAME] [--font NAME]
                       [--font-height N] [--font-color COLOR] [--bold | --no-bold]
                       [--opaque COLOR] [--size WxH] [--alignment FLAGS] [--right-to-left]
                       [--trace] [-o FILE.png]

Renders a TZelVertLabel vertical label at the size it gives itself: the label is painted once
to learn its size, then painted again onto a picture of exactly that size, or of --size with
the label placed in it. Pixels the label does not paint stay fully transparent. Whatever is
not given keeps the value the label's constructor gives it, except the font, which is the
demonstration's.

  --caption TEXT           the caption, at most 255 characters; default empty
  --direction NAME         the layout (ZelDirection), one of %1;
                           default drForward; the sideways ones turn the forward row
  --shadow                 draw the drop shadow (ZelShadow)
  --shadow-color COLOR     the shadow's colour (ZelShadowColor), default clGray
  --shadow-offset N        the shadow's displacement in pixels (ZelShadowOffset), -32768 to
                           32767; default 3
  --shadow-blur N          pixels by which the shadow is blurred (ZelShadowBlur), 0 to %4;
                           default 0, a hard shadow
  --squeeze N              pixels by which each line of a column is pulled up against the one
                           before (ZelSqueeze), -32768 to 32767; default 2
  --effect NAME            the look (Zel3DEffect), one of %2; default efNormal; efOutline is
                           a halo of a pixel in the shadow's colour
  --shadow-direction NAME  the side the shadow and the 3D passes move to
                           (ZelShadowDirection), one of %3; default sdRight
  --text-orientation NAME  how a column sets its characters (ZelTextOrientation), one of %5;
                           default toUpright; toMixed sets it as vertical CJK text
  --font NAME              the font face, default "Bookman Old Style" (a face the system
                           lacks is replaced by its nearest match)
  --font-height N          negative: the character height in pixels; positive: the cell
                           height; -1000 to 1000, default -24
  --font-color COLOR       the colour of the face pass, default clBlack
  --bold, --no-bold        the font's weight; default bold
  --opaque COLOR           make the label opaque (Transparent False) with this Color: the first
                           pass drawn gets the colour behind its character cells
  --size WxH               the picture's size, 0 to 32767 each; a side smaller than the label's
                           is the label's; default the label's own
  --alignment FLAGS        where the label stands in a larger picture: Qt's alignment flags
                           joined by '|' (AlignRight|AlignBottom); default AlignLeft|AlignTop
  --right-to-left          place it as a right-to-left layout does: AlignLeft is then the
                           right unless AlignAbsolute is given
  --trace                  print every canvas call on stdout, one a line, with the font colour
                           as a TColor in eight hex digits (low byte red); " solid 0x00BBGGRR"
                           is added when the brush fills the text cells first:
                             TextOut X Y 0x00BBGGRR TEXT
                           and a layer (turned text, a blurred shadow, a placed label) as
                             BeginLayer X Y none|clockwise|counterclockwise BLUR
                             ...
                             EndLayer
                           In TEXT a backslash is written \\, and a control, format or
                           separator character (a line break, an escape, a right-to-left
                           override) as \u and four hex digits, \U and eight beyond them
  -o FILE.png              write the picture
  --help                   show this text

COLOR is written as in a stored form: an identifier (clRed, clGray, clBtnFace, ...), a decimal
number, or $ or 0x hexadecimal; negative values are system colours. An option's value follows
it or is joined to it by '=' (--caption="Zel GRAD").

Example, the demonstration's left label:
  zel-render label --caption "Zel GRAD" --direction drDown --shadow --shadow-color clRed -o left.png
)")
        .arg(EnumKeys(QMetaEnum::fromType<TZelDirection>()),
             EnumKeys(QMetaEnum::fromType<TZel3DEffect>()),
             EnumKeys(QMetaEnum::fromType<TZelShadowDirection>()), QString::number(kMaxShadowBlur),
             EnumKeys(QMetaEnum::fromType<TZelTextOrientation>()));
}

// What the command line sets; unset values stay as the constructor (or the demonstration's font)
// leaves them.
struct LabelSettings {
    // In the optional fields an empty value means that the setter is not called at all, which is
    // how the constructor's default survives without being repeated here.
    std::optional<QString> Caption;
    std::optional<TZelDirection> Direction;
    // Not optional: Apply sets the shadow either way, so without --shadow it is switched off
    // explicitly.
    bool Shadow = false;
    std::optional<TColor> ShadowColor;
    std::optional<int16_t> ShadowOffset;
    std::optional<int16_t> Squeeze;
    std::optional<TZel3DEffect> Effect;
    std::optional<TZelShadowDirection> ShadowDirection;
    std::optional<TZelTextOrientation> TextOrientation;
    std::optional<int16_t> ShadowBlur;
    // The font's four fields are plain values because Apply always sets them, replacing the font
    // the label was constructed with.
    QString FontName = kDefaultFontName;
    int FontHeight = kDefaultFontHeight;
    TColor FontColor = kDefaultFontColor;
    bool Bold = true;
    std::optional<TColor> Opaque;
    // The size of the picture, not of the label; RunLabelMode enlarges it where the label would
    // not fit.
    std::optional<QSize> Size;
    // Has an effect only where --size leaves room around the label.
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool RightToLeft = false;
};

// The range is checked before the narrowing, so 32768 is refused rather than wrapped round to
// -32768.
int16_t ParseInt16(const QString& text, const QString& option)
{
    return static_cast<int16_t>(ParseInt(text, option, INT16_MIN, INT16_MAX));
}

// Qt's alignment flags by their names, joined by '|'.
Qt::Alignment ParseAlignment(const QString& text, const QString& option)
{
    const QMetaEnum meta = QMetaEnum::fromType<Qt::Alignment>();
    bool ok = false;
    // Each name is looked up and the values are combined, so "AlignRight|AlignBottom" gives 0x2
    // and 0x40 together, 0x42. One unknown name makes the whole value fail.
    const int value = meta.keysToValue(text.toLatin1().constData(), &ok);
    // Empty text is refused on its own account, whatever the lookup says about it.
    if (!ok || text.isEmpty())
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "bad value for %1: '%2' (Qt's alignment flags joined by "
                                         "'|', of %3)")
                 .arg(option, text, EnumKeys(meta)));
    // The result replaces the default as a whole: AlignRight alone leaves no vertical flag, not
    // the default's AlignTop.
    return Qt::Alignment(value);
}

// Characters, not UTF-16 units: a character beyond the first plane (an emoji) counts once.
QString ParseCaption(const QString& text, const QString& option)
{
    // The conversion joins surrogate pairs, so 255 emoji, 510 UTF-16 units, still pass; the length
    // of the QString would refuse them.
    const qsizetype characters = QStringView(text).toUcs4().size();
    if (characters > kMaxCaption)
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "bad value for %1: %2 characters (at most %3)")
                 .arg(option)
                 .arg(characters)
                 .arg(kMaxCaption));
    return text;
}

// These setters only record values; no label exists yet. Apply hands them on later in an order of
// its own, so the order on the command line does not matter, except that a repeated option
// overwrites its earlier value. The array's size must grow with each entry added.
constexpr std::array<ValueOption<LabelSettings>, 15> kValueOptions{{
    {"--caption",
     [](LabelSettings& s, const QString& v, const QString& o) { s.Caption = ParseCaption(v, o); }},
    {"--direction", [](LabelSettings& s, const QString& v,
                       const QString& o) { s.Direction = ParseEnum<TZelDirection>(v, o); }},
    {"--shadow-color", [](LabelSettings& s, const QString& v,
                          const QString& o) { s.ShadowColor = ParseColor(v, o); }},
    {"--shadow-offset", [](LabelSettings& s, const QString& v,
                           const QString& o) { s.ShadowOffset = ParseInt16(v, o); }},
    {"--squeeze",
     [](LabelSettings& s, const QString& v, const QString& o) { s.Squeeze = ParseInt16(v, o); }},
    {"--effect", [](LabelSettings& s, const QString& v,
                    const QString& o) { s.Effect = ParseEnum<TZel3DEffect>(v, o); }},
    {"--shadow-direction",
     [](LabelSettings& s, const QString& v, const QString& o) {
         s.ShadowDirection = ParseEnum<TZelShadowDirection>(v, o);
     }},
    {"--font", [](LabelSettings& s, const QString& v, const QString&) { s.FontName = v; }},
    {"--font-height",
     [](LabelSettings& s, const QString& v, const QString& o) {
         // One limit serves both signs, since the sign chooses between character and cell height;
         // 0 passes too.
         s.FontHeight = ParseInt(v, o, -kMaxFontHeight, kMaxFontHeight);
     }},
    {"--font-color",
     [](LabelSettings& s, const QString& v, const QString& o) { s.FontColor = ParseColor(v, o); }},
    {"--opaque",
     [](LabelSettings& s, const QString& v, const QString& o) { s.Opaque = ParseColor(v, o); }},
    {"--shadow-blur",
     [](LabelSettings& s, const QString& v, const QString& o) {
         // Unlike the offset and the squeeze, a blur cannot be negative, so it has a range of its
         // own instead of ParseInt16.
         s.ShadowBlur = static_cast<int16_t>(ParseInt(v, o, 0, kMaxShadowBlur));
     }},
    {"--text-orientation",
     [](LabelSettings& s, const QString& v, const QString& o) {
         s.TextOrientation = ParseEnum<TZelTextOrientation>(v, o);
     }},
    {"--size",
     [](LabelSettings& s, const QString& v, const QString& o) { s.Size = ParseSize(v, o); }},
    {"--alignment", [](LabelSettings& s, const QString& v,
                       const QString& o) { s.Alignment = ParseAlignment(v, o); }},
}};

using FlagSetter = void (*)(LabelSettings& settings);

// An option that takes no value; its setter needs only the settings, and no text to parse.
struct FlagOption {
    const char* Name;
    FlagSetter Set;
};

// --bold and --no-bold write the same field, so the later one on the command line wins. Repeating
// any of the others changes nothing.
constexpr std::array<FlagOption, 4> kFlagOptions{{
    {"--shadow", [](LabelSettings& s) { s.Shadow = true; }},
    {"--bold", [](LabelSettings& s) { s.Bold = true; }},
    {"--no-bold", [](LabelSettings& s) { s.Bold = false; }},
    {"--right-to-left", [](LabelSettings& s) { s.RightToLeft = true; }},
}};

// Takes at most one option from the reader. False means that neither table knows the argument, and
// ReadArguments then reports it as unknown.
bool TakeLabelOption(ArgumentReader& arguments, LabelSettings& settings)
{
    if (TakeValueOption(arguments, kValueOptions, settings))
        return true;
    for (const FlagOption& option : kFlagOptions) {
        // The whole argument must match, so --shadow does not swallow --shadow-color, and
        // "--shadow=1" is left over as unknown.
        if (arguments.TakeFlag(QString::fromLatin1(option.Name))) {
            option.Set(settings);
            return true;
        }
    }
    return false;
}

// Calls the setter with the value, where one was given.
template <typename Control, typename T, typename Value>
void SetGiven(TZelVertLabel& label, void (Control::*set)(T), const std::optional<Value>& value)
{
    // The setter's class is deduced apart from the label's, because a pointer to an inherited
    // setter has the base class's type. The parameter and the value have separate types too, so a
    // setter may take a reference to what the optional holds.
    if (value)
        (label.*set)(*value);
}

// Brings a newly made label to the state the command line asks for. It runs once, before the first
// paint, and its order matters at the end, where the opaque colour is set.
void Apply(const LabelSettings& settings, TZelVertLabel& label)
{
    label.Font()->SetName(settings.FontName);
    label.Font()->SetHeight(settings.FontHeight);
    label.Font()->SetColor(settings.FontColor);
    // Sets the whole style, not just one flag: --no-bold leaves an empty set.
    label.Font()->SetStyle(settings.Bold ? TFontStyles(fsBold) : TFontStyles());
    SetGiven(label, &TZelVertLabel::SetCaption, settings.Caption);
    SetGiven(label, &TZelVertLabel::SetZelDirection, settings.Direction);
    // Called unconditionally, since the flag has no unset state.
    label.SetZelShadow(settings.Shadow);
    SetGiven(label, &TZelVertLabel::SetZelShadowColor, settings.ShadowColor);
    SetGiven(label, &TZelVertLabel::SetZelShadowOffset, settings.ShadowOffset);
    SetGiven(label, &TZelVertLabel::SetZelSqueeze, settings.Squeeze);
    SetGiven(label, &TZelVertLabel::SetZel3DEffect, settings.Effect);
    SetGiven(label, &TZelVertLabel::SetZelShadowDirection, settings.ShadowDirection);
    SetGiven(label, &TZelVertLabel::SetZelShadowBlur, settings.ShadowBlur);
    SetGiven(label, &TZelVertLabel::SetZelTextOrientation, settings.TextOrientation);
    // The label has no parent here, so an opaque one must not be given a new direction, squeeze
    // or text orientation afterwards: its immediate background fill would have no window to draw
    // through.
    if (settings.Opaque) {
        // One option makes both settings: the colour would not serve as a background on a
        // transparent label. Without --opaque neither is touched.
        label.SetTransparent(false);
        label.SetColor(*settings.Opaque);
    }
}

// The label sets its size while it paints: a first paint, measured as the final one will be
// (on an image when a picture is asked for, else in the font alone), gives the picture's size.
QSize LearnSize(TZelVertLabel& label, bool onImage)
{
    // One pixel is enough, because only the label's measurements are wanted and whatever falls
    // outside the image is clipped. The image is declared before the painter so that it is
    // destroyed after it.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter;
    // For a trace alone the painter stays inactive; the canvas below then gets no target and never
    // draws through it.
    if (onImage)
        painter.begin(&scratch);
    TPainterCanvas target(&painter);
    // Without a target the tracing canvas measures text with its own measuring canvas. The trace
    // is null so that this paint prints nothing; otherwise each call would appear twice in the
    // output.
    TracingCanvas canvas(onImage ? &target : nullptr, nullptr);
    label.PaintWith(canvas);
    // Valid only after the paint above, which is what sets the two sides.
    return {label.Width(), label.Height()};
}

}  // namespace

// Reads the options, sets up the label, paints it once for its size and once for the output.
// Failures are thrown by Fail or Render, so the value returned is 0.
int RunLabelMode(const QStringList& arguments)
{
    LabelSettings settings;
    OutputOptions output;
    const auto takeOption = [&settings](ArgumentReader& reader) {
        return TakeLabelOption(reader, settings);
    };
    if (!ReadArguments(arguments, QStringLiteral("label"), takeOption, LabelHelp, output))
        return 0;

    // Made only after the arguments are read, so a request for help or a bad value ends the run
    // before there is a label.
    TZelVertLabel label(nullptr);
    Apply(settings, label);
    // Must follow Apply, since the caption, the font and the layout decide the size. The second
    // argument has to agree with what Render will do, which draws on an image exactly when a file
    // name is given.
    const QSize size = LearnSize(label, !output.Png.isEmpty());
    // Each side is enlarged on its own: a label of 30x120 with --size 100x50 gives a picture of
    // 100x120.
    const QSize picture = settings.Size ? settings.Size->expandedTo(size) : size;
    // Render would refuse an empty picture as well, but its message advises --size; for a label
    // the usual cure is a caption. A trace alone may have an empty size.
    if (!output.Png.isEmpty() && (picture.width() == 0 || picture.height() == 0))
        Fail(QCoreApplication::translate(
                 "tools/zel-render",
                 "-o needs a picture at least 1x1, but the label is %1x%2 (give --caption TEXT)")
                 .arg(size.width())
                 .arg(size.height()));
    // A label placed away from the picture's top left is drawn in a layer there, which moves it
    // and changes none of its pixels.
    const QPoint place =
        ZelVertLabelPlace(size, picture, settings.Alignment,
                          settings.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Render calls this before it returns, so the reference to the local label stays valid.
    return Render(picture, output, [&label, place](TCanvas& canvas) {
        // At the top left no layer is needed, and leaving it out keeps its lines out of the trace.
        if (place.isNull()) {
            label.PaintWith(canvas);
            return;
        }
        // The layer only moves the label: no turn and no blur. It must be open before the label
        // paints and closed afterwards, so that all of the label's calls fall inside it.
        canvas.BeginLayer(place.x(), place.y(), ltNone, 0);
        label.PaintWith(canvas);
        canvas.EndLayer();
    });
}

}  // namespace zel::render
