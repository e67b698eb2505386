// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "application.h"

#include "messagebox.h"
#include "terminationsignals_p.h"
#include <zel/classregistry.h>
#include <zel/events.h>
#include <zel/form.h>
#include <zel/private/designedpalette_p.h>
#include <zel/private/guithread_p.h>
#include <zel/sysutils.h>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace zel {

TApplication* Application = nullptr;

namespace {

// What the boxes say of an exception that is no std::exception (throw 42): it carries no
// message, and no class the last-resort box could name.
const char* const kUnknownClass = "(unknown)";
const char* const kUnknownMessage =
    QT_TRANSLATE_NOOP("toolkit/program", "An unexpected error occurred");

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
    // The library names the exception's class, which tells the user nothing.
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QCoreApplication::translate("toolkit/program", "Not enough memory");
    return QString::fromLocal8Bit(error.what());
}

// The default error box for the exception being handled. Nothing leaves it: it runs where the
// windowing system called the toolkit, and an exception there would unwind through Qt.
void ShowCurrentException() noexcept
{
    try {
        QString message = QCoreApplication::translate("toolkit/program", kUnknownMessage);
        try {
            throw;
        } catch (const std::exception& error) {
            if (Application) {
                Application->ShowException(error);
                return;
            }
            message = MessageOf(error);
        } catch (...) {}
        const QString caption =
            Application ? Application->Title() : QCoreApplication::applicationName();
        ShowMessageBox({caption, message + u'.', TMessageIcon::Stop});
    } catch (...) {
        // Not even the box could be shown (no memory, a failing presenter): say so on the
        // terminal and carry on, as the program does after any box.
        std::fputs("zel: an error occurred and its error box could not be shown\n", stderr);
    }
}

}  // namespace

void Dispatch(const std::function<void()>& handler)
{
    Q_ASSERT(OnGuiThread());
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr)
{
    if (!QApplication::instance())
        FOwnQApplication = std::make_unique<QApplication>(argc, argv);
    // Its boxes too keep the look of the forms, whatever the desktop's palette.
    UseDesignedPalette();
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
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::SetIcon(const QString& imagePath)
{
    // Read as a picture: QIcon would first ask the MIME database what a file without a suffix
    // holds (a resource alias such as ":/MAINICON"), which costs more than reading the picture.
    QApplication::setWindowIcon(QIcon(QPixmap(imagePath)));
}

void TApplication::SetMainForm(TForm* form)
{
    FMainForm = form;
    connect(form, &TForm::Closed, this, &TApplication::Terminate);
}

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    if (!FTerminated)
        QApplication::exec();
    return FExitCode;
}

void TApplication::Terminate()
{
    FTerminated = true;
    QCoreApplication::exit(FExitCode);
}

void TApplication::EndOnTerminationSignals()
{
    if (FTerminationSignals)
        return;
    FTerminationSignals = std::make_unique<TTerminationSignals>();
    connect(FTerminationSignals.get(), &TTerminationSignals::Requested, this,
            &TApplication::EndOnRequest);
}

void TApplication::EndOnRequest(int signal)
{
    std::fprintf(
        stderr, "%s\n",
        qPrintable(
            QCoreApplication::translate("toolkit/program", "%1: ending on signal %2 (%3)")
                .arg(FTitle, QString::number(signal), QString::fromLocal8Bit(strsignal(signal)))));
    std::fflush(stderr);
    // As a shell reports a program that the signal ended.
    FExitCode = 128 + signal;
    Terminate();
}

void TApplication::ShowException(const std::exception& error)
{
    const QString text = MessageOf(error) + u'.';
    // A box now would end with the event loops before anyone could read it.
    if (FTerminated) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(FTitle), qPrintable(text));
        std::fflush(stderr);
        return;
    }
    ShowMessageBox({FTitle, text, TMessageIcon::Stop});
}

int TApplication::RunStartup(const std::function<int()>& steps)
{
    try {
        return steps();
    } catch (const std::exception& error) {
        ShowLastResort(ClassNameOf(error), MessageOf(error));
    } catch (...) {
        ShowLastResort(QString::fromLatin1(kUnknownClass),
                       QCoreApplication::translate("toolkit/program", kUnknownMessage));
    }
    return 1;
}

void TApplication::ShowLastResort(const QString& className, const QString& message)
{
    const auto address = reinterpret_cast<quintptr>(__builtin_return_address(0));
    const QString text =
        QCoreApplication::translate("toolkit/program", "Exception %1 in module %2 at %3.\n%4.")
            .arg(className, QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .arg(address, 8, 16, QLatin1Char('0'))
            .arg(message);
    ShowMessageBox({QCoreApplication::translate("toolkit/program", "Application Error"), text,
                    TMessageIcon::Stop});
}

}  // namespace zel
