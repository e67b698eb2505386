// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "graphics.h"

#include "identtable_p.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>

namespace zel {

namespace {

constexpr std::array<detail::IdentOf<TColor>, 20> kColorIdents{{
    {clBlack, "clBlack"},     {clMaroon, "clMaroon"},   {clGreen, "clGreen"},
    {clOlive, "clOlive"},     {clNavy, "clNavy"},       {clPurple, "clPurple"},
    {clTeal, "clTeal"},       {clGray, "clGray"},       {clSilver, "clSilver"},
    {clRed, "clRed"},         {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},       {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},
    {clWhite, "clWhite"},     {clWindow, "clWindow"},   {clWindowText, "clWindowText"},
    {clBtnFace, "clBtnFace"}, {clBtnText, "clBtnText"},
}};

QColor SystemColor(TColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clWindow: return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText: return palette.color(QPalette::Active, QPalette::Text);
    case clBtnFace: return palette.color(QPalette::Active, QPalette::Button);
    case clBtnText: return palette.color(QPalette::Active, QPalette::ButtonText);
    default: return palette.color(QPalette::Active, QPalette::WindowText);
    }
}

// The faces the stored forms name, each with one line of its design (the line height in pixels
// at a character height in pixels; other character heights scale in proportion) and whether the
// forms draw it bold, the weight the search for its substitute asks for.
struct DesignedFace {
    const char* Family;
    int CharacterHeight;
    int LineHeight;
    bool DrawnBold;
};

constexpr std::array<DesignedFace, 4> kDesignedFaces{{
    {"Bookman Old Style", 24, 28, true},
    {"Arial", 12, 15, false},
    {"MS Sans Serif", 11, 13, false},
    {"System", 13, 16, false},
}};

const DesignedFace* DesignedFaceNamed(QStringView family)
{
    for (const DesignedFace& face : kDesignedFaces)
        if (family.compare(QLatin1String(face.Family), Qt::CaseInsensitive) == 0)
            return &face;
    return nullptr;
}

// The family without the maker Qt adds in brackets where several makers offer it: the last
// bracketed part, with the spaces before it.
QString WithoutMaker(QString family)
{
    if (!family.endsWith(u']'))
        return family;
    const qsizetype inner = family.size() > 1 ? family.lastIndexOf(u']', family.size() - 2) : -1;
    const qsizetype open = family.indexOf(u'[', inner + 1);
    if (open < 0)
        return family;
    family.truncate(open);
    while (!family.isEmpty() && family.back().isSpace())
        family.chop(1);
    return family;
}

// Qt reads a family's bracketed suffix as its maker. Only a maker Qt knows narrows the match;
// any other is passed over and the family found from whichever maker Qt has. So the bracket can
// carry the named face along in a font that asks for its substitute: "URW Bookman [Bookman Old
// Style]".
QString SubstituteRequest(const QString& substitute, const QString& name)
{
    return substitute + QLatin1String(" [") + name + u']';
}

// True when the font database lists the family, from one maker or ("Family [maker]") from several.
bool Lists(const QStringList& families, const QString& family)
{
    return std::any_of(families.begin(), families.end(), [family](const QString& listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0
               || (listed.startsWith(family, Qt::CaseInsensitive)
                   && QStringView(listed).mid(family.size()).startsWith(QLatin1String(" [")));
    });
}

// Which face a font naming one of the faces above asks Qt for. Asked for a face it lacks, Qt
// lets fontconfig sort every installed face by its likeness to the named one and takes the first
// that loads, for every size and style anew; asked for that face by name, Qt finds it at once,
// in the same file with the same style, metrics and rendering. So Qt's own search runs once for
// each face the font database lacks, and its answer is asked for by name from then on: the
// metric-compatible alias where one is installed, else whichever sans-serif face fontconfig
// prefers on the machine. Decided once for the database, again after it changes (an application
// font added or removed). Fonts may be made on Qt Quick's render thread too, hence the lock.
class SubstituteRequests {
public:
    static SubstituteRequests& Instance()
    {
        static SubstituteRequests instance;
        return instance;
    }

