// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "processlimits_p.h"
#include <zel/paintthreads.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace zel {

namespace {

struct NeededLimit {
    int Resource;
    rlim_t Fewest;
    // How the limit is counted in the message, and the shell's name for it.
    rlim_t Unit;
    const char* What;
    const char* Shell;
};

constexpr rlim_t kMB = 1024 * 1024;
constexpr std::array<NeededLimit, 2> kNeededLimits{{
    {RLIMIT_NOFILE, kFewestOpenFiles, 1, "open files", "ulimit -n"},
    {RLIMIT_AS, kFewestAddressSpaceMB* kMB, kMB, "MB of address space", "ulimit -v"},
}};

[[noreturn]] void EndForLimit(const QByteArray& program, const QByteArray& why)
{
    std::fprintf(stderr, "%s: cannot start: %s\n", program.constData(), why.constData());
    std::fflush(stderr);
    // Nothing has started that could be tidied, and the painting threads' pool, if it has a
    // thread that never started, would wait for it as the process ends normally.
    std::_Exit(1);
}

// True when the soft limit is, or could be raised to, what the program needs.
bool Raise(const NeededLimit& needed, rlim_t& allowed)
{
    rlimit limit{};
    if (getrlimit(needed.Resource, &limit) != 0)
        return true;
    allowed = limit.rlim_cur;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed.Fewest)
        return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed.Fewest)
        return false;
    limit.rlim_cur = needed.Fewest;
    return setrlimit(needed.Resource, &limit) == 0;
}

}  // namespace

void EnsureProcessLimits(const QByteArray& program)
{
    for (const NeededLimit& needed : kNeededLimits) {
        rlim_t allowed = 0;
        if (!Raise(needed, allowed))
            EndForLimit(program, "it needs " + QByteArray::number(needed.Fewest / needed.Unit) + ' '
                                     + needed.What + ", and the limit (" + needed.Shell
                                     + ") allows " + QByteArray::number(allowed / needed.Unit));
    }
    if (!StartPaintingThreads())
        EndForLimit(program, "not enough memory for its painting threads (see ulimit -v)");
}

}  // namespace zel
