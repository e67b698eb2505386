// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Text read by character for messages and traces: a surrogate pair is one character, never cut
// in two, and some characters are written by code rather than as they are.

#include <QChar>
#include <QString>
#include <QStringView>

namespace zel::detail {

// The character that starts at i: two UTF-16 units for a surrogate pair, else one (a half of a
// pair that stands alone is a character of its own).
inline QStringView CharacterAt(QStringView text, qsizetype i)
{
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return text.mid(i, pair ? 2 : 1);
}

inline char32_t CodePointOf(QStringView character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                 : character[0].unicode();
}

// Controls (C0, DEL, C1), format characters (the bidirectional marks and overrides, zero-width
// ones, the byte order mark), line and paragraph separators, and halves of surrogate pairs that
// stand alone. Shown as they are, they would break a line, reorder or hide what follows, or
// steer the terminal the text is read on.
inline bool ShownByCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// The text with a backslash written \\ and every character ShownByCode as \uXXXX (\UXXXXXXXX
// beyond the first plane), so that a log or trace line holds it as one line of plain text.
inline QString EscapedByCode(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = CharacterAt(text, i);
        const char32_t c = CodePointOf(character);
        i += character.size();
        if (c == u'\\')
            result += QLatin1String("\\\\");
        else if (!ShownByCode(c))
            result += character;
        else if (c <= 0xFFFF)
            result +=
                QLatin1String("\\u") + QString::number(c, 16).toUpper().rightJustified(4, u'0');
        else
            result +=
                QLatin1String("\\U") + QString::number(c, 16).toUpper().rightJustified(8, u'0');
    }
    return result;
}

}  // namespace zel::detail
