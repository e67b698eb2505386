// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The demo's start-up to its first painted frame: the program itself, ended once that frame is
// painted. Timed from outside, beside startup_plain.

#include "demo.h"
#include "firstframe.h"
#include <zel/programprocess.h>

#include <memory>

int main(int argc, char** argv)
{
    // Started as the program starts, with its process policy.
    const std::unique_ptr<zel::TApplication> application = zel::StartProgram(argc, argv);
    QuitAfterFirstFrame quit;
    return zel::RunDemo(*application);
}
