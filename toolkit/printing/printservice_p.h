// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The printing service as the program meets it: its command-line client queues a finished
// document at a printer. The client runs in a process of its own while the program dispatches
// its events, so windows repaint and handlers run meanwhile; a time limit ends a client that
// does not answer. Every way a run can end but success becomes a short message of our own; the
// service's own text goes to the log.

#include <QString>
#include <QStringList>

class QEventLoop;

namespace zel {

// What became of one run of a client program.
struct TClientRun {
    enum TOutcome {
        Answered,       // it ended by itself, with ExitCode
        Missing,        // there is no such program to run
        FailedToStart,  // the system could not start it, for SystemError
        Killed,         // a signal the program did not send ended it; ExitCode is the signal
        TimedOut,       // it had not answered within the time limit, and was ended
        Cancelled,      // Cancel was called meanwhile, and it was ended
        Interrupted,    // the program is ending: its event loops ended the wait, and it was ended
    };
    TOutcome Outcome = FailedToStart;
    int ExitCode = -1;
    // The system's error number (errno) when the program could not be started; 0 when unknown.
    int SystemError = 0;
    // Standard output and error together, as the client wrote them; why it did not start.
    QString Output;
    bool Succeeded() const { return Outcome == Answered && ExitCode == 0; }
};

// Runs one client program to its end while events are dispatched.
class TServiceClient {
public:
    TServiceClient();
    ~TServiceClient();
    TServiceClient(const TServiceClient&) = delete;
    TServiceClient& operator=(const TServiceClient&) = delete;

    // Starts the program (a path; empty when it was not found) and returns when it has ended,
    // when the time limit has passed (the program is then ended), when Cancel is called from an
    // event handler meanwhile, or when the program's event loops are told to end. The program
    // gets the service's messages in English, so that its answer can be read.
    TClientRun Run(const QString& program, const QStringList& arguments, int timeoutMs);
    // Ends a running program; Run then returns Cancelled.
    void Cancel();
    bool Running() const { return FLoop != nullptr; }

private:
    QEventLoop* FLoop = nullptr;
    bool FCancelled = false;
};

// Why the service did not take a document.
enum class TServiceRefusal {
    NotAccepting,
    PrinterGone,
    NotRunning,
    TimedOut,
    ClientMissing,
    ClientNotStarted,
    ClientStopped,
    Interrupted,
    Other,
};

// Reads a failed run of the queuing client (any outcome but Cancelled). Its answer to a printer
// that is gone and to a service that is not running is the same; SchedulerRunning tells them
// apart.
TServiceRefusal ClassifyRefusal(const TClientRun& run);
// The message the user sees, without the full stop the error box adds. systemError is the
// reason a client could not be started (errno), 0 when unknown.
QString RefusalMessage(TServiceRefusal refusal, const QString& printer, int timeoutMs,
                       int systemError = 0);
// What the log says of a failed run, with the client's own words.
QString DescribeRun(const TClientRun& run, const QString& printer, int timeoutMs);
// Text from outside the program (what the client wrote) as the log shows it: control and format
// characters by their code (\u001B), a backslash doubled, so that nothing in it steers the
// terminal the log is read on or passes for a line of the log.
QString ForLog(QStringView text);

// The printing service's queuing client; empty when it is not installed.
QString QueueClientProgram();
// True unless the service's status client says that the scheduler is not running. It waits a
// few seconds at most, without dispatching events.
bool SchedulerRunning();

}  // namespace zel
