// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The rows of a table whose first two columns are texts: a name and two texts a row, written as
// one list rather than a newRow chain, the texts as UTF-8.

#include <QString>
#include <QTest>

#include <initializer_list>

namespace zel::test {

struct TextRow {
    const char* Name;
    const char* First;
    const char* Second;
};

inline void AddTextRows(std::initializer_list<TextRow> rows)
{
    for (const TextRow& row : rows)
        QTest::newRow(row.Name) << QString::fromUtf8(row.First) << QString::fromUtf8(row.Second);
}

}  // namespace zel::test
