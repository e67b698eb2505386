// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The gradient beyond the first forms' looks: the colour spaces against slow references of their
// own, chosen band counts, and the pixels of the diamonds, rectangles and sectors against a
// pixel-by-pixel reading of the shapes the painter draws.

#include "sentinelpixels.h"
#include <zel/paintercanvas.h>
#include <zel/zelgradpainter.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using namespace zel;

namespace {

using Real = long double;

// ---- The colour spaces, done again slowly, in long double and by other means. ----

// sRGB's decoding to linear light, as the standard writes it.
Real Decode(Real v) { return v <= 0.04045L ? v / 12.92L : std::pow((v + 0.055L) / 1.055L, 2.4L); }

// The encoding found by halving an interval of the decoding until it is exact to far below a
// channel's step, where the painter uses the inverse formula. Beyond 0..1 the line through the
// ends goes on: the painter clamps those channels, and so does the caller.
Real Encode(Real u)
{
    if (u <= 0)
        return 12.92L * u;
    if (u >= 1)
        return 1.055L * std::pow(u, 1 / 2.4L) - 0.055L;
    Real low = 0;
    Real high = 1;
    for (int i = 0; i < 100; ++i) {
        const Real middle = (low + high) / 2;
        (Decode(middle) < u ? low : high) = middle;
    }
    return (low + high) / 2;
}

using Vector = std::array<Real, 3>;
using Matrix = std::array<Vector, 3>;

Vector Times(const Matrix& m, const Vector& v)
{
    Vector r{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r[i] += m[i][j] * v[j];
    return r;
}

// The inverse by Gauss-Jordan elimination with pivoting, where the painter uses the inverses as
// the space's definition writes them.
Matrix Inverse(Matrix m)
{
    Matrix inverse{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (size_t col = 0; col < 3; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < 3; ++row)
            if (std::abs(m[row][col]) > std::abs(m[pivot][col]))
                pivot = row;
        std::swap(m[col], m[pivot]);
        std::swap(inverse[col], inverse[pivot]);
        const Real scale = m[col][col];
        for (size_t j = 0; j < 3; ++j) {
            m[col][j] /= scale;
            inverse[col][j] /= scale;
        }
        for (size_t row = 0; row < 3; ++row) {
            if (row == col)
                continue;
            const Real factor = m[row][col];
            for (size_t j = 0; j < 3; ++j) {
                m[row][j] -= factor * m[col][j];
                inverse[row][j] -= factor * inverse[col][j];
            }
        }
    }
    return inverse;
}

const Matrix kToLms{{{0.4122214708L, 0.5363325363L, 0.0514459929L},
                     {0.2119034982L, 0.6806995451L, 0.1073969566L},
                     {0.0883024619L, 0.2817188376L, 0.6299787005L}}};
const Matrix kToLab{{{0.2104542553L, 0.7936177850L, -0.0040720468L},
                     {1.9779984951L, -2.4285922050L, 0.4505937099L},
                     {0.0259040371L, 0.7827717662L, -0.8086757660L}}};

// A function of each channel of a vector.
template <typename F>
Vector EachOf(const Vector& v, F f)
{
    Vector result;
    std::transform(v.begin(), v.end(), result.begin(), f);
    return result;
}

Vector Channels(TColor c) { return {Real(RedOf(c)), Real(GreenOf(c)), Real(BlueOf(c))}; }
Vector Linear(const Vector& bytes)
{
    return EachOf(bytes, [](Real c) { return Decode(c / 255); });
}
Vector Unlinear(const Vector& u)
{
    return EachOf(u, [](Real v) { return 255 * Encode(v); });
}

Vector Lab(const Vector& bytes)
{
    return Times(kToLab, EachOf(Times(kToLms, Linear(bytes)), [](Real v) { return std::cbrt(v); }));
}

Vector Unlab(const Vector& lab)
{
    static const Matrix fromLab = Inverse(kToLab);
    static const Matrix fromLms = Inverse(kToLms);
    return Unlinear(Times(fromLms, EachOf(Times(fromLab, lab), [](Real r) { return r * r * r; })));
}

// The unrounded channels at a position, in long double.
Vector ReferenceChannels(TZelGradColorSpace space, TColor from, TColor to, Real t)
{
    const auto between = [t](const Vector& a, const Vector& b) {
        return Vector{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
    };
    switch (space) {
    case csSrgb: return between(Channels(from), Channels(to));
    case csLinearLight: return Unlinear(between(Linear(Channels(from)), Linear(Channels(to))));
    case csOklab: return Unlab(between(Lab(Channels(from)), Lab(Channels(to))));
    }
    return {};
}

// An sRGB channel at k / m of the way, in integers: halves round upward.
int SrgbByte(int c0, int c1, int k, int m)
{
    const int64_t twice = 2 * (int64_t(c0) * m + int64_t(k) * (c1 - c0));
    // Below 0 the channel is clamped to 0 in any case.
    return int(std::min<int64_t>(std::max<int64_t>(twice + m, 0) / (2 * m), 255));
}

// A channel rounded as the header says, or -1 where the value lies so near the bound of its
// rounding that the last bits of the two ways of arithmetic may put it either side.
int ReferenceByte(Real c)
{
    const Real shifted = c + 0.5L + 1e-9L;
    if (std::abs(shifted - std::round(shifted)) < 1e-12L)
        return -1;
    return int(std::clamp<Real>(std::floor(shifted), 0, 255));
}

// ---- The shapes the painter draws, and which pixels each covers. ----

struct Drawn {
    enum Kind { Rectangle, Polygon, Ellipse } Type;
    TRect Box;
    std::vector<TPoint> Points;
    TColor Color;
};

class KeepingCanvas : public TCanvas {
public:
    std::vector<Drawn> Shapes;

    void Draw(const TCanvasOperation& operation) override
    {
        Drawn drawn{Drawn::Rectangle, {}, {}, Brush().Color()};
        if (const auto* r = std::get_if<TFillRectangle>(&operation)) {
            drawn.Box = r->Rect;
        } else if (const auto* p = std::get_if<TDrawPolygon>(&operation)) {
            drawn.Type = Drawn::Polygon;
            drawn.Points.assign(p->Points.begin(), p->Points.end());
        } else if (const auto* e = std::get_if<TDrawEllipse>(&operation)) {
            drawn.Type = Drawn::Ellipse;
            drawn.Box = {e->Left, e->Top, e->Right, e->Bottom};
        }
        Shapes.push_back(drawn);
    }
    int TextWidth(const QString&) override { return 0; }
    int TextHeight(const QString&) override { return 0; }
};

// Whether the centre of pixel (x, y) lies in the polygon as the canvas takes it: by the odd-even
// rule on the row through the centre, a centre on an edge counting as right of it. In integers.
bool PolygonCovers(const std::vector<TPoint>& points, int x, int y)
{
    int crossings = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint a = points[i];
        const TPoint b = points[(i + 1) % points.size()];
        if (a.Y == b.Y || y < std::min(a.Y, b.Y) || y >= std::max(a.Y, b.Y))
            continue;
        // The crossing on row y + 1/2 lies at or left of x + 1/2.
        const int64_t dy = b.Y - a.Y;
        const int64_t n = 2 * int64_t(a.X) * dy + (2 * int64_t(y) + 1 - 2 * a.Y) * (b.X - a.X)
                          - (2 * int64_t(x) + 1) * dy;
        crossings += dy > 0 ? n <= 0 : n >= 0;
    }
    return crossings % 2 == 1;
}

bool Covers(const Drawn& shape, int x, int y)
{
    if (shape.Type == Drawn::Rectangle)
        return shape.Box.Left <= x && x < shape.Box.Right && shape.Box.Top <= y
               && y < shape.Box.Bottom;
    return shape.Type == Drawn::Polygon && PolygonCovers(shape.Points, x, y);
}

QRgb PixelOf(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// The picture the shapes make, each over the ones before, and how many cover each pixel.
QImage Expected(const std::vector<Drawn>& shapes, QSize size, std::vector<int>& covering)
{
    QImage image = test::Blank(size.width(), size.height());
    covering.assign(size_t(size.width() * size.height()), 0);
    for (const Drawn& shape : shapes)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (Covers(shape, x, y)) {
                    image.setPixel(x, y, PixelOf(shape.Color));
                    ++covering[size_t(y * size.width() + x)];
                }
    return image;
}

QImage Painted(const TZelGradLook& look, QSize size)
{
    QImage image = test::Blank(size.width(), size.height());
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    PaintZelGradient(canvas, look, int16_t(size.width()), int16_t(size.height()));
    canvas.Flush();
    return image;
}

// The same through a device the canvas cannot write to, where the painter fills every span.
QImage PaintedThroughPixmap(const TZelGradLook& look, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor::fromRgb(test::kSentinel));
    {
        QPainter painter(&pixmap);
        TPainterCanvas canvas(&painter);
        PaintZelGradient(canvas, look, int16_t(size.width()), int16_t(size.height()));
    }
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<Drawn> ShapesOf(const TZelGradLook& look, QSize size)
{
    KeepingCanvas canvas;
    PaintZelGradient(canvas, look, int16_t(size.width()), int16_t(size.height()));
    return canvas.Shapes;
}

TZelGradLook LookOf(TZelGradDirection style, int bands, TColor from = clYellow, TColor to = clRed,
                    TZelGradColorSpace space = csSrgb)
{
    return {from, to, style, space, bands};
}

bool IsMiddle(TZelGradDirection style)
{
    return style == gdHorizMiddle || style == gdVertMiddle || style == gdDiag1Middle
           || style == gdDiag2Middle;
}

const char* NameOf(TZelGradDirection style)
{
    return QMetaEnum::fromType<TZelGradDirection>().valueToKey(style);
}

// Every style, the nine of the first forms and the three after them.
std::vector<TZelGradDirection> AllStyles()
{
    std::vector<TZelGradDirection> all;
    for (int style = gdUpDown; style <= gdConic; ++style)
        all.push_back(TZelGradDirection(style));
    return all;
}

// Where a shape of a chosen count lies along the extent its style cuts: a band's first row or
// column, a strip's cut along the top edge, a nested box's inset at the left; for a sector none.
int CutOf(TZelGradDirection style, const Drawn& shape, int width)
{
    switch (style) {
    case gdUpDown:
    case gdHorizMiddle: return shape.Box.Top;
    case gdRightLeft:
    case gdVertMiddle: return shape.Box.Left;
    case gdUpLeftDownRight:
    case gdDiag1Middle: return shape.Points[1].X;
    case gdUpRightDownLeft:
    case gdDiag2Middle: return width - shape.Points[1].X;
    case gdEllipse:
    case gdRectangle: return shape.Box.Left;
    case gdDiamond: {
        int left = shape.Points[0].X;
        for (const TPoint& p : shape.Points)
            left = std::min(left, p.X);
        return left;
    }
    case gdConic: break;
    }
    return 0;
}

}  // namespace

class TestGradientLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colourSpacesMatchTheirReferences_data();
    void colourSpacesMatchTheirReferences();
    void endsAreTheColoursThemselves_data();
    void endsAreTheColoursThemselves();
    void chosenBandCounts_data();
    void chosenBandCounts();
    void ownCountKeepsItsGeometryInEverySpace_data();
    void ownCountKeepsItsGeometryInEverySpace();
    void newShapesPixels_data();
    void newShapesPixels();
    void sectorsFollowTheirAngles_data();
    void sectorsFollowTheirAngles();
    void lookOutsideTheRangesPaintsNothing_data();
    void lookOutsideTheRangesPaintsNothing();
};

void TestGradientLook::colourSpacesMatchTheirReferences_data()
{
    QTest::addColumn<TZelGradLook>("look");
    const std::array<std::pair<TColor, TColor>, 10> pairs{{
        {clBlue, clBlack},
        {clYellow, clBlue},
        {clWhite, clBlack},
        {clRed, clLime},
        {clRed, clAqua},
        {RGB(1, 2, 3), RGB(254, 253, 252)},
        {RGB(10, 200, 30), RGB(10, 200, 30)},
        {RGB(0, 0, 1), RGB(3, 2, 0)},
        {clGray, clSilver},
        {RGB(255, 128, 0), RGB(0, 128, 255)},
    }};
    for (const TZelGradColorSpace space : {csSrgb, csLinearLight, csOklab})
        for (const auto& [from, to] : pairs)
            QTest::addRow("%s %06x %06x",
                          QMetaEnum::fromType<TZelGradColorSpace>().valueToKey(space),
                          unsigned(from), unsigned(to))
                << LookOf(gdUpDown, 0, from, to, space);
}

void TestGradientLook::colourSpacesMatchTheirReferences()
{
    QFETCH(TZelGradLook, look);
    const auto [from, to, style, space, bands] = look;
    // Positions of the chosen counts, and a step beyond either end, where the line goes on.
    int compared = 0;
    int nearHalves = 0;
    for (const int n : {2, 3, 16, 17, 255}) {
        for (int k = -1; k <= n; ++k) {
            const Real t = Real(k) / (n - 1);
            const TColor painted = ZelGradientColorAt(space, from, to, double(k) / (n - 1));
            QCOMPARE(int(uint32_t(painted) >> 24), 0);
            const Vector reference = ReferenceChannels(space, from, to, t);
            const std::array<int, 3> bytes{RedOf(painted), GreenOf(painted), BlueOf(painted)};
            const Vector ends0 = Channels(from);
            const Vector ends1 = Channels(to);
            for (size_t c = 0; c < 3; ++c) {
                const int expected = space == csSrgb
                                         ? SrgbByte(int(ends0[c]), int(ends1[c]), k, n - 1)
                                         : ReferenceByte(reference[c]);
                if (expected < 0) {
                    ++nearHalves;
                    continue;
                }
                ++compared;
                QVERIFY2(bytes[c] == expected,
                         qPrintable(QStringLiteral("channel %1 at %2/%3: %4, the reference %5 (%6)")
                                        .arg(c)
                                        .arg(k)
                                        .arg(n - 1)
                                        .arg(bytes[c])
                                        .arg(expected)
                                        .arg(double(reference[c]), 0, 'g', 12)));
            }
        }
    }
    // sRGB's halves are exact, and the reference rounds them in integers; in the other spaces no
    // value of these pairs comes that near a half.
    QCOMPARE(nearHalves, 0);
    QCOMPARE(compared, 3 * (4 + 5 + 18 + 19 + 257));
}

void TestGradientLook::endsAreTheColoursThemselves_data()
{
    QTest::addColumn<TZelGradColorSpace>("space");
    for (const TZelGradColorSpace space : {csSrgb, csLinearLight, csOklab})
        QTest::newRow(QMetaEnum::fromType<TZelGradColorSpace>().valueToKey(space)) << space;
}

void TestGradientLook::endsAreTheColoursThemselves()
{
    // Every byte value, as each channel of both ends: decoding and encoding again is exact.
    QFETCH(TZelGradColorSpace, space);
    for (int v = 0; v < 256; ++v) {
        const TColor a = RGB(uint8_t(v), uint8_t(255 - v), uint8_t(v / 2));
        const TColor b = RGB(uint8_t(v / 3), uint8_t(v), uint8_t(255 - v / 2));
        QCOMPARE(ZelGradientColorAt(space, a, b, 0), a);
        QCOMPARE(ZelGradientColorAt(space, a, b, 1), b);
    }
    // The high byte is none of the channels.
    QCOMPARE(ZelGradientColorAt(space, TColor(0x05FF0000), clBlack, 0), clBlue);
}

void TestGradientLook::chosenBandCounts_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<QSize>("size");
    for (const TZelGradDirection style : AllStyles())
        for (const int bands : {2, 3, 17, 256})
            // Fewer pixels than bands, and more, across the extent each style cuts.
            for (const int extent : {std::max(bands / 2, 1), bands + 7}) {
                const QSize size = style == gdUpDown || style == gdHorizMiddle ? QSize(5, extent)
                                   : style == gdRightLeft || style == gdVertMiddle
                                       ? QSize(extent, 5)
                                       : QSize(extent, std::max(extent * 2 / 3, 1));
                const auto space = TZelGradColorSpace(bands % 3);
                QTest::addRow("%s %d bands %dx%d", NameOf(style), bands, size.width(),
                              size.height())
                    << LookOf(style, bands, clYellow, RGB(0, 0, 90), space) << size;
            }
}

