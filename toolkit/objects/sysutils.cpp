// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "sysutils.h"

#include <zel/private/characters_p.h>

#include <QCoreApplication>

#include <array>
#include <utility>

namespace zel {

namespace {
// Builds the translated messages of the toolkit's exceptions and makes input fit to quote in them.
// Input/output errors look up their text by code in a fixed table, while parser and reader errors
// fill a line and a fault into a pattern. InputForMessage works apart from these classes, walking
// a text one character at a time.
struct IoMessage {
    int Code;
    const char* Text;
};
// The texts are only marked for translation here; MessageFor translates at each call, with the
// translators installed by then.
constexpr std::array<IoMessage, 8> kIoMessages{{
    {2, QT_TRANSLATE_NOOP("toolkit/objects", "File not found")},
    {3, QT_TRANSLATE_NOOP("toolkit/objects", "Invalid filename")},
    {4, QT_TRANSLATE_NOOP("toolkit/objects", "Too many open files")},
    {5, QT_TRANSLATE_NOOP("toolkit/objects", "File access denied")},
    {15, QT_TRANSLATE_NOOP("toolkit/objects", "Invalid drive")},
    {100, QT_TRANSLATE_NOOP("toolkit/objects", "Read beyond end of file")},
    {101, QT_TRANSLATE_NOOP("toolkit/objects", "Disk full")},
    {106, QT_TRANSLATE_NOOP("toolkit/objects", "Invalid numeric input")},
}};
}  // namespace

QString EInOutError::MessageFor(int code)
{
    for (const IoMessage& m : kIoMessages)
        if (m.Code == code)
            return QCoreApplication::translate("toolkit/objects", m.Text);
    // A code outside the table still gets a message: 7 gives "I/O error 7".
    return QCoreApplication::translate("toolkit/objects", "I/O error %1").arg(code);
}

EInOutError::EInOutError(int code) : Exception(MessageFor(code)), FErrorCode(code) {}

EInOutError::EInOutError(int code, QString message)
    : Exception(std::move(message)), FErrorCode(code)
{}

// The fault is filled in last, so a %1 within it stays as it is.
EParserError::EParserError(int line, const QString& fault)
    : Exception(QCoreApplication::translate("toolkit/objects", "Line %1: %2").arg(line).arg(fault)),
      FLine(line),
      FFault(fault)
{}

EReadError::EReadError(const QString& form, int line, const QString& fault)
    : EFilerError(
        QCoreApplication::translate("toolkit/objects", "Error reading form %1, line %2: %3")
            .arg(form)
            .arg(line)
            .arg(fault))
{}

QString InputForMessage(QStringView text)
{
    constexpr qsizetype kMaxShown = 40;
    QString result;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size(); ++shown) {
        // Reached only while text is left, so 40 characters appear whole and 41 become the first
        // 40 and "..."; a character written by code, such as #9, counts once.
        if (shown == kMaxShown) {
            result += QLatin1String("...");
            break;
        }
        const QStringView character = detail::CharacterAt(text, i);
        i += character.size();
        if (!detail::ShownByCode(detail::CodePointOf(character))) {
            result += character;
            continue;
        }
        // By UTF-16 unit, as a stored form writes a character by code.
        for (const QChar unit : character)
            result += u'#' + QString::number(unit.unicode());
    }
    return result;
}

}  // namespace zel
