// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Puts a new control on a window, owned by it, at the bounds given: the setup most control tests
// begin with, in one call.

#include <zel/wincontrol.h>

#include <cstdint>

namespace zel::test {

template <typename Control>
Control* Place(TWinControl& window, int16_t left, int16_t top, int16_t width, int16_t height)
{
    auto* control = new Control(&window);
    control->SetBounds(left, top, width, height);
    control->SetParent(&window);
    return control;
}

}  // namespace zel::test
