// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printspool_p.h"
#include "spoolfolder_p.h"
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

Q_LOGGING_CATEGORY(lcSpoolFolder, "zel.printing")

const QRegularExpression& SpoolFileName()
{
    // Must stay in step with SpoolFileTemplate: the six word characters stand where its X's were.
    // In zel-print-4321-aBcDeF.pdf the captured number is 4321.
    static const QRegularExpression name(QStringLiteral("^zel-print-(\\d+)-\\w{6}\\.pdf$"));
    return name;
}

QString TemporaryFolderName(pid_t pid)
{
    return QStringLiteral("zel-spool-%1-%2-").arg(geteuid()).arg(pid);
}

// The folders that processes of this user make in the temporary folder.
const QRegularExpression& TemporaryFolderPattern()
{
    static const QRegularExpression name(
        QStringLiteral("^zel-spool-%1-(\\d+)-\\w{6}$").arg(geteuid()));
    return name;
}

QString TemporaryFolder()
{
    // Not QDir::tempPath(): it gives an empty name for a folder that does not exist, and the
    // error would name none.
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(QDir(named).absolutePath());
}

// Signal 0 only tests whether the process exists. The pid > 0 guard matters because kill takes
// zero and negative numbers as groups of processes.
bool ProcessRuns(qint64 pid)
{
    // A process of another user answers "not permitted": it runs.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

// Who a file belongs to, as a message names them: "nobody (user 65534)".
QString OwnerName(uid_t uid)
{
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QCoreApplication::translate("toolkit/printing", "%1 (user %2)")
            .arg(QString::fromLocal8Bit(found->pw_name))
            .arg(uid);
    return QCoreApplication::translate("toolkit/printing", "user %1").arg(uid);
}

struct FolderFault {
    QString Reason;  // empty when the folder is fine
    int SystemError = 0;
    QString Translated;  // the reason in the user's language, for the error box
};

// A reason in English for the log, and in the user's language for the error box.
FolderFault Fault(const char* reason, int systemError, const QString& detail = QString())
{
    const auto filled = [&detail](const QString& text) {
        return detail.isNull() ? text : text.arg(detail);
    };
    return {filled(QString::fromLatin1(reason)), systemError,
            filled(QCoreApplication::translate("toolkit/printing", reason))};
}

// Whether a path is a folder of the user's own that a link does not lead to.
FolderFault NotOwnFolder(const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Fault(QT_TRANSLATE_NOOP("toolkit/printing", "it cannot be examined"), errno);
    // A link may lead anywhere, and a folder of another user is not ours to fill.
    if (S_ISLNK(status.st_mode))
        return Fault(QT_TRANSLATE_NOOP("toolkit/printing", "it is a link"), EACCES);
    if (!S_ISDIR(status.st_mode))
        return Fault(QT_TRANSLATE_NOOP("toolkit/printing", "it is not a folder"), ENOTDIR);
    if (status.st_uid != geteuid())
        return Fault(QT_TRANSLATE_NOOP("toolkit/printing", "it belongs to %1"), EACCES,
                     OwnerName(status.st_uid));
    if ((status.st_mode & 07777) != 0700)
        return Fault(QT_TRANSLATE_NOOP("toolkit/printing", "its mode is %1, not 0700"), EACCES,
                     QStringLiteral("%1").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return {};
}

// Says a thing once, however often it is found again.
void WarnOnce(const QString& message)
{
    static QString told;
    if (message == told)
        return;
    told = message;
    qCWarning(lcSpoolFolder).noquote() << message;
}

// The user's runtime folder where it is the user's alone; else empty, and the log says why.
QString PrivateRuntimeFolder()
{
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (named.isEmpty())
        return QString();
    const FolderFault fault =
        QDir::isAbsolutePath(named)
            ? NotOwnFolder(named)
            : Fault(QT_TRANSLATE_NOOP("toolkit/printing", "it is no absolute path"), EINVAL);
    if (fault.Reason.isEmpty())
        return QDir::cleanPath(named);
    WarnOnce(QStringLiteral("spool files do not go to the runtime folder %1: %2")
                 .arg(named, fault.Reason));
    return QString();
}

// Raises that the spool folder cannot be used, and why.
[[noreturn]] void RaiseUnusable(const QString& folder, const FolderFault& fault)
{
    const QString message =
        QCoreApplication::translate("toolkit/printing", "The spool folder %1 cannot be used: %2")
            .arg(QDir::toNativeSeparators(folder), fault.Translated);
    throw EInOutError(IoCodeForSystemError(fault.SystemError), message);
}

// Makes the folder where it is missing and makes sure that it is the user's own and closed to
// others.
void PrepareOwnFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        RaiseSpoolFolderError(folder, QT_TRANSLATE_NOOP("toolkit/printing", "created"), errno);
    FolderFault fault = NotOwnFolder(folder);
    // A folder of the user's own that was opened to others is closed again.
    if (fault.Reason.startsWith(QLatin1String("its mode")) && chmod(path.constData(), 0700) == 0)
        fault = NotOwnFolder(folder);
    if (!fault.Reason.isEmpty())
        RaiseUnusable(folder, fault);
}

// The folder that this process made in the temporary folder; it goes with the process when
// nothing is left in it.
class TemporarySpoolFolder {
public:
    TemporarySpoolFolder() = default;
    ~TemporarySpoolFolder()
    {
        if (!FPath.isEmpty())
            rmdir(QFile::encodeName(FPath).constData());
    }
    TemporarySpoolFolder(const TemporarySpoolFolder&) = delete;
    TemporarySpoolFolder& operator=(const TemporarySpoolFolder&) = delete;

    QString Path() const { return FPath; }
    // The folder, made afresh when there is none yet or the one made is no longer there as it
    // was.
    QString Prepare()
    {
        if (!FPath.isEmpty() && NotOwnFolder(FPath).Reason.isEmpty())
            return FPath;
        const QString parent = TemporaryFolder();
        QByteArray pattern =
            QFile::encodeName(parent + u'/' + TemporaryFolderName(getpid()) + "XXXXXX");
        // mkdtemp makes it with mode 0700, and only where nothing of that name is.
        if (!mkdtemp(pattern.data())) {
            const QString native = QDir::toNativeSeparators(parent);
            if (const int code = IoCodeForSystemError(errno))
                throw EInOutError(
                    code, QCoreApplication::translate("toolkit/printing",
                                                      "No spool folder can be made in %1: %2")
                              .arg(native, EInOutError::MessageFor(code)));
            throw EPrinter(
                QCoreApplication::translate("toolkit/printing", "No spool folder can be made in %1")
                    .arg(native));
        }
        FPath = QFile::decodeName(pattern);
        return FPath;
    }

private:
    QString FPath;
};

TemporarySpoolFolder& OwnTemporaryFolder()
{
    static TemporarySpoolFolder folder;
    return folder;
}

QString RuntimeSpoolFolder(const QString& runtime)
{
    return runtime + QStringLiteral("/zel-spool");
}

// Removes the spool files in a folder of the user's own whose processes have ended, or every one
// when the folder's own process has; returns how many.
int RemoveEndedSpoolFiles(const QString& folder, bool every)
{
    if (!NotOwnFolder(folder).Reason.isEmpty())
        return 0;
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = SpoolFileName().match(name);
        if (!match.hasMatch() || (!every && ProcessRuns(match.captured(1).toLongLong())))
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

}  // namespace

QString PrepareDefaultSpoolFolder()
{
    if (const QString runtime = PrivateRuntimeFolder(); !runtime.isEmpty()) {
        const QString folder = RuntimeSpoolFolder(runtime);
        PrepareOwnFolder(folder);
        return folder;
    }
    return OwnTemporaryFolder().Prepare();
}

QString DefaultSpoolFolder()
{
    const QString runtime = PrivateRuntimeFolder();
    return runtime.isEmpty() ? OwnTemporaryFolder().Path() : RuntimeSpoolFolder(runtime);
}

QString SpoolFileTemplate(const QString& folder)
{
    return folder + QStringLiteral("/zel-print-") + QString::number(getpid())
           + QStringLiteral("-XXXXXX.pdf");
}

int RemoveLeftoverSpoolFiles()
{
    int removed = 0;
    if (const QString runtime = PrivateRuntimeFolder(); !runtime.isEmpty())
        removed += RemoveEndedSpoolFiles(RuntimeSpoolFolder(runtime), false);
    const QDir temporary(TemporaryFolder());
    for (const QString& name :
         temporary.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        const QRegularExpressionMatch match = TemporaryFolderPattern().match(name);
        if (!match.hasMatch() || ProcessRuns(match.captured(1).toLongLong()))
            continue;
        const QString folder = temporary.filePath(name);
        removed += RemoveEndedSpoolFiles(folder, true);
        // Only once it is empty: what else it holds is not ours to take.
        if (NotOwnFolder(folder).Reason.isEmpty())
            rmdir(QFile::encodeName(folder).constData());
    }
    if (removed > 0)
        qCInfo(lcSpoolFolder).noquote()
            << "removed" << removed << "spool file(s) left by a program that was ended";
    return removed;
}

void RaiseSpoolFolderError(const QString& folder, const char* what, int systemError)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (const int code = IoCodeForSystemError(systemError))
        throw EInOutError(
            code,
            QCoreApplication::translate("toolkit/printing", "The spool folder %1 cannot be %2: %3")
                .arg(native, QCoreApplication::translate("toolkit/printing", what),
                     EInOutError::MessageFor(code)));
    throw EPrinter(
        QCoreApplication::translate("toolkit/printing", "The spool folder %1 cannot be %2")
            .arg(native, QCoreApplication::translate("toolkit/printing", what)));
}

}  // namespace zel
