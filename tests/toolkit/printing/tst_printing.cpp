// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The printer and its text channel: documents go to PDF files that are read back with the
// PDF text tools, so the checks see what a printer would get.

#include "filecontents.h"
#include "printout.h"
#include "resourcelimits.h"
#include <zel/paintercanvas.h>
#include <zel/printers.h>
#include <zel/printertext.h>
#include <zel/private/printspool_p.h>
#include <zel/sysutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace zel;
using zel::test::FindTool;
using zel::test::PageCount;
using zel::test::WordLefts;

namespace {

// The printer font's grid, measured once on a document's own device.
test::PrintGrid gGrid;

QList<QStringList> ReadPages(const QString& pdf) { return test::ReadPages(pdf, gGrid); }

// A printout of one page with these lines.
QList<QStringList> OnePage(const QStringList& lines) { return QList<QStringList>() << lines; }

// Only the tail is cut: "a", "", "b", "", "" becomes "a", "", "b", so an empty line between others
// still counts in a comparison. A list of nothing but empty lines becomes an empty list.
QStringList WithoutTrailingEmpty(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

constexpr double kToPoints = 72.0 / TPrinter::kResolution;

// The printer font's measures on the document's own device; valid while a channel is open.
struct PageMetrics {
    // The distance between tab stops in device pixels: eight times the average width of the
    // lower-case letters and the space.
    int TabWidth = 0;
    // The font's own average character width (its table's), which tab stops do not use.
    int TableAverageWidth = 0;
    double CharAdvance = 0;
    // The letters have one advance.
    bool FixedPitch = false;
    int LineHeight = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    int TextWidth(const QString& text) const { return Metrics->horizontalAdvance(text); }
    // Optional because QFontMetrics has no default constructor. TextWidth() reads it unchecked, so
    // a PageMetrics must come from MeasurePage() before its text is measured.
    std::optional<QFontMetrics> Metrics;
};

PageMetrics MeasurePage()
{
    TPainterCanvas& canvas = Printer().Canvas();
    const QFont font = canvas.Font().ToQFont();
    const QFontMetrics metrics(font, canvas.Painter()->device());
    const QFontMetricsF exact(font, canvas.Painter()->device());
    double letters = 0;
    for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyz "))
        letters += exact.horizontalAdvance(c);
    return {qRound(TPrinterText::kTabStopChars * letters / 27), metrics.averageCharWidth(),
            exact.horizontalAdvance(QLatin1Char('x')),
            // Not the font's own flag: fontconfig leaves it unset for a face with some wide glyphs.
            exact.horizontalAdvance(QLatin1Char('i')) == exact.horizontalAdvance(QLatin1Char('W')),
            metrics.height(), Printer().PageWidth(), Printer().PageHeight(), metrics};
}

// Starts a document of its own, so the printer needs a valid target and must be idle: with another
// channel open, Rewrite() would throw EPrinter.
PageMetrics MeasureWithOpenDocument()
{
    TPrinterText channel;
    channel.Rewrite();
    // The result is built before the channel is destroyed, so the painter still exists while the
    // font is measured.
    return MeasurePage();  // the channel's destructor abandons the document
}

// While it lives, the printer draws in the named face; empty keeps the printer's own.
class PrinterFace {
public:
    explicit PrinterFace(const QString& face) : FBefore(Printer().Canvas().Font().Name)
    {
        if (!face.isEmpty())
            Printer().Canvas().Font().Name = face;
    }
    ~PrinterFace() { Printer().Canvas().Font().Name = FBefore; }
    PrinterFace(const PrinterFace&) = delete;
    PrinterFace& operator=(const PrinterFace&) = delete;
    // Why the face asked for is not the one drawn with; empty when it is.
    QString Missing(const QString& face) const
    {
        const QString drawn = QFontInfo(Printer().Canvas().Font().ToQFont()).family();
        if (face.isEmpty() || drawn == face)
            return QString();
        return QStringLiteral("needs the face %1 (fonts-dejavu-core), drawn with %2 instead")
            .arg(face, drawn);
    }

private:
    QString FBefore;
};

// Writes each line (in pieces of `chunk` characters when chunk > 0) and a line end, then closes.
void PrintLines(const QStringList& lines, int chunk = 0)
{
    TPrinterText channel;
    channel.Rewrite();
    for (const QString& line : lines) {
        // With a chunk of 3, "Zip:___" goes out as "Zip", ":__" and "_". An empty line then makes
        // no Write() call at all, only the WriteLn() below.
        if (chunk > 0)
            for (qsizetype i = 0; i < line.size(); i += chunk)
                channel.Write(line.mid(i, chunk));
        else
            channel.Write(line);
        channel.WriteLn();
    }
    // Without this the destructor would abandon the document and no PDF would be left to read.
    channel.Close();
}

QStringList Numbered(int count)
{
    // Each line has its own number, so a lost, repeated or swapped line shows up in a comparison.
    // A count of 0 gives an empty list.
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines;
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void printsLinesInOrder_data();
    void printsLinesInOrder();
    void emptyDocumentIsOneEmptyPage();
    void tabMovesToNextStop_data();
    void tabMovesToNextStop();
    void wrapsAfterLastFittingCharacter_data();
    void wrapsAfterLastFittingCharacter();
    void fullPageStartsNextPage_data();
    void fullPageStartsNextPage();

    void nestedBeginDocIsRefused();
    void nestedOpeningAtPageBreakLeavesFirstDocument();
    void eventsAreDispatchedWhileAPageIsDrawn();
    void invalidPrinterStartsNothing_data();
    void invalidPrinterStartsNothing();
    void abandonsUnclosedDocument_data();
    void abandonsUnclosedDocument();

    void spoolOnFullDeviceFailsWithDiskFull();
    void spoolWriteFailureAbandonsDocument_data();
    void spoolWriteFailureAbandonsDocument();

    void printsOnlyWithAFont_data();
    void printsOnlyWithAFont();
    void startRemovesSpoolFilesOfEndedRuns();

    void inOutCheckRaisesCodeMessage_data();
    void inOutCheckRaisesCodeMessage();
    void channelNotOpenLeavesCode_data();
    void channelNotOpenLeavesCode();

private:
    // Optional so that init() can build a new output for every row and cleanup() can destroy it at
    // a fixed point, before the next row begins.
    std::optional<test::PrintingToFile> FOutput;
    QString FPdf;
};

void TestPrinting::initTestCase()
{
    if (FindTool("pdftotext").isEmpty() || FindTool("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read printouts back");
    test::UseNoPrintingService();
    if (const QString missing = test::PrinterFaceMissing(); !missing.isEmpty())
        QFAIL(qPrintable(missing));

    Printer().SetOutputFileName(QDir::temp().filePath(QStringLiteral("unused.pdf")));
    TPrinterText channel;
    channel.Rewrite();
    gGrid = test::GridOfRunningDocument();
    QVERIFY(gGrid.Advance > 0 && gGrid.Pitch > 0);
}

void TestPrinting::init()
{
    // Tests print without naming a file and then read FPdf, so they rely on this object having
    // directed the printer there.
    FOutput.emplace(QStringLiteral("out.pdf"));
    QVERIFY(FOutput->IsValid());
    FPdf = FOutput->Pdf();
}

// QtTest calls this after a failed row too, so one row's files do not reach the next.
void TestPrinting::cleanup() { FOutput.reset(); }

void TestPrinting::printsLinesInOrder_data()
{
    QTest::addColumn<QStringList>("lines");
    // 0 writes each line whole; a positive number is the length of the pieces PrintLines() cuts.
    QTest::addColumn<int>("chunk");
    const QStringList form{QStringLiteral("Name:____________"), QString(),
                           QStringLiteral("City:_______  State:____"), QStringLiteral("Zip:___")};
    QTest::newRow("lines with an empty one") << form << 0;
    // The cuts fall inside words and runs of blanks: the fifth piece of the "City:" line is "  S".
    // The pieces must join up with no gap and no lost blank.
    QTest::newRow("written in pieces") << form << 3;
    QTest::newRow("leading and inner blanks")
        << QStringList{QStringLiteral("Total:"), QStringLiteral("       ____"),
                       QStringLiteral("a  b   c")}
        << 0;
    QTest::newRow("several empty lines") << QStringList{QStringLiteral("top"), QString(), QString(),
                                                        QString(), QStringLiteral("bottom")}
                                         << 0;
    QTest::newRow("punctuation and signs")
        << QStringList{QStringLiteral("(Please Print)"), QStringLiteral("Total:  $________"),
                       QStringLiteral("=-=-=-=-=")}
        << 0;
}

void TestPrinting::printsLinesInOrder()
{
    QFETCH(QStringList, lines);
    QFETCH(int, chunk);
    PrintLines(lines, chunk);
    // Close() must have freed the printer, not only written the file.
    QVERIFY(!Printer().Printing());
    const QList<QStringList> pages = ReadPages(FPdf);
    // Checked first because first() may not be called on an empty list; a failed QCOMPARE leaves
    // the function.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first(), WithoutTrailingEmpty(lines));
}

// A document has its first page even when nothing is written to it. The expected value is a list
// holding one empty page, which is not the same as a list without pages.
void TestPrinting::emptyDocumentIsOneEmptyPage()
{
    TPrinterText channel;
    channel.Rewrite();
    channel.Close();
    QCOMPARE(IOResult(), 0);
    QCOMPARE(PageCount(FPdf), 1);
    QCOMPARE(ReadPages(FPdf), OnePage(QStringList()));
}

void TestPrinting::tabMovesToNextStop_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("stop");
    // The printer's own face is fixed-pitch: a stop every eight characters.
    QTest::newRow("two tabs") << QString() << QStringLiteral("\t\tX") << 2;
    QTest::newRow("one tab") << QString() << QStringLiteral("\tX") << 1;
    QTest::newRow("text before the first stop") << QString() << QStringLiteral("abc\tX") << 1;
    QTest::newRow("eight characters before") << QString() << QStringLiteral("abcdefgh\tX") << 2;
    QTest::newRow("text past the first stop") << QString() << QStringLiteral("abcdefghij\tX") << 2;
    QTest::newRow("tab after a tab and text") << QString() << QStringLiteral("\tab\tX") << 2;
    // A face whose table averages its glyphs to a width other than its letters' (DejaVu Sans:
    // 0.51 em against 0.55): the stops follow the letters.
    const QString proportional = QStringLiteral("DejaVu Sans");
    QTest::newRow("proportional face, two tabs") << proportional << QStringLiteral("\t\tX") << 2;
    QTest::newRow("proportional face, text before the stop")
        << proportional << QStringLiteral("Name\tX") << 1;
}

void TestPrinting::tabMovesToNextStop()
{
    QFETCH(QString, face);
    QFETCH(QString, line);
    QFETCH(int, stop);
    const PrinterFace printerFace(face);
    if (const QString missing = printerFace.Missing(face); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    const PageMetrics page = MeasureWithOpenDocument();
    if (face.isEmpty()) {
        // The rows count characters of the printer's fixed-pitch face, whose stops lie every
        // eight advances.
        QVERIFY2(page.FixedPitch, "the printer's face is not fixed-pitch");
        QVERIFY(qAbs(page.TabWidth - TPrinterText::kTabStopChars * page.CharAdvance) <= 0.5);
    } else {
        // Else the row would not tell the two averages apart.
        QVERIFY(qAbs(page.TabWidth - TPrinterText::kTabStopChars * page.TableAverageWidth)
                > 2 / kToPoints);
    }
    const QString before = line.section(QLatin1Char('\t'), 0, 0);
    QVERIFY(page.TextWidth(before) < stop * page.TabWidth);

    PrintLines({QStringLiteral("X"), line});
    const QList<QList<double>> lefts = WordLefts(FPdf);
    QCOMPARE(lefts.size(), 2);
    const double tabPoints = page.TabWidth * kToPoints;
    const double x = lefts[1].last() - lefts[0].first();
    QVERIFY2(
        qAbs(x - stop * tabPoints) < 0.1,
        qPrintable(
            QStringLiteral("X at %1 pt, stop %2 at %3 pt").arg(x).arg(stop).arg(stop * tabPoints)));
}

void TestPrinting::wrapsAfterLastFittingCharacter_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("line");
    const QString digits = QStringLiteral("0123456789");
    const QString words = QStringLiteral("Comments and suggestions are welcome. ");
    QTest::newRow("two and a half page widths") << QString() << digits.repeated(25);
    QTest::newRow("words") << QString() << words.repeated(8);
    QTest::newRow("accents as combining marks")
        << QString()
        << QStringLiteral("Cafe\u0301 au lait, cre\u0300me bru\u0302le\u0301e; ").repeated(12);
    QTest::newRow("a long pasted paragraph") << QString() << words.repeated(300);
    // Printed lines of different lengths: the search for what fits starts short of it, or past.
    QTest::newRow("proportional face")
        << QStringLiteral("DejaVu Sans") << QStringLiteral("Illicit mummies, wow! ").repeated(40);
}

void TestPrinting::wrapsAfterLastFittingCharacter()
{
    QFETCH(QString, face);
    QFETCH(QString, line);
    const PrinterFace printerFace(face);
    if (const QString missing = printerFace.Missing(face); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    const PageMetrics page = MeasureWithOpenDocument();
    QVERIFY(page.TextWidth(line) > 2 * page.PageWidth);

    // Each printed line is the longest rest of the text that fits the printable width, ending
    // with a whole character.
    QStringList expected;
    for (qsizetype at = 0; at < line.size();) {
        qsizetype count = 1;
        while (at + count < line.size()
               && page.TextWidth(line.mid(at, count + 1)) <= page.PageWidth)
            ++count;
        // Blanks at the end of a printed line do not show.
        expected << line.mid(at, count).remove(QRegularExpression(QStringLiteral("\\s+$")));
        at += count;
    }
    QVERIFY(expected.size() >= 3);

    PrintLines({line, QStringLiteral("after")});
    // Word by word, which holds in any face.
    QStringList printed;
    for (const auto& pageLines : test::PrintedLines(FPdf))
        for (const QList<test::PrintedWord>& words : pageLines) {
            QStringList texts;
            for (const test::PrintedWord& word : words)
                texts << word.Text;
            printed << texts.join(u' ');
        }
    // The PDF text tool composes a letter and its accent into one character.
    expected << QStringLiteral("after");
    for (QString& l : expected)
        l = l.normalized(QString::NormalizationForm_C);
    QStringList expectedWords;
    for (const QString& l : std::as_const(expected))
        expectedWords << l.simplified();
    QCOMPARE(printed, expectedWords);
    // Blanks too, on the grid of a fixed-pitch face.
    if (face.isEmpty())
        QCOMPARE(test::AllLines(ReadPages(FPdf)), expected);
}

void TestPrinting::fullPageStartsNextPage_data()
{
    QTest::addColumn<int>("extraLines");
    QTest::addColumn<int>("pages");
    // The line end after the last line that fits must not open a second, empty page.
    QTest::newRow("exactly one page") << 0 << 1;
    QTest::newRow("one line more") << 1 << 2;
    // Any negative number selects a page and a half; the -2 is not a number of lines.
    QTest::newRow("a page and a half") << -2 << 2;
}

void TestPrinting::fullPageStartsNextPage()
{
    QFETCH(int, extraLines);
    QFETCH(int, pages);
    const PageMetrics page = MeasureWithOpenDocument();
    // The division drops a partial line: a height of 1000 with lines of 30 holds 33.
    const int perPage = page.PageHeight / page.LineHeight;
    QVERIFY(perPage > 10);
    // With 60 lines to a page the rows print 60, 61 and 90 lines.
    const int count = extraLines >= 0 ? perPage + extraLines : perPage * 3 / 2;
    const QStringList lines = Numbered(count);

    PrintLines(lines);
    QCOMPARE(PageCount(FPdf), pages);
    const QList<QStringList> printed = ReadPages(FPdf);
    QCOMPARE(printed.size(), pages);
    QCOMPARE(printed[0], lines.mid(0, perPage));
    if (pages > 1)
        QCOMPARE(printed[1], lines.mid(perPage));
}

// Tries a second document both directly on the printer and through another channel, then finishes
// the first to show that it lost nothing.
void TestPrinting::nestedBeginDocIsRefused()
{
    TPrinterText first;
    first.Rewrite();
    first.Write(QStringLiteral("first line"));
    first.WriteLn();
    try {
        Printer().BeginDoc();
        QFAIL("a second document was started");
    } catch (const EPrinter& e) {
        QCOMPARE(e.Message(), QStringLiteral("Printing in progress"));
    }
    {
        TPrinterText second;
        QVERIFY_THROWS_EXCEPTION(EPrinter, second.Rewrite());
        // A refused channel must not count itself as open, or its destructor would abandon the
        // document that belongs to the first.
        QVERIFY(!second.IsOpen());
    }
    // The refused channel went without touching the running document.
    QVERIFY(Printer().Printing());
    first.Write(QStringLiteral("second line"));
    first.WriteLn();
    first.Close();
    const QStringList both{QStringLiteral("first line"), QStringLiteral("second line")};
    QCOMPARE(ReadPages(FPdf), OnePage(both));
}

void TestPrinting::nestedOpeningAtPageBreakLeavesFirstDocument()
{
    // Measured before the timer is queued, because measuring runs a document of its own.
    const PageMetrics page = MeasureWithOpenDocument();
    // Three lines more than a page, so there is exactly one page break at which the timer can
    // fire.
    const QStringList lines = Numbered(page.PageHeight / page.LineHeight + 3);
    QStringList refusals;
    int pageWhenRefused = 0;
    // Queued now, dispatched while the printer takes the first page.
    QTimer::singleShot(0, [&] {
        // No event loop runs in this test itself, so the call can only come from event handling
        // during printing. Page 1 shows that it comes before the next page is begun.
        pageWhenRefused = Printer().PageNumber();
        TPrinterText nested;
        try {
            nested.Rewrite();
        } catch (const EPrinter& e) {
            // Caught inside the callback, because an exception must not pass through Qt's event
            // handling.
            refusals << e.Message();
        }
    });
    PrintLines(lines);
    QCOMPARE(refusals, QStringList{QStringLiteral("Printing in progress")});
    QCOMPARE(pageWhenRefused, 1);
    const QList<QStringList> printed = ReadPages(FPdf);
    QCOMPARE(printed.size(), 2);
    // Both pages joined must give the lines unchanged, so the break neither drops nor repeats one.
    QCOMPARE(printed[0] + printed[1], lines);
}

// A page that takes long to draw (here every line waits a little) lets events through while it
// is drawn, not only at its end, so that the windows keep answering through a long line.
void TestPrinting::eventsAreDispatchedWhileAPageIsDrawn()
{
    const PageMetrics page = MeasureWithOpenDocument();
    const int count = std::min(40, page.PageHeight / page.LineHeight);
    int drawn = 0;
    Printer().Canvas().OnChanging = [&](TPainterCanvas&) {
        ++drawn;
        QThread::msleep(5);
    };
    const auto restore = qScopeGuard([] { Printer().Canvas().OnChanging = nullptr; });
    QList<int> drawnAtEvents;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (Printer().Printing())
            drawnAtEvents << drawn;
    });
    watch.start();
    const QStringList lines = Numbered(count);
    PrintLines(lines);
    watch.stop();
    QCOMPARE(PageCount(FPdf), 1);
    const bool midPage = std::any_of(drawnAtEvents.cbegin(), drawnAtEvents.cend(),
                                     [&](int n) { return n > 0 && n < count; });
    QStringList seen;
    for (const int n : std::as_const(drawnAtEvents))
        seen << QString::number(n);
    QVERIFY2(midPage, qPrintable(QStringLiteral("events after these many of %1 lines: %2")
                                     .arg(count)
                                     .arg(seen.join(u' '))));
    QCOMPARE(ReadPages(FPdf), OnePage(lines));
}

void TestPrinting::invalidPrinterStartsNothing_data()
{
    // A path relative to the output folder; empty means no file, which sends the document to the
    // printing service.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // This process has never had a printing service: the words are those of a service that
    // stops while a document is drawn.
    QTest::newRow("no printing service")
        << QString() << QStringLiteral("The printing service is not running");
    QTest::newRow("file in a missing folder")
        << QStringLiteral("missing/out.pdf") << QStringLiteral("Printer selected is not valid");
}

void TestPrinting::invalidPrinterStartsNothing()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    if (target.isEmpty())
        QVERIFY2(TPrinter::DefaultPrinterName().isEmpty(), "a printing service answered");
    Printer().SetOutputFileName(target.isEmpty() ? target : FOutput->FilePath(target));
    {
        TPrinterText channel;
        // Holds the exception when Rewrite() was refused and is empty when a document did start.
        const std::optional<EPrinter> refusal = test::RefusalToStart<EPrinter>(channel);
        QVERIFY2(refusal, "a document was started");
        QCOMPARE(refusal->Message(), message);
        QVERIFY(!channel.IsOpen());
        QVERIFY(!Printer().Printing());
    }
    // A refused start leaves nothing behind, and the missing folder is not created for it either.
    QCOMPARE(test::FolderEntries(FOutput->Folder()), QStringList());
    // The printer is free for a document that can go out.
    Printer().SetOutputFileName(FPdf);
    PrintLines({QStringLiteral("next")});
    QCOMPARE(ReadPages(FPdf), OnePage(QStringList(QStringLiteral("next"))));
}

