// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include <zel/zelcomponents.h>
#include <zel/zelcomponents_version.h>

namespace zel {

// The library's own copy of the version macros, fixed when it was built.
unsigned int RuntimeVersion() { return ZELCOMPONENTS_VERSION; }

const char* RuntimeVersionString() { return ZELCOMPONENTS_VERSION_STRING; }

}  // namespace zel
