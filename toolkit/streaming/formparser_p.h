// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The grammar of stored form descriptions: a whole description parsed into a tree of objects
// and property lines, and a single value parsed on its own (a declared default). Both go
// through the same value parser, so a value means the same wherever it is written.

#include "formvalues_p.h"
#include <zel/private/zeltoolkit_tests_export_p.h>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zel {

struct TPropertyNode {
    QString Name;  // dotted names reach into sub-objects
    TFormValue Value;
    int Line = 0;
};

struct TObjectNode {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TPropertyNode> Properties;
    std::vector<std::unique_ptr<TObjectNode>> Children;
};

// What one description may hold. Reading time and memory grow with each, so a description
// beyond them is refused at the line that passes the bound, before anything is built. The
// length of one string is the lexer's to bound (kMaxFormString).
inline constexpr int kMaxFormObjects = 50000;
inline constexpr int kMaxFormListItems = 100000;
// Deeper nesting than any window needs is refused before it can exhaust the stack of the
// parser, the builder or the tree's destruction.
inline constexpr int kMaxFormDepth = 64;

// Parses a whole description; text that does not follow the grammar raises EParserError.
ZEL_TOOLKIT_TESTS_EXPORT std::unique_ptr<TObjectNode> ParseForm(const QString& text);

// Parses one value from its written form ("clBlue", "True", "-13", "'x'", "[fsBold]",
// "('a' 'b')"); nothing but that value may follow. Text that is no value raises EParserError.
ZEL_TOOLKIT_TESTS_EXPORT TFormValue ParseValueText(const QString& text);

}  // namespace zel
