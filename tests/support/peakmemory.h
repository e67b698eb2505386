// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The most memory the test process held resident during a step, as the kernel counts it: the
// peak is reset at a mark (/proc/self/clear_refs) and read afterwards (VmHWM in
// /proc/self/status). It counts whatever allocated the pages: the code under test, Qt's backing
// stores, images and glyphs.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zel::test {

// What a build with AddressSanitizer holds besides: the freed memory it keeps in quarantine, 256 MB
// unless ASAN_OPTIONS says otherwise.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 kHeldBySanitizer = qint64(256) << 20;
#else
inline constexpr qint64 kHeldBySanitizer = 0;
#endif

// Kilobytes on the line of /proc/self/status that begins with the field ("VmHWM:"), in bytes;
// -1 where there is none.
inline qint64 StatusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// Starts a step: memory freed before is given back to the system, and the peak from here on is
// what is resident now. False where the kernel does not let the process reset it.
inline bool MarkPeakResident()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush()
           && StatusBytes("VmHWM:") > 0;
}

// The most bytes resident at once since the mark.
inline qint64 PeakResidentBytes() { return StatusBytes("VmHWM:"); }

// The bytes resident now.
inline qint64 ResidentBytes() { return StatusBytes("VmRSS:"); }

}  // namespace zel::test
