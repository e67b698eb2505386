// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Splits a stored form description into tokens, each with its line number.

#include <zel/private/zeltoolkit_tests_export_p.h>
#include <zel/sysutils.h>

#include <QString>

namespace zel {

struct ZEL_TOOLKIT_TESTS_EXPORT TFormToken {
    enum Kind { End, Identifier, Integer, String, Symbol };
    Kind TokenKind = End;
    QString Text;  // identifier (dotted names included), the string's characters, a symbol
    qlonglong Number = 0;
    int Line = 0;
};

// Line ends as editors show them: LF, CR LF (one end), a CR alone, NEL and the Unicode line and
// paragraph separators. Each ends a line for the line numbers of messages; none can stand inside
// a quoted string, so the writer writes them by code.
bool IsFormLineEnd(QChar c);

// The longest string a description may hold, its parts joined ('a'#9'b' is three characters).
inline constexpr qsizetype kMaxFormString = 2000000;

class ZEL_TOOLKIT_TESTS_EXPORT TFormLexer {
public:
    explicit TFormLexer(const QString& text);
    // The next token; End at the end of the text. Text that is no token raises EParserError.
    TFormToken Next();
    const TFormToken& Peek();

private:
    TFormToken Scan();
    TFormToken ScanString();
    void ScanQuoted(TFormToken& token);
    // Adds a piece to a string token; a string that grows too long is an error at its line.
    void Append(TFormToken& token, QStringView piece) const;
    TFormToken ScanNumber();

    QString FText;
    qsizetype FPos = 0;
    int FLine = 1;
    bool FPeeked = false;
    TFormToken FPeek;
};

}  // namespace zel
