#include "graphics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <climits>

namespace zel {

namespace {

struct ColorIdent {
    TColor Color;
    const char* Ident;
};

constexpr std::array<ColorIdent, 20> kColorIdents{{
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

// The faces the stored forms name, each with one line of its design: the line height in pixels
// at a character height in pixels. Other character heights scale in proportion.
struct DesignedFace {
    const char* Family;
    int CharacterHeight;
    int LineHeight;
};

constexpr std::array<DesignedFace, 4> kDesignedFaces{{
    {"Bookman Old Style", 24, 28},
    {"Arial", 12, 15},
    {"MS Sans Serif", 11, 13},
    {"System", 13, 16},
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

}  // namespace

QString ResolvedFamily(const QFont& font) { return WithoutMaker(QFontInfo(font).family()); }

bool IsSubstituted(const QFont& font)
{
    return ResolvedFamily(font).compare(WithoutMaker(font.family()), Qt::CaseInsensitive) != 0;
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
    const int designed = DesignedLineHeight(font.family(), font.pixelSize());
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
    box.setHeight(lines * FHeight);
    return box;
}

QColor ColorToQColor(TColor color)
{
    if (color < 0)
        return SystemColor(color);
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QString ColorToIdent(TColor color)
{
    for (const ColorIdent& c : kColorIdents)
        if (c.Color == color)
            return QString::fromLatin1(c.Ident);
    return {};
}

QString ColorToHexName(TColor color) { return ColorToQColor(color).name(QColor::HexRgb); }

bool IdentToColor(const QString& text, TColor& color)
{
    for (const ColorIdent& c : kColorIdents) {
        if (text.compare(QLatin1String(c.Ident), Qt::CaseInsensitive) == 0) {
            color = c.Color;
            return true;
        }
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
    QFont font(Name);
    font.setPixelSize(PixelSizeOf(Height));
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    return font;
}

}  // namespace zel
