// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "columncells_p.h"
#include "verticalorientation_p.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zel::detail {

namespace {

// Format characters that a font draws, ahead of the digits they stand before (the Arabic number
// sign and its kin): they have ink of their own.
constexpr std::pair<char32_t, char32_t> kPrependedMarks[] = {
    {0x0600, 0x0605}, {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
};

// A zero-width space, a joiner, a soft hyphen, a direction mark: a character that shows nothing
// and takes no room of its own.
bool IsInvisibleFormat(char32_t c)
{
    if (QChar::category(c) != QChar::Other_Format)
        return false;
    return std::none_of(std::begin(kPrependedMarks), std::end(kPrependedMarks),
                        [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsInvisible(const QString& cluster)
{
    const QList<uint> codePoints = cluster.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return IsInvisibleFormat(char32_t(c)); });
}

// The character a cell is of: its first one that shows, the first of all in a cell of
// invisible ones.
char32_t BaseOf(const QString& cell)
{
    const QList<uint> codePoints = cell.toUcs4();
    const auto shown = std::find_if(codePoints.begin(), codePoints.end(),
                                    [](uint c) { return !IsInvisibleFormat(char32_t(c)); });
    return char32_t(shown != codePoints.end() ? *shown : codePoints.value(0));
}

// Whether the face that Qt draws the character with in the font has the glyph of its form.
bool FaceHasForm(const QFont& font, char32_t c, char32_t form)
{
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && runs.first().rawFont().supportsCharacter(form);
}

// The cell with its character in the vertical form, where there is one and the face has it.
QString InVerticalForm(const QString& cell, const QFont& font)
{
    const char32_t base = BaseOf(cell);
    const char32_t form = VerticalFormOf(base);
    if (form == 0 || !FaceHasForm(font, base, form))
        return {};
    QString drawn = cell;
    const QString original = QString::fromUcs4(&base, 1);
    drawn.replace(drawn.indexOf(original), original.size(), QString::fromUcs4(&form, 1));
    return drawn;
}

bool IsTwoDigits(const QString& text)
{
    return text.size() == 2
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Gathers the cells of a mixed column into units, a run of sideways cells at a time.
class MixedUnits {
public:
    explicit MixedUnits(const QFont& font) : FFont(font) {}

    void Add(const QString& cell)
    {
        if (const QString form = InVerticalForm(cell, FFont); !form.isEmpty())
            return Unit({cell, form, ColumnUnitKind::Upright});
        switch (VerticalOrientationOf(BaseOf(cell))) {
        case VerticalOrientation::Rotated: FRun += cell; return;
        case VerticalOrientation::TransformedOrRotated:
            return Unit({cell, cell, ColumnUnitKind::Turned});
        case VerticalOrientation::Upright:
        case VerticalOrientation::TransformedOrUpright: break;
        }
        Unit({cell, cell, ColumnUnitKind::Upright});
    }

    std::vector<ColumnUnit> Take()
    {
        EndRun();
        return std::move(FUnits);
    }

private:
    void Unit(ColumnUnit unit)
    {
        EndRun();
        FUnits.push_back(std::move(unit));
    }
    void EndRun()
    {
        if (FRun.isEmpty())
            return;
        const ColumnUnitKind kind =
            IsTwoDigits(FRun) ? ColumnUnitKind::Upright : ColumnUnitKind::Sideways;
        FUnits.push_back({FRun, FRun, kind});
        FRun.clear();
    }

    QFont FFont;
    QString FRun;
    std::vector<ColumnUnit> FUnits;
};

}  // namespace

QStringList Cells(const QString& text)
{
    QStringList cells;
    QString pending;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1;
         end = boundaries.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        if (IsInvisible(cluster)) {
            if (cells.isEmpty())
                pending += cluster;
            else
                cells.last() += cluster;
            continue;
        }
        cells << pending + cluster;
        pending.clear();
    }
    if (!pending.isEmpty())
        cells << pending;
    return cells;
}

QString ReversedCells(const QString& text)
{
    QStringList cells = Cells(text);
    std::reverse(cells.begin(), cells.end());
    return cells.join(QString());
}

std::vector<ColumnUnit> ColumnUnits(const QString& caption, TZelTextOrientation orientation,
                                    const QFont& font)
{
    const QStringList cells = Cells(caption);
    if (orientation != toMixed) {
        std::vector<ColumnUnit> units;
        units.reserve(size_t(cells.size()));
        for (const QString& cell : cells)
            units.push_back({cell, cell, ColumnUnitKind::Upright});
        return units;
    }
    MixedUnits units(font);
    for (const QString& cell : cells)
        units.Add(cell);
    return units.Take();
}

char32_t VerticalFormOf(char32_t c)
{
    static const QHash<char32_t, char32_t> kForms = [] {
        QHash<char32_t, char32_t> forms;
        for (const auto& [first, last] : {std::pair{0xFE10, 0xFE19}, std::pair{0xFE30, 0xFE4F}})
            for (char32_t form = char32_t(first); form <= char32_t(last); ++form) {
                const QString stands = QChar::decomposition(form);
                if (QChar::decompositionTag(form) != QChar::Vertical || stands.size() != 1)
                    continue;
                char32_t original = stands.at(0).unicode();
                // The printable ASCII characters' fullwidth forms lie 0xFEE0 above them.
                if (original > u' ' && original < 0x7F)
                    original += 0xFEE0;
                // The first form for a character is its own (U+FE33 for the low line, not the
                // wavy U+FE34).
                if (!forms.contains(original))
                    forms.insert(original, form);
            }
        return forms;
    }();
    return kForms.value(c, 0);
}

}  // namespace zel::detail
