// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "terminationsignals_p.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace zel {

namespace {

constexpr std::array<int, 3> kTerminationSignals{SIGTERM, SIGHUP, SIGINT};

// One process, one set of handlers: the pipe's ends and the handlers they replaced.
int gRequestPipe[2] = {-1, -1};
std::array<struct sigaction, kTerminationSignals.size()> gPreviousActions{};

void WriteRequest(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Little else may be done in a signal handler; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = write(gRequestPipe[1], &number, 1);
    // The next request meets the system's own action.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int each : kTerminationSignals)
        sigaction(each, &fallback, nullptr);
    errno = savedErrno;
}

}  // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent)
{
    if (gRequestPipe[0] >= 0 || pipe2(gRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FNotifier = std::make_unique<QSocketNotifier>(gRequestPipe[0], QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, &TTerminationSignals::ReadRequests);
    struct sigaction action {};
    action.sa_handler = WriteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        sigaction(kTerminationSignals[i], &action, &gPreviousActions[i]);
}

TTerminationSignals::~TTerminationSignals()
{
    if (!FNotifier)
        return;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        sigaction(kTerminationSignals[i], &gPreviousActions[i], nullptr);
    FNotifier.reset();
    close(gRequestPipe[0]);
    close(gRequestPipe[1]);
    gRequestPipe[0] = gRequestPipe[1] = -1;
}

void TTerminationSignals::ReadRequests()
{
    unsigned char number = 0;
    while (read(gRequestPipe[0], &number, 1) == 1)
        Q_EMIT Requested(number);
}

}  // namespace zel
