// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The demo program: no files; exit code 0 once the main window has closed. --help and --version
// answer on the terminal without a window; other arguments are ignored.

#include "demo.h"
#include <zel/programprocess.h>

#include <memory>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = zel::AnswerCommandLine(argc, argv))
        return *answered;
    // The process is the program's: its limits, the signals that end it, the spool files that
    // ended runs left.
    const std::unique_ptr<zel::TApplication> application = zel::StartProgram(argc, argv);
    zel::WarnAboutIgnoredArguments(argc, argv);
    return zel::RunDemo(*application);
}
