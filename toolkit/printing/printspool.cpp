// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printspool_p.h"
#include "spoolfolder_p.h"
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zel {

namespace {

Q_LOGGING_CATEGORY(lcSpool, "zel.printing")

struct SystemErrorCode {
    int SystemError;
    int Code;
};
// What a failing file operation means to the program, by the system's error number.
constexpr std::array<SystemErrorCode, 13> kSystemErrorCodes{{
    {ENOENT, 2},
    {ENOTDIR, 3},
    {ENAMETOOLONG, 3},
    {ELOOP, 3},
    {EMFILE, 4},
    {ENFILE, 4},
    {EACCES, 5},
    {EPERM, 5},
    {EROFS, 5},
    {EISDIR, 5},
    {ENOSPC, 101},
    {EDQUOT, 101},
    // The file may not grow any further: to the document that is a full disk.
    {EFBIG, 101},
}};

// The system's error number of a file operation that just failed. Qt reports a full disk as a
// resource error of its own; anything else leaves the number in errno.
int LastSystemError(const QFileDevice& file, int savedErrno)
{
    if (file.error() == QFileDevice::ResourceError && savedErrno == 0)
        return ENOSPC;
    return savedErrno;
}

}  // namespace

int IoCodeForSystemError(int systemError)
{
    for (const SystemErrorCode& entry : kSystemErrorCodes)
        if (entry.SystemError == systemError)
            return entry.Code;
    return 0;
}

std::unique_ptr<TPrintSpool> TPrintSpool::CreateIn(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        qCWarning(lcSpool).noquote() << "cannot create the spool folder" << folder << ":"
                                     << QString::fromStdString(error.message());
        RaiseSpoolFolderError(folder, QT_TRANSLATE_NOOP("toolkit/printing", "created"),
                              error.value());
    }
    auto file = std::make_unique<QTemporaryFile>(SpoolFileTemplate(folder));
    errno = 0;
    if (!file->open()) {
        const int systemError = LastSystemError(*file, errno);
        qCWarning(lcSpool).noquote()
            << "cannot create a spool file in" << folder << ":" << file->errorString();
        RaiseSpoolFolderError(folder, QT_TRANSLATE_NOOP("toolkit/printing", "written"),
                              systemError);
    }
    return std::unique_ptr<TPrintSpool>(new TPrintSpool(std::move(file), false));
}

std::unique_ptr<TPrintSpool> TPrintSpool::Replacing(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        qCWarning(lcSpool).noquote() << "cannot write" << path << ":" << file->errorString();
        return nullptr;
    }
    return std::unique_ptr<TPrintSpool>(new TPrintSpool(std::move(file), true));
}

TPrintSpool::TPrintSpool(std::unique_ptr<QFileDevice> file) : TPrintSpool(std::move(file), false) {}

TPrintSpool::TPrintSpool(std::unique_ptr<QFileDevice> file, bool replacing)
    : FFile(std::move(file)), FReplacing(replacing)
{
    // Every write goes straight to the file, whose own buffer does the buffering.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// A replacement not finished is discarded, and a file made in a folder removes itself.
TPrintSpool::~TPrintSpool() = default;

QString TPrintSpool::FileName() const { return FFile->fileName(); }

qint64 TPrintSpool::readData(char*, qint64) { return -1; }

qint64 TPrintSpool::writeData(const char* data, qint64 size)
{
    // After a failure nothing more is written: what follows could not make the file whole.
    if (Failed())
        return -1;
    errno = 0;
    const qint64 written = FFile->write(data, size);
    if (written != size) {
        Fail("write", LastSystemError(*FFile, errno));
        return -1;
    }
    return written;
}

void TPrintSpool::Fail(const char* operation, int systemError)
{
    if (Failed())
        return;
    FFailedOperation = operation;
    FSystemError = systemError;
    // Qt has no text of its own for a write that stopped short.
    FErrorText = systemError != 0
                     ? QString::fromStdString(std::generic_category().message(systemError))
                     : FFile->errorString();
    qCWarning(lcSpool).noquote() << "spool file" << FFile->fileName() << ":" << operation
                                 << "failed:" << FErrorText;
}

void TPrintSpool::Check() const
{
    if (!Failed())
        return;
    if (const int code = IoCodeForSystemError(FSystemError))
        throw EInOutError(code);
    throw EPrinter(QCoreApplication::translate(
        "toolkit/printing", "The document could not be written to its spool file"));
}

void TPrintSpool::Finish()
{
    close();
    if (!Failed()) {
        errno = 0;
        if (!FFile->flush())
            Fail("flush", LastSystemError(*FFile, errno));
    }
    if (!Failed()) {
        errno = 0;
        if (FReplacing) {
            if (!static_cast<QSaveFile&>(*FFile).commit())
                Fail("commit", LastSystemError(*FFile, errno));
        } else {
            FFile->close();
            if (FFile->error() != QFileDevice::NoError)
                Fail("close", LastSystemError(*FFile, errno));
        }
    }
    if (Failed() && FReplacing)
        static_cast<QSaveFile&>(*FFile).cancelWriting();
    Check();
}

}  // namespace zel
