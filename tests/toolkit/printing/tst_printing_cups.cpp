// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Printing through the system's default printer: a private printing service (started by the
// test fixture) whose default queue writes each job to a PDF file, which is read back.

#include "filecontents.h"
#include "printout.h"
#include "resourcelimits.h"
#include <zel/paintercanvas.h>
#include <zel/printers.h>
#include <zel/printertext.h>
#include <zel/sysutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <clocale>
#include <csignal>
#include <limits>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace zel;

// The printing service's client library keeps a little of every printer description it reads
// until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so\n"; }

namespace {

constexpr int kJobWaitMs = 60000;

// The printed lines of every page, on the grid of the printer's font.
QStringList PrintedLines(const QString& pdf, const test::PrintGrid& grid)
{
    return test::AllLines(test::ReadPages(pdf, grid));
}

// Jobs the queue has taken so far, finished or not.
int JobCount(const QString& queue)
{
    // lpstat writes one line per job, so the line ends are the count, and "-W all" adds the
    // finished jobs to the waiting ones. Jobs of earlier tests stay in the total, so callers take
    // the count first and compare the difference.
    return test::RunTool("lpstat",
                         {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue})
        .count(QLatin1Char('\n'));
}

bool QueueIdle(const QString& queue)
{
    // Without "-W all", lpstat lists the unfinished jobs, and no output means that nothing is
    // pending. That also holds before a job has arrived, so the tests that wait for a printout ask
    // for a filled job file as well.
    return test::RunTool("lpstat", {QStringLiteral("-o"), queue}).trimmed().isEmpty();
}

// Writes the lines and closes the channel; returns the message of the printer error raised.
QString RefusalOfPrinting(const QStringList& lines, TPrinterText& channel)
{
    // The channel must have been opened by the caller, who can so bring about a fault between the
    // opening and the hand-off. An empty result means that the document was taken. An exception
    // other than EPrinter passes through to the caller.
    try {
        test::WriteLines(channel, lines);
        channel.Close();
    } catch (const EPrinter& e) {
        return e.Message();
    }
    return QString();
}

// Where the program once kept its spool files in a temporary folder, which another user could
// make first.
QString OldSpoolFolderIn(const QString& temporary)
{
    return temporary + QStringLiteral("/zel-spool-") + QString::number(geteuid());
}

// What is left in a temporary folder after the program, but the runtime folder that Qt makes
// there for itself when it is given none.
QStringList LeftIn(const QString& temporary)
{
    QStringList left = test::FolderEntries(temporary);
    left.removeIf([](const QString& name) { return name.startsWith(QLatin1String("runtime-")); });
    return left;
}

// True when the folder is one that the program made for the process in the temporary folder.
bool IsProcessSpoolFolder(const QString& folder, const QString& temporary, qint64 pid)
{
    // With the temporary folder /t/tmp, user 1000 and process 4242 this matches
    // /t/tmp/zel-spool-1000-4242-a1B2c3, but not the old place /t/tmp/zel-spool-1000. The path is
    // escaped because a dot or a plus sign in it would otherwise act as a pattern.
    const QRegularExpression name(QStringLiteral("^%1/zel-spool-%2-%3-\\w{6}$")
                                      .arg(QRegularExpression::escape(temporary))
                                      .arg(geteuid())
                                      .arg(pid));
    return name.match(folder).hasMatch();
}

// A mask for the group's and the others' rights. A folder is closed to them when its permissions,
// masked with this, leave nothing; the owner's own bits do not enter the comparison.
constexpr QFile::Permissions kOthersPermissions = QFile::ReadGroup | QFile::WriteGroup
                                                  | QFile::ExeGroup | QFile::ReadOther
                                                  | QFile::WriteOther | QFile::ExeOther;

// True once the process is gone, or only waits to be reaped.
bool ProcessEnded(const QString& pid)
{
    const QByteArray stat = test::ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return true;
    // The state letter follows the program's name, which stands in parentheses and may contain
    // some itself, so the search is for the last one. In "12 (lp) Z 1" that is at index 6, and the
    // state is two further on, at 8. A Z is a process that has ended but has not been reaped by
    // its parent.
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state < stat.size() && stat[state] == 'Z';
}

// Runs the program that prints as the order form does, with this temporary folder and this
// runtime folder (none when empty).
void StartPrintProgram(QProcess& program, const QString& temporary, const QStringList& arguments,
                       const QString& runtime = QString())
{
    // The copy starts from this process's current environment, so a PATH changed by the test
    // reaches the program too. XDG_RUNTIME_DIR has to be taken out when no runtime folder is
    // wanted, or the program would use the one of the session running the test. All of this must
    // be set before start(), which hands the environment over; the callers then wait for the
    // program themselves.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    if (runtime.isEmpty())
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZEL_PRINT_PROGRAM), arguments);
}

// A window that counts its paints.
class PaintCounter : public QWidget {
public:
    // Public so that the hand-off test can set it back to zero and count from that moment on.
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Prints the lines; returns the grid of the printer's font.
test::PrintGrid PrintLines(const QStringList& lines)
{
    // The grid has to be measured between Rewrite and Close, as it comes from the running
    // document. If anything throws in between, the channel's destructor abandons the document and
    // the exception reaches the test.
    TPrinterText channel;
    channel.Rewrite();
    const test::PrintGrid grid = test::GridOfRunningDocument();
    test::WriteLines(channel, lines);
    channel.Close();
    return grid;
}

}  // namespace

