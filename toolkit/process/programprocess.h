// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The process policy of a program built on the toolkit: what the program's main asks of its
// process in one explicit call, and what a user of the toolkit's classes never gets by
// constructing them.

#include <zel/application.h>

#include <memory>

namespace zel {

// Starts the program's process and its application object: makes sure that the process is
// allowed what the program needs and starts the painting threads (processlimits_p.h), opens the
// windowing system (where either fails, one line on stderr names what is missing and the process
// ends with exit code 1), takes the termination signals (TApplication::EndOnTerminationSignals)
// and removes the spool files that ended runs of the program left behind. Once the windowing
// system is open, texts are in the user's language (InstallProgramTranslations).
std::unique_ptr<TApplication> StartProgram(int& argc, char** argv);

}  // namespace zel
