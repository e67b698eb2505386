// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formlexer_p.h"

#include <QCoreApplication>

namespace zel {

// Cuts the text of a form into tokens on demand: identifiers, numbers, strings and one-character
// symbols. Scan skips white space, counts lines and chooses by the first character how to read on;
// Peek keeps its result until Next hands it out. The scanning methods share FPos and FLine, so
// each token is looked for where the last one ended. Text that fits no token raises EParserError
// with a line number.
bool IsFormLineEnd(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

TFormLexer::TFormLexer(const QString& text) : FText(text) {}

// Repeated calls give the same token. The reference is to FPeek, which the first Peek after a Next
// overwrites.
const TFormToken& TFormLexer::Peek()
{
    if (!FPeeked) {
        FPeek = Scan();
        FPeeked = true;
    }
    return FPeek;
}

TFormToken TFormLexer::Next()
{
    if (FPeeked) {
        FPeeked = false;
        return FPeek;
    }
    return Scan();
}

TFormToken TFormLexer::Scan()
{
    while (FPos < FText.size() && FText[FPos].isSpace()) {
        const QChar c = FText[FPos++];
        // CR LF is one line end: the LF counts it.
        if (IsFormLineEnd(c) && !(c == u'\r' && FPos < FText.size() && FText[FPos] == u'\n'))
            ++FLine;
    }
    TFormToken token;
    token.Line = FLine;
    // At the end the token keeps the kind it was made with; FPos stays put, so further calls
    // answer the same.
    if (FPos >= FText.size())
        return token;
    const QChar c = FText[FPos];
    if (c.isLetter() || c == u'_') {
        const qsizetype start = FPos;
        // Dots belong to the name, so Font.Name is one token.
        while (FPos < FText.size()
               && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_' || FText[FPos] == u'.'))
            ++FPos;
        token.TokenKind = TFormToken::Identifier;
        token.Text = FText.mid(start, FPos - start);
        return token;
    }
    if (c.isDigit() || c == u'$' || c == u'-' || c == u'+')
        return ScanNumber();
    if (c == u'\'' || c == u'#')
        return ScanString();
    if (QStringLiteral("=:[](),").contains(c)) {
        ++FPos;
        token.TokenKind = TFormToken::Symbol;
        token.Text = c;
        return token;
    }
    throw EParserError(FLine,
                       QCoreApplication::translate("toolkit/streaming", "unexpected character '%1'")
                           .arg(InputForMessage(QStringView(&c, 1))));
}

TFormToken TFormLexer::ScanNumber()
{
    TFormToken token;
    token.Line = FLine;
    token.TokenKind = TFormToken::Integer;
    const qsizetype start = FPos;
    bool negative = false;
    if (FText[FPos] == u'-' || FText[FPos] == u'+') {
        negative = FText[FPos] == u'-';
        ++FPos;
    }
    int base = 10;
    if (FPos < FText.size() && FText[FPos] == u'$') {
        base = 16;
        ++FPos;
    }
    const qsizetype digits = FPos;
    // Letters are taken whatever the base, so 12ab is refused as a whole instead of being split
    // into 12 and ab.
    while (FPos < FText.size() && FText[FPos].isLetterOrNumber())
        ++FPos;
    bool ok = false;
    const qulonglong magnitude = FText.mid(digits, FPos - digits).toULongLong(&ok, base);
    // A sign or $ with no digits after it fails here too, as an empty run does not convert.
    if (!ok || magnitude > 0xFFFFFFFFULL)
        throw EParserError(
            FLine, QCoreApplication::translate("toolkit/streaming", "'%1' is not a valid number")
                       .arg(InputForMessage(QStringView(FText).mid(start, FPos - start))));
    // The magnitude fits in 32 bits, so negating it in 64 cannot overflow. Decimal 4294967290
    // stays positive, and -$FFFFFFFA is -4294967290.
    token.Number =
        negative ? -static_cast<qlonglong>(magnitude) : static_cast<qlonglong>(magnitude);
    // A hexadecimal number names all 32 bits: $FFFFFFFA is -6.
    if (base == 16 && !negative && magnitude > 0x7FFFFFFFULL)
        token.Number = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    return token;
}

// Joins parts that touch into one token: 'a'#13#10'b' is a string of four characters. Anything
// else, a space included, ends it.
TFormToken TFormLexer::ScanString()
{
    TFormToken token;
    token.Line = FLine;
    token.TokenKind = TFormToken::String;
    while (FPos < FText.size()) {
        const QChar c = FText[FPos];
        if (c == u'#') {
            const qsizetype start = ++FPos;
            while (FPos < FText.size() && FText[FPos].isDigit())
                ++FPos;
            bool ok = false;
            const uint code = QStringView(FText).mid(start, FPos - start).toUInt(&ok);
            // A code is one UTF-16 unit, so a character above 65535 takes two: #55357#56832.
            if (!ok || code > 0xFFFF)
                throw EParserError(FLine,
                                   QCoreApplication::translate("toolkit/streaming",
                                                               "bad character code in a string"));
            const QChar character(static_cast<char16_t>(code));
            Append(token, QStringView(&character, 1));
        } else if (c == u'\'') {
            ScanQuoted(token);
        } else {
            break;
        }
    }
    return token;
}

// The quoted part at FPos, from its opening quote to its closing one: each stretch between
// quotes is added in one piece, a doubled quote as one quote.
void TFormLexer::ScanQuoted(TFormToken& token)
{
    ++FPos;
    for (;;) {
        const qsizetype start = FPos;
        // Stopping at a line end keeps a missing quote from swallowing the lines below.
        while (FPos < FText.size() && FText[FPos] != u'\'' && !IsFormLineEnd(FText[FPos]))
            ++FPos;
        Append(token, QStringView(FText).mid(start, FPos - start));
        if (FPos >= FText.size() || FText[FPos] != u'\'')
            throw EParserError(
                FLine, QCoreApplication::translate("toolkit/streaming", "unterminated string"));
        ++FPos;
        // For 'it''s' the quote after "it" is followed by another, so one quote is added and the
        // loop goes on with "s"; the last quote has none after it and ends the part.
        if (FPos >= FText.size() || FText[FPos] != u'\'')
            return;
        Append(token, u"'");
        ++FPos;
    }
}

// Both kinds of string part are added through here, so the limit holds for the joined string. It
// is checked before adding: exactly kMaxFormString characters still pass.
void TFormLexer::Append(TFormToken& token, QStringView piece) const
{
    if (token.Text.size() + piece.size() > kMaxFormString)
        throw EParserError(
            token.Line,
            QCoreApplication::translate("toolkit/streaming", "a string longer than %1 characters")
                .arg(kMaxFormString));
    token.Text += piece;
}

}  // namespace zel
