// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "canvas.h"

namespace zel {

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

}  // namespace zel