// Qt Test runs initTestCase once, and init and cleanup around every row of every test; a function
// ending in _data supplies the rows for the test of the same name. The tests share one Printer(),
// one queue and one job file, so each relies on init and cleanup to undo what the one before it
// changed.
class TestPrintingService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void printsToDefaultPrinter();
    void abandonedDocumentMakesNoJob();
    void spoolWriteFailureMakesNoJob();
    void unusableSpoolFolderIsNamed_data();
    void unusableSpoolFolderIsNamed();
    void defaultSpoolFolderIsTheUsersAlone_data();
    void defaultSpoolFolderIsTheUsersAlone();

    void openingRefusedStartsNothing_data();
    void openingRefusedStartsNothing();
    void refusalIsShortMessageOfOurOwn_data();
    void refusalIsShortMessageOfOurOwn();
    void failedStartIsToldInAnyLanguage_data();
    void failedStartIsToldInAnyLanguage();
    void clientWordsReachTheLogEscaped_data();
    void clientWordsReachTheLogEscaped();
    void handOffDispatchesEventsAndRefusesSecondDocument();
    void silentServiceEndsAtTimeLimit();
    void programEndedDuringHandOff_data();
    void programEndedDuringHandOff();

private:
    // The file into which the queue writes its printout, set by initTestCase. init removes it, so
    // a file with content was written by a job of the current test.
    QString FJobFile;
    // Has to be the name of the fixture's default queue; printsToDefaultPrinter checks that. The
    // rows that quote messages spell the name out, so a change here needs one there too.
    const QString FQueue = QStringLiteral("zelpdf");
};

void TestPrintingService::initTestCase()
{
    // The fixture tells through this folder where its service lives, and leaves a file named
    // "unavailable" in it when there is none to start. A skip in initTestCase skips all the tests
    // of the class.
    const QString dir = qEnvironmentVariable("ZEL_CUPS_DIR");
    if (dir.isEmpty())
        QSKIP("ZEL_CUPS_DIR is not set: run this test through ctest, which starts the service");
    if (QFileInfo::exists(dir + QStringLiteral("/unavailable")))
        QSKIP("no printing service is installed on this machine");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
        QSKIP("pdftotext and lpstat are needed");
    FJobFile = dir + QStringLiteral("/out/job.pdf");
    if (const QString missing = test::PrinterFaceMissing(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestPrintingService::init()
{
    // The printer outlives the single test, so a spool folder set by the last one, by now deleted
    // with its QTemporaryDir, must be dropped first. The wait has to come before the removal: a
    // job still being processed could write the file again afterwards and be taken for the next
    // test's printout.
    Printer().UseDefaultPrinter();
    Printer().SetSpoolFolder(QString());
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue), kJobWaitMs);
    QFile::remove(FJobFile);
}

void TestPrintingService::cleanup()
{
    // Runs after a failed test as well. It undoes the cupsreject of one refusal row and the short
    // time limit of silentServiceEndsAtTimeLimit, and ends a document that a test may have left
    // running. Without this, one failure would spread to the tests that follow.
    test::Administer("cupsaccept", {FQueue});
    Printer().SetSubmitTimeout(120000);
    Printer().Abort();
}

void TestPrintingService::printsToDefaultPrinter()
{
    // Checked before anything is printed: with another default the test stops here, and no paper
    // comes out of a real printer.
    QCOMPARE(TPrinter::DefaultPrinterName(), FQueue);
    const QStringList lines{QStringLiteral("Name:____________"), QString(),
                            QStringLiteral("City:_______  State:____"),
                            QStringLiteral("       ______"), QStringLiteral("Total:  $________")};
    const int jobsBefore = JobCount(FQueue);
    const test::PrintGrid grid = PrintLines(lines);
    QVERIFY(!Printer().Printing());

    // Both conditions are needed. The queue can be idle because the job has not arrived yet, and
    // the file can have content while the job is still being written. QFileInfo gives a size of 0
    // for a missing file, so the check also works before the file exists.
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, grid), lines);
}

void TestPrintingService::abandonedDocumentMakesNoJob()
{
    const int jobsBefore = JobCount(FQueue);
    {
        // The block ends without Close, so the channel's destructor abandons the document.
        TPrinterText channel;
        channel.Rewrite();
        channel.Write(QStringLiteral("half done"));
        channel.WriteLn();
    }
    QVERIFY(Printer().Aborted());
    // The absence of a job cannot be waited for, so a complete document is sent after the
    // abandoned one. Had the first gone out too, the count would have risen by two instead of one.
    const test::PrintGrid grid = PrintLines({QStringLiteral("complete")});

    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, grid), QStringList{QStringLiteral("complete")});
}

