// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printservice_p.h"
#include <zel/private/characters_p.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zel {

namespace {

// A killed client is gone at once; this only bounds the wait for its exit status.
constexpr int kReapMs = 5000;
// The status client answers at once, from a service that runs or from none.
constexpr int kStatusWaitMs = 5000;
// The ClientMissing text in kRefusalTexts spells this name out, so the two must change together.
const char* const kQueueClient = "lp";

// The array size must equal the number of entries: a spare one would hold a null Text, which reads
// as an empty pattern and matches every answer.
struct AnswerPattern {
    const char* Text;
    TServiceRefusal Refusal;
};
// The client's answers, in English, by the words that tell them apart.
constexpr std::array<AnswerPattern, 6> kAnswerPatterns{{
    {"not accepting jobs", TServiceRefusal::NotAccepting},
    {"does not exist", TServiceRefusal::PrinterGone},
    {"not found", TServiceRefusal::PrinterGone},
    {"Unable to connect", TServiceRefusal::NotRunning},
    {"Connection refused", TServiceRefusal::NotRunning},
    {"not running", TServiceRefusal::NotRunning},
}};

struct StartFailure {
    int SystemError;
    const char* Reason;
};
// Why the system could not start a client, in our words, by its error number.
constexpr std::array<StartFailure, 7> kStartFailures{{
    {EMFILE, QT_TRANSLATE_NOOP("toolkit/printing", "too many files are open")},
    {ENFILE, QT_TRANSLATE_NOOP("toolkit/printing", "too many files are open")},
    {ENOMEM, QT_TRANSLATE_NOOP("toolkit/printing", "not enough memory")},
    {EAGAIN, QT_TRANSLATE_NOOP("toolkit/printing", "too many programs are running")},
    {EACCES, QT_TRANSLATE_NOOP("toolkit/printing", "it may not be run")},
    {EPERM, QT_TRANSLATE_NOOP("toolkit/printing", "it may not be run")},
    {ENOEXEC, QT_TRANSLATE_NOOP("toolkit/printing", "it is not a program")},
}};

struct RefusalText {
    TServiceRefusal Refusal;
    const char* Text;  // %1 the printer
};
constexpr std::array<RefusalText, 6> kRefusalTexts{{
    {TServiceRefusal::NotAccepting,
     QT_TRANSLATE_NOOP("toolkit/printing", "The printer %1 is not accepting jobs")},
    {TServiceRefusal::PrinterGone,
     QT_TRANSLATE_NOOP("toolkit/printing", "The printer %1 no longer exists")},
    {TServiceRefusal::NotRunning,
     QT_TRANSLATE_NOOP("toolkit/printing", "The printing service is not running")},
    {TServiceRefusal::ClientMissing,
     QT_TRANSLATE_NOOP("toolkit/printing", "The printing service's client lp is not installed")},
    {TServiceRefusal::ClientStopped,
     QT_TRANSLATE_NOOP("toolkit/printing",
                       "Printing was stopped before the printing service confirmed the document")},
    {TServiceRefusal::Interrupted,
     QT_TRANSLATE_NOOP("toolkit/printing", "Printing was interrupted: the program is ending")},
}};

QProcessEnvironment ClientEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // LANGUAGE can take precedence over LC_ALL when messages are translated, so setting LC_ALL
    // alone might not give English answers.
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

// The system's own words for an error number, in English whatever the user's language, for the
// log; the error box says it in ours.
QString SystemText(int systemError)
{
    const char* text = strerrordesc_np(systemError);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(systemError);
}

// A program's arguments and environment as the system takes them, made before the program's
// process is: there, between fork and exec, only async-signal-safe calls may run.
class ExecArguments {
public:
    ExecArguments(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment)
    {
        FStrings.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments)
            FStrings.push_back(QFile::encodeName(argument));
        const qsizetype argumentCount = qsizetype(FStrings.size());
        for (const QString& variable : environment.toStringList())
            FStrings.push_back(variable.toLocal8Bit());
        for (qsizetype i = 0; i < qsizetype(FStrings.size()); ++i)
            (i < argumentCount ? FArgv : FEnvp).push_back(FStrings[size_t(i)].data());
        FArgv.push_back(nullptr);
        FEnvp.push_back(nullptr);
    }
    // Replaces the calling process by the program; returns only when it could not.
    void Exec() const { execve(FArgv.front(), FArgv.data(), FEnvp.data()); }

private:
    std::vector<QByteArray> FStrings;
    std::vector<char*> FArgv;
    std::vector<char*> FEnvp;
};

