// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// cxx17-consumer: a program of a C++17 project that includes the components' headers; it prints
// the language version it was compiled as and the package's version.

#include <zel/zelcomponents_version.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelgradpainter.h>

#include <cstdio>

static_assert(ZELCOMPONENTS_VERSION >= ZELCOMPONENTS_VERSION_CHECK(1, 0, 0));

int main()
{
    std::printf("__cplusplus %ld version %s\n", long(__cplusplus), ZELCOMPONENTS_VERSION_STRING);
    return zel::gdEllipse == 8 ? 0 : 1;
}
