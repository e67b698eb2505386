// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How a screen reader meets a notebook: one tab list, its tab bar, whose tabs are the pages; the
// active page holds its controls, the others none. The notebook's frame, its pages' own places
// and the tab bar's scroll buttons are left out.

namespace zel {

// Adds the notebook's interfaces to the toolkit's accessibility; may be called any number of
// times (the notebook and its pages call it when they are made).
void InstallNotebookAccessibility();

}  // namespace zel
