// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Values and the identifiers stored forms write for them (clBlue, crArrow), looked up both ways.
// Identifiers compare without regard to case, as the form reader takes them.

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace zel::detail {

template <typename T>
struct IdentOf {
    T Value;
    const char* Ident;
};

// The value's identifier, or an empty string for a value that has none.
template <typename T, std::size_t N>
QString IdentFor(const std::array<IdentOf<T>, N>& table, T value)
{
    for (const IdentOf<T>& entry : table)
        if (entry.Value == value)
            return QString::fromLatin1(entry.Ident);
    return {};
}

template <typename T, std::size_t N>
std::optional<T> ValueOfIdent(const std::array<IdentOf<T>, N>& table, const QString& text)
{
    for (const IdentOf<T>& entry : table)
        if (text.compare(QLatin1String(entry.Ident), Qt::CaseInsensitive) == 0)
            return entry.Value;
    return std::nullopt;
}

}  // namespace zel::detail
