// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printout.h"

#include "filecontents.h"
#include <zel/printers.h>
#include <zel/printertext.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace zel::test {

QString FindTool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString RunTool(const char* name, const QStringList& arguments)
{
    QProcess process;
    process.start(FindTool(name), arguments);
    // A tool that is not installed ends here too: the empty path cannot start, so the wait returns
    // false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool Administer(const char* tool, const QStringList& arguments)
{
    const QString name = QString::fromLatin1(tool);
    QString program = QStandardPaths::findExecutable(name);
    // A list of folders makes findExecutable search those instead of PATH, hence the second call
    // only after the first found nothing.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess process;
    process.start(program, arguments);
    // The exit code means something only after a normal exit, so a crash is ruled out before it is
    // read.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void UseNoPrintingService()
{
    // Static, so that the folder lasts as long as the process: CUPS_SERVER goes on naming a path
    // inside it.
    static QTemporaryDir serviceless;
    qputenv("CUPS_SERVER", QFile::encodeName(serviceless.filePath(QStringLiteral("none.sock"))));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

// FPdf is built from FDir, so FDir has to stay declared before it in the class.
PrintingToFile::PrintingToFile(const QString& name) : FPdf(FDir.filePath(name))
{
    Printer().SetOutputFileName(FPdf);
    IOResult();
}

PrintingToFile::~PrintingToFile()
{
    // The members are destroyed after this body, so the document is abandoned while its folder
    // still exists.
    Printer().Abort();
    Printer().UseDefaultPrinter();
    IOResult();
}

void WriteLines(TPrinterText& channel, const QStringList& lines)
{
    for (const QString& line : lines) {
        channel.Write(line);
        channel.WriteLn();
    }
}

// PATH is saved before anything can fail. An early return leaves it unchanged and FValid false,
// and the destructor then merely sets the same value again.
StandInClient::StandInClient(const char* name, const QString& body) : FPathBefore(qgetenv("PATH"))
{
    QFile script(FDir.filePath(QString::fromLatin1(name)));
    if (!FDir.isValid() || !script.open(QIODevice::WriteOnly))
        return;
    script.write("#!/bin/sh\n" + QString(body).replace(QLatin1String("%1"), FDir.path()).toUtf8()
                 + "\n");
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(FDir.path()) + ':' + FPathBefore);
    FValid = true;
}

StandInClient::~StandInClient() { qputenv("PATH", FPathBefore); }

QString StandInClient::Note(const QString& name) const
{
    return QString::fromUtf8(ReadAll(FDir.filePath(name))).trimmed();
}

PrintGrid GridOfRunningDocument()
{
    TPainterCanvas& canvas = Printer().Canvas();
    const QFont font = canvas.Font().ToQFont();
    // Measuring against the painter's device gives sizes in its pixels, which kToPoints turns into
    // points: at 600 pixels an inch, 50 pixels would be 6 points. The advance keeps its fraction,
    // since ReadPages divides long distances by it and a rounding error would grow with the
    // column.
    const QPaintDevice* device = canvas.Painter()->device();
    constexpr double kToPoints = 72.0 / TPrinter::kResolution;
    return {QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('x')) * kToPoints,
            QFontMetrics(font, device).height() * kToPoints};
}

namespace {

QString XmlText(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and replacing it earlier
    // would turn that into "<".
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Words on one printed line share their box's height; half of it tells the next line apart.
bool OnSameLine(const PrintedWord& word, const QList<PrintedWord>& line)
{
    // Comparing with the line's first word, not its latest, keeps small offsets from adding up
    // across a line.
    const PrintedWord& first = line.first();
    return qAbs(word.Top - first.Top) < (first.Bottom - first.Top) / 2;
}

QList<QList<PrintedWord>> IntoLines(QList<PrintedWord> words)
{
    // With the words in order of their tops, only the last line can take the next word. Tops
    // within a line may differ slightly, so each line is sorted by left edge afterwards.
    std::stable_sort(words.begin(), words.end(),
                     [](const PrintedWord& a, const PrintedWord& b) { return a.Top < b.Top; });
    QList<QList<PrintedWord>> lines;
    for (const PrintedWord& word : std::as_const(words)) {
        if (lines.isEmpty() || !OnSameLine(word, lines.last()))
            lines.append(QList<PrintedWord>());
        lines.last() << word;
    }
    for (QList<PrintedWord>& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const PrintedWord& a, const PrintedWord& b) {
            return a.Left < b.Left;
        });
    return lines;
}

}  // namespace

QList<QList<QList<PrintedWord>>> PrintedLines(const QString& pdf)
{
    const QString html = RunTool("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Matches page starts and words in one pass, so each word falls to the page opened last. The
    // word's text can stop at "<" because that character is escaped inside it.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QList<PrintedWord>> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            // Added before any word is seen, so a page without words still counts as a page.
            pages.append(QList<PrintedWord>());
            continue;
        }
        if (pages.isEmpty())
            continue;
        pages.last() << PrintedWord{XmlText(m.captured(4)), m.captured(1).toDouble(),
                                    m.captured(2).toDouble(), m.captured(3).toDouble()};
    }
    QList<QList<QList<PrintedWord>>> result;
    for (const QList<PrintedWord>& words : std::as_const(pages))
        result << IntoLines(words);
    return result;
}

