// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's own folder for documents on their way to the printing service, which no one else
// may read or change, since a document is the user's filled-in order:
// - where the user has a runtime folder ($XDG_RUNTIME_DIR) that is the user's own and closed to
//   everyone else (mode 0700), its subfolder zel-spool;
// - else a fresh folder that the process makes for itself in the temporary folder ($TMPDIR, else
//   /tmp), zel-spool-<user id>-<process id>-XXXXXX, and removes as it ends.
// No other user can make either in the program's place. A spool file's name carries the number
// of the process that made it, so that one left behind by a process that was killed can be told
// from one in use.

#include <QString>

namespace zel {

// The default spool folder, made when missing; returns its path. Raises EInOutError naming the
// folder (EPrinter where no code fits) when it cannot be made or used, and names the owner of a
// folder in its place that is not the user's.
QString PrepareDefaultSpoolFolder();
// The default spool folder as far as it is known: the runtime folder's, else the one this process
// made; empty while there is no runtime folder and the process has made none.
QString DefaultSpoolFolder();
// The name pattern of this process's spool files in a folder, for QTemporaryFile.
QString SpoolFileTemplate(const QString& folder);
// Removes the spool files whose processes no longer run from the runtime folder's spool folder,
// and the folders of ended processes from the temporary folder; returns how many files went.
int RemoveLeftoverSpoolFiles();

// Raises the error of a spool folder that cannot be made (what: "created"), written or used.
[[noreturn]] void RaiseSpoolFolderError(const QString& folder, const char* what, int systemError);

}  // namespace zel
