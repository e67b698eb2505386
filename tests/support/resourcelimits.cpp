// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "resourcelimits.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zel::test {

LoweredLimit::LoweredLimit(int resource, unsigned long long value) : FResource(resource)
{
    rlimit limit{};
    if (getrlimit(FResource, &limit) != 0)
        return;
    FSoftBefore = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(value);
    FActive = setrlimit(FResource, &limit) == 0;
}

LoweredLimit::~LoweredLimit()
{
    rlimit limit{};
    if (!FActive || getrlimit(FResource, &limit) != 0)
        return;
    limit.rlim_cur = static_cast<rlim_t>(FSoftBefore);
    setrlimit(FResource, &limit);
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    // The system would end the process at the first write beyond; the write failing is enough.
    FSignalBefore = std::signal(SIGXFSZ, SIG_IGN);
    FLimit.emplace(RLIMIT_FSIZE, static_cast<unsigned long long>(bytes));
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is lifted before the signal's earlier handling returns, so no write in between can
    // end the process.
    FLimit.reset();
    std::signal(SIGXFSZ, FSignalBefore ? FSignalBefore : SIG_DFL);
}

FileTableFull::FileTableFull()
{
    int highest = 2;
    for (const QString& entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files))
        highest = std::max(highest, entry.toInt());
    // A few places above the highest open file, which the fillers take.
    FLimit.emplace(RLIMIT_NOFILE, static_cast<unsigned long long>(highest + 8));
    if (!FLimit->Active())
        return;
    // With 12 as the highest descriptor the limit is 20: the opens succeed up to descriptor 19,
    // and the next one fails with EMFILE and ends the loop.
    for (int fd = open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
         fd = open("/dev/null", O_RDONLY | O_CLOEXEC))
        FFillers << fd;
    FActive = errno == EMFILE;
}

FileTableFull::~FileTableFull()
{
    for (const int fd : std::as_const(FFillers))
        close(fd);
    FLimit.reset();
}

}  // namespace zel::test
