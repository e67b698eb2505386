// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What StartPaintingThreads (paintthreads.h) does, for any pool, so that tests can watch it on a
// pool of their own.

#include "paintthreads.h"
#include <zel/private/zelpainting_tests_export_p.h>

#include <chrono>

class QThreadPool;

namespace zel {

// Starts the pool's count threads and keeps them. False when not all of them started within the
// wait; such a pool cannot be destroyed, since it waits for a thread that never ran.
ZEL_PAINTING_TESTS_EXPORT bool StartPoolThreads(QThreadPool& pool, int count,
                                                std::chrono::milliseconds wait);

// How many threads of Qt's global pool StartPaintingThreads started and keeps: 0 before it was
// called and when not all of them started. Only then may painting hand work to that pool without
// the pool starting a thread that might never run.
ZEL_PAINTING_TESTS_EXPORT int KeptPaintingThreads();

}  // namespace zel
