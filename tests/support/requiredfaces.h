// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The faces that tests measure or draw with, each with the Debian package that installs it (the
// test packages of scripts/common.sh). A test that needs one says so at its start, and fails
// there naming the face and its package where the machine lacks it, rather than later with a
// size or a pixel that only a reader of the test could explain.

#include <QString>
#include <QTest>

#include <initializer_list>

namespace zel::test {

struct RequiredFace {
    const char* Family;  // nullptr: any face at all
    const char* Style;   // as the font database names it; nullptr: any style of the family
    const char* Package;
};

inline constexpr RequiredFace kAnyFace{nullptr, nullptr, "fonts-dejavu-core"};
inline constexpr RequiredFace kBookmanDemi{"URW Bookman", "Demi", "fonts-urw-base35"};
inline constexpr RequiredFace kLiberationSans{"Liberation Sans", "Regular", "fonts-liberation"};
inline constexpr RequiredFace kLiberationSerif{"Liberation Serif", "Regular", "fonts-liberation"};
inline constexpr RequiredFace kDejaVuSans{"DejaVu Sans", "Book", "fonts-dejavu-core"};
inline constexpr RequiredFace kDejaVuSansBold{"DejaVu Sans", "Bold", "fonts-dejavu-core"};
inline constexpr RequiredFace kDejaVuSansOblique{"DejaVu Sans", "Oblique", "fonts-dejavu-extra"};
// A CJK face with the vertical presentation forms, for the label's mixed columns.
inline constexpr RequiredFace kNotoSansCjkJp{"Noto Sans CJK JP", "Regular", "fonts-noto-cjk"};

// Empty where the machine has every face; else one sentence naming each missing face and the
// package to install.
QString MissingFaces(std::initializer_list<RequiredFace> faces);

}  // namespace zel::test

// Fails the running test function where a face it needs is missing.
#define ZEL_REQUIRE_FACES(...)                                                                     \
    do {                                                                                           \
        const QString missingFaces = zel::test::MissingFaces({__VA_ARGS__});                       \
        if (!missingFaces.isEmpty())                                                               \
            QFAIL(qPrintable(missingFaces));                                                       \
    } while (false)