void TestPrinting::abandonsUnclosedDocument_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("new file") << false;
    QTest::newRow("file printed before") << true;
}

void TestPrinting::abandonsUnclosedDocument()
{
    QFETCH(bool, earlierFile);
    if (earlierFile)
        PrintLines({QStringLiteral("earlier document")});
    const QList<QStringList> before = earlierFile ? ReadPages(FPdf) : QList<QStringList>();
    // This abandons a document as well, with the earlier file already in place, so it too must
    // leave that file alone.
    const PageMetrics page = MeasureWithOpenDocument();
    try {
        // Declared inside the try block so that unwinding destroys it before the handler is
        // reached. That destructor is what abandons the document.
        TPrinterText channel;
        channel.Rewrite();
        // Over a page break, so that a page was already finished when the failure comes.
        test::WriteLines(channel, Numbered(page.PageHeight / page.LineHeight + 2));
        throw EInOutError(101);
    } catch (const EInOutError&) {}
    QVERIFY(!Printer().Printing());
    // The mark outlasts the channel and is cleared by the next document, as checked at the end.
    QVERIFY(Printer().Aborted());
    QCOMPARE(test::FolderEntries(FOutput->Folder()),
             earlierFile ? QStringList{QStringLiteral("out.pdf")} : QStringList());
    if (earlierFile)
        QCOMPARE(ReadPages(FPdf), before);

    PrintLines({QStringLiteral("next document")});
    QVERIFY(!Printer().Aborted());
    QCOMPARE(ReadPages(FPdf), OnePage(QStringList(QStringLiteral("next document"))));
}

