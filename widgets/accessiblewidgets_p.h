// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What screen readers learn of the widgets: a role, a name and, for the gradient, the gradient
// in words. Qt asks the factory installed here for every widget it describes.

namespace zel {

// Installs the factory once; every widget's constructor calls it.
void InstallAccessibleWidgets();

}  // namespace zel