void TestPrintingService::spoolWriteFailureMakesNoJob()
{
    QTemporaryDir spoolFolder;
    // A folder of the test's own, so that the listing further down shows whether the failed
    // document left a spool file behind.
    Printer().SetSpoolFolder(spoolFolder.path());
    const int jobsBefore = JobCount(FQueue);
    {
        TPrinterText channel;
        // Declared after the channel and therefore destroyed before it, so the limit is lifted by
        // the time the channel's destructor runs. The tools that count the jobs are started after
        // the block for the same reason.
        test::FileSizeLimit full(16384);
        QVERIFY(full.Active());
        try {
            channel.Rewrite();
            // Enough lines for many pages, so the failure can come from WriteLn at a page break,
            // long before Close. The test accepts it from either, as both are inside the try
            // block.
            for (int i = 1; i <= 3000; ++i) {
                channel.Write(QStringLiteral("Line %1").arg(i));
                channel.WriteLn();
            }
            channel.Close();
            QFAIL("a document that did not fit the disk was handed over");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode(), 101);
            QCOMPARE(e.Message(), QStringLiteral("Disk full"));
        }
    }
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    QCOMPARE(JobCount(FQueue), jobsBefore);
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());

    // The printer is free, and the next document goes out from the same folder.
    const test::PrintGrid grid = PrintLines({QStringLiteral("complete")});
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, grid), QStringList{QStringLiteral("complete")});
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
}

void TestPrintingService::unusableSpoolFolderIsNamed_data()
{
    QTest::addColumn<QString>("folder");
    // The words after the colon in each message are the ones that belong to this code: 3 gives
    // "Invalid filename" and 5 gives "File access denied", as in the table of
    // inOutCheckRaisesCodeMessage_data in tst_printing.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Paths inside the test's own folder; %1 stands for it.
    QTest::newRow("below a file") << QStringLiteral("%1/file/spool") << 3
                                  << QStringLiteral("The spool folder %1/file/spool cannot be "
                                                    "created: Invalid filename");
    QTest::newRow("a file in its place") << QStringLiteral("%1/file") << 3
                                         << QStringLiteral("The spool folder %1/file cannot be "
                                                           "created: Invalid filename");
    // The kernel's own folders take no files, not even from the administrator.
    QTest::newRow("a folder taking no files") << QStringLiteral("/sys") << 5
                                              << QStringLiteral("The spool folder /sys cannot be "
                                                                "written: File access denied");
}

void TestPrintingService::unusableSpoolFolderIsNamed()
{
    QFETCH(QString, folder);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A plain file that stands where a folder would be needed: one row asks for a folder below it,
    // the other for the file itself as the folder.
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The row for /sys has no placeholder, and QString::arg prints a warning when it finds none to
    // replace.
    if (folder.contains(QLatin1String("%1"))) {
        folder = folder.arg(dir.path());
        message = message.arg(dir.path());
    }
    if (folder == QLatin1String("/sys")) {
        // The row holds only where /sys refuses new files. Where the probe can be made it is
        // removed again, and the row is skipped.
        QFile probe(QStringLiteral("/sys/zel-probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this system lets files be made in /sys");
        }
    }
    // Shows that the printer itself can be found, so the refusal that follows is due to the
    // folder.
    QCOMPARE(TPrinter::DefaultPrinterName(), FQueue);
    Printer().SetSpoolFolder(folder);
    const int jobsBefore = JobCount(FQueue);
    {
        TPrinterText channel;
        const std::optional<EInOutError> refusal = test::RefusalToStart<EInOutError>(channel);
        QVERIFY2(refusal, "a document was started");
        QCOMPARE(refusal->ErrorCode(), code);
        QCOMPARE(refusal->Message(), message);
        QVERIFY(!channel.IsOpen());
        QVERIFY(!Printer().Printing());
    }
    QCOMPARE(JobCount(FQueue), jobsBefore);
    // The planted file is still the sole entry: the refused start has neither replaced it nor made
    // anything beside it.
    QCOMPARE(test::FolderEntries(dir.path()), QStringList{QStringLiteral("file")});
}

void TestPrintingService::defaultSpoolFolderIsTheUsersAlone_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("told");
    // runtime: the runtime folder the program is given (none, the user's alone, open to others,
    // a link, another user's; "spool ..." for what stands in the place of its spool folder);
    // planted: what another user could have put where the program once kept its spool files;
    // where: the spool folder used, or "refused" with the box's words (%R the runtime folder,
    // %T the temporary folder); told: what the log says.
    QTest::newRow("runtime folder") << "private" << QString() << "runtime" << QString();
    QTest::newRow("runtime folder, the old place an open folder") << "private"
                                                                  << "open folder"
                                                                  << "runtime" << QString();
    QTest::newRow("no runtime folder, the old place an open folder") << QString() << "open folder"
                                                                     << "temporary" << QString();
    QTest::newRow("no runtime folder, the old place a link") << QString() << "link"
                                                             << "temporary" << QString();
    QTest::newRow("no runtime folder, the old place a file") << QString() << "file"
                                                             << "temporary" << QString();
    QTest::newRow("runtime folder open to others")
        << "open" << QString() << "temporary"
        << "spool files do not go to the runtime folder %R: its mode is 0777, not 0700";
    QTest::newRow("runtime folder a link")
        << "link" << QString() << "temporary"
        << "spool files do not go to the runtime folder %R: it is a link";
    // The text breaks off before the owner, because who that is depends on the user running the
    // test. The test looks for "(user 65534)" or "(user 0)" separately.
    QTest::newRow("runtime folder another user's")
        << "other user" << QString() << "temporary"
        << "spool files do not go to the runtime folder %R: it belongs to ";
    QTest::newRow("runtime spool folder a link")
        << "spool link" << QString() << "refused"
        << "box: The spool folder %R/zel-spool cannot be used: it is a link.";
    QTest::newRow("runtime spool folder another user's")
        << "spool other user" << QString() << "refused"
        << "box: The spool folder %R/zel-spool cannot be used: it belongs to nobody (user 65534).";
    // Nothing is planted in this row. The value makes the test hand the program a temporary folder
    // that does not exist.
    QTest::newRow("temporary folder missing")
        << QString() << "no temporary folder"
        << "refused"
        << "box: No spool folder can be made in %T: File not found.";
}