void TestPrinting::spoolOnFullDeviceFailsWithDiskFull()
{
    // On Linux every write to this device fails for lack of space, so no real disk has to be
    // filled.
    auto device = std::make_unique<QFile>(QStringLiteral("/dev/full"));
    if (!device->open(QIODevice::WriteOnly))
        QSKIP("this system has no /dev/full");
    TPrintSpool spool(std::move(device));
    // More than the file's own buffer holds, so the device is written before the end.
    const QByteArray page(256 * 1024, 'x');
    // At first the failure shows only as a return value and a flag. The exception comes from
    // Finish(), which must not report success for data that was lost.
    QCOMPARE(spool.write(page), qint64(-1));
    QVERIFY(spool.Failed());
    try {
        spool.Finish();
        QFAIL("a spool on a full device finished");
    } catch (const EInOutError& e) {
        QCOMPARE(e.ErrorCode(), 101);
        QCOMPARE(e.Message(), QStringLiteral("Disk full"));
    }
}

void TestPrinting::spoolWriteFailureAbandonsDocument_data()
{
    QTest::addColumn<int>("lines");
    // In bytes. The L on the values in the rows is needed, because QtTest requires the type of
    // each value to match its column.
    QTest::addColumn<long>("limit");
    QTest::addColumn<bool>("earlierFile");
    // A long document fails when a finished page is written out, a short one when it ends.
    QTest::newRow("at a page break") << 3000 << 16384L << false;
    QTest::newRow("at a page break, over a file") << 3000 << 16384L << true;
    QTest::newRow("at the end") << 1 << 600L << false;
    QTest::newRow("at the end, over a file") << 1 << 600L << true;
}

