// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Shapes through the real canvas, written straight into the pixels or filled by the painter:
// both give the same picture, polygons match the painter's own and ellipses their defining
// inequality, far-away shapes clip without wrapping, a scaling painter gets every pixel as a
// block, every 32-bit format its colours, and a repaint writes only its region.

#include "sentinelpixels.h"
#include <zel/graphiccontrol.h>
#include <zel/paintercanvas.h>
#include <zel/private/controlpeer_p.h>
#include <zel/wincontrol.h>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTest>

#include <algorithm>
#include <climits>
#include <vector>

// Draws the same shapes along two routes and compares the pictures: a canvas on a QImage, and a
// canvas on a QPixmap turned back into an image. A test passes its shapes as a callable that takes
// a canvas, so both routes run the very same calls, and the ground colour kSentinel tells
// untouched pixels from painted ones. Further references come from a plain QPainter polygon, an
// integer ellipse formula and known pixel counts. The last test puts a control in a shown window
// instead and reads the window's backing store.
Q_DECLARE_METATYPE(zel::TPoint)
Q_DECLARE_METATYPE(zel::TRect)

using namespace zel;
using zel::test::Blank;
using zel::test::CountPixels;
using zel::test::kSentinel;

namespace {

template <typename Draw>
QImage DrawDirect(int width, int height, Draw draw)
{
    // The inner block ends the canvas first and then the painter, so nothing is still drawing on
    // the image when it is returned. The clear pen leaves fills only, and the white brush must
    // differ from kSentinel, or painted pixels could not be counted.
    QImage image = Blank(width, height);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(clWhite);
        draw(canvas);
    }
    return image;
}

template <typename Draw>
QImage DrawThroughPixmap(int width, int height, Draw draw)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor::fromRgb(kSentinel));
    {
        QPainter painter(&pixmap);
        TPainterCanvas canvas(&painter);
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(clWhite);
        draw(canvas);
    }
    // QImage's comparison takes in the format as well as the pixels, so the picture is brought to
    // RGB32 whatever format the pixmap gives back.
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the pixel's centre lies exactly on one of the polygon's edges.
bool CentreOnEdge(const std::vector<TPoint>& points, int x, int y)
{
    // Doubled coordinates make the centre x + 0.5 the whole number 2x + 1, so the test is exact.
    // For pixel 0,1 and the edge from 0,2 to 2,0 the centre is 1,3 and the ends are 0,4 and 4,0;
    // both products are -4, so the centre lies on the edge.
    const int64_t cx = 2 * int64_t(x) + 1;
    const int64_t cy = 2 * int64_t(y) + 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint a = points[i];
        // The remainder joins the last point to the first, which closes the polygon.
        const TPoint b = points[(i + 1) % points.size()];
        const int64_t ax = 2 * int64_t(a.X), ay = 2 * int64_t(a.Y);
        const int64_t bx = 2 * int64_t(b.X), by = 2 * int64_t(b.Y);
        // Equal products only say that the centre is on the endless line through the edge; the box
        // keeps it between the ends. An edge between two equal points never matches, as centres
        // are odd and corners even.
        const bool between = std::min(ax, bx) <= cx && cx <= std::max(ax, bx)
                             && std::min(ay, by) <= cy && cy <= std::max(ay, by);
        if (between && (bx - ax) * (cy - ay) == (by - ay) * (cx - ax))
            return true;
    }
    return false;
}

// Covers itself with a band, a strip and an ellipse in one colour, which changes only when told.
class Patch : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TColor Colour = clRed;

protected:
    void PaintContent() override
    {
        Canvas().Pen().SetStyle(psClear);
        Canvas().Brush().SetColor(Colour);
        Canvas().FillRectangle({0, 0, Width(), Height() / 2});
        // The strip spans the whole control, so each paint tries to colour every pixel of it.
        // Whatever keeps its old colour in a partial repaint was kept by the clipping.
        const std::vector<TPoint> strip{{0, 0}, {Width(), 0}, {Width(), Height()}, {0, Height()}};
        Canvas().DrawPolygon(strip);
        Canvas().DrawEllipse(0, 0, Width(), Height());
    }
};

// A window standing on the screen.
class Window : public TWinControl {
public:
    Window() : TWinControl(nullptr)
    {
        AttachPeer(new QWidget);
        // At 120 by 80 the window holds the whole patch of the repaint test, which stands at 10,5
        // and ends at 110,75.
        SetBounds(0, 0, 120, 80);
        PeerOf(*this)->resize(120, 80);
        PeerOf(*this)->show();
    }
};

}  // namespace

