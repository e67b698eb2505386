#pragma once
// Splits a stored form description into tokens, each with its line number.

#include <QString>

#include <stdexcept>

namespace zel {

struct TFormToken {
    enum Kind { End, Identifier, Integer, String, Symbol };
    Kind TokenKind = End;
    QString Text;     // identifier (dotted names included), the string's characters, a symbol
    qlonglong Number = 0;
    int Line = 0;
};

// Raised for text that is no token; the reader turns it into an EReadError.
struct TFormSyntaxError {
    int Line;
    QString Fault;
};

class TFormLexer {
public:
    explicit TFormLexer(const QString& text);
    // The next token; End at the end of the text. Throws TFormSyntaxError.
    TFormToken Next();
    const TFormToken& Peek();

private:
    TFormToken Scan();
    TFormToken ScanString();
    TFormToken ScanNumber();

    QString FText;
    qsizetype FPos = 0;
    int FLine = 1;
    bool FPeeked = false;
    TFormToken FPeek;
};

}  // namespace zel
