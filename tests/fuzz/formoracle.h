// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What the form reader promises for any text, checked on one input; shared by the fuzz target
// and the test that replays the kept inputs.
//
//   1. Reading raises nothing but EReadError.
//   2. After an error, the root owns nothing and writes exactly as before, its name unchanged.
//   3. After a success, what the writer writes reads back into a fresh root, and that root
//      writes the same text again.

#include <QByteArray>

#include <optional>
#include <string>

namespace zel::fuzz {

// Registers the classes the program's forms use. Needs the application object.
void RegisterFormClasses();

// Checks the input (taken as UTF-8); the broken promise, if any, as a one-line text. Ends as an
// event loop would between two inputs, so that nothing of one input stays for the next.
std::optional<std::string> CheckForm(const QByteArray& input);

}  // namespace zel::fuzz
