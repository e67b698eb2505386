// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's own folder for documents on their way to the printing service: one a user, in
// the temporary folder ($TMPDIR, else /tmp), that no one else may read, since a document is the
// user's filled-in order. A spool file's name carries the number of the process that made it,
// so that one left behind by a process that was killed can be told from one in use.

#include <QString>

namespace zel {

// <temporary folder>/zel-spool-<user id>; made by PrepareSpoolFolder.
QString DefaultSpoolFolder();
// Makes the default spool folder where it is missing and makes sure that it is the user's own
// folder and closed to others. Raises EInOutError naming it (EPrinter where no code fits) when
// it cannot be made, is no folder, or is not the user's.
void PrepareSpoolFolder(const QString& folder);
// The name pattern of this process's spool files in a folder, for QTemporaryFile.
QString SpoolFileTemplate(const QString& folder);
// Removes the spool files in the default folder whose processes no longer run; returns how many.
int RemoveLeftoverSpoolFiles();

// Raises the error of a spool folder that cannot be made (what: "created"), written or used.
[[noreturn]] void RaiseSpoolFolderError(const QString& folder, const char* what, int systemError);

}  // namespace zel
