// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "programprocess.h"

#include "processlimits_p.h"
#include <zel/private/installedfonts_p.h>
#include <zel/private/spoolfolder_p.h>
#include <zel/programtranslations.h>

#include <QFileInfo>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zel {

namespace {

// While the windowing system is opened, its remarks are held back: when it cannot be opened (no
// display, or one that does not answer), Qt ends with a fatal message after several lines of
// its own; the program says so in one line instead and ends with exit code 1. Once it is open,
// the remarks held back go where they would have gone.
struct StartupMessages {
    QByteArray Program;
    QtMessageHandler Previous = nullptr;
    QList<std::pair<QtMsgType, QString>> Held;
};
StartupMessages* gStartup = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        gStartup->Held.append({type, message});
        return;
    }
    std::fprintf(stderr,
                 "%s: cannot open a window: no display could be reached (is DISPLAY set?)\n",
                 gStartup->Program.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

std::unique_ptr<TApplication> OpenWindowingSystem(const QByteArray& program, int& argc, char** argv)
{
    StartupMessages startup;
    startup.Program = program;
    gStartup = &startup;
    startup.Previous = qInstallMessageHandler(HoldStartupMessage);
    auto application = std::make_unique<TApplication>(argc, argv);
    qInstallMessageHandler(startup.Previous);
    gStartup = nullptr;
    const QMessageLogContext context;
    for (const auto& [type, message] : startup.Held)
        if (startup.Previous)
            startup.Previous(type, context, message);
    return application;
}

}  // namespace

std::unique_ptr<TApplication> StartProgram(int& argc, char** argv)
{
    const QByteArray program =
        argc > 0 && argv ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit()
                         : QByteArray("program");
    EnsureProcessLimits(program);
    std::unique_ptr<TApplication> application = OpenWindowingSystem(program, argc, argv);
    InstallProgramTranslations();
    WarnWithoutFonts(program);
    RemoveLeftoverSpoolFiles();
    application->EndOnTerminationSignals();
    return application;
}

}  // namespace zel