void TestGradientLook::chosenBandCounts()
{
    QFETCH(TZelGradLook, look);
    QFETCH(QSize, size);
    const auto [from, to, style, space, bands] = look;
    const std::vector<Drawn> shapes = ShapesOf(look, size);

    // N bands, or for the middle styles N from either edge, sharing the middle one.
    const int count = IsMiddle(style) ? 2 * bands - 1 : bands;
    QCOMPARE(int(shapes.size()), count);
    for (int j = 0; j < count; ++j) {
        const int k = IsMiddle(style) ? std::min(j, count - 1 - j) : j;
        QCOMPARE(shapes[size_t(j)].Color,
                 ZelGradientColorAt(space, look.FromColor, look.ToColor, double(k) / (bands - 1)));
    }
    QCOMPARE(shapes.front().Color, look.FromColor);
    QCOMPARE(shapes[size_t(bands - 1)].Color, look.ToColor);

    // Equal bands: from one cut to the next is the same, give or take a pixel.
    if (style != gdConic) {
        int least = INT_MAX;
        int most = INT_MIN;
        for (size_t j = 0; j + 1 < shapes.size(); ++j) {
            const int step =
                CutOf(style, shapes[j + 1], size.width()) - CutOf(style, shapes[j], size.width());
            least = std::min(least, step);
            most = std::max(most, step);
        }
        QVERIFY2(most - least <= 1, qPrintable(QStringLiteral("%1 to %2").arg(least).arg(most)));
    }

    // The pixels are the shapes', each over the ones before; every pixel is painted, and by
    // exactly one band where the bands lie side by side.
    std::vector<int> covering;
    const QImage expected = Expected(shapes, size, covering);
    if (style != gdEllipse) {
        QCOMPARE(Painted(look, size), expected);
        QCOMPARE(PaintedThroughPixmap(look, size), expected);
    }
    const bool concentric = style == gdEllipse || style == gdDiamond || style == gdRectangle;
    if (!concentric)
        QVERIFY(std::all_of(covering.begin(), covering.end(), [](int n) { return n == 1; }));
    if (style == gdRectangle)
        QCOMPARE(test::CountPixels(expected, test::kSentinel), 0);
}