void TestPrintingService::defaultSpoolFolderIsTheUsersAlone()
{
    QFETCH(QString, runtime);
    QFETCH(QString, planted);
    QFETCH(QString, where);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString temporary = planted == QLatin1String("no temporary folder")
                                  ? dir.filePath(QStringLiteral("missing"))
                                  : dir.filePath(QStringLiteral("tmp"));
    QVERIFY(planted == QLatin1String("no temporary folder") || QDir().mkdir(temporary));
    const QString old = OldSpoolFolderIn(temporary);
    // The target of the planted links. It must still be empty at the end, which shows that no
    // spool file was written through a link.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    if (planted == QLatin1String("open folder")) {
        QVERIFY(QDir().mkdir(old));
        // The number is hexadecimal: Qt keeps four bits each for owner, user, group and others,
        // and 7 in each grants reading, writing and entering. The test compares the same value
        // afterwards to see that the program did not touch the folder.
        QVERIFY(QFile::setPermissions(old, QFile::Permissions(0x7777)));
    } else if (planted == QLatin1String("file")) {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, old));
    }
    const QString runtimeFolder =
        runtime == QLatin1String("other user") && geteuid() != 0
            // A folder of another user that every system has: the administrator's own.
            ? QStringLiteral("/root")
            : dir.filePath(QStringLiteral("runtime"));
    // False for /root, which exists already and must not be created or changed. It stands in when
    // an ordinary user runs the test, who cannot give a folder away; the administrator makes a
    // folder and hands it to user 65534 instead.
    const bool ownRuntime = !runtime.isEmpty() && runtimeFolder != QLatin1String("/root");
    if (runtime.contains(QLatin1String("other user")) && geteuid() != 0
        && runtime.startsWith(QLatin1String("spool")))
        QSKIP("a folder of another user inside one's own needs the administrator to make it");
    if (runtime == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, runtimeFolder));
    } else if (ownRuntime) {
        QVERIFY(QDir().mkdir(runtimeFolder));
        // The mode is set in a step of its own because mkdir's result depends on the umask: with
        // the common 022, a wanted 0777 would come out as 0755.
        QCOMPARE(chmod(QFile::encodeName(runtimeFolder).constData(),
                       runtime == QLatin1String("open") ? 0777 : 0700),
                 0);
        const QByteArray spool = QFile::encodeName(runtimeFolder + QStringLiteral("/zel-spool"));
        if (runtime == QLatin1String("spool link"))
            QVERIFY(QFile::link(elsewhere, QFile::decodeName(spool)));
        if (runtime == QLatin1String("spool other user"))
            QVERIFY(mkdir(spool.constData(), 0700) == 0
                    && chown(spool.constData(), 65534, 65534) == 0);
        if (runtime == QLatin1String("other user"))
            QCOMPARE(chown(QFile::encodeName(runtimeFolder).constData(), 65534, 65534), 0);
    }
    // The rows are written before the folders have names, so the placeholders are filled in here,
    // once both paths are known.
    told.replace(QLatin1String("%R"), runtimeFolder).replace(QLatin1String("%T"), temporary);

    // The stand-in notes the document it was given, then hands it on.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("lp"));
    QVERIFY(!client.isEmpty());
    test::StandInClient noting("lp", QStringLiteral("for last; do :; done\n"
                                                    "echo \"$last\" > %1/spool\n"
                                                    "exec ")
                                         + client + QStringLiteral(" \"$@\""));
    QVERIFY(noting.IsValid());
    const int jobsBefore = JobCount(FQueue);
    QProcess program;
    StartPrintProgram(program, temporary, {QStringLiteral("Name: Pat Example")},
                      runtime.isEmpty() ? QString() : runtimeFolder);
    QVERIFY(program.waitForStarted());
    // Taken while the program runs, since QProcess gives 0 after the end. The number is needed
    // later to recognise the folder made for this process.
    const qint64 pid = program.processId();
    QVERIFY(program.waitForFinished(kJobWaitMs));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (!told.isEmpty())
        QVERIFY2(errors.contains(told), qPrintable(errors));
    if (runtime == QLatin1String("other user"))
        QVERIFY2(errors.contains(geteuid() == 0 ? QStringLiteral("(user 65534)")
                                                : QStringLiteral("(user 0)")),
                 qPrintable(errors));
    // Nothing planted was used or changed.
    if (planted == QLatin1String("open folder"))
        QCOMPARE(QFileInfo(old).permissions(), QFile::Permissions(0x7777));
    if (planted == QLatin1String("link"))
        QVERIFY(QFileInfo(old).isSymLink());
    if (planted == QLatin1String("file"))
        QVERIFY(QFileInfo(old).isFile() && QFileInfo(old).size() == 0);
    QCOMPARE(test::FolderEntries(elsewhere), QStringList());

    // A refused program ends with 1. The empty note shows that lp was not started with a document,
    // and the unchanged count that no job was made.
    if (where == QLatin1String("refused")) {
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(noting.Note(QStringLiteral("spool")), QString());
        QCOMPARE(JobCount(FQueue), jobsBefore);
        return;
    }
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
    QTRY_COMPARE_WITH_TIMEOUT(JobCount(FQueue), jobsBefore + 1, kJobWaitMs);
    const QString spool = noting.Note(QStringLiteral("spool"));
    const QString folder = QFileInfo(spool).absolutePath();
    if (where == QLatin1String("runtime")) {
        QCOMPARE(folder, runtimeFolder + QStringLiteral("/zel-spool"));
        // isDir follows a link to its target, so a link to a folder would pass it; the second
        // condition rules that out.
        QVERIFY(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
        QCOMPARE(QFileInfo(folder).permissions() & kOthersPermissions, QFile::Permissions());
        // The document went, and its spool file with it.
        QCOMPARE(test::FolderEntries(folder), QStringList());
        return;
    }
    // The folder in the temporary folder carries the process's number and goes when the process
    // ends. The spool folder in the runtime folder, in the branch above, stays and is merely
    // emptied.
    QVERIFY2(IsProcessSpoolFolder(folder, temporary, pid), qPrintable(folder));
    // The folder of the process's own went with the process.
    QVERIFY(!QFileInfo::exists(folder));
    // The planted entry at the old place belongs to the test and is taken out of the list. With it
    // gone, the program must have left nothing.
    QStringList left = LeftIn(temporary);
    left.removeAll(QFileInfo(old).fileName());
    QCOMPARE(left, QStringList());
}

