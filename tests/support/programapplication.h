// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The application object as the program "zeldemo" makes it from its command line (so titled
// "zeldemo"), with the command line kept alive as long as the application.

#include <zel/application.h>

namespace zel::test {

struct ProgramApplication {
    int Argc = 1;
    char Name[8] = "zeldemo";
    char* Argv[2] = {Name, nullptr};
    TApplication Application{Argc, Argv};
};

}  // namespace zel::test