void TestPrinting::spoolWriteFailureAbandonsDocument()
{
    QFETCH(int, lines);
    QFETCH(long, limit);
    QFETCH(bool, earlierFile);
    if (earlierFile)
        PrintLines({QStringLiteral("earlier document")});
    // Compared byte by byte later, which is stricter than comparing the text of the pages.
    const QByteArray before = earlierFile ? test::ReadAll(FPdf) : QByteArray();
    int pagesStarted = 0;
    {
        TPrinterText channel;
        // Declared after the channel and so destroyed before it: the limit is lifted again by the
        // time the channel's destructor runs.
        test::FileSizeLimit full(limit);
        QVERIFY(full.Active());
        try {
            channel.Rewrite();
            for (const QString& line : Numbered(lines)) {
                channel.Write(line);
                channel.WriteLn();
                // Noted after each line, so it keeps the page of the last line that was written
                // without an error.
                pagesStarted = Printer().PageNumber();
            }
            channel.Close();
            QFAIL("a document that did not fit the disk was printed");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode(), 101);
            QCOMPARE(e.Message(), QStringLiteral("Disk full"));
        }
        // The failure was reported by the exception alone and left no pending code to trouble a
        // later check.
        QCOMPARE(IOResult(), 0);
    }
    // The long document must have got past its first page, so the failure struck in the middle of
    // it and not at the start.
    if (lines > 1)
        QVERIFY2(pagesStarted > 1 && pagesStarted < lines / 20,
                 qPrintable(QStringLiteral("failed on page %1").arg(pagesStarted)));
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    // Neither a truncated document nor its spool file is left, and an earlier file is as it was.
    QCOMPARE(test::FolderEntries(FOutput->Folder()),
             earlierFile ? QStringList{QStringLiteral("out.pdf")} : QStringList());
    if (earlierFile)
        QCOMPARE(test::ReadAll(FPdf), before);

    // The printer must recover fully: the same target takes a complete document once there is
    // room.
    PrintLines({QStringLiteral("next document")});
    QCOMPARE(ReadPages(FPdf), OnePage(QStringList(QStringLiteral("next document"))));
}

