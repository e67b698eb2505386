// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "render.h"

#include <zel/canvastrace.h>
#include <zel/graphics.h>
#include <zel/private/characters_p.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <stdlib.h>
#include <unistd.h>

namespace zel::render {

void Fail(const QString& message) { throw RenderError{message}; }

ArgumentReader::ArgumentReader(QStringList arguments) : FArguments(std::move(arguments)) {}

bool ArgumentReader::TakeOption(const QString& name, QString& value)
{
    if (AtEnd())
        return false;
    const QString& argument = FArguments[FNext];
    if (argument.startsWith(name + u'=')) {
        value = argument.mid(name.size() + 1);
        ++FNext;
        return true;
    }
    if (argument != name)
        return false;
    if (FNext + 1 >= FArguments.size())
        Fail(QCoreApplication::translate("tools/zel-render", "%1 needs a value").arg(name));
    value = FArguments[FNext + 1];
    FNext += 2;
    return true;
}

bool ArgumentReader::TakeFlag(const QString& name)
{
    // AtEnd must be asked first, as FArguments[FNext] is out of range once everything is consumed.
    if (AtEnd() || FArguments[FNext] != name)
        return false;
    ++FNext;
    return true;
}

void ArgumentReader::FailUnknown(const QString& mode) const
{
    Fail(QCoreApplication::translate(
             "tools/zel-render", "unknown argument '%1' for the %2 mode (see zel-render %2 --help)")
             .arg(Peek(), mode));
}

TColor ParseColor(const QString& text, const QString& option)
{
    TColor color = clBlack;
    if (!IdentToColor(text, color))
        Fail(QCoreApplication::translate(
                 "tools/zel-render",
                 "bad colour for %1: '%2' (an identifier such as clBlue, a number, "
                 "or $ or 0x hexadecimal)")
                 .arg(option, text));
    return color;
}

int ParseInt(const QString& text, const QString& option, int minimum, int maximum)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "bad value for %1: '%2' (a whole number from %3 to %4)")
                 .arg(option, text)
                 .arg(minimum)
                 .arg(maximum));
    return int(value);
}

QSize ParseSize(const QString& text, const QString& option)
{
    const QStringList sides = text.split(u'x');
    const auto side = [&](const QString& s) -> std::optional<int> {
        bool ok = false;
        const qlonglong value = s.toLongLong(&ok);
        if (!ok || value < 0 || value > 32767 || s.startsWith(u'+'))
            return std::nullopt;
        return int(value);
    };
    const std::optional<int> width = sides.size() == 2 ? side(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? side(sides[1]) : std::nullopt;
    if (!width || !height)
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "bad size for %1: '%2' (WxH, each side 0 to 32767)")
                 .arg(option, text));
    return {*width, *height};
}

QString EnumKeys(const QMetaEnum& meta)
{
    QStringList keys;
    for (int i = 0; i < meta.keyCount(); ++i)
        keys << QString::fromLatin1(meta.key(i));
    return keys.join(QStringLiteral(", "));
}

bool TakeOutputOption(ArgumentReader& arguments, OutputOptions& options)
{
    if (arguments.TakeFlag(QStringLiteral("--trace"))) {
        options.Trace = true;
        return true;
    }
    // Only notes the wish; ReadArguments prints the help once it has read everything.
    if (arguments.TakeFlag(QStringLiteral("--help")) || arguments.TakeFlag(QStringLiteral("-h"))) {
        options.Help = true;
        return true;
    }
    return arguments.TakeOption(QStringLiteral("-o"), options.Png)
           || arguments.TakeOption(QStringLiteral("--output"), options.Png);
}

bool ReadArguments(const QStringList& arguments, const QString& mode,
                   const std::function<bool(ArgumentReader&)>& takeOption, QString (*help)(),
                   OutputOptions& output)
{
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        // The shared options come first, so a mode cannot give --trace or -o a meaning of its own.
        // Reading goes on after --help, so an unknown argument behind it still fails.
        if (!TakeOutputOption(reader, output) && !takeOption(reader))
            reader.FailUnknown(mode);
    }
    if (output.Help)
        QTextStream(stdout) << help();
    return !output.Help;
}

void CheckOutput(const OutputOptions& options, QSize size)
{
    if (!options.Trace && options.Png.isEmpty())
        Fail(QCoreApplication::translate("tools/zel-render",
                                         "nothing to do: give -o FILE.png, --trace or both"));
    if (!options.Png.isEmpty() && (size.width() == 0 || size.height() == 0))
        Fail(QCoreApplication::translate(
                 "tools/zel-render",
                 "-o needs a picture at least 1x1, the size is %1x%2 (give --size WxH)")
                 .arg(size.width())
                 .arg(size.height()));
}

// Both pointers may be null and are not owned; what they point to must outlive the canvas.
TracingCanvas::TracingCanvas(TPainterCanvas* target, QTextStream* trace)
    : FTarget(target), FTrace(trace)
{}

