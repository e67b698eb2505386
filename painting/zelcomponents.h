// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The version of the Zel components a program runs with, beside <zel/zelcomponents_version.h>,
// which says the version it was built against: a program built against 1.0 may run with a 1.2
// library, and these tell it so.

#include <zel/zelpainting_export.h>

namespace zel {

/// The version of the painting core loaded at run time, as one number 0xMMNNPP written as
/// ZELCOMPONENTS_VERSION writes it: compare it with ZELCOMPONENTS_VERSION_CHECK(major, minor,
/// patch). Every library of the components has the same version as the painting core.
ZEL_PAINTING_EXPORT unsigned int RuntimeVersion();

/// The same version as text, "major.minor.patch", as ZELCOMPONENTS_VERSION_STRING writes it.
ZEL_PAINTING_EXPORT const char* RuntimeVersionString();

}  // namespace zel
