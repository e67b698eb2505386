// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printspool_p.h"
#include "spoolfolder_p.h"
#include <zel/sysutils.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

Q_LOGGING_CATEGORY(lcSpoolFolder, "zel.printing")

const QRegularExpression& SpoolFileName()
{
    static const QRegularExpression name(QStringLiteral("^zel-print-(\\d+)-\\w{6}\\.pdf$"));
    return name;
}

QString TemporaryFolder()
{
    // Not QDir::tempPath(): it gives an empty name for a folder that does not exist, and the
    // error would name none.
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(QDir(named).absolutePath());
}

bool ProcessRuns(qint64 pid)
{
    // A process of another user answers "not permitted": it runs.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

}  // namespace

QString DefaultSpoolFolder()
{
    return TemporaryFolder() + QStringLiteral("/zel-spool-") + QString::number(geteuid());
}

void PrepareSpoolFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        RaiseSpoolFolderError(folder, "created", errno);
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        RaiseSpoolFolderError(folder, "created", errno);
    // A link in its place may lead anywhere, and a folder of another user is not ours to fill.
    if (S_ISLNK(status.st_mode) || (S_ISDIR(status.st_mode) && status.st_uid != geteuid()))
        RaiseSpoolFolderError(folder, "used", EACCES);
    if (!S_ISDIR(status.st_mode))
        RaiseSpoolFolderError(folder, "created", ENOTDIR);
    if ((status.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0)
        RaiseSpoolFolderError(folder, "used", errno);
}

QString SpoolFileTemplate(const QString& folder)
{
    return folder + QStringLiteral("/zel-print-") + QString::number(getpid())
           + QStringLiteral("-XXXXXX.pdf");
}

int RemoveLeftoverSpoolFiles()
{
    const QString folder = DefaultSpoolFolder();
    struct stat status {};
    if (lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != geteuid())
        return 0;
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = SpoolFileName().match(name);
        if (!match.hasMatch() || ProcessRuns(match.captured(1).toLongLong()))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    if (removed > 0)
        qCInfo(lcSpoolFolder).noquote()
            << "removed" << removed << "spool file(s) left by a program that was ended in"
            << folder;
    return removed;
}

void RaiseSpoolFolderError(const QString& folder, const char* what, int systemError)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (const int code = IoCodeForSystemError(systemError))
        throw EInOutError(code,
                          QStringLiteral("The spool folder %1 cannot be %2: %3")
                              .arg(native, QLatin1String(what), EInOutError::MessageFor(code)));
    throw EPrinter(
        QStringLiteral("The spool folder %1 cannot be %2").arg(native, QLatin1String(what)));
}

}  // namespace zel