    // The family a font naming the face asks Qt for.
    QString FamilyFor(const QString& name)
    {
        const DesignedFace* face = DesignedFaceNamed(name);
        if (!face)
            return name;
        const std::optional<Decision> substitutes = Current();
        if (!substitutes)
            return name;
        const QString& substitute = (*substitutes)[face - kDesignedFaces.data()];
        return substitute.isEmpty() ? name : SubstituteRequest(substitute, name);
    }

private:
    // For each face, the family to ask for by name; empty where Qt is left to search.
    using Decision = std::array<QString, kDesignedFaces.size()>;

    // The face Qt's own search draws a face the database lacks with; none where it finds
    // nothing the database lists (a machine without fonts). The search loads the face it finds,
    // so it asks in the weight the forms draw the face in: the file it opens is then one they
    // draw with, not a second one for a weight nothing shows.
    static QString SearchedSubstitute(const QStringList& families, const DesignedFace& face)
    {
        const QString name = QString::fromLatin1(face.Family);
        if (Lists(families, name))
            return {};
        QFont asked(name);
        asked.setBold(face.DrawnBold);
        const QString found = WithoutMaker(QFontInfo(asked).family());
        return !found.isEmpty() && Lists(families, found) ? found : QString();
    }

    // For the font database of the application object; none without one.
    std::optional<Decision> Current()
    {
        auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!application)
            return std::nullopt;
        std::uint64_t generation = 0;
        {
            const std::lock_guard lock(FMutex);
            if (FDecidedFor == application)
                return FDecision;
            generation = FGeneration;
        }
        Watch(application);
        // Asked without holding the lock: the database announces a change under a lock of its
        // own, and the announcement takes this one.
        const QStringList families = QFontDatabase::families();
        Decision decision;
        for (std::size_t i = 0; i < kDesignedFaces.size(); ++i)
            decision[i] = SearchedSubstitute(families, kDesignedFaces[i]);
        const std::lock_guard lock(FMutex);
        // A change announced meanwhile may have come too late for the families read.
        if (FGeneration == generation) {
            FDecision = decision;
            FDecidedFor = application;
        }
        return decision;
    }

    void Watch(QGuiApplication* application)
    {
        {
            const std::lock_guard lock(FMutex);
            if (FWatched == application)
                return;
            FWatched = application;
        }
        // Both are announced on the application object's thread.
        QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application,
                         [this] { Forget(); });
        QObject::connect(application, &QObject::destroyed, application, [this] {
            Forget();
            const std::lock_guard lock(FMutex);
            FWatched = nullptr;
        });
    }

    void Forget()
    {
        const std::lock_guard lock(FMutex);
        FDecidedFor = nullptr;
        ++FGeneration;
    }

    std::mutex FMutex;
    const QGuiApplication* FDecidedFor = nullptr;
    const QGuiApplication* FWatched = nullptr;
    std::uint64_t FGeneration = 0;
    Decision FDecision{};
};

}  // namespace

QString ResolvedFamily(const QFont& font) { return WithoutMaker(QFontInfo(font).family()); }

QString NamedFace(const QFont& font)
{
    const QString family = font.family();
    if (!family.endsWith(u']'))
        return family;
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    if (open < 0)
        return family;
    const QStringView named = QStringView(family).mid(open + 2).chopped(1);
    return DesignedFaceNamed(named) ? named.toString() : family;
}

bool IsSubstituted(const QFont& font)
{
    return ResolvedFamily(font).compare(WithoutMaker(NamedFace(font)), Qt::CaseInsensitive) != 0;
}

int DesignedLineHeight(const QString& family, int characterHeight)
{
    const DesignedFace* face = DesignedFaceNamed(family);
    if (characterHeight <= 0 || !face)
        return 0;
    // Rounded to the nearest pixel, halves up; in 64 bits, so that no height overflows.
    return static_cast<int>(
        std::min<qint64>((2 * qint64(characterHeight) * face->LineHeight + face->CharacterHeight)
                             / (2 * face->CharacterHeight),
                         INT_MAX));
}

