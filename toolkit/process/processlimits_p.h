// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What a program's process must have before it opens its windowing system: room to open files
// and to map memory, and the threads Qt paints on. Under limits that leave too little, Qt does not
// fail cleanly: an X reply that carries a file the process may not open is waited for for ever,
// and so is a thread that could not start (a part of a fill, the session bus's connection). So
// a program that cannot have them ends at once with a message naming the limit, rather than hang
// later.

#include <QByteArray>

namespace zel {

// The program uses about twenty files while printing.
constexpr long kFewestOpenFiles = 64;
// The program maps some 550 MB while printing (Qt's libraries, a memory arena for each thread),
// of which it uses some 40 MB.
constexpr long kFewestAddressSpaceMB = 768;

// Raises each soft limit that is below what the program needs, where its hard limit allows, and
// starts the painting threads. Where a limit cannot be raised far enough or the threads cannot
// start it says so on stderr, naming the program, and ends the process with exit code 1.
void EnsureProcessLimits(const QByteArray& program);

}  // namespace zel
