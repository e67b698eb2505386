/*
 * Runs a GUI program from setup to exit and turns exceptions into message boxes. The constructor
 * prepares Qt and publishes the object through the global Application; Run then shows the main
 * form and stays in Qt's event loop until Terminate. Dispatch guards a single handler, so the loop
 * can carry on after a reported std::exception, while RunStartup guards the startup steps and
 * turns one into exit code 1.
 */
#include "application.h"

#include "classregistry.h"
#include "events.h"
#include "form.h"
#include "messagebox.h"
#include "sysutils.h"

#include <QApplication>
#include <QFileInfo>

namespace zel {

TApplication* Application = nullptr;

namespace {

QString ClassNameOf(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const Exception*>(&error))
        return QString::fromLatin1(e->ClassName());
    return QStringLiteral("Exception");
}

QString MessageOf(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const Exception*>(&error))
        return e->Message();
    return QString::fromLocal8Bit(error.what());
}

}  // namespace

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // Before the constructor has finished or after destruction there is no title to use, so
        // Qt's application name is the caption.
        if (Application)
            Application->ShowException(error);
        else
            ShowMessageBox({QCoreApplication::applicationName(), MessageOf(error) + u'.',
                            TMessageIcon::Stop});
    }
}

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr)
{
    if (!QApplication::instance())
        FOwnQApplication = std::make_unique<QApplication>(argc, argv);
    // Closing the last window must not end the event loop; that is left to Terminate.
    QApplication::setQuitOnLastWindowClosed(false);
    FTitle = TitleFromPath(argc > 0 && argv ? QString::fromLocal8Bit(argv[0])
                                            : QCoreApplication::applicationFilePath());
    RegisterStandardClasses();
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go before the windowing system's application object.
    for (TComponent* component : Components())
        delete component;
    if (Application == this)
        Application = nullptr;
}

QString TApplication::TitleFromPath(const QString& programPath)
{
    // PROJECT.ONE.exe gives Project.one: only the last suffix goes, and the first character keeps
    // its case.
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    // QCoreApplication::exit has no effect before exec starts, so without this flag a Terminate
    // during Show would be lost.
    if (!FTerminated)
        QApplication::exec();
    return 0;
}

void TApplication::Terminate()
{
    FTerminated = true;
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const std::exception& error)
{
    ShowMessageBox({FTitle, MessageOf(error) + u'.', TMessageIcon::Stop});
}

int TApplication::RunStartup(const std::function<int()>& steps)
{
    try {
        return steps();
    } catch (const std::exception& error) {
        // An address in RunStartup's caller, not the place of the throw.
        const auto address = reinterpret_cast<quintptr>(__builtin_return_address(0));
        // The message is filled in last, so a %1 inside it stays literal.
        const QString text = QStringLiteral("Exception %1 in module %2 at %3.\n%4.")
                                 .arg(ClassNameOf(error), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                                 .arg(address, 8, 16, QLatin1Char('0'))
                                 .arg(MessageOf(error));
        ShowMessageBox({QStringLiteral("Application Error"), text, TMessageIcon::Stop});
        return 1;
    }
}

}  // namespace zel
