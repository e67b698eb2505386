// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// A file's bytes read or written whole, for tests that make their own inputs and read back what
// a program wrote.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zel::test {

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file holds with the text; false when it could not be written whole.
inline bool WriteAll(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text) == text.size()
           && file.flush();
}

}  // namespace zel::test
