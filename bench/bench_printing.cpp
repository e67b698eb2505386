// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Printing one long line, as a line pasted into the order form prints: the printer's text channel
// lays it out (wrapping at the printable width, new pages when full) into a PDF file. Beside it,
// the same characters cut into the same number of lines and drawn with QPainter::drawText on a
// PDF writer of the same page (what the PDF output itself costs), and a memset of the text's
// bytes. Ends with a table of the medians and their ratios to both.

#include "benchsupport.h"
#include "medianreporter.h"
#include <zel/printers.h>
#include <zel/printertext.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace zel;

// A pasted paragraph: words and blanks, no line break.
QString LongLine(int length)
{
    const QString words = QStringLiteral("Comments and suggestions are welcome, thank you. ");
    return words.repeated(length / words.size() + 1).left(length);
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void PrintLine(benchmark::State& state, int length)
{
    const QString line = LongLine(length);
    Printer().SetOutputFileName(Folder().filePath(QStringLiteral("channel.pdf")));
    for (auto _ : state) {
        TPrinterText channel;
        channel.Rewrite();
        channel.Write(line);
        channel.WriteLn();
        channel.Close();
    }
}

// What the channel's page holds: characters a line and lines a page, in the printer's font.
struct PageShape {
    QPageLayout Layout;
    QFont Font;
    int CharsPerLine = 1;
    int LinesPerPage = 1;
    int LineHeight = 1;
};

PageShape MeasurePage()
{
    QTemporaryDir folder;
    Printer().SetOutputFileName(folder.filePath(QStringLiteral("probe.pdf")));
    TPrinterText channel;
    channel.Rewrite();
    PageShape shape;
    QPaintDevice* device = Printer().Canvas().Painter()->device();
    shape.Layout = static_cast<QPdfWriter*>(device)->pageLayout();
    shape.Font = Printer().Canvas().Font().ToQFont();
    const QFontMetricsF metrics(shape.Font, device);
    shape.CharsPerLine = std::max(1, int(Printer().PageWidth() / metrics.horizontalAdvance(u'x')));
    shape.LineHeight = std::max(1, QFontMetrics(shape.Font, device).height());
    shape.LinesPerPage = std::max(1, Printer().PageHeight() / shape.LineHeight);
    return shape;  // the channel abandons its document
}

// The same characters in lines of the page's width, drawn by Qt alone.
void DrawLines(benchmark::State& state, int length, const PageShape& shape)
{
    const QString line = LongLine(length);
    for (auto _ : state) {
        QPdfWriter writer(Folder().filePath(QStringLiteral("plain.pdf")));
        writer.setPageLayout(shape.Layout);
        writer.setResolution(TPrinter::kResolution);
        QPainter painter(&writer);
        painter.setFont(shape.Font);
        const int ascent = QFontMetrics(shape.Font, &writer).ascent();
        int row = 0;
        for (qsizetype at = 0; at < line.size(); at += shape.CharsPerLine) {
            if (row == shape.LinesPerPage) {
                writer.newPage();
                row = 0;
            }
            painter.drawText(QPoint(0, row * shape.LineHeight + ascent),
                             line.mid(at, shape.CharsPerLine));
            ++row;
        }
    }
}

class RatioReporter : public MedianReporter {
public:
    void PrintRatios(const std::vector<int>& lengths) const
    {
        std::printf("\nMedian times; ratios to Qt drawing the same lines on a PDF writer and to a "
                    "memset\nof the text's bytes (UTF-16).\n");
        std::printf("%9s %11s %10s %7s %10s %9s %10s\n", "chars", "channel ms", "drawText ms",
                    "/draw", "memset us", "/memset", "us/char");
        for (const int length : lengths) {
            const std::string size = std::to_string(length);
            const double channel = Time("channel/" + size);
            const double draw = Time("drawText/" + size);
            const double memset = Time("memset/" + size);
            std::printf("%9d %11.1f %10.1f %7.2f %10.2f %9.0f %10.3f\n", length, channel * 1e3,
                        draw * 1e3, channel / draw, memset * 1e6, channel / memset,
                        channel * 1e6 / length);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenByDefault();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const PageShape shape = MeasurePage();
    const std::vector<int> lengths{10000, 100000, 300000, 1000000};
    for (const int length : lengths) {
        const std::string size = std::to_string(length);
        benchmark::RegisterBenchmark(("channel/" + size).c_str(), PrintLine, length)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("drawText/" + size).c_str(), DrawLines, length, shape)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("memset/" + size).c_str(), MemsetBytes,
                                     size_t(length) * sizeof(QChar))
            ->UseRealTime();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(lengths);
    benchmark::Shutdown();
    return 0;
}