void TestPrinting::printsOnlyWithAFont_data()
{
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<int>("exitCode");
    // The exact "box: " lines expected on the error output, each with its line end.
    QTest::addColumn<QString>("boxes");
    QTest::newRow("the system's fonts") << true << 0 << QString();
    // Qt would draw every character as a filled box and report success.
    QTest::newRow("an empty font configuration")
        << false << 1 << QStringLiteral("box: No font is installed to print with.\n");
}

// The font configuration is read once per process, so each case prints from a program of its
// own.
void TestPrinting::printsOnlyWithAFont()
{
    QFETCH(bool, fonts);
    QFETCH(int, exitCode);
    QFETCH(QString, boxes);
    QProcess program;
    // Starts from this process's own environment, so the font configuration is all that differs
    // between the rows.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!fonts) {
        const QString config = FOutput->FilePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                   "<fontconfig></fontconfig>\n");
        file.close();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZEL_PRINT_PROGRAM),
                  {QStringLiteral("--pdf"), FPdf, QStringLiteral("Name: Pat Example")});
    QVERIFY(program.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), exitCode);
    // Only the boxes' lines: Qt's own remarks on the fonts it lacks go to stderr too.
    QString boxLines;
    // Splitting removes the line ends, so each line kept gets its own back. The empty piece after
    // the last line end is dropped by the prefix test.
    for (const QString& line : errors.split(u'\n'))
        if (line.startsWith(QLatin1String("box: ")))
            boxLines += line + u'\n';
    QCOMPARE(boxLines, boxes);
    if (fonts)
        QCOMPARE(ReadPages(FPdf), OnePage({QStringLiteral("Name: Pat Example")}));
    else
        QVERIFY(!QFileInfo::exists(FPdf));
}