// Qt Test runs a slot ending in _data first and then its partner once for each row. The names and
// types in QFETCH must be those of the columns added there.
class TestPixelTarget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void polygonsMatchPainter_data();
    void polygonsMatchPainter();
    void ellipsesMatchReference_data();
    void ellipsesMatchReference();
    void farOutsideClipsWithoutWrapping_data();
    void farOutsideClipsWithoutWrapping();
    void scaledPainterPaintsEveryPixelLarger();
    void everyImageFormatGetsPainterColours_data();
    void everyImageFormatGetsPainterColours();
    void repaintTouchesOnlyItsRegion();
};

void TestPixelTarget::polygonsMatchPainter_data()
{
    QTest::addColumn<std::vector<TPoint>>("points");
    // Two equal corners leave a triangle that holds a single pixel centre, that of pixel 0,0.
    QTest::newRow("first strip") << std::vector<TPoint>{{0, 0}, {0, 0}, {2, 0}, {0, 1}};
    QTest::newRow("strip") << std::vector<TPoint>{{0, 31}, {117, 0}, {118, 0}, {0, 33}};
    QTest::newRow("strip through the corner")
        << std::vector<TPoint>{{0, 50}, {100, 0}, {103, 0}, {0, 52}};
    QTest::newRow("right-hand strip")
        << std::vector<TPoint>{{120, 10}, {60, 0}, {57, 0}, {120, 12}};
    QTest::newRow("right-hand strip past the left edge")
        << std::vector<TPoint>{{120, 150}, {-1, 0}, {-3, 0}, {120, 153}};
    // The slanted edges run at 45 degrees through centres: 0.5,1.5 lies on the line from 0,2 to
    // 2,0. Here the two fills may differ along the edges.
    QTest::newRow("edges through pixel centres")
        << std::vector<TPoint>{{0, 2}, {2, 0}, {60, 58}, {58, 60}};
    QTest::newRow("concave") << std::vector<TPoint>{
        {10, 10}, {100, 20}, {40, 40}, {90, 80}, {5, 70}};
    QTest::newRow("hourglass") << std::vector<TPoint>{{0, 0}, {100, 0}, {0, 80}, {100, 80}};
    // The middle of the star is enclosed twice, so the odd-even rule leaves it unpainted.
    QTest::newRow("self-crossing star")
        << std::vector<TPoint>{{60, 2}, {85, 88}, {8, 30}, {112, 30}, {35, 88}};
    QTest::newRow("reaching outside") << std::vector<TPoint>{{-50, -20}, {170, 45}, {-10, 130}};
}

