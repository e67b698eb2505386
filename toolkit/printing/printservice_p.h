#pragma once
// The printing service as the program meets it: its command-line client queues a finished
// document at a printer. The client runs in a process of its own while the program dispatches
// its events, so windows repaint and handlers run meanwhile; a time limit ends a client that
// does not answer. The service's answers become short messages of our own; its own text goes to
// the log.

#include <QString>
#include <QStringList>

#include <memory>

class QEventLoop;

namespace zel {

// What became of one run of a client program.
struct TClientRun {
    enum TOutcome { Answered, FailedToStart, TimedOut, Cancelled };
    TOutcome Outcome = FailedToStart;
    int ExitCode = -1;
    // Standard output and error together, as the client wrote them.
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

    // Starts the program (a name found on PATH) and returns when it has ended, when the time
    // limit has passed (the program is then ended) or when Cancel is called from an event
    // handler meanwhile. The program gets the service's messages in English, so that its
    // answer can be read.
    TClientRun Run(const QString& program, const QStringList& arguments, int timeoutMs);
    // Ends a running program; Run then returns Cancelled.
    void Cancel();
    bool Running() const { return FLoop != nullptr; }

private:
    QEventLoop* FLoop = nullptr;
    bool FCancelled = false;
};

// Why the service did not take a document.
enum class TServiceRefusal { NotAccepting, PrinterGone, NotRunning, TimedOut, Other };

// Reads a failed run of the queuing client. Its answer to a printer that is gone and to a
// service that is not running is the same; SchedulerRunning tells them apart.
TServiceRefusal ClassifyRefusal(const TClientRun& run);
// The message the user sees, without the full stop the error box adds.
QString RefusalMessage(TServiceRefusal refusal, const QString& printer, int timeoutMs);

// The printing service's own clients.
QString QueueClientProgram();
// True unless the service's status client says that the scheduler is not running.
bool SchedulerRunning(int timeoutMs);

}  // namespace zel