// A pipe on which a client's process tells why it could not run its program: by the error number,
// since Qt gives only the system's text for it, and that text is in the user's language. It
// closes by itself once the program runs.
class StartReport {
public:
    StartReport() { FError = pipe2(FEnds, O_CLOEXEC) == 0 ? 0 : errno; }
    ~StartReport()
    {
        for (const int end : FEnds)
            if (end >= 0)
                close(end);
    }
    StartReport(const StartReport&) = delete;
    StartReport& operator=(const StartReport&) = delete;
    // errno when the pipe could not be made, else 0.
    int Error() const { return FError; }
    // In the client's process, after its program failed to start.
    void Tell(int systemError) const
    {
        [[maybe_unused]] const ssize_t written = write(FEnds[1], &systemError, sizeof systemError);
    }
    // In the program, once the client's process is made: the error it told, 0 when it told
    // none (its program runs).
    int Read()
    {
        close(FEnds[1]);
        FEnds[1] = -1;
        pollfd ready{FEnds[0], POLLIN, 0};
        int systemError = 0;
        if (poll(&ready, 1, kReapMs) == 1
            && read(FEnds[0], &systemError, sizeof systemError) != sizeof systemError)
            systemError = 0;
        return systemError;
    }

private:
    int FEnds[2] = {-1, -1};
    int FError = 0;
};

// Waits for the process while events are dispatched, until it ends, the time limit passes, or
// the loop is ended from outside; true when the time limit ended it.
bool AwaitDispatching(QProcess& process, QEventLoop& loop, int timeoutMs)
{
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(timeoutMs);
    // Once the program is ending (QCoreApplication::exit), a loop returns at once.
    loop.exec();
    return timedOut;
}

}  // namespace

TServiceClient::TServiceClient() = default;

TServiceClient::~TServiceClient() = default;

TClientRun TServiceClient::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    TClientRun run;
    FCancelled = false;
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        run.Outcome = TClientRun::Missing;
        return run;
    }
    StartReport report;
    if (const int error = report.Error()) {
        run.Outcome = TClientRun::FailedToStart;
        run.SystemError = error;
        run.Output = SystemText(error);
        return run;
    }
    const ExecArguments exec(program, arguments, ClientEnvironment());
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // A client must not outlive a program that was killed: it would still hand over a document
    // that the program never saw taken. The process runs the client itself, so that a failure
    // is told by its number.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, &exec, &report] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        exec.Exec();
        report.Tell(errno);
        _exit(127);
    });
    process.start(program, arguments);
    const bool started = process.waitForStarted(kReapMs);
    if (const int error = report.Read()) {
        process.waitForFinished(kReapMs);
        run.Outcome = TClientRun::FailedToStart;
        run.SystemError = error;
        run.Output = SystemText(error);
        return run;
    }
    if (!started) {
        // The program's own side failed (the process could not be made): Qt has no number.
        run.Outcome = TClientRun::FailedToStart;
        run.Output = process.errorString();
        return run;
    }

    bool timedOut = false;
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        FLoop = &loop;
        timedOut = AwaitDispatching(process, loop, timeoutMs);
        FLoop = nullptr;
    } else {
        timedOut = !process.waitForFinished(timeoutMs);
    }

    if (process.state() != QProcess::NotRunning) {
        // The wait ended first: the client goes.
        process.kill();
        process.waitForFinished(kReapMs);
        run.Outcome = FCancelled ? TClientRun::Cancelled
                      : timedOut ? TClientRun::TimedOut
                                 : TClientRun::Interrupted;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        run.Outcome = FCancelled ? TClientRun::Cancelled : TClientRun::Killed;
        run.ExitCode = process.exitCode();  // the signal
    } else {
        run.Outcome = TClientRun::Answered;
        run.ExitCode = process.exitCode();
    }
    run.Output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return run;
}

// Meant for an event handler that runs inside Run's loop. The flag is set before the loop quits,
// so Run finds it when it picks the outcome.
void TServiceClient::Cancel()
{
    FCancelled = true;
    if (FLoop)
        FLoop->quit();
}