void TestPixelTarget::polygonsMatchPainter()
{
    QFETCH(std::vector<TPoint>, points);
    constexpr int width = 120;
    constexpr int height = 90;
    const auto draw = [&points](TCanvas& canvas) { canvas.DrawPolygon(points); };
    const QImage direct = DrawDirect(width, height, draw);
    QCOMPARE(DrawThroughPixmap(width, height, draw), direct);
    // Two blank pictures would be equal as well, so at least one pixel must have been painted.
    QVERIFY(CountPixels(direct, kSentinel) < width * height);

    QImage reference = Blank(width, height);
    {
        QPainter painter(&reference);
        // Without a pen the reference is the bare fill; an outline would add pixels along the
        // edges.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::white));
        QPolygon polygon;
        for (const TPoint& p : points)
            polygon << QPoint(p.X, p.Y);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    // Only pixels whose centre lies exactly on an edge may be decided differently.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (direct.pixel(x, y) != reference.pixel(x, y))
                QVERIFY2(CentreOnEdge(points, x, y),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void TestPixelTarget::ellipsesMatchReference_data()
{
    QTest::addColumn<TRect>("box");
    QTest::newRow("control") << TRect{0, 0, 100, 60};
    QTest::newRow("inset") << TRect{1, 1, 99, 59};
    QTest::newRow("odd sizes") << TRect{3, 4, 80, 41};
    QTest::newRow("one pixel") << TRect{50, 30, 51, 31};
    // Left and right, and top and bottom, are swapped: the box is 49,29 to 51,31, and its four
    // pixels are all inside the ellipse.
    QTest::newRow("reversed") << TRect{51, 31, 49, 29};
    QTest::newRow("no width") << TRect{50, 0, 50, 60};
    QTest::newRow("partly outside") << TRect{-40, 20, 70, 100};
    QTest::newRow("wide and flat") << TRect{-300, 28, 400, 33};
}

void TestPixelTarget::ellipsesMatchReference()
{
    QFETCH(TRect, box);
    constexpr int width = 100;
    constexpr int height = 60;
    const auto draw = [&box](TCanvas& canvas) {
        canvas.DrawEllipse(box.Left, box.Top, box.Right, box.Bottom);
    };
    const QImage direct = DrawDirect(width, height, draw);
    QCOMPARE(DrawThroughPixmap(width, height, draw), direct);

    // Pixel by pixel: inside when the centre lies inside or on the ellipse inscribed in the box.
    const int64_t l = std::min(box.Left, box.Right), r = std::max(box.Left, box.Right);
    const int64_t t = std::min(box.Top, box.Bottom), b = std::max(box.Top, box.Bottom);
    const int64_t a = r - l, h = b - t;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // X and Y are twice the centre's distances from the middle of the box, so X²/a² +
            // Y²/h² <= 1 can be multiplied out and tested in whole numbers. In the box 0,0,100,60
            // pixel 0,29 has X = -99 and Y = -1: 35283600 + 10000 is at most 36000000, so it is
            // inside.
            const int64_t X = 2 * x + 1 - (l + r), Y = 2 * y + 1 - (t + b);
            // A box with neither width nor height would meet 0 <= 0 at every pixel; the two size
            // tests keep empty boxes unpainted.
            const bool inside = a > 0 && h > 0 && X * X * h * h + Y * Y * a * a <= a * a * h * h;
            QCOMPARE(direct.pixel(x, y) != kSentinel, inside);
        }
    }
}

void TestPixelTarget::farOutsideClipsWithoutWrapping_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<int>("painted");
    constexpr int all = 100 * 80;
    // Cut to 16 bits, 65546 would be 10 and the triangle would shrink into the corner, while the
    // real one covers the whole image.
    QTest::newRow("triangle past the 16-bit range")
        << "polygon" << std::vector<int>{0, 0, 65546, 0, 0, 65546} << all;
    QTest::newRow("strip far right")
        << "polygon" << std::vector<int>{70000, 0, 70010, 0, 70000, 80} << 0;
    // Here a wrap to 16 bits would bring the shape into view, as 65536 becomes 0 and 65546 becomes
    // 10. Nothing may be painted.
    QTest::newRow("strip 64k to the right")
        << "polygon" << std::vector<int>{65536, 0, 65546, 0, 65536, 80} << 0;
    // The corners lie 4000000000 apart, more than an int can hold. Rows 10 to 29 are painted over
    // the full width.
    QTest::newRow("rectangle across the int range")
        << "polygon"
        << std::vector<int>{-2000000000, 10, 2000000000, 10, 2000000000, 30, -2000000000, 30}
        << 100 * 20;
    // The sliver is one pixel high halfway along, at x = -0.5, between 39.5 and 40.5. Every centre
    // in the image is a little to the right of that, where the sliver is just higher, so rows 39
    // and 40 are both inside.
    QTest::newRow("sliver to the int limits")
        << "polygon" << std::vector<int>{INT_MIN, 40, INT_MAX, 39, INT_MAX, 41} << 2 * 100;
    QTest::newRow("ellipse around the image")
        << "ellipse" << std::vector<int>{-70000, -70000, 70100, 70080} << all;
    QTest::newRow("ellipse 64k away") << "ellipse" << std::vector<int>{65536, 0, 65636, 80} << 0;
    // So close to the middle of this ellipse only the height counts: the top row has Y = -79
    // against a height of 80 and is still inside.
    QTest::newRow("ellipse across the int range")
        << "ellipse" << std::vector<int>{-2000000000, 0, 2000000000, 80} << all;
}

void TestPixelTarget::farOutsideClipsWithoutWrapping()
{
    QFETCH(QString, shape);
    QFETCH(std::vector<int>, numbers);
    QFETCH(int, painted);
    const auto draw = [&](TCanvas& canvas) {
        if (shape == u"ellipse") {
            canvas.DrawEllipse(numbers[0], numbers[1], numbers[2], numbers[3]);
            return;
        }
        std::vector<TPoint> points;
        // The numbers are taken in pairs of x and y.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            points.push_back({numbers[i], numbers[i + 1]});
        canvas.DrawPolygon(points);
    };
    const QImage direct = DrawDirect(100, 80, draw);
    QCOMPARE(100 * 80 - CountPixels(direct, kSentinel), painted);
    QCOMPARE(DrawThroughPixmap(100, 80, draw), direct);
}