void TestGradientLook::ownCountKeepsItsGeometryInEverySpace_data()
{
    QTest::addColumn<TZelGradLook>("look");
    for (const TZelGradDirection style : AllStyles())
        for (const TZelGradColorSpace space : {csLinearLight, csOklab})
            QTest::addRow("%s %s", NameOf(style),
                          QMetaEnum::fromType<TZelGradColorSpace>().valueToKey(space))
                << LookOf(style, 0, clBlue, clYellow, space);
}

void TestGradientLook::ownCountKeepsItsGeometryInEverySpace()
{
    // With the style's own count, another space changes the colours alone: band i is the colour
    // at (i + 1) / n, which a middle style runs back from the middle band on.
    QFETCH(TZelGradLook, look);
    const TZelGradLook& other = look;
    const QSize size(343, 118);
    const TZelGradDirection style = other.Style;
    const TZelGradColorSpace space = other.ColorSpace;
    TZelGradLook srgb = other;
    srgb.ColorSpace = csSrgb;
    const std::vector<Drawn> plain = ShapesOf(srgb, size);
    const std::vector<Drawn> shapes = ShapesOf(other, size);
    QCOMPARE(shapes.size(), plain.size());
    const int n = 255;
    for (size_t i = 0; i < shapes.size(); ++i) {
        QCOMPARE(shapes[i].Box, plain[i].Box);
        QVERIFY(shapes[i].Points == plain[i].Points);
        const int step = IsMiddle(style) && int(i) >= n ? 2 * n - 1 - int(i) : int(i) + 1;
        QCOMPARE(shapes[i].Color, ZelGradientColorAt(space, clBlue, clYellow, double(step) / n));
    }
    QCOMPARE(shapes[size_t(n - 1)].Color, clYellow);
}

