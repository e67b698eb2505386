// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The requests to end that reach a program from outside: SIGTERM (a logout, a shutdown), SIGHUP
// (its terminal gone) and SIGINT (Ctrl+C). The signal handler only writes the signal's number to
// a pipe; the application's thread reads it from there and raises Requested, where the program
// can end as the closing of its main window ends it, tidying up on the way. A second request
// ends the process at once, as the system would have.

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace zel {

class TTerminationSignals : public QObject {
    Q_OBJECT

public:
    // Takes the signals from their handlers so far; the destructor gives them back.
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    // False when the pipe could not be made: the signals then keep their handlers.
    bool Active() const { return FNotifier != nullptr; }

Q_SIGNALS:
    void Requested(int signal);

private:
    void ReadRequests();

    std::unique_ptr<QSocketNotifier> FNotifier;
};

}  // namespace zel
