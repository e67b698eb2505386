// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The real canvas's layers: a sharp one paints what its operations paint without it, a turned one
// the same picture turned pixel for pixel, a blurred one spreads its pixels as far as its blur
// reaches and no further, the same whether the whole device is painted or a part of it; and the
// pixels a layer can set, as the label's room counts them.

#include "picturediff.h"
#include <zel/canvastrace.h>
#include <zel/paintercanvas.h>
#include <zel/private/inkbounds_p.h>
#include <zel/private/layers_p.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>
#include <vector>

using namespace zel;
using zel::test::FirstDifference;

Q_DECLARE_METATYPE(zel::TLayerTurn)

namespace {

constexpr QRgb kBackdrop = 0xff30c050;

// Draws in logical pixels from (0, 0), onto a canvas whose brush, pen and font are set.
using Drawing = std::function<void(TCanvas&)>;

void Text(TCanvas& canvas, const QString& text, TColor color, bool solid = false)
{
    canvas.Font().Name = QStringLiteral("DejaVu Sans");
    canvas.Font().Height = -20;
    canvas.Font().Style = fsBold;
    canvas.Font().Color = color;
    canvas.Brush().SetColor(clYellow);
    canvas.Brush().SetStyle(solid ? bsSolid : bsClear);
    canvas.TextOut(0, 0, text);
}

// A picture of logical size on a backdrop (opaque) or transparent, at the ratio, painted from
// the point.
QImage Painted(QSize size, qreal ratio, bool opaque, QPoint at, const Drawing& draw)
{
    QImage image((QSizeF(size) * ratio).toSize(),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? QColor::fromRgb(kBackdrop) : QColor(Qt::transparent));
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.translate(at);
        TPainterCanvas canvas(&painter);
        draw(canvas);
    }
    return image;
}

// The operations, drawn inside a layer of that turn and blur whose (0, 0) lies at the point.
Drawing InLayer(QPoint at, TLayerTurn turn, int blur, const Drawing& draw)
{
    return [=](TCanvas& canvas) {
        canvas.BeginLayer(at.x(), at.y(), turn, blur);
        draw(canvas);
        canvas.EndLayer();
    };
}

QImage Turned(const QImage& image, TLayerTurn turn)
{
    QImage turned = image.transformed(QTransform().rotate(turn == ltClockwise ? 90 : -90));
    turned.setDevicePixelRatio(image.devicePixelRatio());
    return turned;
}

// The pixels that are not the backdrop's.
QRect Ink(const QImage& image, QRgb backdrop) { return test::PixelsOtherThan(image, backdrop); }

const Drawing kWord = [](TCanvas& canvas) { Text(canvas, QStringLiteral("Zel GRAD"), clNavy); };
const Drawing kCells = [](TCanvas& canvas) { Text(canvas, QStringLiteral("Zy"), clRed, true); };
const Drawing kShapes = [](TCanvas& canvas) {
    canvas.Brush().SetColor(clTeal);
    canvas.Pen().SetStyle(psClear);
    canvas.FillRectangle({3, 2, 40, 9});
    const TPoint points[] = {{5, 12}, {60, 14}, {20, 26}};
    canvas.DrawPolygon(points);
};

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void traceLines();
    void layerIsWhatItsOperationsPaintTurned_data();
    void layerIsWhatItsOperationsPaintTurned();
    void blurSpreadsAsFarAsItReaches_data();
    void blurSpreadsAsFarAsItReaches();
    void blurOfOnePixel();
    void partOfTheDeviceShowsWhatTheWholeDoes_data();
    void partOfTheDeviceShowsWhatTheWholeDoes();
    void layerLeftOpenDrawsNothing();
    void inkBoundsOfLayers_data();
    void inkBoundsOfLayers();
};

void TestLayers::traceLines()
{
    TPainterCanvas canvas;
    QCOMPARE(TraceLine(canvas, TBeginLayer{30, -4, ltClockwise, 2}),
             QStringLiteral("BeginLayer 30 -4 clockwise 2"));
    QCOMPARE(TraceLine(canvas, TBeginLayer{0, 7, ltCounterClockwise, 0}),
             QStringLiteral("BeginLayer 0 7 counterclockwise 0"));
    QCOMPARE(TraceLine(canvas, TBeginLayer{}), QStringLiteral("BeginLayer 0 0 none 0"));
    QCOMPARE(TraceLine(canvas, TEndLayer{}), QStringLiteral("EndLayer"));
}