void TestGradientLook::newShapesPixels_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<QSize>("size");
    for (const TZelGradDirection style : {gdDiamond, gdRectangle, gdConic})
        for (const int bands : {0, 5})
            for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(1, 500), QSize(500, 1),
                                     QSize(3, 3), QSize(4, 4), QSize(61, 37), QSize(60, 38)})
                QTest::addRow("%s %d bands %dx%d", NameOf(style), bands, size.width(),
                              size.height())
                    << LookOf(style, bands) << size;
}

void TestGradientLook::newShapesPixels()
{
    QFETCH(TZelGradLook, look);
    QFETCH(QSize, size);
    const std::vector<Drawn> shapes = ShapesOf(look, size);
    std::vector<int> covering;
    const QImage expected = Expected(shapes, size, covering);
    QCOMPARE(Painted(look, size), expected);
    QCOMPARE(PaintedThroughPixmap(look, size), expected);

    const int unpainted = test::CountPixels(expected, test::kSentinel);
    switch (look.Style) {
    case gdRectangle:
        // The first rectangle is the whole area; the others lie inside it.
        QCOMPARE(shapes.front().Box, (TRect{0, 0, size.width(), size.height()}));
        QCOMPARE(unpainted, 0);
        break;
    case gdConic:
        // The sectors tile the area.
        QVERIFY(std::all_of(covering.begin(), covering.end(), [](int n) { return n == 1; }));
        break;
    default:
        // A rhombus leaves the corners of its box; the later boxes of the style's own count
        // shrink at the right and the bottom first, and at four pixels their rhombi reach them.
        if (size.width() >= 5 && size.height() >= 5) {
            QCOMPARE(expected.pixel(0, 0), test::kSentinel);
            QCOMPARE(expected.pixel(size.width() - 1, size.height() - 1), test::kSentinel);
            QVERIFY(expected.pixel(size.width() / 2, size.height() / 2) != test::kSentinel);
            QVERIFY(unpainted <= size.width() * size.height() * 0.6);
        }
        break;
    }
}

