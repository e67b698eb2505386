// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "paintthreads_p.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace zel {

namespace {

// Qt's fills and conversions need little stack; the system's default (often 8 MB a thread) would
// take room from the address space for nothing.
constexpr unsigned kStackBytes = 1024 * 1024;
constexpr int kMostThreads = 4;
// A thread that starts is there in microseconds; one that cannot start never is.
constexpr std::chrono::milliseconds kStartWait{5000};

// Enough to share a fill, few enough to cost little.
int PaintingThreadCount() { return std::clamp(QThread::idealThreadCount(), 1, kMostThreads); }

}  // namespace

bool StartPoolThreads(QThreadPool& pool, int count, std::chrono::milliseconds wait)
{
    pool.setStackSize(kStackBytes);
    pool.setMaxThreadCount(count);
    // A kept thread never ends, so no thread is ever started again.
    pool.setExpiryTimeout(-1);
    // Each task holds its thread until all have arrived, so that each gets a thread of its own.
    // The gate is shared: a late task finds it still there after a failed wait.
    struct Gate {
        QSemaphore Arrived;
        QSemaphore Leave;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < count; ++i)
        pool.start([gate] {
            gate->Arrived.release();
            gate->Leave.acquire();
        });
    const bool allArrived = gate->Arrived.tryAcquire(count, static_cast<int>(wait.count()));
    gate->Leave.release(count);
    return allArrived;
}

namespace {

std::atomic<int> gKeptThreads{0};

}  // namespace

bool StartPaintingThreads()
{
    static const bool started = [] {
        const int count = PaintingThreadCount();
        const bool all = StartPoolThreads(*QThreadPool::globalInstance(), count, kStartWait);
        gKeptThreads = all ? count : 0;
        return all;
    }();
    return started;
}

int KeptPaintingThreads() { return gKeptThreads; }

}  // namespace zel