TTextMetrics::TTextMetrics(const QFont& font, const QPaintDevice* device)
    : FMetrics(font, device), FHeight(FMetrics.height()), FAscent(FMetrics.ascent())
{
    // Only the faces of the table follow their design; for any other the face Qt draws with
    // is not looked up.
    const int designed = DesignedLineHeight(NamedFace(font), font.pixelSize());
    if (designed <= 0 || !IsSubstituted(font))
        return;
    const QFontMetricsF exact(font, device);
    const qreal full = exact.ascent() + exact.descent();
    FHeight = designed;
    FAscent = full > 0 ? qRound(designed * exact.ascent() / full) : designed;
    FFollowsDesign = true;
}

QRect TTextMetrics::BoundingRect(const QRect& rect, int flags, const QString& text) const
{
    QRect box = FMetrics.boundingRect(rect, flags, text);
    if (!FFollowsDesign || box.height() <= 0)
        return box;
    const int lines = qMax(1, qRound(qreal(box.height()) / qMax(1, FMetrics.lineSpacing())));
    // Many lines of a very large font: the height stops where a rectangle's coordinates end.
    const qint64 room = qint64(INT_MAX) - qMax(0, box.top());
    box.setHeight(static_cast<int>(std::min<qint64>(qint64(lines) * FHeight, room)));
    return box;
}

QColor ColorToQColor(TColor color)
{
    if (color < 0)
        return SystemColor(color);
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QString ColorToIdent(TColor color) { return detail::IdentFor(kColorIdents, color); }

QString ColorToHexName(TColor color) { return ColorToQColor(color).name(QColor::HexRgb); }

bool IdentToColor(const QString& text, TColor& color)
{
    if (const std::optional<TColor> named = detail::ValueOfIdent(kColorIdents, text)) {
        color = *named;
        return true;
    }
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(u'-')) {
        negative = true;
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    if (digits.isEmpty() || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return false;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong value = negative ? -magnitude : magnitude;
    // Hexadecimal values name all 32 bits, so $FFFFFFFA is the same colour as -6.
    if (base == 16 && !negative && value <= 0xFFFFFFFFLL) {
        color = TColor(static_cast<int32_t>(static_cast<uint32_t>(value)));
        return true;
    }
    if (value < INT32_MIN || value > INT32_MAX)
        return false;
    color = TColor(static_cast<int32_t>(value));
    return true;
}

TFont::TFont(QObject* parent) : QObject(parent) {}

namespace {

// Sets one attribute of a font's value, announcing a change only when there is one.
template <typename T, typename V>
void SetAttribute(TFont& font, T& attribute, const V& value)
{
    if (attribute == value)
        return;
    attribute = value;
    Q_EMIT font.Changed();
}

}  // namespace

void TFont::SetColor(TColor value) { SetAttribute(*this, FValue.Color, value); }
void TFont::SetHeight(int value) { SetAttribute(*this, FValue.Height, value); }
void TFont::SetName(const QString& value) { SetAttribute(*this, FValue.Name, value); }
void TFont::SetStyle(TFontStyles value) { SetAttribute(*this, FValue.Style, value); }
void TFont::Assign(const TFontValue& value) { SetAttribute(*this, FValue, value); }

namespace {

// The largest pixel size Qt's font engines draw; beyond it they give up and measure every text
// as a row of boxes.
constexpr qint64 kMaxPixelSize = 0xFFFF;

// A negative height is the character height in pixels; a positive one the whole cell, of which
// the character takes about four fifths. Worked in 64 bits, so that every int has a size, from
// 1 pixel to the largest one drawn.
int PixelSizeOf(int height)
{
    const qint64 wide = height;
    return static_cast<int>(std::clamp<qint64>(wide < 0 ? -wide : wide * 4 / 5, 1, kMaxPixelSize));
}

}  // namespace

QFont TFontValue::ToQFont() const
{
    QFont font(SubstituteRequests::Instance().FamilyFor(Name));
    font.setPixelSize(PixelSizeOf(Height));
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    return font;
}

}  // namespace zel
