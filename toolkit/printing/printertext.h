// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TPrinterText: a text channel to the printer. Opening it starts a document; written text is laid
// out line by line from the top left of the printable area in the printer canvas's font; closing
// it ends the document. Failures of the channel's operations are kept as the program's pending
// input/output code, which the caller tests with InOutCheck.
//
// A document the channel opened and did not close is abandoned when the channel is destroyed, so
// that a caller stopped by an exception prints nothing half done and the printer is free for the
// next document. A channel whose opening failed leaves the printer's running document alone.

#include <zel/zeltoolkit_export.h>

#include <QString>

#include <cstdint>

namespace zel {

class TPrinter;

// The pending input/output code: 0 when the last operations succeeded.
// Returns the pending code and resets it to 0.
ZEL_TOOLKIT_EXPORT int IOResult();
// Raises EInOutError with the pending code (resetting it) when it is not 0.
ZEL_TOOLKIT_EXPORT void InOutCheck();
// Makes a code pending, as a failing operation does.
ZEL_TOOLKIT_EXPORT void SetPendingIoCode(int code);

class ZEL_TOOLKIT_EXPORT TPrinterText {
public:
    // Codes the channel leaves pending when used while not open.
    static constexpr int kNotOpen = 103;
    static constexpr int kNotOpenForOutput = 105;

    // Binds the channel to a printer; nothing is sent until Rewrite.
    TPrinterText();
    explicit TPrinterText(TPrinter& printer);
    ~TPrinterText();
    TPrinterText(const TPrinterText&) = delete;
    TPrinterText& operator=(const TPrinterText&) = delete;

    // Starts a document with an empty name and its first page. Raises the printer's EPrinter
    // when it cannot (printing in progress, no valid printer), and EPrinter "No font is
    // installed to print with" when the printer's font has no letters to draw.
    void Rewrite();
    // Adds text to the pending line. A tab moves to the next tab stop; a line feed ends the line.
    void Write(const QString& text);
    // Ends the line and sends it to the printer at once.
    void WriteLn();
    // Sends what is pending and ends the last page and the document.
    void Close();
    bool IsOpen() const { return FOpen; }

    // Tab stops lie every this many average character widths of the printer's font, the average
    // taken over the lower-case letters and the space (a fixed-pitch face's advance).
    static constexpr int kTabStopChars = 8;

private:
    bool OwnsRunningDocument() const;
    void Flush();
    void LayOut(QStringView text);
    void DrawRun(QStringView run);
    void Tab();
    void NewLine();
    void BreakPageIfFull();
    qsizetype FittingPrefix(QStringView run, int room);

    TPrinter& FPrinter;
    bool FOpen = false;
    uint64_t FDocument = 0;
    QString FPending;
    int FX = 0;
    int FY = 0;
    bool FPageFull = false;
    int FLineHeight = 1;
    int FTabWidth = 1;
    // How many characters the last printed line of a run held: where the next search starts.
    qsizetype FLastFit = 1;
    int FPageWidth = 0;
    int FPageHeight = 0;
};

}  // namespace zel
