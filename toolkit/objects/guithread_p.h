// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The toolkit runs on one thread, the application's: its windows, its registry of classes and
// its printer are not shared with other threads, and nothing in it locks.

#include <QCoreApplication>
#include <QThread>

namespace zel {

// True on the application's thread, and anywhere before an application object exists.
inline bool OnGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

}  // namespace zel
