// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Reaches Qt Widgets through the toolkit's private peers: the layer check must refuse it.
#include <zel/private/controlpeer_p.h>
