// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The demo program: no files; exit code 0 once the main window has closed. --help and --version
// answer on the terminal without a window; other arguments are ignored.

#include "demo.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = zel::AnswerCommandLine(argc, argv))
        return *answered;
    zel::TApplication application(argc, argv);
    zel::WarnAboutIgnoredArguments(argc, argv);
    return zel::RunDemo(application);
}