void TestPrintingService::openingRefusedStartsNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // A service that is not running at all is tried in tst_printing, whose process never had
    // one: the service's client library keeps its first connection.
    QTest::newRow("no default printer")
        << QStringLiteral("no default") << QStringLiteral("Printer selected is not valid");
    QTest::newRow("client not installed")
        << QStringLiteral("no client")
        << QStringLiteral("The printing service's client lp is not installed");
}

void TestPrintingService::openingRefusedStartsNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir spoolFolder;
    Printer().SetSpoolFolder(spoolFolder.path());
    const int jobsBefore = JobCount(FQueue);
    QString refusal;
    {
        // Restored at the end of this block, because the checks after it run lpstat, which needs
        // the usual PATH. The guard is declared before the channel, so it acts after the channel
        // is gone.
        const QByteArray pathBefore = qgetenv("PATH");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", pathBefore);
            qunsetenv("PRINTER");
        });
        QTemporaryDir noClients;
        // The service's client library takes the default destination from PRINTER before the
        // server's own, so a name without a queue leaves no valid default. For the other row an
        // empty folder is the whole PATH, and no lp can be found.
        if (fault == QLatin1String("no default"))
            qputenv("PRINTER", "zelnowhere");
        else
            qputenv("PATH", QFile::encodeName(noClients.path()));
        TPrinterText channel;
        if (const auto refused = test::RefusalToStart<EPrinter>(channel))
            refusal = refused->Message();
        QVERIFY(!channel.IsOpen());
    }
    QCOMPARE(refusal, message);
    QVERIFY(!Printer().Printing());
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
    QCOMPARE(JobCount(FQueue), jobsBefore);
}

void TestPrintingService::refusalIsShortMessageOfOurOwn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    // What the warning in the log must contain, while "message" is what the user is shown. Where
    // the printer or the service is gone the logged words are the same but the messages differ, so
    // the message cannot be derived from the client's words alone.
    QTest::addColumn<QString>("logged");
    QTest::newRow("queue not accepting jobs")
        << QStringLiteral("reject") << QStringLiteral("zelpdf")
        << QStringLiteral("The printer zelpdf is not accepting jobs")
        << QStringLiteral("Destination \"zelpdf\" is not accepting jobs");
    QTest::newRow("printer gone meanwhile")
        << QStringLiteral("remove") << QStringLiteral("zelgone")
        << QStringLiteral("The printer zelgone no longer exists")
        << QStringLiteral("The printer or class does not exist");
    QTest::newRow("service gone meanwhile")
        << QStringLiteral("stop") << QStringLiteral("zelpdf")
        << QStringLiteral("The printing service is not running")
        << QStringLiteral("The printer or class does not exist");
    QTest::newRow("an answer of another kind")
        << QStringLiteral("other") << QStringLiteral("zelpdf")
        << QStringLiteral("The printer zelpdf did not take the document")
        << QStringLiteral("Document format is not supported");
    // However the client ends, if it was not our doing it is told.
    QTest::newRow("client killed")
        << QStringLiteral("kill -KILL") << QStringLiteral("zelpdf")
        << QStringLiteral("Printing was stopped before the printing service confirmed the document")
        << QStringLiteral("ended by signal 9");
    QTest::newRow("client terminated")
        << QStringLiteral("kill -TERM") << QStringLiteral("zelpdf")
        << QStringLiteral("Printing was stopped before the printing service confirmed the document")
        << QStringLiteral("ended by signal 15");
    QTest::newRow("client crashed")
        << QStringLiteral("kill -SEGV") << QStringLiteral("zelpdf")
        << QStringLiteral("Printing was stopped before the printing service confirmed the document")
        << QStringLiteral("ended by signal 11");
    QTest::newRow("client gone meanwhile")
        << QStringLiteral("no client") << QStringLiteral("zelpdf")
        << QStringLiteral("The printing service's client lp is not installed")
        << QStringLiteral("client lp is not on the PATH");
    QTest::newRow("client cannot start: too many open files")
        << QStringLiteral("files") << QStringLiteral("zelpdf")
        << QStringLiteral("The printing service's client lp could not be started: too many files "
                          "are open")
        << QStringLiteral("could not be started for zelpdf: Too many open files");
}