// A killed run leaves its spool file behind, in the runtime folder's spool folder or in a folder
// of its own in the temporary folder; the program's next start removes them, and leaves the
// files of runs still going and anything that is not a spool file.
void TestPrinting::startRemovesSpoolFilesOfEndedRuns()
{
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const qint64 running = QCoreApplication::applicationPid();
    const auto spoolOf = [](qint64 pid) {
        return QStringLiteral("zel-print-%1-a1B2c3.pdf").arg(pid);
    };
    const auto folderOf = [](qint64 pid, const char* tail) {
        return QStringLiteral("zel-spool-%1-%2-%3")
            .arg(geteuid())
            .arg(pid)
            .arg(QLatin1String(tail));
    };
    const auto plant = [](const QString& folder, const QStringList& names) {
        if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        for (const QString& name : names) {
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("%PDF-1.4 a filled-in order");
        }
        return true;
    };
    const QString runtime = FOutput->FilePath(QStringLiteral("runtime"));
    const QString temporary = FOutput->FilePath(QStringLiteral("tmp"));
    QVERIFY(plant(runtime, {}));
    QVERIFY(plant(runtime + QStringLiteral("/zel-spool"),
                  {spoolOf(endedPid), spoolOf(running), QStringLiteral("notes.txt")}));
    QVERIFY(plant(temporary, {}));
    QVERIFY(plant(temporary + u'/' + folderOf(endedPid, "a1B2c3"), {spoolOf(endedPid)}));
    QVERIFY(plant(temporary + u'/' + folderOf(endedPid, "d4E5f6"),
                  {spoolOf(endedPid), QStringLiteral("notes.txt")}));
    QVERIFY(plant(temporary + u'/' + folderOf(running, "a1B2c3"), {spoolOf(running)}));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZEL_PRINT_PROGRAM),
                  {QStringLiteral("--pdf"), FPdf, QStringLiteral("next")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const auto files = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    };
    QCOMPARE(files(runtime + QStringLiteral("/zel-spool")),
             (QStringList{QStringLiteral("notes.txt"), spoolOf(running)}));
    QStringList folders{folderOf(endedPid, "d4E5f6"), folderOf(running, "a1B2c3")};
    folders.sort();
    QCOMPARE(files(temporary), folders);
    QCOMPARE(files(temporary + u'/' + folderOf(endedPid, "d4E5f6")),
             QStringList{QStringLiteral("notes.txt")});
    QCOMPARE(files(temporary + u'/' + folderOf(running, "a1B2c3")), QStringList{spoolOf(running)});
}

