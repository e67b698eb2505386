// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Says which sanitizers the build compiles in, as the compiler itself tells: "address" for
// AddressSanitizer, whether the project's option or flags of the build's own (CMAKE_CXX_FLAGS)
// asked for it. Built with the program's flags, for tests that cannot run under one.

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define ZEL_PROBE_ADDRESS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_PROBE_ADDRESS 1
#endif
#endif

int main()
{
#ifdef ZEL_PROBE_ADDRESS
    std::puts("address");
#endif
    return 0;
}