void TestPrintingService::refusalIsShortMessageOfOurOwn()
{
    QFETCH(QString, fault);
    QFETCH(QString, printer);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    QTemporaryDir spoolFolder;
    Printer().SetSpoolFolder(spoolFolder.path());
    const QByteArray serverBefore = qgetenv("CUPS_SERVER");
    const QByteArray pathBefore = qgetenv("PATH");
    // Used twice: by hand as soon as the document is refused, so that the later checks reach the
    // real service and its tools, and by the guard when a failed check leaves early. Running it a
    // second time sets the same values again.
    const auto restoreEnvironment = [&] {
        qputenv("PATH", pathBefore);
        qputenv("CUPS_SERVER", serverBefore);
        qunsetenv("PRINTER");
    };
    const auto restore = qScopeGuard(restoreEnvironment);
    QTemporaryDir deadServer;
    std::optional<test::StandInClient> standIn;
    if (fault == QLatin1String("reject")) {
        // cleanup opens the queue again, also when this row fails.
        QVERIFY(test::Administer("cupsreject", {FQueue}));
    } else if (fault == QLatin1String("remove")) {
        // Makes a second queue that prints to nowhere, which can be deleted during the document
        // without harm to the fixture's own. PRINTER then makes it the default for this process.
        QVERIFY(test::Administer(
            "lpadmin", {QStringLiteral("-p"), printer, QStringLiteral("-E"), QStringLiteral("-v"),
                        QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
                        QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd")}));
        qputenv("PRINTER", printer.toUtf8());
    } else if (fault == QLatin1String("other")) {
        standIn.emplace("lp", QStringLiteral("echo \"lp: Document format is not supported.\" >&2\n"
                                             "exit 1"));
        QVERIFY(standIn->IsValid());
    } else if (fault.startsWith(QLatin1String("kill"))) {
        // The stand-in ends itself as another program might end it.
        standIn.emplace("lp", fault + QStringLiteral(" $$\nsleep 5"));
        QVERIFY(standIn->IsValid());
    }
    // Confirms that the preparation took effect before the document begins: for the row that
    // removes a printer this is the new queue, for the others the fixture's.
    QCOMPARE(TPrinter::DefaultPrinterName(), printer);
    const int jobsBefore = JobCount(FQueue);

    TPrinterText channel;
    // The opening has to succeed first. A missing printer or client is already refused by Rewrite,
    // as openingRefusedStartsNothing shows, and these rows are about faults that come later.
    channel.Rewrite();
    // What goes wrong while the document is drawn.
    if (fault == QLatin1String("remove"))
        QVERIFY(test::Administer("lpadmin", {QStringLiteral("-x"), printer}));
    else if (fault == QLatin1String("stop"))
        qputenv("CUPS_SERVER", QFile::encodeName(deadServer.filePath(QStringLiteral("cups.sock"))));
    QTemporaryDir noClients;
    if (fault == QLatin1String("no client"))
        qputenv("PATH", QFile::encodeName(noClients.path()));
    // Filled last, since afterwards this process can hardly open anything, not even for the test's
    // own preparations. It is an optional so that it can be emptied before the end of the
    // function.
    std::optional<test::FileTableFull> full;
    if (fault == QLatin1String("files")) {
        full.emplace();
        QVERIFY(full->Active());
    }
    // The service's own answer is kept for the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
    const QString refusal = RefusalOfPrinting({QStringLiteral("refused line")}, channel);
    // Has to come before the checks, which list a folder and start lpstat and so need free file
    // descriptors.
    full.reset();
    restoreEnvironment();

    QCOMPARE(refusal, message);
    // The error box adds the one full stop; no program is named.
    QVERIFY(!refusal.endsWith(u'.'));
    QVERIFY(!refusal.contains(u'/') && !refusal.contains(QLatin1String("lp:")));
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
    QCOMPARE(JobCount(FQueue), jobsBefore);
}

void TestPrintingService::failedStartIsToldInAnyLanguage_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("reason");
    // The system's words for an error are in the user's language; the reason is found by the
    // error's number.
    for (const char* locale : {"C.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
        QTest::addRow("too many open files, %s", locale)
            << QStringLiteral("files") << QByteArray(locale)
            << QStringLiteral("too many files are open");
        QTest::addRow("not a program, %s", locale)
            << QStringLiteral("not a program") << QByteArray(locale)
            << QStringLiteral("it is not a program");
    }
}

void TestPrintingService::failedStartIsToldInAnyLanguage()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, locale);
    QFETCH(QString, reason);
    QTemporaryDir spoolFolder;
    Printer().SetSpoolFolder(spoolFolder.path());
    const QByteArray pathBefore = qgetenv("PATH");
    const QByteArray languageBefore = qgetenv("LANGUAGE");
    // setlocale returns a pointer into storage that a later call may overwrite; the QByteArray
    // keeps a copy for the guard to restore.
    const QByteArray localeBefore = setlocale(LC_ALL, nullptr);
    const auto restore = qScopeGuard([&] {
        setlocale(LC_ALL, localeBefore.constData());
        qputenv("PATH", pathBefore);
        qputenv("LANGUAGE", languageBefore);
    });
    // For translated messages LANGUAGE takes precedence over the locale, so a value from the
    // session would override the language of the row.
    qunsetenv("LANGUAGE");
    if (!setlocale(LC_ALL, locale.constData()))
        QFAIL(qPrintable(QStringLiteral("needs the locale %1 (package locales-all)")
                             .arg(QString::fromLatin1(locale))));
    // A file that may be run but holds no program.
    QTemporaryDir clients;
    QFile lp(clients.filePath(QStringLiteral("lp")));
    QVERIFY(lp.open(QIODevice::WriteOnly));
    lp.write("\x01\x02 no program\n");
    // Closed before it is started, because Linux refuses to run a file that is still open for
    // writing, and the row would then fail for another reason than the one it is about.
    lp.close();
    QVERIFY(lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const int jobsBefore = JobCount(FQueue);

    TPrinterText channel;
    channel.Rewrite();
    // Put in front of the old PATH, so this lp is found before the real one while the other tools
    // stay within reach. It happens after Rewrite, so the opening still finds the working client.
    if (fault == QLatin1String("not a program"))
        qputenv("PATH", QFile::encodeName(clients.path()) + ':' + pathBefore);
    std::optional<test::FileTableFull> full;
    if (fault == QLatin1String("files")) {
        full.emplace();
        QVERIFY(full->Active());
    }
    // Only the fixed English part is matched, as the system's words for the error may follow in
    // the language of the row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be started")));
    const QString refusal = RefusalOfPrinting({QStringLiteral("refused line")}, channel);
    full.reset();

    QCOMPARE(refusal,
             QStringLiteral("The printing service's client lp could not be started: ") + reason);
    QVERIFY(!Printer().Printing());
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
    QCOMPARE(JobCount(FQueue), jobsBefore);
}

void TestPrintingService::clientWordsReachTheLogEscaped_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("programExit");
    QTest::newRow("the document taken") << 0 << 0;
    QTest::newRow("the document refused") << 1 << 1;
}

// What the client writes goes to the log, which goes to the terminal: a client (or a printing
// service it relays) that writes escape sequences or binary must not steer that terminal.
void TestPrintingService::clientWordsReachTheLogEscaped()
{
    QFETCH(int, exitCode);
    QFETCH(int, programExit);
    // Two layers of escapes: the doubled backslashes reach the shell as single ones, and its
    // printf turns \033 into the escape byte, \000 into a zero byte and \233 into a byte that is
    // not valid UTF-8 by itself. The four before x41 become two in the script and one in the
    // output. Here %1 is the exit code, not a folder.
    test::StandInClient noisy(
        "lp", QStringLiteral("printf 'request id is zelpdf-0 \\033]0;owned\\007\\033[2J"
                             "\\000\\001\\233 \\\\x41\\r\\nsecond line\\n'\n"
                             "exit %1")
                  .arg(exitCode));
    QVERIFY(noisy.IsValid());
    QTemporaryDir temporary;
    QProcess program;
    StartPrintProgram(program, temporary.path(), {QStringLiteral("Name: Pat Example")});
    QVERIFY(program.waitForFinished(kJobWaitMs));
    QCOMPARE(program.exitCode(), programExit);
    const QByteArray errors = program.readAllStandardError();
    const QString log = QString::fromUtf8(errors);
    // Not a byte that is no UTF-8, and no control character but the log's own line ends.
    QCOMPARE(log.toUtf8(), errors);
    // The category covers U+0000 to U+001F and also U+007F to U+009F, some of which certain
    // terminals obey as well.
    for (const QChar c : log)
        QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control,
                 qPrintable(QStringLiteral("U+%1 reached the terminal in: %2")
                                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .arg(QString::fromLatin1(errors.toPercentEncoding(" \n")))));
    QVERIFY2(log.contains(QLatin1String("request id is zelpdf-0 \\u001B]0;owned\\u0007\\u001B[2J"
                                        "\\u0000\\u0001")),
             qPrintable(log));
    // The client's own backslash is doubled; its line end is one character like any other.
    QVERIFY2(log.contains(QLatin1String(" \\\\x41\\u000D\\u000Asecond line")), qPrintable(log));
}