TPainterCanvas& TracingCanvas::Target()
{
    // The paint code sets brush, pen and font on this canvas, and nothing tells the target of it.
    // They are therefore copied before each use; without that the target would draw or measure
    // with outdated ones.
    TPainterCanvas& target = FTarget ? *FTarget : FMeasure;
    target.Brush() = Brush();
    target.Pen() = Pen();
    target.Font() = Font();
    return target;
}

QString EscapeTraceText(QStringView text) { return detail::EscapedByCode(text); }

void TracingCanvas::Print(const QString& line)
{
    // The newline is added after escaping, otherwise it would be escaped as well.
    if (FTrace)
        *FTrace << EscapeTraceText(line) << u'\n';
}

void TracingCanvas::Draw(const TCanvasOperation& operation)
{
    // The line is composed from this canvas's own state, so it reads the same with or without a
    // target.
    Print(TraceLine(*this, operation));
    if (FTarget)
        Target().Draw(operation);
}

int TracingCanvas::TextWidth(const QString& text) { return Target().TextWidth(text); }

int TracingCanvas::TextHeight(const QString& text) { return Target().TextHeight(text); }

namespace {

// The trace goes to standard output through the stream; a full disk or a closed pipe shows
// only when the buffered text is handed on, so every layer is flushed and asked.
void FinishTrace(QTextStream& out)
{
    out.flush();
    errno = 0;
    const bool failed =
        out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed)
        return;
    const QString cause = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                          : out.device()
                              ? out.device()->errorString()
                              : QCoreApplication::translate("tools/zel-render", "write error");
    Fail(QCoreApplication::translate("tools/zel-render",
                                     "cannot write the trace to standard output: %1")
             .arg(cause));
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        Fail(QCoreApplication::translate("tools/zel-render", "cannot encode the picture as PNG: %1")
                 .arg(writer.errorString()));
    return png;
}

// A device (/dev/stdout, a pipe) is written straight, and the write, the flush and the close
// are checked.
void WriteToDevice(const QByteArray& png, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Fail(QCoreApplication::translate("tools/zel-render", "cannot write '%1': %2")
                 .arg(fileName, file.errorString()));
    const bool written = file.write(png) == png.size() && file.flush();
    QString cause = file.errorString();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return;
    if (file.error() != QFileDevice::NoError)
        cause = file.errorString();
    Fail(QCoreApplication::translate("tools/zel-render", "cannot write '%1': %2")
             .arg(fileName, cause));
}

// True when the folder refuses a new file outright: a folder of /proc or /sys, which has no
// names but its own, one that is not writable, one on a read-only file system. A full disk is
// no such refusal: there the picture beside the old one fails, and the old one stays.
bool FolderRefusesNewFiles(const QString& folder)
{
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/.zel-render-XXXXXX"));
    const int descriptor = mkstemp(name.data());
    if (descriptor >= 0) {
        close(descriptor);
        unlink(name.constData());
        return false;
    }
    return errno == ENOENT || errno == EACCES || errno == EPERM || errno == EROFS;
}

}  // namespace

// A picture file is written beside itself and takes its name only once it is complete, so that
// a failure (a full disk) leaves an existing picture whole and no part of a new one. Where no
// file can be made beside it (a folder that is not writable), the picture is written in place,
// as QSaveFile falls back to; so is a file in a folder that refuses every new name, so that the
// message gives the file's own reason (it may not be written, or refuses the write) rather than
// that of the file that could not be made beside it. Unbuffered, each write says at once whether
// it got through.
void WriteFile(const QByteArray& bytes, const QString& fileName)
{
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteToDevice(bytes, fileName);
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (target.isFile() && FolderRefusesNewFiles(target.absolutePath()))
            return WriteToDevice(bytes, fileName);
        Fail(QCoreApplication::translate("tools/zel-render", "cannot write '%1': %2")
                 .arg(fileName, file.errorString()));
    }
    // A full disk or a file size limit first shows as a short write; only the write after it
    // fails with the system's reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            break;
        done += written;
    }
    if (done < bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        file.commit();
        Fail(QCoreApplication::translate("tools/zel-render", "cannot write '%1': %2")
                 .arg(fileName, cause));
    }
    if (!file.commit())
        Fail(QCoreApplication::translate("tools/zel-render", "cannot write '%1': %2")
                 .arg(fileName, file.errorString()));
}

int Render(QSize size, const OutputOptions& options, const std::function<void(TCanvas&)>& paint)
{
    CheckOutput(options, size);
    QTextStream out(stdout);
    QTextStream* trace = options.Trace ? &out : nullptr;
    if (options.Png.isEmpty()) {
        TracingCanvas canvas(nullptr, trace);
        paint(canvas);
        FinishTrace(out);
        return 0;
    }
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        Fail(QCoreApplication::translate(
                 "tools/zel-render", "cannot allocate a %1x%2 picture (%3 MB): not enough memory")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(qint64(size.width()) * size.height() * 4 / (1024 * 1024)));
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        TPainterCanvas target(&painter);
        TracingCanvas canvas(&target, trace);
        paint(canvas);
    }
    if (options.Trace)
        FinishTrace(out);
    WriteFile(EncodePng(image), options.Png);
    return 0;
}

}  // namespace zel::render