void TestPrinting::inOutCheckRaisesCodeMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << QStringLiteral("File not found");
    QTest::newRow("3") << 3 << QStringLiteral("Invalid filename");
    QTest::newRow("4") << 4 << QStringLiteral("Too many open files");
    QTest::newRow("5") << 5 << QStringLiteral("File access denied");
    QTest::newRow("15") << 15 << QStringLiteral("Invalid drive");
    QTest::newRow("100") << 100 << QStringLiteral("Read beyond end of file");
    QTest::newRow("101") << 101 << QStringLiteral("Disk full");
    QTest::newRow("106") << 106 << QStringLiteral("Invalid numeric input");
    // A code without words of its own is reported by number. 105 shows that this also holds
    // between codes that have a message, and the last row that a negative code is treated alike.
    QTest::newRow("7") << 7 << QStringLiteral("I/O error 7");
    QTest::newRow("105") << 105 << QStringLiteral("I/O error 105");
    QTest::newRow("negative") << -1 << QStringLiteral("I/O error -1");
}

void TestPrinting::inOutCheckRaisesCodeMessage()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    SetPendingIoCode(code);
    try {
        InOutCheck();
        QFAIL("no exception for a pending code");
    } catch (const EInOutError& e) {
        QCOMPARE(e.ErrorCode(), code);
        QCOMPARE(e.Message(), message);
    }
    // Raising took the code: the next test passes.
    QCOMPARE(IOResult(), 0);
    // Would throw and fail the test if the code were still pending.
    InOutCheck();
}