void TestPrintingService::handOffDispatchesEventsAndRefusesSecondDocument()
{
    const QString client = QStandardPaths::findExecutable(QStringLiteral("lp"));
    QVERIFY(!client.isEmpty());
    // The stand-in holds the document until the test lets it go, then hands it on.
    test::StandInClient slow("lp", QStringLiteral("while [ ! -e %1/go ]; do sleep 0.02; done\n"
                                                  "exec ")
                                       + client + QStringLiteral(" \"$@\""));
    QVERIFY(slow.IsValid());
    PaintCounter window;
    window.resize(120, 80);
    window.show();
    // A window that is not yet exposed gets no paint events, and the count would stay at zero for
    // a reason unrelated to printing.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int jobsBefore = JobCount(FQueue);

    // Stays at -1 until a paint has been seen during the hand-off, which also keeps the timer from
    // releasing the client twice.
    int paintsDuringHandOff = -1;
    QStringList refusals;
    bool sawHandOff = false;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!Printer().Submitting())
            return;
        // The first tick within the hand-off clears the count, asks for a repaint and tries a
        // second document. update() merely queues the paint, so the tick returns here; a paint
        // seen by a later tick proves that events were dispatched while the client was held.
        if (!sawHandOff) {
            sawHandOff = true;
            window.Paints = 0;
            window.update();
            TPrinterText second;
            try {
                second.Rewrite();
            } catch (const EPrinter& e) {
                refusals << e.Message();
            }
            return;
        }
        if (window.Paints > 0 && paintsDuringHandOff < 0) {
            paintsDuringHandOff = window.Paints;
            QFile go(slow.Folder() + QStringLiteral("/go"));
            go.open(QIODevice::WriteOnly);
        }
    });
    watch.start();
    // Returns when the hand-off is over. The timer can fire in the meantime only because events
    // are dispatched inside this call.
    const test::PrintGrid grid = PrintLines({QStringLiteral("first document")});
    watch.stop();

    QVERIFY(sawHandOff);
    QCOMPARE(refusals, QStringList{QStringLiteral("Printing in progress")});
    QVERIFY(paintsDuringHandOff > 0);
    QVERIFY(!Printer().Printing());
    QVERIFY(!Printer().Aborted());
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, grid), QStringList{QStringLiteral("first document")});
}

