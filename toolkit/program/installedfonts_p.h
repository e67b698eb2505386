// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Whether the machine has a face to draw text with. Without one every text of the windows, and
// of the boxes that would say what went wrong, is a row of empty boxes, and Qt says nothing: so
// the program says it on the terminal.

#include <QByteArray>

namespace zel {

// Qt lists its generic families even where fontconfig offers no face at all; a font then
// resolves to none.
bool AnyFontInstalled();

// Where there is no face, one line on stderr after the program's name: "No font is installed",
// and what to install.
void WarnWithoutFonts(const QByteArray& program);

}  // namespace zel