// Outcomes that explain themselves map directly; only a client that answered needs its words
// searched. The first matching pattern in table order wins, whatever the case of the letters, and
// an answer with none of them becomes Other.
TServiceRefusal ClassifyRefusal(const TClientRun& run)
{
    switch (run.Outcome) {
    case TClientRun::Missing: return TServiceRefusal::ClientMissing;
    case TClientRun::FailedToStart: return TServiceRefusal::ClientNotStarted;
    case TClientRun::Killed: return TServiceRefusal::ClientStopped;
    case TClientRun::TimedOut: return TServiceRefusal::TimedOut;
    case TClientRun::Interrupted: return TServiceRefusal::Interrupted;
    case TClientRun::Answered:
    case TClientRun::Cancelled: break;
    }
    for (const AnswerPattern& pattern : kAnswerPatterns)
        if (run.Output.contains(QLatin1String(pattern.Text), Qt::CaseInsensitive))
            return pattern.Refusal;
    return TServiceRefusal::Other;
}

QString RefusalMessage(TServiceRefusal refusal, const QString& printer, int timeoutMs,
                       int systemError)
{
    for (const RefusalText& text : kRefusalTexts)
        if (text.Refusal == refusal)
            return QCoreApplication::translate("toolkit/printing", text.Text)
                .replace(QLatin1String("%1"), printer);
    if (refusal == TServiceRefusal::TimedOut) {
        const int seconds = (timeoutMs + 999) / 1000;
        return QCoreApplication::translate("toolkit/printing",
                                           "The printing service did not answer within %1 %2")
            .arg(seconds)
            .arg(seconds == 1 ? QCoreApplication::translate("toolkit/printing", "second")
                              : QCoreApplication::translate("toolkit/printing", "seconds"));
    }
    if (refusal == TServiceRefusal::ClientNotStarted) {
        const QString message =
            QCoreApplication::translate("toolkit/printing",
                                        "The printing service's client %1 could not be started")
                .arg(QLatin1String(kQueueClient));
        for (const StartFailure& failure : kStartFailures)
            if (failure.SystemError == systemError)
                return message + QStringLiteral(": ")
                       + QCoreApplication::translate("toolkit/printing", failure.Reason);
        return message;
    }
    return QCoreApplication::translate("toolkit/printing",
                                       "The printer %1 did not take the document")
        .arg(printer);
}

QString ForLog(QStringView text) { return detail::EscapedByCode(text); }

// The switch has no default, so the compiler can warn when an outcome is added without a text.
// Unlike RefusalMessage, it gives raw milliseconds, exit codes and signal numbers.
QString DescribeRun(const TClientRun& run, const QString& printer, int timeoutMs)
{
    switch (run.Outcome) {
    case TClientRun::Answered:
        return QStringLiteral("the printing service did not take the document for %1 (exit code "
                              "%2): %3")
            .arg(printer)
            .arg(run.ExitCode)
            .arg(run.Output);
    case TClientRun::Missing:
        return QStringLiteral("the printing service's client %1 is not on the PATH")
            .arg(QLatin1String(kQueueClient));
    case TClientRun::FailedToStart:
        return QStringLiteral("the printing service's client could not be started for %1: %2")
            .arg(printer, run.Output);
    case TClientRun::Killed:
        // For Killed, ExitCode holds a signal number, which strsignal puts into words.
        return QStringLiteral("the printing service's client was ended by signal %1 (%2) while "
                              "it handed the document to %3: %4")
            .arg(run.ExitCode)
            .arg(QString::fromLocal8Bit(strsignal(run.ExitCode)), printer, run.Output);
    case TClientRun::TimedOut:
        return QStringLiteral("the printing service did not answer within %1 ms for %2; its "
                              "client was ended")
            .arg(timeoutMs)
            .arg(printer);
    case TClientRun::Cancelled:
        return QStringLiteral("the document for %1 was abandoned; its client was ended")
            .arg(printer);
    case TClientRun::Interrupted:
        return QStringLiteral("the program is ending: the document for %1 was abandoned and its "
                              "client ended")
            .arg(printer);
    }
    return QString();
}

// The result is empty when the PATH has no such program, and Run reports an empty path as Missing.
QString QueueClientProgram() { return QStandardPaths::findExecutable(QLatin1String(kQueueClient)); }

// Doubt counts as running: a missing status client, one that cannot be started and one that is too
// slow all give true. Only its explicit words give false.
bool SchedulerRunning()
{
    const QString status = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (status.isEmpty())
        return true;
    QProcess process;
    process.setProcessEnvironment(ClientEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(status, {QStringLiteral("-r")});
    if (!process.waitForFinished(kStatusWaitMs)) {
        process.kill();
        process.waitForFinished(kReapMs);
        return true;
    }
    return !QString::fromLocal8Bit(process.readAll()).contains(QLatin1String("not running"));
}

}  // namespace zel
