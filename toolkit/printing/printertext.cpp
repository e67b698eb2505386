// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printertext.h"

#include "printers.h"
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace zel {

namespace {

int gPendingIoCode = 0;

// Text handed on to the layout in pieces of about this size, so that a long line without line
// ends does not pile up.
constexpr qsizetype kFlushSize = 4096;

bool IsLayoutControl(QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; }

// The average character width that tab stops are measured in: over the lower-case letters and
// the space, so that in a fixed-pitch face it is the advance. A font's own table may average all
// its glyphs instead, which in a face with many wide ones (Noto Sans Mono gives 6.5 points
// against an advance of 6 at 10 points) puts the stops between the columns.
double AverageCharWidth(const QFontMetricsF& metrics)
{
    constexpr QStringView kMeasured = u"abcdefghijklmnopqrstuvwxyz ";
    double sum = 0;
    for (const QChar c : kMeasured)
        sum += metrics.horizontalAdvance(c);
    return sum / double(kMeasured.size());
}

}  // namespace

int IOResult()
{
    const int code = gPendingIoCode;
    gPendingIoCode = 0;
    return code;
}

void InOutCheck()
{
    if (const int code = IOResult())
        throw EInOutError(code);
}

void SetPendingIoCode(int code) { gPendingIoCode = code; }

TPrinterText::TPrinterText() : TPrinterText(Printer()) {}

TPrinterText::TPrinterText(TPrinter& printer) : FPrinter(printer) {}

TPrinterText::~TPrinterText()
{
    if (OwnsRunningDocument())
        FPrinter.Abort();
}

bool TPrinterText::OwnsRunningDocument() const
{
    return FOpen && FPrinter.Printing() && FPrinter.DocumentNumber() == FDocument;
}

void TPrinterText::Rewrite()
{
    if (FOpen)
        Close();
    // With no font to draw with, Qt prints every character as a filled box and reports success:
    // a printout of black bars.
    if (!QFontMetrics(FPrinter.Canvas().Font().ToQFont()).inFont(QLatin1Char('x')))
        throw EPrinter(
            QCoreApplication::translate("toolkit/printing", "No font is installed to print with"));
    FPrinter.SetTitle(QString());
    FPrinter.BeginDoc();
    FOpen = true;
    FDocument = FPrinter.DocumentNumber();
    FPending.clear();
    FX = 0;
    FY = 0;
    FPageFull = false;

    TPainterCanvas& canvas = FPrinter.Canvas();
    const QFont font = canvas.Font().ToQFont();
    const QFontMetrics metrics(font, canvas.Painter()->device());
    FLineHeight = std::max(1, metrics.height());
    FTabWidth =
        std::max(1, qRound(kTabStopChars
                           * AverageCharWidth(QFontMetricsF(font, canvas.Painter()->device()))));
    FLastFit = 1;
    FPageWidth = FPrinter.PageWidth();
    FPageHeight = FPrinter.PageHeight();
}

void TPrinterText::Write(const QString& text)
{
    if (!FOpen) {
        SetPendingIoCode(kNotOpenForOutput);
        return;
    }
    FPending += text;
    if (FPending.size() >= kFlushSize)
        Flush();
}

void TPrinterText::WriteLn()
{
    Write(QStringLiteral("\r\n"));
    if (FOpen)
        Flush();
}

void TPrinterText::Close()
{
    if (!FOpen) {
        SetPendingIoCode(kNotOpen);
        return;
    }
    Flush();
    const bool owned = OwnsRunningDocument();
    FOpen = false;
    if (owned)
        FPrinter.EndDoc();
}

void TPrinterText::Flush()
{
    const QString text = std::exchange(FPending, QString());
    LayOut(text);
}

void TPrinterText::LayOut(QStringView text)
{
    qsizetype i = 0;
    // An event handler run while the page is drawn may abandon the document: the rest of the text
    // goes nowhere.
    while (i < text.size() && OwnsRunningDocument()) {
        const QChar c = text[i];
        if (c == u'\t') {
            Tab();
            ++i;
        } else if (c == u'\n') {
            NewLine();
            ++i;
        } else if (c == u'\r') {
            // A line end is CR LF; the line feed does the work.
            ++i;
        } else {
            qsizetype end = i;
            while (end < text.size() && !IsLayoutControl(text[end]))
                ++end;
            DrawRun(text.mid(i, end - i));
            i = end;
        }
    }
}

void TPrinterText::DrawRun(QStringView run)
{
    TPainterCanvas& canvas = FPrinter.Canvas();
    while (!run.isEmpty() && OwnsRunningDocument()) {
        BreakPageIfFull();
        qsizetype count = FittingPrefix(run, FPageWidth - FX);
        if (count == 0) {
            if (FX > 0) {
                NewLine();
                continue;
            }
            // Not even one character fits a whole line: print it anyway rather than loop.
            count = run.size() > 1 && run[0].isHighSurrogate() ? 2 : 1;
        }
        const QString piece = run.left(count).toString();
        canvas.TextOut(FX, FY, piece);
        FX += canvas.TextWidth(piece);
        run = run.mid(count);
        if (!run.isEmpty())
            NewLine();
    }
}

qsizetype TPrinterText::FittingPrefix(QStringView run, int room)
{
    if (room <= 0)
        return 0;
    TPainterCanvas& canvas = FPrinter.Canvas();
    const auto fits = [&](qsizetype length) {
        return canvas.TextWidth(run.left(length).toString()) <= room;
    };
    // The widths of a run's prefixes grow with their length. The search starts at the length the
    // last line held and widens its bracket in doubling steps from there, so it measures only
    // prefixes about as long as what fits: a line costs what it prints, however much of the run
    // follows it. Invariant: the prefix of length low fits, the one of length high does not
    // (high == size + 1 stands for "beyond the run").
    const qsizetype size = run.size();
    const qsizetype guess = std::clamp<qsizetype>(FLastFit, 1, size);
    qsizetype low = 0;
    qsizetype high = size + 1;
    if (fits(guess)) {
        low = guess;
        for (qsizetype step = 1; low < size; step *= 2) {
            const qsizetype probe = std::min(size, low + step);
            if (!fits(probe)) {
                high = probe;
                break;
            }
            low = probe;
        }
    } else {
        high = guess;
        for (qsizetype step = 1; high > 1; step *= 2) {
            const qsizetype probe = std::max<qsizetype>(1, high - step);
            if (fits(probe)) {
                low = probe;
                break;
            }
            high = probe;
        }
    }
    while (high - low > 1) {
        const qsizetype mid = low + (high - low) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid;
    }
    if (low > 0)
        FLastFit = low;
    // Never split a character in two halves of a surrogate pair.
    if (low > 0 && low < size && run[low - 1].isHighSurrogate())
        --low;
    return low;
}

void TPrinterText::Tab()
{
    const int stop = (FX / FTabWidth + 1) * FTabWidth;
    if (stop >= FPageWidth)
        NewLine();
    else
        FX = stop;
}

void TPrinterText::NewLine()
{
    BreakPageIfFull();
    FX = 0;
    FY += FLineHeight;
    // The break itself waits for the next output, so a document whose last line fills the page
    // gets no empty page after it.
    FPageFull = FY + FLineHeight > FPageHeight;
    // A long page keeps the windows answering too, not only its end.
    if (OwnsRunningDocument())
        FPrinter.KeepResponsive();
}

void TPrinterText::BreakPageIfFull()
{
    if (!FPageFull)
        return;
    FPageFull = false;
    FY = 0;
    FX = 0;
    // An event handler run at an earlier page break may have abandoned the document.
    if (OwnsRunningDocument())
        FPrinter.NewPage();
}

}  // namespace zel
