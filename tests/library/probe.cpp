// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "probe.h"

namespace zel::probe {

// Not in the header, and exported all the same: built without hidden visibility.
int HelperOfTheProbe() { return 1; }

int PublicOfTheProbe() { return HelperOfTheProbe() + 1; }

}  // namespace zel::probe