void TestPixelTarget::scaledPainterPaintsEveryPixelLarger()
{
    // Through a painter that scales by two the shapes come out as the same pixels, each one
    // twice as large.
    const std::vector<TPoint> strip{{0, 50}, {100, 0}, {103, 0}, {0, 52}};
    // The red ellipse comes after the white strip and overlaps it, so the comparison also shows
    // whether the order of the shapes is kept.
    const auto draw = [&strip](TCanvas& canvas) {
        canvas.DrawPolygon(strip);
        canvas.Brush().SetColor(clRed);
        canvas.DrawEllipse(5, 3, 70, 44);
    };
    const QImage direct = DrawDirect(80, 60, draw);
    QImage scaled = Blank(160, 120);
    {
        QPainter painter(&scaled);
        painter.scale(2, 2);
        TPainterCanvas canvas(&painter);
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(clWhite);
        draw(canvas);
    }
    // Halving with whole numbers maps each block of two by two to one pixel: columns 6 and 7 in
    // rows 4 and 5 all compare with pixel 3,2.
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            QVERIFY2(scaled.pixel(x, y) == direct.pixel(x / 2, y / 2),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void TestPixelTarget::everyImageFormatGetsPainterColours_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("RGBX8888") << QImage::Format_RGBX8888;
    QTest::newRow("RGBA8888") << QImage::Format_RGBA8888;
    QTest::newRow("RGBA8888 premultiplied") << QImage::Format_RGBA8888_Premultiplied;
    QTest::newRow("RGB16, painted by the painter") << QImage::Format_RGB16;
}

void TestPixelTarget::everyImageFormatGetsPainterColours()
{
    // Shapes of several colours gathered and written into the image, and the same shapes filled
    // by the painter on a pixmap: the same colours in every format.
    QFETCH(QImage::Format, format);
    // The three shapes overlap, so a later one must replace the colour of an earlier one. Each
    // sets its own brush, which is why the image route below only clears the pen.
    const auto draw = [](TCanvas& canvas) {
        const std::vector<TPoint> strip{{0, 20}, {30, 0}, {45, 0}, {0, 35}};
        canvas.Brush().SetColor(RGB(200, 30, 90));
        canvas.FillRectangle({2, 3, 50, 40});
        canvas.Brush().SetColor(RGB(10, 220, 140));
        canvas.DrawPolygon(strip);
        canvas.Brush().SetColor(RGB(250, 250, 5));
        canvas.DrawEllipse(20, 10, 58, 39);
    };
    QImage image(60, 40, format);
    image.fill(QColor::fromRgb(kSentinel));
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.Pen().SetStyle(psClear);
        draw(canvas);
    }
    // The expected picture takes the same way through the format, so that it loses the same bits.
    // RGB16 has five bits for red and cannot hold 200 exactly; comparing with the unconverted
    // picture would fail there.
    const QImage expected = DrawThroughPixmap(60, 40, draw);
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(format).convertToFormat(QImage::Format_RGB32));
}

void TestPixelTarget::repaintTouchesOnlyItsRegion()
{
    // A repaint of two separate parts of a control, written straight into the window's backing
    // store: the pixels between them keep what the paint before left there.
    Window window;
    Patch patch(nullptr);
    patch.SetParent(&window);
    patch.SetBounds(10, 5, 100, 70);
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(window)));
    // Lets pending paint events run while the colour is still red. A full paint arriving after the
    // change to lime would colour the gap too.
    QCoreApplication::processEvents();
    patch.Colour = clLime;
    // The region is in the patch's own coordinates: rows 0 to 19 and 50 to 69. Painting its
    // bounding box instead of its parts would also reach rows 20 to 49.
    const QRegion parts = QRegion(0, 0, 100, 20) + QRegion(0, 50, 100, 20);
    // Unlike update(), repaint() paints before it returns, so the store can be read straight away.
    PeerOf(patch)->repaint(parts);
    // The cast gives null where the backing store does not paint into a QImage, and the test then
    // fails at the check instead of reading pixels.
    const auto* store = dynamic_cast<QImage*>(PeerOf(window)->backingStore()->paintDevice());
    QVERIFY(store);
    // The patch stands at 10,5 in the window, so its row 30, in the gap, is row 35 of the store
    // and stays red, while its row 55 is row 60 and turns green.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(store->pixelColor(10 + x, 5 + y),
                     QColor(parts.contains(QPoint(x, y)) ? Qt::green : Qt::red));
}

QTEST_MAIN(TestPixelTarget)
#include "tst_pixeltarget.moc"
