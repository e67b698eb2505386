// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render when its output cannot be produced: a trace or a picture that cannot be written,
// a picture too large for memory. Each is one line naming the cause, and exit code 2; a picture
// that was there before stays as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <locale.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Run {
    int ExitCode = -1;
    QStringList ErrLines;
};

// Address space for a child run with a memory limit; a picture of 20000x20000 (1.5 GB) does
// not fit.
constexpr rlim_t kMemoryLimit = rlim_t(1024) * 1024 * 1024;

// The largest file a child run with a file size limit may write: the system refuses a write
// beyond it as a full disk refuses one, after a short write. The signal that would end the
// process is ignored, as it is for a full disk.
constexpr rlim_t kFileSizeLimit = 1024;

void LimitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The system's own answer to writing a file in place, in the untranslated form the renderer
// gives it: refused when opened, or when written (a file of /proc, for root).
QString WriteRefusal(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_WRONLY);
    int error = errno;
    if (descriptor >= 0) {
        error = write(descriptor, "x", 1) < 0 ? errno : 0;
        close(descriptor);
    }
    const locale_t untranslated = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const QString reason = QString::fromLocal8Bit(strerror_l(error, untranslated));
    freelocale(untranslated);
    return reason;
}

Run RunRenderer(const QStringList& arguments, const QString& stdoutFile, bool limitMemory,
                bool limitFileSize = false)
{
    QProcess process;
    // The system's reasons are read in their untranslated form, whatever the caller's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (limitFileSize)
        process.setChildProcessModifier(LimitFileSize);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    if (limitMemory) {
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer needs far more address space than any limit would leave; its
        // own allocation ceiling stands in for the machine running out.
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(
            QStringLiteral("ASAN_OPTIONS"),
            options + QStringLiteral(":allocator_may_return_null=1:max_allocation_size_mb=512"));
        process.setProcessEnvironment(environment);
#else
        process.setChildProcessModifier([] {
            const rlimit limit{kMemoryLimit, kMemoryLimit};
            setrlimit(RLIMIT_AS, &limit);
        });
#endif
    }
    process.start(QStringLiteral(ZEL_RENDER_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    for (const QString& line :
         QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        // The sanitizer's own remarks ("==123==WARNING: ...") are not the program's output.
        if (!line.startsWith(u'='))
            run.ErrLines << line;
    return run;
}

}  // namespace

class TestRenderFailures : public QObject {
    Q_OBJECT

private slots:
    void failuresAreOneLineWithTheCause_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stdoutFile");
        QTest::addColumn<bool>("limitMemory");
        QTest::addColumn<QString>("line");
        QTest::newRow("trace onto a full device")
            << QStringList{"gradient", "--size", "10x6", "--trace"} << "/dev/full" << false
            << "zel-render: cannot write the trace to standard output: No space left on device";
        QTest::newRow("label trace onto a full device")
            << QStringList{"label", "--caption", "Zel GRAD", "--trace"} << "/dev/full" << false
            << "zel-render: cannot write the trace to standard output: No space left on device";
        QTest::newRow("trace beside a picture, onto a full device")
            << QStringList{"gradient", "--size", "10x6", "--trace", "-o", "/dev/null"}
            << "/dev/full" << false
            << "zel-render: cannot write the trace to standard output: No space left on device";
        QTest::newRow("picture onto a full device")
            << QStringList{"gradient", "--size", "10x6", "-o", "/dev/full"} << "" << false
            << "zel-render: cannot write '/dev/full': No space left on device";
        QTest::newRow("picture in a folder that does not exist")
            << QStringList{"gradient", "--size", "10x6", "-o", "/nonexistent-folder/x.png"} << ""
            << false
            << "zel-render: cannot write '/nonexistent-folder/x.png': No such file or directory";
        // The folder takes no new file beside the picture, so the file is written in place and
        // gives its own reason; the file is there, so that reason is not that it is missing.
        QTest::newRow("picture over a file of /proc")
            << QStringList{"gradient", "--size", "10x6", "-o", "/proc/version"} << "" << false
            << "zel-render: cannot write '/proc/version': " + WriteRefusal("/proc/version");
        QTest::newRow("picture too large for memory")
            << QStringList{"gradient", "--size", "20000x20000", "-o", "/dev/null"} << "" << true
            << "zel-render: cannot allocate a 20000x20000 picture (1525 MB): not enough memory";
    }

    void failuresAreOneLineWithTheCause()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stdoutFile);
        QFETCH(bool, limitMemory);
        QFETCH(QString, line);
        const Run run = RunRenderer(arguments, stdoutFile, limitMemory);
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(run.ErrLines, QStringList{line});
        // A device written to stays the device it was.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
    // A picture that cannot be written whole leaves the one that was there before byte for
    // byte, and no part of a new one beside it; the message gives the system's reason.
    void unwrittenPictureLeavesTheOldOne_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("over an existing picture") << true;
        QTest::newRow("a new picture") << false;
    }

    void unwrittenPictureLeavesTheOldOne()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QByteArray before;
        if (existing) {
            QImage old(3, 2, QImage::Format_ARGB32);
            old.fill(Qt::red);
            QVERIFY(old.save(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        const Run run = RunRenderer({"gradient", "--style", "gdEllipse", "--from", "clYellow",
                                     "--to", "clRed", "--size", "400x300", "-o", path},
                                    "", false, true);
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(
            run.ErrLines,
            QStringList{QStringLiteral("zel-render: cannot write '%1': File too large").arg(path)});
        const QStringList left =
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left, existing ? QStringList{QStringLiteral("picture.png")} : QStringList{});
        if (existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }
};

QTEST_GUILESS_MAIN(TestRenderFailures)
#include "tst_renderfailures.moc"
