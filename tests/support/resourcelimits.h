// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Resources running out on purpose: a file that may not grow, a file table that is full, so
// that tests see what a full disk or too many open files does.

#include <QList>

#include <optional>

namespace zel::test {

// While it lives, the soft limit of one of the process's resources (RLIMIT_FSIZE, ...) is lowered
// to `value`; the hard limit stays, so that the soft one can be put back when it goes.
class LoweredLimit {
public:
    LoweredLimit(int resource, unsigned long long value);
    ~LoweredLimit();
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;
    bool Active() const { return FActive; }

private:
    int FResource;
    bool FActive = false;
    unsigned long long FSoftBefore = 0;
};

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with the
// system's "file too large", as a full disk fails it, on any folder.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return FLimit && FLimit->Active(); }

private:
    void (*FSignalBefore)(int) = nullptr;
    std::optional<LoweredLimit> FLimit;
};

// While it lives, this process can open no further file: the open-file limit is lowered to just
// above the files open now and the rest of the table is filled, so that the next file, pipe or
// socket fails with the system's "too many open files". Files closed meanwhile free their places.
class FileTableFull {
public:
    FileTableFull();
    ~FileTableFull();
    FileTableFull(const FileTableFull&) = delete;
    FileTableFull& operator=(const FileTableFull&) = delete;
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    std::optional<LoweredLimit> FLimit;
    QList<int> FFillers;
};

}  // namespace zel::test