void TestPrintingService::silentServiceEndsAtTimeLimit()
{
    QTemporaryDir spoolFolder;
    Printer().SetSpoolFolder(spoolFolder.path());
    // A client that never answers.
    test::StandInClient silent("lp", QStringLiteral("echo $$ > %1/pid\nexec sleep 300"));
    QVERIFY(silent.IsValid());
    // 300 milliseconds instead of the usual two minutes. The message speaks of 1 second, so the
    // limit is told in whole seconds, rounded up. cleanup sets the long limit again.
    Printer().SetSubmitTimeout(300);
    TPrinterText channel;
    channel.Rewrite();
    const QString refusal = RefusalOfPrinting({QStringLiteral("never handed over")}, channel);
    QCOMPARE(refusal, QStringLiteral("The printing service did not answer within 1 second"));
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
    // The client was ended, not left behind.
    const QString pid = silent.Note(QStringLiteral("pid"));
    QVERIFY(!pid.isEmpty());
    // Stricter than ProcessEnded, which accepts a process waiting to be reaped. This process
    // started the client and has to collect it, so not even the entry of an ended one may remain.
    // The script's exec keeps the process number, so the noted one is that of the sleeping
    // program.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
}

void TestPrintingService::programEndedDuringHandOff_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("tidies");
    QTest::newRow("SIGTERM: a logout") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP: its terminal gone") << int(SIGHUP) << true;
    QTest::newRow("SIGINT: Ctrl+C") << int(SIGINT) << true;
    // No program can tidy after this one; the next start does.
    QTest::newRow("SIGKILL") << int(SIGKILL) << false;
}

void TestPrintingService::programEndedDuringHandOff()
{
    QFETCH(int, signal);
    QFETCH(bool, tidies);
    // The stand-in notes its process and the document it was given, and holds on to it.
    test::StandInClient holding("lp", QStringLiteral("echo $$ > %1/pid\n"
                                                     "for last; do :; done\n"
                                                     "echo \"$last\" > %1/spool\n"
                                                     "exec sleep 300"));
    QVERIFY(holding.IsValid());
    QTemporaryDir temporary;
    const int jobsBefore = JobCount(FQueue);
    QProcess program;
    StartPrintProgram(program, temporary.path(), {QStringLiteral("--lines"), QStringLiteral("3")});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!holding.Note(QStringLiteral("spool")).isEmpty(), kJobWaitMs);
    const QString spool = holding.Note(QStringLiteral("spool"));
    const QString client = holding.Note(QStringLiteral("pid"));
    // The filled-in document lies in the process's own folder, closed to others.
    const QString folder = QFileInfo(spool).absolutePath();
    QVERIFY2(IsProcessSpoolFolder(folder, temporary.path(), program.processId()),
             qPrintable(folder));
    QVERIFY(QFileInfo(spool).size() > 0);
    QCOMPARE(QFileInfo(folder).permissions() & kOthersPermissions, QFile::Permissions());

    QCOMPARE(kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(kJobWaitMs));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // Its client goes with it in every case.
    QTRY_VERIFY_WITH_TIMEOUT(ProcessEnded(client), kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore);
    if (tidies) {
        // QProcess reports a crash when a signal kills the process. A normal end shows that the
        // program caught the signal and left by itself, with the shell's convention for the code:
        // 143 for SIGTERM (15), 129 for SIGHUP (1) and 130 for SIGINT (2).
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + signal);
        QVERIFY2(errors.contains(QLatin1String("Printing was interrupted: the program is ending.")),
                 qPrintable(errors));
        // The spool file went, and the folder with it.
        QCOMPARE(LeftIn(temporary.path()), QStringList());
        return;
    }
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(spool));
    // The next start of the program removes what the killed one left.
    QProcess next;
    // Given the same temporary folder, where the killed run's files lie. It prints to a PDF file
    // there, so it needs no client, and its own output is the one entry that may remain.
    StartPrintProgram(next, temporary.path(),
                      {QStringLiteral("--pdf"), temporary.filePath(QStringLiteral("next.pdf")),
                       QStringLiteral("next")});
    QVERIFY(next.waitForFinished(kJobWaitMs));
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(LeftIn(temporary.path()), QStringList{QStringLiteral("next.pdf")});
}

QTEST_MAIN(TestPrintingService)
#include "tst_printing_cups.moc"