void TestLayers::layerIsWhatItsOperationsPaintTurned_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<TLayerTurn>("turn");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("opaque");
    const Drawing blurredInside = [](TCanvas& canvas) {
        canvas.BeginLayer(2, 3, ltNone, 2);
        kWord(canvas);
        canvas.EndLayer();
        kCells(canvas);
    };
    const std::pair<const char*, Drawing> drawings[] = {{"text", kWord},
                                                        {"text in filled cells", kCells},
                                                        {"shapes", kShapes},
                                                        {"a blurred layer inside", blurredInside}};
    const std::pair<TLayerTurn, const char*> turns[] = {{ltNone, "unturned"},
                                                        {ltClockwise, "clockwise"},
                                                        {ltCounterClockwise, "counter-clockwise"}};
    // A turned layer at ratios whose turning point falls on a whole device pixel.
    const std::vector<qreal> sharp = {1.0, 1.5, 2.0};
    const std::vector<qreal> whole = {1.0, 2.0};
    for (const auto& [name, draw] : drawings)
        for (const auto& [turn, turnName] : turns)
            for (const qreal ratio : turn == ltNone ? sharp : whole)
                for (const bool opaque : {true, false})
                    QTest::addRow("%s, %s, at %g%s", name, turnName, ratio,
                                  opaque ? ", opaque" : "")
                        << draw << turn << ratio << opaque;
}

