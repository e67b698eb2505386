// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "demo.h"

#include "mainform.h"
#include <zel/classregistry.h>
#include <zel/programtranslations.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdio>

// Resources of a static library are registered by hand, outside any namespace.
static void InitDemoResources() { Q_INIT_RESOURCE(zeldemo); }

namespace zel {

namespace {

// The standard options of Qt's application objects and of its X11 platform that take a value
// (-style fusion, -platformtheme NAME, -title TEXT, ...). They are Qt's: the windowing system
// takes them out of the command line when it opens. Known here only so that their values are
// never read as options of the program's own.
constexpr std::array kQtOptionsWithValue{"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowicon",
                                         "icon",
                                         "qwindowtitle",
                                         "title",
                                         "session",
                                         "display",
                                         "name",
                                         "visual",
                                         "style",
                                         "stylesheet"};

struct CommandLine {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            QCoreApplication::translate("app", "Displays this help.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("app", "Displays the version.")};

    explicit CommandLine(const QStringList& arguments)
    {
        Parser.setApplicationDescription(QCoreApplication::translate(
            "app",
            "Demonstrates the Zel components: a gradient in nine styles with colours of your\n"
            "choice, two vertical labels, and an order form that prints. Needs a display."));
        // Qt's own options are single-dash words (-reverse, -stylesheet): read as one option
        // each, never as a row of one-letter ones (-r -e -v ...).
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.addOption(Help);
        Parser.addOption(Version);
        for (const char* name : kQtOptionsWithValue) {
            QCommandLineOption option(QString::fromLatin1(name), QString(),
                                      QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            Parser.addOption(option);
        }
        Parser.parse(arguments);
    }
};

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("zeldemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEL_VERSION));
    // No application object exists yet, so nothing of the windowing system is opened.
    const CommandLine line(ArgumentsOf(argc, argv));
    if (line.Parser.isSet(line.Help)) {
        // The usage line names the program as the core application has it; a core application
        // opens no windowing system.
        int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        // In the user's language, which needs the application object.
        InstallProgramTranslations();
        const CommandLine translated(ArgumentsOf(argc, argv));
        std::fputs(qPrintable(translated.Parser.helpText()), stdout);
        return 0;
    }
    if (line.Parser.isSet(line.Version)) {
        std::printf("zeldemo %s\n", ZEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

void WarnAboutIgnoredArguments(int argc, char** argv)
{
    // The options the program knows end it before this, and the windowing system has taken its
    // own out of the command line, so whatever is left is ignored.
    const QStringList ignored = ArgumentsOf(argc, argv).mid(1);
    if (!ignored.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "app", "zeldemo: ignoring %1 (see zeldemo --help)")
                                    .arg(ignored.join(QLatin1Char(' ')))));
}

void InitDemo()
{
    static const bool done = [] {
        InitDemoResources();
        RegisterStandardClasses();
        RegisterZelGrad();
        RegisterZelVertLabel();
        return true;
    }();
    Q_UNUSED(done);
}

int RunDemo(TApplication& application, const QString& mainFormResource)
{
    return application.RunStartup([&] {
        InitDemo();
        application.SetIcon(QStringLiteral(":/MAINICON"));
        Form1 = nullptr;
        TForm1* form = nullptr;
        application.CreateForm(form, mainFormResource);
        Form1 = form;
        return application.Run();
    });
}

}  // namespace zel
