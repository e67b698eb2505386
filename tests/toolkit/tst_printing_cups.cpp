// Printing through the system's default printer: a private printing service (started by the
// test fixture) whose default queue writes each job to a PDF file, which is read back.

#include "paintercanvas.h"
#include "printers.h"
#include "printertext.h"
#include "printout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <limits>

using namespace zel;

// The printing service's client library keeps a little of every printer description it reads
// until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so\n"; }

namespace {

constexpr int kJobWaitMs = 60000;

// The printed lines of every page, on a grid of the printer font's character width.
QStringList PrintedLines(const QString& pdf, double charPoints)
{
    return test::AllLines(test::ReadPages(pdf, charPoints));
}

// Jobs the queue has taken so far, finished or not.
int JobCount(const QString& queue)
{
    return test::RunTool("lpstat", {QStringLiteral("-W"), QStringLiteral("all"),
                                              QStringLiteral("-o"), queue})
        .count(QLatin1Char('\n'));
}

bool QueueIdle(const QString& queue)
{
    return test::RunTool("lpstat", {QStringLiteral("-o"), queue}).trimmed().isEmpty();
}

// Prints the lines; returns the character advance of the printer font in points.
double PrintLines(const QStringList& lines)
{
    TPrinterText channel;
    channel.Rewrite();
    TPainterCanvas& canvas = Printer().Canvas();
    const double advance = QFontMetricsF(canvas.Font().ToQFont(), canvas.Painter()->device())
                               .horizontalAdvance(QLatin1Char('x'));
    for (const QString& line : lines) {
        channel.Write(line);
        channel.WriteLn();
    }
    channel.Close();
    return advance * 72.0 / TPrinter::kResolution;
}

}  // namespace

class TestPrintingService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void printsToDefaultPrinter();
    void abandonedDocumentMakesNoJob();

private:
    QString FJobFile;
    const QString FQueue = QStringLiteral("zelpdf");
};

void TestPrintingService::initTestCase()
{
    const QString dir = qEnvironmentVariable("ZEL_CUPS_DIR");
    if (dir.isEmpty())
        QSKIP("ZEL_CUPS_DIR is not set: run this test through ctest, which starts the service");
    if (QFileInfo::exists(dir + QStringLiteral("/unavailable")))
        QSKIP("no printing service is installed on this machine");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
        QSKIP("pdftotext and lpstat are needed");
    FJobFile = dir + QStringLiteral("/out/job.pdf");
}

void TestPrintingService::init()
{
    Printer().UseDefaultPrinter();
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue), kJobWaitMs);
    QFile::remove(FJobFile);
}

void TestPrintingService::printsToDefaultPrinter()
{
    QCOMPARE(TPrinter::DefaultPrinterName(), FQueue);
    const QStringList lines{QStringLiteral("Name:____________"), QString(),
                            QStringLiteral("City:_______  State:____"),
                            QStringLiteral("       ______"), QStringLiteral("Total:  $________")};
    const int jobsBefore = JobCount(FQueue);
    const double charPoints = PrintLines(lines);
    QVERIFY(!Printer().Printing());

    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, charPoints), lines);
}

void TestPrintingService::abandonedDocumentMakesNoJob()
{
    const int jobsBefore = JobCount(FQueue);
    {
        TPrinterText channel;
        channel.Rewrite();
        channel.Write(QStringLiteral("half done"));
        channel.WriteLn();
    }
    QVERIFY(Printer().Aborted());
    const double charPoints = PrintLines({QStringLiteral("complete")});

    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(FQueue) && QFileInfo(FJobFile).size() > 0, kJobWaitMs);
    QCOMPARE(JobCount(FQueue), jobsBefore + 1);
    QCOMPARE(PrintedLines(FJobFile, charPoints), QStringList{QStringLiteral("complete")});
}

QTEST_MAIN(TestPrintingService)
#include "tst_printing_cups.moc"
