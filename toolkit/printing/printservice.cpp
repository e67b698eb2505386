#include "printservice_p.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include <array>

namespace zel {

namespace {

// A killed client is gone at once; this only bounds the wait for its exit status.
constexpr int kReapMs = 5000;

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

QProcessEnvironment ClientEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

}  // namespace

TServiceClient::TServiceClient() = default;

TServiceClient::~TServiceClient() = default;

TClientRun TServiceClient::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    TClientRun run;
    QProcess process;
    process.setProcessEnvironment(ClientEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });

    FCancelled = false;
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning) {
        if (QCoreApplication::instance()) {
            limit.start(timeoutMs);
            FLoop = &loop;
            loop.exec();
            FLoop = nullptr;
        } else {
            timedOut = !process.waitForFinished(timeoutMs);
        }
    }

    if (process.error() == QProcess::FailedToStart) {
        run.Outcome = TClientRun::FailedToStart;
        run.Output = process.errorString();
        return run;
    }
    if (process.state() != QProcess::NotRunning) {
        // Out of time, cancelled, or the event loop was told to end: the client goes.
        process.kill();
        process.waitForFinished(kReapMs);
        run.Outcome = timedOut ? TClientRun::TimedOut : TClientRun::Cancelled;
    } else {
        run.Outcome = process.exitStatus() == QProcess::NormalExit ? TClientRun::Answered
                                                                   : TClientRun::Cancelled;
        run.ExitCode = process.exitCode();
    }
    if (FCancelled && run.Outcome != TClientRun::Answered)
        run.Outcome = TClientRun::Cancelled;
    run.Output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return run;
}

void TServiceClient::Cancel()
{
    FCancelled = true;
    if (FLoop)
        FLoop->quit();
}

TServiceRefusal ClassifyRefusal(const TClientRun& run)
{
    if (run.Outcome == TClientRun::TimedOut)
        return TServiceRefusal::TimedOut;
    for (const AnswerPattern& pattern : kAnswerPatterns)
        if (run.Output.contains(QLatin1String(pattern.Text), Qt::CaseInsensitive))
            return pattern.Refusal;
    return TServiceRefusal::Other;
}

QString RefusalMessage(TServiceRefusal refusal, const QString& printer, int timeoutMs)
{
    switch (refusal) {
    case TServiceRefusal::NotAccepting:
        return QStringLiteral("The printer %1 is not accepting jobs").arg(printer);
    case TServiceRefusal::PrinterGone:
        return QStringLiteral("The printer %1 no longer exists").arg(printer);
    case TServiceRefusal::NotRunning: return QStringLiteral("The printing service is not running");
    case TServiceRefusal::TimedOut: {
        const int seconds = (timeoutMs + 999) / 1000;
        return QStringLiteral("The printing service did not answer within %1 %2")
            .arg(seconds)
            .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    }
    case TServiceRefusal::Other: break;
    }
    return QStringLiteral("The printer %1 did not take the document").arg(printer);
}

QString QueueClientProgram() { return QStandardPaths::findExecutable(QStringLiteral("lp")); }

bool SchedulerRunning(int timeoutMs)
{
    const QString status = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (status.isEmpty())
        return true;
    TServiceClient client;
    const TClientRun run = client.Run(status, {QStringLiteral("-r")}, timeoutMs);
    return !(run.Outcome == TClientRun::Answered
             && run.Output.contains(QLatin1String("not running")));
}

}  // namespace zel