// A layer is painted over the device's own pixels: unturned, at a point that falls on a whole
// device pixel, it paints the very pixels its operations paint without it; a picture w x h
// turned clockwise about (h, 0), or counter-clockwise about (0, w), covers h x w from (0, 0), and
// every pixel of it is the unturned picture's, turned.
void TestLayers::layerIsWhatItsOperationsPaintTurned()
{
    QFETCH(Drawing, draw);
    QFETCH(TLayerTurn, turn);
    QFETCH(qreal, ratio);
    QFETCH(bool, opaque);
    const QSize size(110, 30);
    const QPoint shift(6, 4);
    if (turn == ltNone) {
        const QImage direct = Painted(size, ratio, opaque, shift, draw);
        QVERIFY(!Ink(direct, opaque ? kBackdrop : 0).isNull());
        const QString difference = FirstDifference(
            Painted(size, ratio, opaque, QPoint(), InLayer(shift, turn, 0, draw)), direct);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        return;
    }
    const QImage unturned = Painted(size, ratio, opaque, QPoint(), draw);
    const QPoint at = turn == ltClockwise ? QPoint(size.height(), 0) : QPoint(0, size.width());
    const QImage turned =
        Painted(size.transposed(), ratio, opaque, QPoint(), InLayer(at, turn, 0, draw));
    QVERIFY(!Ink(unturned, opaque ? kBackdrop : 0).isNull());
    const QString difference = FirstDifference(turned, Turned(unturned, turn));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestLayers::blurSpreadsAsFarAsItReaches_data()
{
    QTest::addColumn<int>("blur");
    QTest::addColumn<qreal>("ratio");
    for (const int blur : {1, 2, 3, 4, 7})
        for (const qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%d at %g", blur, ratio) << blur << ratio;
}

// A blurred layer sets pixels as far as its blur reaches from those the sharp one sets, in whole
// device pixels no further than the reach in logical ones, and no further; the same pixels at
// each paint.
void TestLayers::blurSpreadsAsFarAsItReaches()
{
    QFETCH(int, blur);
    QFETCH(qreal, ratio);
    const QSize size(140, 50);
    const QPoint at(12, 12);
    const QImage sharp = Painted(size, ratio, false, QPoint(), InLayer(at, ltNone, 0, kWord));
    const QImage blurred = Painted(size, ratio, false, QPoint(), InLayer(at, ltNone, blur, kWord));
    QCOMPARE(Painted(size, ratio, false, QPoint(), InLayer(at, ltNone, blur, kWord)), blurred);
    const int reach = int(blur * ratio);
    // Each pixel set lies within the reach of one the sharp layer sets.
    const auto near = [&](int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (QRect(QPoint(), sharp.size()).contains(x + dx, y + dy)
                    && qAlpha(sharp.pixel(x + dx, y + dy)) != 0)
                    return true;
        return false;
    };
    for (int y = 0; y < blurred.height(); ++y)
        for (int x = 0; x < blurred.width(); ++x)
            if (qAlpha(blurred.pixel(x, y)) != 0 && !near(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("device pixel %1,%2 beyond the reach").arg(x).arg(y)));
    // And it spreads beyond the sharp pixels, on every side.
    const QRect sharpInk = Ink(sharp, 0);
    const QRect blurredInk = Ink(blurred, 0);
    QVERIFY(blurredInk.left() < sharpInk.left() && blurredInk.top() < sharpInk.top());
    QVERIFY(blurredInk.right() > sharpInk.right() && blurredInk.bottom() > sharpInk.bottom());
}

// The blur of one pixel is the blur's kernel: a reach of one pixel is a box of three across and
// three down, each a ninth of the pixel, rounded; a longer reach is mirrored either way, reaches
// as far along the axes, no further anywhere, and loses no more than rounding does.
void TestLayers::blurOfOnePixel()
{
    constexpr int kSide = 13;
    constexpr int kMiddle = 6;
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(kMiddle, kMiddle, qRgba(255, 255, 255, 255));
    const auto distance = [](int x, int y) {
        return std::max(std::abs(x - kMiddle), std::abs(y - kMiddle));
    };
    QImage one = image;
    BlurPixels(one, 1);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            QCOMPARE(one.pixel(x, y), distance(x, y) <= 1 ? qRgba(28, 28, 28, 28) : 0u);
    QImage four = image;
    BlurPixels(four, 4);
    int total = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QRgb pixel = four.pixel(x, y);
            total += qAlpha(pixel);
            QCOMPARE(pixel, four.pixel(kSide - 1 - x, y));
            QCOMPARE(pixel, four.pixel(x, kSide - 1 - y));
            if (distance(x, y) > 4)
                QCOMPARE(pixel, 0u);
        }
    QVERIFY(qAlpha(four.pixel(kMiddle + 4, kMiddle)) > 0);
    QVERIFY2(std::abs(total - 255) <= 20, qPrintable(QString::number(total)));
}

void TestLayers::partOfTheDeviceShowsWhatTheWholeDoes_data()
{
    QTest::addColumn<TLayerTurn>("turn");
    QTest::addColumn<int>("blur");
    QTest::addColumn<bool>("opaque");
    for (const TLayerTurn turn : {ltNone, ltClockwise})
        for (const int blur : {0, 3})
            for (const bool opaque : {true, false})
                QTest::addRow("%s, blur %d, %s", turn == ltNone ? "unturned" : "turned", blur,
                              opaque ? "opaque" : "transparent")
                    << turn << blur << opaque;
}

// A painter clipped to a part of the device paints there what it paints without the clip, a
// blur's spread from beyond the part included, and nothing elsewhere.
void TestLayers::partOfTheDeviceShowsWhatTheWholeDoes()
{
    QFETCH(TLayerTurn, turn);
    QFETCH(int, blur);
    QFETCH(bool, opaque);
    const QSize size(140, 140);
    const QPoint at = turn == ltNone ? QPoint(10, 10) : QPoint(40, 10);
    const Drawing draw = InLayer(at, turn, blur, kWord);
    const QImage whole = Painted(size, 1, opaque, QPoint(), draw);
    const QRect part(20, 15, 30, 40);
    const QImage clipped = Painted(size, 1, opaque, QPoint(), [&](TCanvas& canvas) {
        static_cast<TPainterCanvas&>(canvas).Painter()->setClipRect(part);
        draw(canvas);
    });
    QImage expected = Painted(size, 1, opaque, QPoint(), [](TCanvas&) {});
    {
        QPainter painter(&expected);
        painter.drawImage(part.topLeft(), whole.copy(part));
    }
    QVERIFY(whole.copy(part) != Painted(size, 1, opaque, QPoint(), [](TCanvas&) {}).copy(part));
    const QString difference = FirstDifference(clipped, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A layer never ended is drawn nowhere, and what follows a canvas bound again is drawn as ever.
void TestLayers::layerLeftOpenDrawsNothing()
{
    const QSize size(120, 40);
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackdrop);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.BeginLayer(0, 0, ltNone, 0);
        kWord(canvas);
        canvas.Bind(&painter);
        canvas.EndLayer();
    }
    QVERIFY(Ink(image, kBackdrop).isNull());
}

void TestLayers::inkBoundsOfLayers_data()
{
    QTest::addColumn<TLayerTurn>("turn");
    QTest::addColumn<int>("blur");
    QTest::addColumn<QRect>("bounds");
    // The fill covers columns 3 to 39 and rows 2 to 8 of the layer, whose (0, 0) lies at 50, 60.
    QTest::newRow("unturned") << ltNone << 0 << QRect(QPoint(53, 62), QPoint(89, 68));
    QTest::newRow("blurred") << ltNone << 2 << QRect(QPoint(51, 60), QPoint(91, 70));
    // Row 2 becomes column 50 - 1 - 2, column 3 row 60 + 3.
    QTest::newRow("clockwise") << ltClockwise << 0 << QRect(QPoint(41, 63), QPoint(47, 99));
    // Row 2 becomes column 50 + 2, column 39 row 60 - 1 - 39.
    QTest::newRow("counter-clockwise")
        << ltCounterClockwise << 0 << QRect(QPoint(52, 20), QPoint(58, 56));
    QTest::newRow("clockwise, blurred")
        << ltClockwise << 1 << QRect(QPoint(40, 62), QPoint(48, 100));
}

// What the room of a layer's pixels is: its operations' pixels, grown by the blur and turned.
void TestLayers::inkBoundsOfLayers()
{
    QFETCH(TLayerTurn, turn);
    QFETCH(int, blur);
    QFETCH(QRect, bounds);
    TInkBoundsCanvas canvas;
    canvas.Brush().SetStyle(bsSolid);
    canvas.BeginLayer(50, 60, turn, blur);
    canvas.FillRectangle({3, 2, 40, 9});
    canvas.EndLayer();
    QCOMPARE(canvas.Bounds, bounds);
    // The picture agrees.
    const QImage painted = Painted(QSize(120, 120), 1, true, QPoint(), [&](TCanvas& target) {
        target.Brush().SetColor(clRed);
        target.BeginLayer(50, 60, turn, blur);
        target.FillRectangle({3, 2, 40, 9});
        target.EndLayer();
    });
    QCOMPARE(Ink(painted, kBackdrop), bounds);
}

QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