QList<QStringList> ReadPages(const QString& pdf, const PrintGrid& grid)
{
    const QList<QList<QList<PrintedWord>>> pages = PrintedLines(pdf);
    // One left edge serves all pages, so a page that is indented throughout keeps its indent. Each
    // line is sorted and has at least one word, so its first is its leftmost.
    double left = std::numeric_limits<double>::max();
    for (const auto& page : pages)
        for (const auto& line : page)
            left = std::min(left, line.first().Left);
    QList<QStringList> result;
    for (const auto& page : pages) {
        QStringList lines;
        for (const QList<PrintedWord>& words : page) {
            // With a pitch of 12, a first line at 72 and this one at 108 give row 3; the loop
            // below then adds rows 1 and 2 as empty lines.
            const auto row = qRound((words.first().Top - page.first().first().Top) / grid.Pitch);
            while (lines.size() <= row)
                lines << QString();
            QString& line = lines[row];
            for (const PrintedWord& word : words) {
                // With an advance of 6 and the left edge at 36, a word at 66 belongs in column 5;
                // after "ab" that takes three blanks. A word whose column is not past the line's
                // end is appended without any.
                const auto column = qRound((word.Left - left) / grid.Advance);
                if (column > line.size())
                    line += QString(column - line.size(), QLatin1Char(' '));
                line += word.Text;
            }
        }
        result << lines;
    }
    return result;
}

QStringList AllLines(const QList<QStringList>& pages)
{
    QStringList lines;
    for (const QStringList& page : pages)
        lines += page;
    return lines;
}

int PageCount(const QString& pdf)
{
    // The multiline option lets ^ match at the start of any line of the output. When pdfinfo
    // fails, RunTool returns an empty string, nothing matches and the result is -1.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<QList<double>> WordLefts(const QString& pdf)
{
    QList<QList<double>> lefts;
    // value(0) gives an empty list when the PDF yielded no pages, where indexing would be out of
    // range.
    for (const QList<PrintedWord>& line : PrintedLines(pdf).value(0)) {
        lefts.append(QList<double>());
        for (const PrintedWord& word : line)
            lefts.last() << word.Left;
    }
    return lefts;
}

QString PrinterFaceMissing()
{
    const QFont font = Printer().Canvas().Font().ToQFont();
    if (QFontMetrics(font).inFont(QLatin1Char('x')))
        return QString();
    return QStringLiteral("printing needs a fixed-pitch face (%1) with Latin letters, and the "
                          "font configuration offers none: install fonts-dejavu-core")
        .arg(font.family());
}

}  // namespace zel::test
