// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Message boxes go through one replaceable presenter, so that tests read them without blocking.

#include <zel/zeltoolkit_export.h>

#include <QString>

#include <functional>

namespace zel {

enum class TMessageIcon { Stop, Warning, Information };

struct ZEL_TOOLKIT_EXPORT TMessageBox {
    QString Caption;
    QString Text;
    TMessageIcon Icon = TMessageIcon::Stop;
};

using TMessagePresenter = std::function<void(const TMessageBox&)>;

// Shows a box with one OK button through the current presenter (a modal box by default).
ZEL_TOOLKIT_EXPORT void ShowMessageBox(const TMessageBox& box);
// Replaces the presenter; returns the previous one. An empty presenter restores the default.
ZEL_TOOLKIT_EXPORT TMessagePresenter SetMessagePresenter(TMessagePresenter presenter);

}  // namespace zel
