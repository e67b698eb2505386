// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The parts of zel-render that every mode shares: reading arguments and values, the tracing
// canvas, painting onto a transparent image and writing it as PNG, and the one-line errors.

#include <zel/canvas.h>
#include <zel/paintercanvas.h>
#include <zel/types.h>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>

class QTextStream;

namespace zel::render {

// Every failure the program reports: main prints "zel-render: <Message>" as one line on
// stderr and ends with exit code 2.
struct RenderError {
    QString Message;
};
[[noreturn]] void Fail(const QString& message);

// The arguments of one mode, read from front to back.
class ArgumentReader {
public:
    explicit ArgumentReader(QStringList arguments);

    bool AtEnd() const { return FNext >= FArguments.size(); }
    // The next argument, unconsumed.
    QString Peek() const { return AtEnd() ? QString() : FArguments[FNext]; }
    // Takes "name value" or "name=value"; a missing value is an error naming the option.
    bool TakeOption(const QString& name, QString& value);
    // Takes the bare flag "name".
    bool TakeFlag(const QString& name);
    // Fails naming the next argument as unknown to the mode.
    [[noreturn]] void FailUnknown(const QString& mode) const;

private:
    QStringList FArguments;
    qsizetype FNext = 0;
};

// Values as forms write them. Each failure names the option and the text it was given.
// A colour: an identifier (clBlue), a decimal number or a $ or 0x hexadecimal one; may be negative.
TColor ParseColor(const QString& text, const QString& option);
// WxH, each side 0 to 32767.
QSize ParseSize(const QString& text, const QString& option);
int ParseInt(const QString& text, const QString& option, int minimum, int maximum);
// The identifiers of an enumeration, separated by ", ", for messages and help texts.
QString EnumKeys(const QMetaEnum& meta);
// One of the enumeration's identifiers, as its meta-object lists them.
template <typename E>
E ParseEnum(const QString& text, const QString& option)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    bool ok = false;
    const int value = meta.keyToValue(text.toLatin1().constData(), &ok);
    if (!ok)
        Fail(QCoreApplication::translate("tools/zel-render", "bad value for %1: '%2' (one of %3)")
                 .arg(option, text, EnumKeys(meta)));
    return E(value);
}

// What every mode can be asked to produce.
struct OutputOptions {
    bool Trace = false;  // --trace: every canvas call on stdout, one a line
    QString Png;         // -o FILE: the picture
    bool Help = false;   // --help
};
// Takes --trace, -o FILE (or --output FILE) and --help.
bool TakeOutputOption(ArgumentReader& arguments, OutputOptions& options);
// Reads a mode's arguments: the output options, and the mode's own through takeOption; an
// argument that neither takes ends the program. False when --help was asked for, with help()
// then printed on stdout.
bool ReadArguments(const QStringList& arguments, const QString& mode,
                   const std::function<bool(ArgumentReader&)>& takeOption, QString (*help)(),
                   OutputOptions& output);

// An option of a mode that takes a value, and how it sets the mode's settings from it.
template <typename Settings>
struct ValueOption {
    const char* Name;
    void (*Read)(Settings& settings, const QString& value, const QString& option);
};

// Takes whichever of the options stands next and reads its value into the settings.
template <typename Settings, std::size_t N>
bool TakeValueOption(ArgumentReader& arguments, const std::array<ValueOption<Settings>, N>& options,
                     Settings& settings)
{
    QString value;
    for (const ValueOption<Settings>& option : options) {
        const QString name = QString::fromLatin1(option.Name);
        if (arguments.TakeOption(name, value)) {
            option.Read(settings, value, name);
            return true;
        }
    }
    return false;
}

// Fails unless something is to be produced, or when a PNG of that size cannot exist.
void CheckOutput(const OutputOptions& options, QSize size);

// A canvas that hands every call to a target canvas, if any, and prints it to a stream, if
// any, in the brush (or font) colour of that moment, one line per call:
//   FillRectangle L T R B 0x00BBGGRR
//   DrawPolygon X0 Y0 X1 Y1 ... 0x00BBGGRR
//   DrawEllipse L T R B 0x00BBGGRR
//   TextOut X Y 0x00BBGGRR TEXT        (font colour; " solid 0x00BBGGRR" added for a solid brush)
// with TEXT as EscapeTraceText writes it, so that every call is one line and nothing in it
// reaches the terminal as anything but text.
// Text is measured by the target, or in the font alone when there is none; with neither target
// nor stream the canvas only measures, as a first paint that learns a size needs.
// A trace line's text with a backslash written \\ and every control, format and separator
// character as \uXXXX (\UXXXXXXXX beyond the first plane): "a\u000Ab" for a caption with a line
// break.
QString EscapeTraceText(QStringView text);

class TracingCanvas : public TCanvas {
public:
    TracingCanvas(TPainterCanvas* target, QTextStream* trace);

    void Draw(const TCanvasOperation& operation) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

private:
    // The target canvas with this canvas's brush, pen and font.
    TPainterCanvas& Target();
    void Print(const QString& line);

    TPainterCanvas* FTarget;
    TPainterCanvas FMeasure;
    QTextStream* FTrace;
};

// Writes the bytes of a picture into the file, whole or not at all (or into a device, such as
// /dev/stdout, as they come); a failure ends the program, naming the file and the reason.
void WriteFile(const QByteArray& bytes, const QString& fileName);

// Runs paint(canvas) once: onto a transparent ARGB32 image of the size when a PNG is asked
// for, printing each call when a trace is; then writes the PNG. Returns the exit code.
int Render(QSize size, const OutputOptions& options, const std::function<void(TCanvas&)>& paint);

// The modes; each takes the arguments after its name and returns the exit code.
int RunGradientMode(const QStringList& arguments);
int RunLabelMode(const QStringList& arguments);

}  // namespace zel::render
