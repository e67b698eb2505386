#pragma once
// Reading printouts back: the PDF text tools (poppler-utils) turn a printed PDF into its lines
// and word positions, so that tests see what a printer would get.

#include <QList>
#include <QString>
#include <QStringList>

namespace zel::test {

// The full path of a tool on PATH; empty when it is not installed.
QString FindTool(const char* name);
// A tool's standard output; empty when it failed or took longer than a minute.
QString RunTool(const char* name, const QStringList& arguments);

// A file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with the
// system's "file too large", as a full disk fails it, on any folder.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    unsigned long long FSoftBefore = 0;
    void (*FSignalBefore)(int) = nullptr;
};

// The pages of a PDF as lines laid out on a grid of the printer font's character advance (in
// points), so that blanks come back exactly. The least indented line marks the printable
// area's left edge; blanks at a line's end and empty lines at a page's end do not show.
QList<QStringList> ReadPages(const QString& pdf, double charPoints);
QStringList AllLines(const QList<QStringList>& pages);
// The PDF's page count, or -1 when it cannot be read.
int PageCount(const QString& pdf);
// The left edges, in points, of the words on each text line of the first page.
QList<QList<double>> WordLefts(const QString& pdf);

}  // namespace zel::test
