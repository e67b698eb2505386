// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Printouts for tests: documents printed into a PDF of a test's own and read back, where the PDF
// text tools (poppler-utils) turn it into its lines and word positions, so that tests see what a
// printer would get.

#include <zel/printertext.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace zel::test {

// The full path of a tool on PATH; empty when it is not installed.
QString FindTool(const char* name);
// A tool's standard output; empty when it failed or took longer than a minute.
QString RunTool(const char* name, const QStringList& arguments);

// Runs one of the printing service's administration tools (cupsaccept, lpadmin, ...), which live
// in sbin, not named by every PATH; true when it succeeded.
bool Administer(const char* tool, const QStringList& arguments);

// Every entry of a folder, hidden ones too, by name: what printing left behind there.
QStringList FolderEntries(const QString& folder);

// For a process with no printing service: a socket nobody listens on, and no queue named by the
// environment, so that documents go to files unless a test asks for the default printer.
void UseNoPrintingService();

// While it lives, documents go to a PDF in a folder of its own. When it goes, a document still
// open is abandoned, the printer is the default one again and the I/O result is cleared.
class PrintingToFile {
public:
    explicit PrintingToFile(const QString& name);
    ~PrintingToFile();
    PrintingToFile(const PrintingToFile&) = delete;
    PrintingToFile& operator=(const PrintingToFile&) = delete;
    bool IsValid() const { return FDir.isValid(); }
    QString Folder() const { return FDir.path(); }
    QString FilePath(const QString& name) const { return FDir.filePath(name); }
    QString Pdf() const { return FPdf; }

private:
    QTemporaryDir FDir;
    QString FPdf;
};

// Writes each line and a line end on the channel.
void WriteLines(TPrinterText& channel, const QStringList& lines);

// The exception of this kind that starting a document on the channel raises; none when the
// document starts.
template <typename Refusal>
std::optional<Refusal> RefusalToStart(TPrinterText& channel)
{
    try {
        channel.Rewrite();
    } catch (const Refusal& refusal) {
        return refusal;
    }
    return std::nullopt;
}

// The printer font's grid, in points: a character's advance across, the line pitch down.
struct PrintGrid {
    double Advance = 0;
    double Pitch = 0;
};
// The grid of the document being drawn; valid while a document runs.
PrintGrid GridOfRunningDocument();

// A word of a printed page and its box, in points from the page's top left corner.
struct PrintedWord {
    QString Text;
    double Left = 0;
    double Top = 0;
    double Bottom = 0;
};
// The words of each page, grouped into the printed lines by their height on the page, lines from
// the top, words from the left: the order in which they were printed, whatever order the PDF
// text tool lists them in.
QList<QList<QList<PrintedWord>>> PrintedLines(const QString& pdf);

// The pages of a PDF as the lines of text printed on the grid, so that blanks and empty lines
// come back exactly: the column of a word is its distance from the left edge in advances, the
// line its distance from the page's first in line pitches. The least indented word marks the
// printable area's left edge, each page's first printed line its top; blanks at a line's end and
// empty lines at a page's start or end do not show.
QList<QStringList> ReadPages(const QString& pdf, const PrintGrid& grid);
QStringList AllLines(const QList<QStringList>& pages);
// The PDF's page count, or -1 when it cannot be read.
int PageCount(const QString& pdf);
// The left edges, in points, of the words on each printed line of the first page.
QList<QList<double>> WordLefts(const QString& pdf);
// Why documents cannot be printed here (the printer's face is missing); empty when they can.
QString PrinterFaceMissing();

// While it lives, a stand-in for one of the printing service's clients comes first on PATH: a
// shell script with this body, run with the client's arguments. %1 in the body stands for the
// stand-in's folder, where it may leave notes.
class StandInClient {
public:
    StandInClient(const char* name, const QString& body);
    ~StandInClient();
    StandInClient(const StandInClient&) = delete;
    StandInClient& operator=(const StandInClient&) = delete;
    bool IsValid() const { return FValid; }
    QString Folder() const { return FDir.path(); }
    // A note the stand-in left in its folder; empty when there is none.
    QString Note(const QString& name) const;

private:
    QTemporaryDir FDir;
    QByteArray FPathBefore;
    bool FValid = false;
};

}  // namespace zel::test
