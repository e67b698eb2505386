// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render: renders the demo's components into PNG files, headless, and can print every
// canvas call it makes. See --help.

#include "render.h"
#include <zel/exception.h>
#include <zel/paintthreads.h>
#include <zel/programtranslations.h>

#include <QApplication>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

struct Mode {
    const char* Name;
    int (*Run)(const QStringList& arguments);
    const char* Renders;
};

constexpr std::array<Mode, 2> kModes{{
    {"gradient", zel::render::RunGradientMode,
     QT_TRANSLATE_NOOP("tools/zel-render", "a TZelGrad gradient control")},
    {"label", zel::render::RunLabelMode,
     QT_TRANSLATE_NOOP("tools/zel-render", "a TZelVertLabel vertical label")},
}};

QString Help()
{
    QString modes;
    for (const Mode& mode : kModes)
        modes += QStringLiteral("  %1 %2\n")
                     .arg(QString::fromLatin1(mode.Name), -9)
                     .arg(QCoreApplication::translate("tools/zel-render", mode.Renders));
    return QCoreApplication::translate("tools/zel-render",
                                       R"(Usage: zel-render MODE [OPTIONS] [--trace] [-o FILE.png]
       zel-render MODE --help

Renders one of the demo's components with the properties given into a PNG file, without a
display, and with --trace prints every canvas call it makes, one a line, on stdout.

Modes:
%1
Every mode takes
  --trace        print each canvas call (FillRectangle, DrawPolygon, DrawEllipse, TextOut ...)
  -o FILE.png    write the picture
  --help         explain the mode's own options
and needs at least one of --trace and -o.

Exit codes: 0 done; 2 a bad argument or a failure, explained in one line on stderr.
)")
        .arg(modes);
}

int RunMode(const QStringList& arguments)
{
    if (arguments.isEmpty())
        zel::render::Fail(QCoreApplication::translate(
            "tools/zel-render", "no mode given: gradient or label (see zel-render --help)"));
    const QString& name = arguments.first();
    if (name == u"--help" || name == u"-h") {
        QTextStream(stdout) << Help();
        return 0;
    }
    for (const Mode& mode : kModes)
        if (name == QLatin1String(mode.Name))
            return mode.Run(arguments.mid(1));
    zel::render::Fail(
        QCoreApplication::translate("tools/zel-render",
                                    "unknown mode '%1': gradient or label (see zel-render --help)")
            .arg(name));
}

// During its construction the application may remark on the session (a missing runtime
// folder, say); that is not the program's output, so only critical and fatal messages pass.
void QuietStartup(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv)
{
    // Only images are drawn on, so no display is needed unless a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application sees the program name only: it would take options of its own (--style,
    // -platform, ...) out of the command line.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int appArgc = 1;
    // Painting on a large picture must never wait for a thread that could not start.
    if (!zel::StartPaintingThreads()) {
        std::fputs("zel-render: not enough memory for the painting threads (see ulimit -v)\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(2);  // the threads' pool would wait for the thread that never started
    }
    const QtMessageHandler previous = qInstallMessageHandler(QuietStartup);
    // The controls have widget peers, so the application is a widget application.
    QApplication app(appArgc, argv);
    qInstallMessageHandler(previous);
    zel::InstallProgramTranslations();
    try {
        return RunMode(arguments);
    } catch (const zel::render::RenderError& error) {
        std::fprintf(stderr, "zel-render: %s\n", qPrintable(error.Message));
    } catch (const zel::Exception& error) {
        std::fprintf(stderr, "zel-render: %s\n", qPrintable(error.Message()));
    } catch (const std::bad_alloc&) {
        std::fprintf(
            stderr, "zel-render: %s\n",
            qPrintable(QCoreApplication::translate("tools/zel-render", "not enough memory")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zel-render: %s\n", error.what());
    }
    return 2;
}
