// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TApplication: the program's application object. It owns the forms it creates, runs the event
// loop until the main form closes, and is the one dispatch point where an exception that leaves
// an event handler is shown in the default error box.

#include <zel/component.h>
#include <zel/form.h>
#include <zel/zeltoolkit_export.h>

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

class QApplication;

namespace zel {

class TTerminationSignals;

class ZEL_TOOLKIT_EXPORT TApplication : public TComponent {
    Q_OBJECT

public:
    // Creates the windowing system's application object unless one exists already, and nothing
    // more: what a program asks of its process (limits, signals, tidying) is its own explicit
    // choice (StartProgram in programprocess.h).
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The program file's name without folder and extension: first letter as it is, the rest in
    // lower case.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    static QString TitleFromPath(const QString& programPath);

    // The icon of the program's windows, read from an image file or a resource (":/NAME").
    void SetIcon(const QString& imagePath);

    // Creates a form owned by the application; the first one created becomes the main form,
    // whose closing ends the program.
    template <typename T, typename... Args>
    void CreateForm(T*& reference, Args&&... args)
    {
        reference = new T(this, std::forward<Args>(args)...);
        if (!FMainForm)
            SetMainForm(reference);
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and dispatches events until Terminate; returns the exit code: 0, or
    // 128 and the signal's number when a termination signal ended the program.
    int Run();
    // Ends every event loop, so that whatever runs returns: a document being handed to the
    // printing service is abandoned.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Takes the termination signals (SIGTERM, SIGHUP, SIGINT) from their handlers so far: each
    // then ends the program as Terminate does, with exit code 128 and the signal's number.
    void EndOnTerminationSignals();

    // Shows an exception in the default error box: its message and a full stop, the title as
    // caption, a stop icon and OK. Once the program is ending it opens no window: the message
    // goes to stderr after the title.
    void ShowException(const std::exception& error);
    // Runs the start-up steps; an exception escaping them, of any type, is shown in the last-resort
    // box "Application Error" and gives exit code 1, otherwise the steps' result is returned.
    int RunStartup(const std::function<int()>& steps);

private:
    void SetMainForm(TForm* form);
    void ShowLastResort(const QString& className, const QString& message);
    void EndOnRequest(int signal);

    std::unique_ptr<QApplication> FOwnQApplication;
    std::unique_ptr<TTerminationSignals> FTerminationSignals;
    QString FTitle;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    int FExitCode = 0;
};

// The application object, while one exists.
extern ZEL_TOOLKIT_EXPORT TApplication* Application;

}  // namespace zel
