// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TPrintSpool: the file a document is drawn into before it goes out. The toolkit writes it
// through a file of its own and checks every write, the flush and the close; the first failure is
// kept and raised, so that a document that did not reach the disk whole is never handed on.
//
// The file goes with the object: a spool made in a folder is removed, and a replacement of a
// file leaves that file as it was unless the replacement was finished.

#include <zel/private/zeltoolkit_tests_export_p.h>

#include <QIODevice>
#include <QString>

#include <memory>

class QFileDevice;

namespace zel {

class ZEL_TOOLKIT_TESTS_EXPORT TPrintSpool : public QIODevice {
public:
    // A fresh private file in the folder, which is created first when missing. Raises
    // EInOutError naming the folder, or EPrinter where no code fits, when either cannot be made.
    static std::unique_ptr<TPrintSpool> CreateIn(const QString& folder);
    // A replacement of the file at path, put in its place by Finish; nullptr when it cannot be
    // opened.
    static std::unique_ptr<TPrintSpool> Replacing(const QString& path);
    // Writes through a file the caller opened for writing; the caller decides what becomes of
    // the file afterwards.
    explicit TPrintSpool(std::unique_ptr<QFileDevice> file);
    ~TPrintSpool() override;

    // The file's path, which the printing service is given.
    QString FileName() const;
    bool Failed() const { return FFailedOperation != nullptr; }
    // Raises the first failure so far: EInOutError with the code of the failed operation, or
    // EPrinter where no code fits.
    void Check() const;
    // Flushes and closes the file (a replacement then takes the place of the file it replaces),
    // and raises the first failure.
    void Finish();

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    TPrintSpool(std::unique_ptr<QFileDevice> file, bool replacing);
    void Fail(const char* operation, int systemError);

    std::unique_ptr<QFileDevice> FFile;
    bool FReplacing = false;
    // The first failure: what was done, the system's error number (0 when unknown) and its text.
    const char* FFailedOperation = nullptr;
    int FSystemError = 0;
    QString FErrorText;
};

// The input/output code for a system error number (errno); 0 when no code fits.
ZEL_TOOLKIT_TESTS_EXPORT int IoCodeForSystemError(int systemError);

}  // namespace zel
