// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The light palette the stored forms were designed on. The forms fix their texts' colours
// (clBlack) and leave the faces they stand on to the system colours (clBtnFace, clWindow): on a
// desktop with a dark palette those would be dark greys under black text. So the program's
// system colours come from this palette on any desktop, and its windows keep their look.

#include <QPalette>

namespace zel {

// Qt's own Fusion palette, which Qt gives where no desktop sets one.
QPalette DesignedPalette();

// Makes it the application's palette, which the system colours and every window of the program
// then follow; nothing where it is already. Called before a form is made.
void UseDesignedPalette();

}  // namespace zel