void TestGradientLook::sectorsFollowTheirAngles_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QSize>("size");
    for (const int bands : {0, 2, 7, 256})
        for (const QSize size : {QSize(61, 37), QSize(60, 60), QSize(5, 200), QSize(343, 118)})
            QTest::addRow("%d bands %dx%d", bands, size.width(), size.height()) << bands << size;
}

void TestGradientLook::sectorsFollowTheirAngles()
{
    // A pixel's sector is the one whose angles, clockwise from twelve o'clock about the exact
    // centre, hold the pixel's centre; its edges stand where the rays meet the edge of the area,
    // rounded to a pixel corner, so near them a pixel may fall to the sector beside.
    QFETCH(int, bands);
    QFETCH(QSize, size);
    const TZelGradLook look = LookOf(gdConic, bands, clBlue, clBlack);
    const std::vector<Drawn> shapes = ShapesOf(look, size);
    const int count = int(shapes.size());
    QCOMPARE(count, bands == 0 ? 255 : bands);
    const Real cx = size.width() / 2.0L;
    const Real cy = size.height() / 2.0L;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const Real dx = x + 0.5L - cx;
            const Real dy = y + 0.5L - cy;
            const Real distance = std::hypot(dx, dy);
            if (distance < 3)
                continue;
            Real turn = std::atan2(dx, -dy) / (2 * std::numbers::pi_v<Real>);
            if (turn < 0)
                turn += 1;
            int sector = -1;
            for (int j = 0; j < count; ++j)
                if (Covers(shapes[size_t(j)], x, y))
                    sector = j;
            QVERIFY(sector >= 0);
            // Half a pixel at the rounded end of a ray, and the apex up to half a pixel off the
            // centre, seen from this far.
            const Real slack = std::atan2(1.5L, distance) / (2 * std::numbers::pi_v<Real>);
            const Real from = Real(sector) / count - slack;
            const Real to = Real(sector + 1) / count + slack;
            const auto between = [&](Real t) { return from <= t && t <= to; };
            const bool within = between(turn) || between(turn - 1) || between(turn + 1);
            QVERIFY2(within, qPrintable(QStringLiteral("pixel %1,%2 at %3 of a turn in sector %4")
                                            .arg(x)
                                            .arg(y)
                                            .arg(double(turn))
                                            .arg(sector)));
        }
}

