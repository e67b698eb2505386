// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The probe library's public API: one function.

namespace zel::probe {

int PublicOfTheProbe();

}  // namespace zel::probe
