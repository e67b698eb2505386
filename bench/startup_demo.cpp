// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The demo's start-up to its first painted frame: the program itself, ended once that frame is
// painted. Timed from outside, beside startup_plain.

#include "demo.h"
#include "firstframe.h"

int main(int argc, char** argv)
{
    zel::TApplication application(argc, argv);
    QuitAfterFirstFrame quit;
    return zel::RunDemo(application);
}