void TestPrinting::channelNotOpenLeavesCode_data()
{
    // 0 writes text, 1 ends a line and 2 closes, as in the switch of the test.
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("code");
    QTest::newRow("write") << 0 << TPrinterText::kNotOpenForOutput;
    QTest::newRow("line end") << 1 << TPrinterText::kNotOpenForOutput;
    // Closing reports a code of its own, distinct from the one for output.
    QTest::newRow("close") << 2 << TPrinterText::kNotOpen;
}

void TestPrinting::channelNotOpenLeavesCode()
{
    QFETCH(int, operation);
    QFETCH(int, code);
    // A channel that was opened and closed again: nothing may reach the finished document.
    PrintLines({QStringLiteral("only line")});
    // This channel is never opened itself; the finished document came from the one inside
    // PrintLines().
    TPrinterText channel;
    // None of these calls throws: the error only waits as a code until it is asked for.
    switch (operation) {
    case 0: channel.Write(QStringLiteral("late")); break;
    case 1: channel.WriteLn(); break;
    default: channel.Close(); break;
    }
    // Reading the code also clears it, so the second call gives 0.
    QCOMPARE(IOResult(), code);
    QCOMPARE(IOResult(), 0);
    QVERIFY(!Printer().Printing());
    QCOMPARE(ReadPages(FPdf), OnePage(QStringList(QStringLiteral("only line"))));
}

// Creates the GUI application object before any test runs; fonts and painting need it.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
