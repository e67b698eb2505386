// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What a label's caption is set in: its cells, the user-perceived characters, and in a column the
// units its lines are, a cell upright, a cell turned a quarter, or a run of cells set sideways
// as one.

#include <zel/private/zelpainting_tests_export_p.h>
#include <zel/zelverlblmodel.h>

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zel::detail {

// The cells of a text, one string each: its user-perceived characters, so that a letter keeps
// its accents, an emoji its modifiers and joined parts, and a surrogate pair is never cut. A
// cluster of invisible format characters joins the cell before it (or, at the start, the one
// after it): it has no line of its own in a column. Spaces, tabs and line breaks keep theirs.
ZEL_PAINTING_TESTS_EXPORT QStringList Cells(const QString& text);
// The text with its cells in reverse order.
QString ReversedCells(const QString& text);

enum class ColumnUnitKind : uint8_t {
    Upright,   // drawn as it stands, centred on the column, a line high
    Turned,    // one cell turned a quarter, centred on the column and on its line
    Sideways,  // a run turned a quarter as one, as long as it is wide
};

struct ColumnUnit {
    QString Source;  // the caption's characters it stands for
    QString Drawn;   // what is drawn: the source, a character put in its vertical form
    ColumnUnitKind Kind = ColumnUnitKind::Upright;
    friend bool operator==(const ColumnUnit& a, const ColumnUnit& b)
    {
        return a.Source == b.Source && a.Drawn == b.Drawn && a.Kind == b.Kind;
    }
};

// The units of a column of the caption, in reading order. Upright: each cell upright, as it
// stands. Mixed: a cell whose character has a vertical form that the face drawing it in the
// font has, upright in that form; a run of cells whose characters are set sideways in vertical
// text (Vertical_Orientation R) sideways as one, but two ASCII digits upright side by side; a
// cell that vertical text transforms (Tr) and that has no such form, turned; any other upright.
ZEL_PAINTING_TESTS_EXPORT std::vector<ColumnUnit>
ColumnUnits(const QString& caption, TZelTextOrientation orientation, const QFont& font);

// The presentation form that vertical text writes the character in (U+FE10..U+FE19,
// U+FE30..U+FE4F), or 0 where there is none. The forms stand for the character they decompose
// to; where that is an ASCII one, for its fullwidth form, the one CJK text writes.
ZEL_PAINTING_TESTS_EXPORT char32_t VerticalFormOf(char32_t c);

}  // namespace zel::detail