void TestGradientLook::lookOutsideTheRangesPaintsNothing_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<bool>("valid");
    const auto look = [](int style, int space, int bands) {
        return LookOf(TZelGradDirection(style), bands, clBlue, clBlack, TZelGradColorSpace(space));
    };
    QTest::newRow("the new look") << TZelGradLook() << true;
    QTest::newRow("fewest bands") << look(gdConic, csOklab, 2) << true;
    QTest::newRow("most bands") << look(gdDiamond, csLinearLight, 256) << true;
    QTest::newRow("one band") << look(gdUpDown, csSrgb, 1) << false;
    QTest::newRow("too many bands") << look(gdUpDown, csSrgb, 257) << false;
    QTest::newRow("negative bands") << look(gdUpDown, csSrgb, -2) << false;
    QTest::newRow("no such style") << look(gdConic + 1, csSrgb, 0) << false;
    QTest::newRow("no such space") << look(gdUpDown, csOklab + 1, 0) << false;
}

void TestGradientLook::lookOutsideTheRangesPaintsNothing()
{
    QFETCH(TZelGradLook, look);
    QFETCH(bool, valid);
    QCOMPARE(ZelGradientLookValid(look), valid);
    QCOMPARE(ShapesOf(look, QSize(20, 10)).empty(), !valid);
    QCOMPARE(ZelGradientCovers(look, 20, 10), valid && look.Style != gdDiamond);
}

QTEST_MAIN(TestGradientLook)
#include "tst_gradientlook.moc"
