// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// TZelGrad: its published interface, its setters' repaint requests, the gradient run call by call
// on a recording canvas, and the pixels the real canvas paints for it.

#include "countinggrad.h"
#include "declareddefaults.h"
#include "memorysink.h"
#include "picturediff.h"
#include "recordingcanvas.h"
#include "sentinelpixels.h"
#include <zel/classregistry.h>
#include <zel/paintercanvas.h>
#include <zel/paintthreads.h>
#include <zel/private/controlpeer_p.h>
#include <zel/private/rasteriser_p.h>
#include <zel/private/rhombi_p.h>
#include <zel/private/sectors_p.h>
#include <zel/private/strips_p.h>
#include <zel/wincontrol.h>
#include <zel/zelgrad.h>

#include <QBackingStore>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

Q_DECLARE_METATYPE(zel::TPoint)
Q_DECLARE_METATYPE(zel::TRect)

using namespace zel;

namespace {

// One recorded canvas call: its name, its numbers and the brush colour.
struct Call {
    QString Name;
    QList<int> Numbers;
    uint32_t Color = 0;
};

Call ParseCall(const QString& line)
{
    const QStringList parts = line.split(u' ');
    Call call;
    call.Name = parts.first();
    for (qsizetype i = 1; i + 1 < parts.size(); ++i)
        call.Numbers << parts[i].toInt();
    call.Color = parts.last().toUInt(nullptr, 16);
    return call;
}

int Blue(uint32_t color) { return int(color >> 16 & 0xFF); }

std::unique_ptr<TZelGrad> MakeGrad(TColor from, TColor to, TZelGradDirection style, int width,
                                   int height)
{
    auto grad = std::make_unique<TZelGrad>(nullptr);
    grad->SetZelFromColor(from);
    grad->SetZelToColor(to);
    grad->SetZelGradDir(style);
    grad->SetBounds(0, 0, int16_t(width), int16_t(height));
    return grad;
}

QStringList RecordLines(TZelGrad& grad)
{
    test::RecordingCanvas canvas;
    grad.PaintWith(canvas);
    return canvas.Calls;
}

QList<Call> Record(TZelGrad& grad)
{
    QList<Call> calls;
    for (const QString& line : RecordLines(grad))
        calls << ParseCall(line);
    return calls;
}

bool IsMiddleStyle(TZelGradDirection style)
{
    return style == gdHorizMiddle || style == gdVertMiddle || style == gdDiag1Middle
           || style == gdDiag2Middle;
}

// The styles that draw shrinking boxes, and those of them that leave the corners unpainted.
bool IsConcentric(TZelGradDirection style)
{
    return style == gdEllipse || style == gdDiamond || style == gdRectangle;
}

bool LeavesCorners(TZelGradDirection style) { return style == gdEllipse || style == gdDiamond; }

// The box around a recorded shape: a rectangle's or an ellipse's own, a polygon's corners'.
QRect BoxOf(const Call& call)
{
    const QList<int>& n = call.Numbers;
    if (call.Name != u"DrawPolygon")
        return QRect(QPoint(n[0], n[1]), QPoint(n[2], n[3]));
    QRect box(QPoint(n[0], n[1]), QPoint(n[0], n[1]));
    for (qsizetype i = 0; i + 1 < n.size(); i += 2)
        box |= QRect(QPoint(n[i], n[i + 1]), QPoint(n[i], n[i + 1]));
    return box;
}

// Which band paints each row (or, across, each column) of the control, from the recorded
// rectangles; nullopt where none or more than one does.
std::vector<std::optional<uint32_t>> BandColours(const QList<Call>& calls, int extent, bool across)
{
    std::vector<int> hits(static_cast<size_t>(extent), 0);
    std::vector<std::optional<uint32_t>> colours(static_cast<size_t>(extent));
    for (const Call& call : calls) {
        const int from = across ? call.Numbers[0] : call.Numbers[1];
        const int to = across ? call.Numbers[2] : call.Numbers[3];
        for (int i = std::max(from, 0); i < std::min(to, extent); ++i) {
            ++hits[size_t(i)];
            colours[size_t(i)] = call.Color;
        }
    }
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i] != 1)
            colours[i].reset();
    return colours;
}

// Draws a recorded call again on another canvas.
void Replay(const Call& call, TCanvas& canvas)
{
    canvas.Pen().SetStyle(psClear);
    canvas.Brush().SetColor(TColor(int32_t(call.Color)));
    const QList<int>& n = call.Numbers;
    if (call.Name == u"FillRectangle") {
        canvas.FillRectangle({n[0], n[1], n[2], n[3]});
    } else if (call.Name == u"DrawEllipse") {
        canvas.DrawEllipse(n[0], n[1], n[2], n[3]);
    } else {
        std::vector<TPoint> points;
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            points.push_back({n[i], n[i + 1]});
        canvas.DrawPolygon(points);
    }
}

// Paints the control as its parent window would: origin at its top-left corner at (dx, dy)
// of the image, drawing clipped to its rectangle.
void PaintInto(QImage& image, TZelGrad& grad, int dx, int dy)
{
    QPainter painter(&image);
    painter.translate(dx, dy);
    painter.setClipRect(0, 0, grad.Width(), grad.Height());
    TPainterCanvas canvas(&painter);
    grad.PaintWith(canvas);
}

// Whether the real canvas paints the control as the rasteriser left it in the sink, which covers
// the whole control.
bool CanvasPaintsAsSink(TZelGrad& grad, const test::MemorySink& sink)
{
    const int width = grad.Width();
    QImage image = test::Blank(width, grad.Height());
    PaintInto(image, grad, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        if (!std::equal(sink.Pixels.begin() + y * width, sink.Pixels.begin() + (y + 1) * width,
                        reinterpret_cast<const uint32_t*>(image.constScanLine(y))))
            return false;
    return true;
}

// The same through a device the canvas cannot write to directly, so the painter fills.
QImage PaintThroughPixmap(TZelGrad& grad)
{
    QPixmap pixmap(grad.Width(), grad.Height());
    pixmap.fill(QColor::fromRgb(test::kSentinel));
    {
        QPainter painter(&pixmap);
        painter.setClipRect(0, 0, grad.Width(), grad.Height());
        TPainterCanvas canvas(&painter);
        grad.PaintWith(canvas);
    }
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// A parent window standing on the screen.
class HostWindow : public TWinControl {
public:
    explicit HostWindow(QSize size = {200, 100}) : TWinControl(nullptr)
    {
        AttachPeer(new QWidget);  // the control owns its peer
        SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
        Peer()->resize(size);
        Peer()->show();
    }
};

// A gradient whose parent always paints beneath it first, as before the control knew that its
// styles cover it.
class ErasedGrad : public TZelGrad {
public:
    using TZelGrad::TZelGrad;

protected:
    bool CoversArea() const override { return false; }
};

// What a window of a colour of its own shows once the gradient, which painted another look
// before, has been repainted in this style: the window's pixels as they stand, in device pixels.
QImage ScreenAfterRestyling(TZelGrad& grad, TZelGradDirection style, QSize size, TColor from,
                            TColor to)
{
    constexpr int margin = 3;
    HostWindow host(size + QSize(2 * margin, 2 * margin));
    QPalette palette = PeerOf(host)->palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    PeerOf(host)->setPalette(palette);
    grad.SetAlign(alNone);
    grad.SetParent(&host);
    grad.SetBounds(margin, margin, int16_t(size.width()), int16_t(size.height()));
    grad.SetZelFromColor(clYellow);
    grad.SetZelToColor(clRed);
    grad.SetZelGradDir(style == gdEllipse ? gdDiag1Middle : gdEllipse);
    if (!QTest::qWaitForWindowExposed(PeerOf(host)))
        return {};
    PeerOf(grad)->repaint();
    grad.SetZelFromColor(from);
    grad.SetZelToColor(to);
    grad.SetZelGradDir(style);
    PeerOf(grad)->repaint();
    const auto* store = dynamic_cast<QImage*>(PeerOf(host)->backingStore()->paintDevice());
    const QImage screen = store ? store->copy() : QImage();
    grad.SetParent(nullptr);
    return screen;
}

// The picture Qt's own fills give of a logical image through a painter that scales by ratio and
// moves by (dx, dy) logical pixels: each run of equal pixels in a row is one non-antialiased
// rectangle. Sentinel pixels are left alone.
QImage FilledThrough(const QImage& logical, QSize deviceSize, qreal ratio, int dx, int dy)
{
    QImage picture(deviceSize, QImage::Format_RGB32);
    picture.fill(test::kSentinel);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.translate(dx, dy);
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width();) {
            const QRgb pixel = logical.pixel(x, y);
            int end = x + 1;
            while (end < logical.width() && logical.pixel(end, y) == pixel)
                ++end;
            if (pixel != test::kSentinel)
                painter.fillRect(QRectF(x, y, end - x, 1), QColor::fromRgb(pixel));
            x = end;
        }
    }
    return picture;
}

// The control painted at (margin, margin) of a larger picture of the given pixel ratio, clipped
// to itself: on an image, which the canvas writes itself, or on a pixmap, which it leaves to the
// painter. The picture comes back in device pixels.
constexpr int kMargin = 2;

template <typename Device>
QImage PaintAtRatio(TZelGrad& grad, qreal ratio)
{
    const QSize size =
        (QSizeF(grad.Width() + 2 * kMargin, grad.Height() + 2 * kMargin) * ratio).toSize();
    Device device = [&] {
        if constexpr (std::is_same_v<Device, QPixmap>)
            return QPixmap(size);
        else
            return QImage(size, QImage::Format_RGB32);
    }();
    device.fill(QColor::fromRgb(test::kSentinel));
    device.setDevicePixelRatio(ratio);
    {
        QPainter painter(&device);
        painter.translate(kMargin, kMargin);
        painter.setClipRect(0, 0, grad.Width(), grad.Height());
        TPainterCanvas canvas(&painter);
        grad.PaintWith(canvas);
    }
    QImage image;
    if constexpr (std::is_same_v<Device, QPixmap>)
        image = device.toImage().convertToFormat(QImage::Format_RGB32);
    else
        image = device;
    image.setDevicePixelRatio(1);
    return image;
}

QString ColourName(TColor color)
{
    return QStringLiteral("%1").arg(uint32_t(color), 8, 16, QLatin1Char('0'));
}

// A digest of an image's pixels, row by row.
QString PixelDigest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(image.constScanLine(y), qsizetype(image.width()) * 4));
    return QString::fromLatin1(hash.result().toHex());
}

// Digests of pictures painted before the canvas learnt to paint whole runs of shapes at once,
// one line each: "STYLE WIDTHxHEIGHT FROM TO DIGEST"; lines starting with # are comments.
QHash<QString, QString> EarlierDigests()
{
    QHash<QString, QString> digests;
    QFile file(qEnvironmentVariable("ZEL_SOURCE_DIR")
               + QStringLiteral("/tests/gradient/earlier-pictures.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return digests;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const qsizetype split = line.lastIndexOf(u' ');
        if (split > 0 && !line.startsWith(u'#'))
            digests.insert(line.left(split), line.mid(split + 1));
    }
    return digests;
}

// The shapes of recorded calls, as the real canvas gathers them.
raster::ShapeList ShapesOf(const QList<Call>& calls)
{
    raster::ShapeList shapes;
    for (const Call& call : calls) {
        const QList<int>& n = call.Numbers;
        const uint32_t pixel = ColorToQColor(TColor(int32_t(call.Color))).rgba();
        if (call.Name == u"FillRectangle") {
            shapes.AddRectangle(n[0], n[1], n[2], n[3], pixel);
        } else if (call.Name == u"DrawEllipse") {
            shapes.AddEllipse(n[0], n[1], n[2], n[3], pixel);
        } else {
            std::vector<raster::Point> points;
            for (qsizetype i = 0; i + 1 < n.size(); i += 2)
                points.push_back({n[i], n[i + 1]});
            shapes.AddPolygon(points, pixel);
        }
    }
    return shapes;
}

// The recorded polygons as the rasteriser lists them, each polygon's corners turned to start at
// another one and, if asked, taken the other way round.
struct RecordedPolygons {
    std::vector<raster::ShapeList::Shape> Shapes;
    std::vector<raster::Point> Points;
};

RecordedPolygons PolygonsOf(const QList<Call>& calls, size_t turn, bool reversed)
{
    RecordedPolygons polygons;
    for (const Call& call : calls) {
        if (call.Name != u"DrawPolygon")
            continue;
        std::vector<raster::Point> corners;
        for (qsizetype i = 0; i + 1 < call.Numbers.size(); i += 2)
            corners.push_back({call.Numbers[i], call.Numbers[i + 1]});
        if (reversed)
            std::reverse(corners.begin(), corners.end());
        std::rotate(corners.begin(), corners.begin() + qsizetype(turn % corners.size()),
                    corners.end());
        raster::ShapeList::Shape shape;
        shape.Type = raster::ShapeList::Kind::Polygon;
        shape.First = polygons.Points.size();
        shape.Count = corners.size();
        polygons.Shapes.push_back(shape);
        polygons.Points.insert(polygons.Points.end(), corners.begin(), corners.end());
    }
    return polygons;
}

}  // namespace

class TestZelGrad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void registeredByName();
    void publishedProperties();
    void declaredDefaultsAreConstructorValues();
    void aboutIsShortString();
    void setterRepaints_data();
    void setterRepaints();
    void repaintNeedsVisibleParentWindow_data();
    void repaintNeedsVisibleParentWindow();

    void upDownConstructorColours();
    void horizMiddleConstructorColours();
    void exactHalfFollowsSixByteRounding();
    void firstShapes_data();
    void firstShapes();
    void equalColours_data();
    void equalColours();
    void equalColoursBandCoversControl();
    void endColourWithHighByteNeverTurns();
    void zeroExtent_data();
    void zeroExtent();
    void wholeRun_data();
    void wholeRun();

    void bandPixels_data();
    void bandPixels();
    void everyStyleStaysInsideControl_data();
    void everyStyleStaysInsideControl();
    void widgetAtEveryPixelRatio_data();
    void widgetAtEveryPixelRatio();
    void pathsAgreeWithEarlierPictures_data();
    void pathsAgreeWithEarlierPictures();
    void everyPixelWrittenOnce_data();
    void everyPixelWrittenOnce();
    void stripStylesTakeTheStripPath_data();
    void stripStylesTakeTheStripPath();
    void newShapesTakeTheirPath_data();
    void newShapesTakeTheirPath();
    void largePaintSharedAmongThreads_data();
    void largePaintSharedAmongThreads();
    void screenSameWithoutErase_data();
    void screenSameWithoutErase();
    void descriptionInWords_data();
    void descriptionInWords();
};

void TestZelGrad::construction()
{
    TZelGrad grad(nullptr);
    QCOMPARE(uint32_t(grad.ZelFromColor()), 0x00FF0000u);
    QCOMPARE(uint32_t(grad.ZelToColor()), 0u);
    QCOMPARE(grad.ZelGradDir(), gdUpDown);
    QCOMPARE(grad.Align(), alClient);
    QVERIFY(grad.About().isEmpty());
    QVERIFY(grad.Visible());
    QVERIFY(!grad.Opaque());
}

void TestZelGrad::registeredByName()
{
    RegisterZelGrad();
    const TComponentFactory factory = FindComponentClass(QStringLiteral("TZelGrad"));
    QVERIFY(factory);
    TComponent owner(nullptr);
    TComponent* made = factory(&owner);
    QVERIFY(qobject_cast<TZelGrad*>(made));
    QCOMPARE(made->Owner(), &owner);
}

void TestZelGrad::publishedProperties()
{
    const QMetaObject& meta = TZelGrad::staticMetaObject;
    QStringList names;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    const QStringList expected{
        "Name",         "Tag",        "Left",        "Top",         "Width",     "Height",
        "Cursor",       "Hint",       "Align",       "ShowHint",    "Visible",   "OnDragDrop",
        "OnDragOver",   "OnEndDrag",  "OnMouseDown", "OnMouseMove", "OnMouseUp", "About",
        "ZelFromColor", "ZelToColor", "ZelGradDir"};
    QCOMPARE(names, expected);

    const QMetaProperty style = meta.property(meta.indexOfProperty("ZelGradDir"));
    QVERIFY(style.isEnumType());
    const QMetaEnum styles = style.enumerator();
    QStringList keys;
    for (int i = 0; i < styles.keyCount(); ++i) {
        QCOMPARE(styles.value(i), i);
        keys << QString::fromLatin1(styles.key(i));
    }
    // The nine of the first forms keep their ordinals; the later shapes follow them.
    QCOMPARE(keys, (QStringList{"gdUpDown", "gdRightLeft", "gdUpLeftDownRight", "gdUpRightDownLeft",
                                "gdHorizMiddle", "gdVertMiddle", "gdDiag1Middle", "gdDiag2Middle",
                                "gdEllipse", "gdDiamond", "gdRectangle", "gdConic"}));
    QCOMPARE(sizeof(TZelGradDirection), size_t(1));

    // ShowHint is written only once it no longer follows the parent.
    const int stored = meta.indexOfClassInfo("ShowHint.stored");
    QVERIFY(stored >= 0);
    TZelGrad grad(nullptr);
    bool isStored = true;
    QVERIFY(QMetaObject::invokeMethod(&grad, meta.classInfo(stored).value(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, isStored)));
    QVERIFY(!isStored);
    grad.SetShowHint(true);
    QVERIFY(QMetaObject::invokeMethod(&grad, meta.classInfo(stored).value(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, isStored)));
    QVERIFY(isStored);
}

void TestZelGrad::declaredDefaultsAreConstructorValues()
{
    // A form written for a new control leaves these out, so reading it back must give them.
    TZelGrad grad(nullptr);
    const test::DeclaredDefaults defaults = test::CompareDeclaredDefaults(grad);
    for (const char* name : {"Align", "Visible", "ZelFromColor", "ZelToColor", "ZelGradDir"})
        QVERIFY2(defaults.Checked.contains(QLatin1String(name)), name);
    QVERIFY2(defaults.Mismatches.isEmpty(),
             qPrintable(defaults.Mismatches.join(QStringLiteral("; "))));
}

void TestZelGrad::aboutIsShortString()
{
    test::CountingGrad grad(nullptr);
    const QMetaProperty about =
        TZelGrad::staticMetaObject.property(TZelGrad::staticMetaObject.indexOfProperty("About"));
    QVERIFY(about.write(&grad, QString(300, u'a')));
    QCOMPARE(grad.About(), QString(255, u'a'));
    QCOMPARE(grad.Requests, 0);
    const QStringList before = RecordLines(grad);
    grad.SetAbout(QStringLiteral("Gradient demo, see https://example.com"));
    QCOMPARE(RecordLines(grad), before);
}

void TestZelGrad::setterRepaints_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("requests");

    const auto colour = [](uint32_t c) { return QVariant::fromValue(TColor(int32_t(c))); };
    QTest::newRow("start colour, same") << QByteArray("ZelFromColor") << colour(0x00FF0000) << 0;
    QTest::newRow("start colour, new") << QByteArray("ZelFromColor") << colour(0x000000FF) << 1;
    QTest::newRow("start colour, high byte only")
        << QByteArray("ZelFromColor") << colour(0x01FF0000) << 1;
    QTest::newRow("end colour, same") << QByteArray("ZelToColor") << colour(0) << 0;
    QTest::newRow("end colour, new") << QByteArray("ZelToColor") << colour(0x00808080) << 1;
    QTest::newRow("end colour, high byte only")
        << QByteArray("ZelToColor") << colour(0x80000000) << 1;
    QTest::newRow("end colour, system colour")
        << QByteArray("ZelToColor") << QVariant::fromValue(clBtnFace) << 1;
    QTest::newRow("style, same") << QByteArray("ZelGradDir") << QVariant::fromValue(gdUpDown) << 0;
    QTest::newRow("style, new") << QByteArray("ZelGradDir") << QVariant::fromValue(gdEllipse) << 1;
}

void TestZelGrad::setterRepaints()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, requests);

    test::CountingGrad grad(nullptr);
    const QMetaProperty meta =
        TZelGrad::staticMetaObject.property(TZelGrad::staticMetaObject.indexOfProperty(property));
    QVERIFY(meta.write(&grad, value));
    QCOMPARE(grad.Requests, requests);
    QCOMPARE(meta.read(&grad), value);
    // The same value once more changes nothing.
    QVERIFY(meta.write(&grad, value));
    QCOMPARE(grad.Requests, requests);
}

void TestZelGrad::repaintNeedsVisibleParentWindow_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("no parent window") << false << true << false;
    QTest::newRow("hidden") << true << false << false;
    QTest::newRow("visible on a shown window") << true << true << true;
}

void TestZelGrad::repaintNeedsVisibleParentWindow()
{
    QFETCH(bool, withParent);
    QFETCH(bool, visible);
    QFETCH(bool, repaints);

    HostWindow host;
    test::CountingGrad grad(nullptr);
    grad.SetVisible(visible);
    if (withParent) {
        grad.SetParent(&host);
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(host)));
    }
    QCoreApplication::processEvents();
    grad.Paints = 0;

    grad.SetZelFromColor(clRed);
    QCOMPARE(grad.ZelFromColor(), clRed);
    QCOMPARE(grad.Requests, 1);
    QCOMPARE(grad.CanRepaint(), repaints);
    if (repaints) {
        QTRY_VERIFY(grad.Paints > 0);
        QCOMPARE(grad.PaintedFrom, clRed);
        return;
    }
    QCoreApplication::processEvents();
    QCOMPARE(grad.Paints, 0);
    if (withParent) {
        // The stored value is what the first paint after showing draws.
        grad.SetVisible(true);
        QTRY_VERIFY(grad.Paints > 0);
        QCOMPARE(grad.PaintedFrom, clRed);
    }
}

void TestZelGrad::upDownConstructorColours()
{
    const auto grad = MakeGrad(clBlue, clBlack, gdUpDown, 40, 100);
    const QList<Call> calls = Record(*grad);
    QCOMPARE(calls.size(), 256);
    const auto rows = BandColours(calls, 100, false);
    QCOMPARE(rows[0], std::optional<uint32_t>(0x00FE0000));
    QCOMPARE(rows[1], std::optional<uint32_t>(0x00FC0000));
    QCOMPARE(rows[99], std::optional<uint32_t>(0x00020000));
    // Iteration 1 ends on row 0 as well and paints nothing.
    QCOMPARE(calls[1].Numbers, (QList<int>{0, 1, 40, 1}));
    QCOMPARE(calls[254].Color, 0u);
    QCOMPARE(calls[254].Numbers[1], 100);
}

void TestZelGrad::horizMiddleConstructorColours()
{
    const auto grad = MakeGrad(clBlue, clBlack, gdHorizMiddle, 40, 100);
    const QList<Call> calls = Record(*grad);
    QCOMPARE(calls.size(), 511);
    const auto rows = BandColours(calls, 100, false);
    QCOMPARE(rows[0], std::optional<uint32_t>(0x00FE0000));
    QCOMPARE(rows[50], std::optional<uint32_t>(0x00000000));
    QCOMPARE(rows[99], std::optional<uint32_t>(0x00FA0000));
    // The last iteration's blue has run to 256, painted as 0, below the control.
    QCOMPARE(calls.last().Color, 0u);
    QVERIFY(calls.last().Numbers[1] >= 100);
}

void TestZelGrad::exactHalfFollowsSixByteRounding()
{
    const auto grad = MakeGrad(RGB(1, 0, 0), RGB(2, 6, 0), gdUpDown, 10, 6);
    const QList<Call> calls = Record(*grad);
    QCOMPARE(calls.size(), 7);
    const auto rows = BandColours(calls, 6, false);
    const std::vector<std::optional<uint32_t>> expected{
        uint32_t(RGB(1, 1, 0)), uint32_t(RGB(1, 1, 0)), uint32_t(RGB(1, 2, 0)),
        uint32_t(RGB(1, 3, 0)), uint32_t(RGB(2, 4, 0)), uint32_t(RGB(2, 5, 0))};
    QCOMPARE(rows, expected);
    QCOMPARE(calls[5].Color, uint32_t(RGB(2, 6, 0)));
    QCOMPARE(calls[5].Numbers[1], 6);
}

void TestZelGrad::firstShapes_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("call");
    QTest::newRow("right-hand strip")
        << gdUpRightDownLeft << 0 << "DrawPolygon 200 0 200 0 197 0 200 1 0x00FE0000";
    QTest::newRow("left-hand strip")
        << gdUpLeftDownRight << 0 << "DrawPolygon 0 0 0 0 2 0 0 1 0x00FE0000";
    QTest::newRow("left-hand second strip")
        << gdUpLeftDownRight << 1 << "DrawPolygon 0 1 2 0 4 0 0 2 0x00FD0000";
    QTest::newRow("first ellipse") << gdEllipse << 0 << "DrawEllipse 0 0 200 100 0x00FE0000";
    QTest::newRow("second ellipse") << gdEllipse << 1 << "DrawEllipse 0 0 199 99 0x00FD0000";
}

void TestZelGrad::firstShapes()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(int, index);
    QFETCH(QString, call);
    const auto grad = MakeGrad(clBlue, clBlack, style, 200, 100);
    QCOMPARE(RecordLines(*grad).at(index), call);
}

void TestZelGrad::equalColours_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<int>("calls");
    QTest::newRow("bands") << gdUpDown << 2;
    QTest::newRow("ellipses") << gdEllipse << 2;
    QTest::newRow("middle bands") << gdHorizMiddle << 3;
    QTest::newRow("middle strips") << gdDiag2Middle << 3;
}

void TestZelGrad::equalColours()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(int, calls);
    const auto grad = MakeGrad(clRed, clRed, style, 30, 20);
    const QList<Call> recorded = Record(*grad);
    QCOMPARE(recorded.size(), calls);
    for (const Call& call : recorded)
        QCOMPARE(call.Color, uint32_t(clRed));
}

void TestZelGrad::equalColoursBandCoversControl()
{
    const auto grad = MakeGrad(clRed, clRed, gdUpDown, 30, 20);
    const QStringList calls = RecordLines(*grad);
    QCOMPARE(calls.first(), QStringLiteral("FillRectangle 0 0 30 21 0x000000FF"));
    QCOMPARE(calls.last(), QStringLiteral("FillRectangle 0 21 30 41 0x000000FF"));
}

void TestZelGrad::endColourWithHighByteNeverTurns()
{
    // The channels of the end colour are red 0x10, green and blue 0; its high byte is set.
    const auto grad = MakeGrad(RGB(0x20, 0, 0), TColor(0x02000010), gdVertMiddle, 50, 10);
    const QList<Call> calls = Record(*grad);
    QCOMPARE(calls.size(), 33);
    for (int i = 0; i < calls.size(); ++i)
        QCOMPARE(calls[i].Color, uint32_t(0x20 - (i + 1)) & 0xFFu);
}

void TestZelGrad::zeroExtent_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("calls");
    QTest::newRow("bands, no height") << gdUpDown << 60 << 0 << 256;
    QTest::newRow("vertical bands, no width") << gdRightLeft << 0 << 60 << 256;
    QTest::newRow("strips, no width") << gdUpLeftDownRight << 0 << 60 << 256;
    QTest::newRow("middle strips, no height") << gdDiag2Middle << 60 << 0 << 511;
    QTest::newRow("ellipses, no width") << gdEllipse << 0 << 60 << 256;
}

void TestZelGrad::zeroExtent()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, calls);
    const auto grad = MakeGrad(clBlue, clBlack, style, width, height);
    QCOMPARE(Record(*grad).size(), calls);
    QImage image = test::Blank(80, 80);
    PaintInto(image, *grad, 10, 10);
    QCOMPARE(test::CountPixels(image, test::kSentinel), 80 * 80);
}

void TestZelGrad::wholeRun_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        QTest::newRow(styles.key(i)) << TZelGradDirection(styles.value(i));
}

void TestZelGrad::wholeRun()
{
    QFETCH(TZelGradDirection, style);
    // Blue runs down by exactly 1 per step: n = 255.
    constexpr int n = 255;
    const int width = 200;
    const int height = 100;
    const auto grad = MakeGrad(clBlue, clBlack, style, width, height);
    const QList<Call> calls = Record(*grad);
    const bool middle = IsMiddleStyle(style);
    // The sectors make a whole turn in n steps; the last step draws nothing.
    QCOMPARE(calls.size(), middle ? 2 * n + 1 : style == gdConic ? n : n + 1);

    for (int i = 0; i < calls.size(); ++i) {
        // A middle style reaches the end colour at n - 1 and runs back from there.
        const int blue = middle && i >= n ? i - (n - 1) : 255 - (i + 1);
        QCOMPARE(Blue(calls[i].Color), blue & 0xFF);
    }

    const Call& last = calls.last();
    if (IsConcentric(style)) {
        const QRect box = BoxOf(last);
        QVERIFY(std::abs(box.right() - box.left()) <= 1 && std::abs(box.bottom() - box.top()) <= 1);
        QVERIFY(std::abs(box.left() - width / 2) <= 1 && std::abs(box.top() - height / 2) <= 1);
        return;
    }
    if (style == gdConic) {
        // The last sector ends at twelve o'clock, where the first begins, left of the centre.
        QCOMPARE(BoxOf(last).top(), 0);
        QCOMPARE(BoxOf(last).right(), width / 2);
        QCOMPARE(BoxOf(calls.first()).left(), width / 2);
        return;
    }
    QImage image = test::Blank(width, height);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        Replay(last, canvas);
    }
    QCOMPARE(test::CountPixels(image, test::kSentinel), width * height);
}

void TestZelGrad::bandPixels_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("bands, thin steps") << gdUpDown << clBlue << clBlack << 343 << 118;
    QTest::newRow("bands, exact half") << gdUpDown << RGB(1, 0, 0) << RGB(2, 6, 0) << 10 << 6;
    QTest::newRow("bands, thick steps") << gdUpDown << clYellow << RGB(255, 200, 0) << 20 << 300;
    QTest::newRow("vertical bands") << gdRightLeft << clYellow << clRed << 343 << 40;
    QTest::newRow("vertical bands, thick steps")
        << gdRightLeft << clAqua << RGB(0, 255, 230) << 333 << 9;
    QTest::newRow("middle bands") << gdHorizMiddle << clBlue << clBlack << 50 << 118;
    QTest::newRow("middle bands, thick steps")
        << gdHorizMiddle << clLime << RGB(0, 240, 0) << 7 << 201;
    QTest::newRow("middle vertical bands") << gdVertMiddle << clWhite << clGray << 343 << 30;
}

void TestZelGrad::bandPixels()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto grad = MakeGrad(from, to, style, width, height);
    const bool across = style == gdRightLeft || style == gdVertMiddle;
    const auto bands = BandColours(Record(*grad), across ? width : height, across);

    constexpr int margin = 3;
    QImage image = test::Blank(width + 2 * margin, height + 2 * margin);
    PaintInto(image, *grad, margin, margin);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int cx = x - margin;
            const int cy = y - margin;
            const QRgb pixel = image.pixel(x, y);
            if (cx < 0 || cy < 0 || cx >= width || cy >= height) {
                QVERIFY2(pixel == test::kSentinel,
                         qPrintable(QStringLiteral("outside at %1,%2").arg(cx).arg(cy)));
                continue;
            }
            const std::optional<uint32_t> band = bands[size_t(across ? cx : cy)];
            QVERIFY2(band, "row or column not painted by exactly one band");
            const uint32_t c = *band;
            QCOMPARE(pixel, qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
        }
    }
}

void TestZelGrad::everyStyleStaysInsideControl_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        const auto style = TZelGradDirection(styles.value(i));
        QTest::addRow("%s 343x118", styles.key(i)) << style << 343 << 118;
        QTest::addRow("%s 31x77", styles.key(i)) << style << 31 << 77;
    }
}

void TestZelGrad::everyStyleStaysInsideControl()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto grad = MakeGrad(clYellow, clRed, style, width, height);

    QImage alone = test::Blank(width, height);
    PaintInto(alone, *grad, 0, 0);
    // Every pixel is painted, but for the corners outside the first ellipse or rhombus.
    const int unpainted = test::CountPixels(alone, test::kSentinel);
    if (LeavesCorners(style)) {
        QCOMPARE(alone.pixel(0, 0), test::kSentinel);
        QCOMPARE(alone.pixel(width - 1, height - 1), test::kSentinel);
        QVERIFY(alone.pixel(width / 2, height / 2) != test::kSentinel);
        // Outside an ellipse lies 1 - pi / 4 of its box, outside a rhombus half of it.
        QVERIFY(unpainted < width * height * (style == gdEllipse ? 0.25 : 0.55));
    } else {
        QCOMPARE(unpainted, 0);
    }

    // Placed inside a larger image, the control paints the same and nothing around it.
    constexpr int dx = 17;
    constexpr int dy = 9;
    QImage placed = test::Blank(width + 40, height + 30);
    PaintInto(placed, *grad, dx, dy);
    QCOMPARE(placed.copy(dx, dy, width, height), alone);
    QCOMPARE(test::CountPixels(placed, test::kSentinel),
             placed.width() * placed.height() - width * height + unpainted);

    // A device the canvas cannot write to directly gets the same pixels from the painter.
    QCOMPARE(PaintThroughPixmap(*grad), alone);
}

void TestZelGrad::widgetAtEveryPixelRatio_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<qreal>("ratio");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", styles.key(i), ratio)
                << TZelGradDirection(styles.value(i)) << ratio;
}

void TestZelGrad::widgetAtEveryPixelRatio()
{
    // The control on a shown window, drawn by the window's own paint into a surface of the given
    // pixel ratio, as a scaled screen would draw it. It stands at an odd place, so that at
    // fractional ratios its corner falls between device pixels.
    QFETCH(TZelGradDirection, style);
    QFETCH(qreal, ratio);
    constexpr int left = 7;
    constexpr int top = 5;
    constexpr int width = 61;
    constexpr int height = 37;
    HostWindow host;
    TZelGrad grad(nullptr);
    grad.SetAlign(alNone);
    grad.SetZelFromColor(clYellow);
    grad.SetZelToColor(RGB(0, 0, 90));
    grad.SetZelGradDir(style);
    grad.SetParent(&host);
    grad.SetBounds(left, top, width, height);
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(host)));

    const QSize deviceSize = (QSizeF(PeerOf(host)->size()) * ratio).toSize();
    QImage screen(deviceSize, QImage::Format_RGB32);
    screen.fill(test::kSentinel);
    screen.setDevicePixelRatio(ratio);
    PeerOf(host)->render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);

    QImage logical = test::Blank(width, height);
    PaintInto(logical, grad, 0, 0);
    const QImage expected = FilledThrough(logical, deviceSize, ratio, left, top);
    // Every device pixel of the control's area (those whose centres lie in it) is painted, the
    // ellipse's corners aside.
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    const QRect area(QPoint(device(left), device(top)),
                     QPoint(device(left + width) - 1, device(top + height) - 1));
    const int unpainted = test::CountPixels(expected.copy(area), test::kSentinel);
    if (LeavesCorners(style))
        QVERIFY(unpainted > 0 && unpainted < area.width() * area.height() / 2);
    else
        QCOMPARE(unpainted, 0);
    for (int y = 0; y < deviceSize.height(); ++y)
        for (int x = 0; x < deviceSize.width(); ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2: %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(screen.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
}

void TestZelGrad::pathsAgreeWithEarlierPictures_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    const QList<QSize> sizes{{0, 0},  {0, 5},     {1, 1},    {2, 2},
                             {17, 9}, {343, 118}, {4000, 3}, {3, 4000}};
    const QList<std::pair<TColor, TColor>> colours{
        {clBlue, clBlack}, {clYellow, clRed}, {clLime, RGB(0, 240, 0)}};
    // The pictures of before are of the nine first styles.
    for (int i = 0; i <= gdEllipse; ++i)
        for (const QSize& size : sizes)
            for (const auto& [from, to] : colours)
                QTest::addRow("%s %dx%d %s %s", styles.key(i), size.width(), size.height(),
                              qPrintable(ColourName(from)), qPrintable(ColourName(to)))
                    << TZelGradDirection(styles.value(i)) << size << from << to;
}

void TestZelGrad::pathsAgreeWithEarlierPictures()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(QSize, size);
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    const auto grad = MakeGrad(from, to, style, size.width(), size.height());

    // Written straight into the pixels, and filled by the painter: the same picture.
    const QImage direct = PaintAtRatio<QImage>(*grad, 1);
    QCOMPARE(PaintAtRatio<QPixmap>(*grad, 1), direct);

    // Both at pixel ratio 2, where each logical pixel is a block of four.
    const QImage twice = PaintAtRatio<QImage>(*grad, 2);
    QCOMPARE(twice, direct.scaled(direct.size() * 2));
    QCOMPARE(PaintAtRatio<QPixmap>(*grad, 2), twice);

    // And the picture painted before, pixel for pixel.
    static const QHash<QString, QString> earlier = EarlierDigests();
    const QString key =
        QStringLiteral("%1 %2x%3 %4 %5")
            .arg(QString::fromLatin1(QMetaEnum::fromType<TZelGradDirection>().valueToKey(style)))
            .arg(size.width())
            .arg(size.height())
            .arg(ColourName(from), ColourName(to));
    const QString digest = PixelDigest(direct);
    if (digest != earlier.value(key))
        qWarning().noquote() << "the picture painted is" << test::KeepPicture(direct, key);
    QCOMPARE(key + u' ' + digest, key + u' ' + earlier.value(key));
}

// The diagonal styles paint runs of strips, which the rasteriser paints a row at a time in one
// pass: every polygon of theirs is in such a run, whichever corner its points start at and
// whichever way round they go.
void TestZelGrad::stripStylesTakeTheStripPath_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<QSize>("size");
    for (const TZelGradDirection style :
         {gdUpLeftDownRight, gdUpRightDownLeft, gdDiag1Middle, gdDiag2Middle})
        for (const QSize& size : {QSize(343, 118), QSize(118, 343), QSize(1920, 1080)})
            QTest::addRow("%s %dx%d", QMetaEnum::fromType<TZelGradDirection>().valueToKey(style),
                          size.width(), size.height())
                << style << size;
}

void TestZelGrad::stripStylesTakeTheStripPath()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(QSize, size);
    const auto grad = MakeGrad(clBlue, clBlack, style, size.width(), size.height());
    const QList<Call> calls = Record(*grad);
    for (const bool reversed : {false, true})
        for (size_t turn = 0; turn < 4; ++turn) {
            const RecordedPolygons polygons = PolygonsOf(calls, turn, reversed);
            // Every band of these styles is a polygon.
            QCOMPARE(qsizetype(polygons.Shapes.size()), calls.size());
            QVERIFY(polygons.Shapes.size() > 2);
            const std::span<const raster::ShapeList::Shape> shapes(polygons.Shapes);
            for (size_t i = 0; i < shapes.size();) {
                const size_t run = raster::StripRunLength(shapes.subspan(i), polygons.Points);
                QVERIFY2(run > 0,
                         qPrintable(QStringLiteral("polygon %1 of %2, corners turned %3%4, "
                                                   "is no strip")
                                        .arg(i)
                                        .arg(shapes.size())
                                        .arg(turn)
                                        .arg(reversed ? " and reversed" : "")));
                i += run;
            }
        }
}

// The diamond's rhombi and the conic's sectors are painted a row at a time too: the polygons the
// gradient draws for them are recognised as such at any size, with the style's own bands and
// with many. (A few bands are a few polygons, painted one at a time; a turn of under ten sectors
// may have no ray to the bottom edge, which the row-at-a-time path needs.)
void TestZelGrad::newShapesTakeTheirPath_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bands");
    for (const TZelGradDirection style : {gdDiamond, gdConic})
        for (const QSize& size : {QSize(343, 118), QSize(118, 343), QSize(61, 37),
                                  QSize(1920, 1080), QSize(7, 5), QSize(1000, 3)})
            for (const int bands : {0, 16, 17, 256})
                QTest::addRow("%s %dx%d, %d bands",
                              QMetaEnum::fromType<TZelGradDirection>().valueToKey(style),
                              size.width(), size.height(), bands)
                    << style << size << bands;
}

void TestZelGrad::newShapesTakeTheirPath()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(QSize, size);
    QFETCH(int, bands);
    const auto grad = MakeGrad(clBlue, clYellow, style, size.width(), size.height());
    TZelGradLook look = grad->Look();
    look.Bands = bands;
    grad->SetLook(look);
    const RecordedPolygons polygons = PolygonsOf(Record(*grad), 0, false);
    const std::span<const raster::ShapeList::Shape> shapes(polygons.Shapes);
    QVERIFY(shapes.size() > 2);
    if (style == gdDiamond)
        QVERIFY(raster::IsRhombusRun(shapes, polygons.Points));
    else
        QVERIFY(raster::IsSectorTurn(shapes, polygons.Points));
}

void TestZelGrad::everyPixelWrittenOnce_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<QSize>("size");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        for (const QSize& size : {QSize(343, 118), QSize(31, 77), QSize(1000, 500)})
            QTest::addRow("%s %dx%d", styles.key(i), size.width(), size.height())
                << TZelGradDirection(styles.value(i)) << size;
}

void TestZelGrad::everyPixelWrittenOnce()
{
    // Bands, strips and the rings between ellipses do not overlap: painted together, a row at a
    // time, no pixel is written twice, and the picture is the one the canvas paints.
    QFETCH(TZelGradDirection, style);
    QFETCH(QSize, size);
    const auto grad = MakeGrad(clYellow, clRed, style, size.width(), size.height());
    test::MemorySink sink({0, 0, size.width(), size.height()}, false, test::kSentinel);
    ShapesOf(Record(*grad)).Paint(sink.Area, sink);
    QCOMPARE(sink.MostWrites(), 1);
    QCOMPARE(sink.Outside, 0);

    QVERIFY(CanvasPaintsAsSink(*grad, sink));
}

// Where a style covers the control, the window leaves out its background beneath it: the screen
// shows the same pixels as with the background painted first, though the pixels beneath are what
// another style left there.
void TestZelGrad::screenSameWithoutErase_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<bool>("covers");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        const auto style = TZelGradDirection(styles.value(i));
        for (const QSize& size : {QSize(61, 37), QSize(343, 118), QSize(8191, 2), QSize(2, 8192)})
            QTest::addRow("%s %dx%d", styles.key(i), size.width(), size.height())
                << style << size << RGB(0, 0, 90)
                << (!LeavesCorners(style)
                    && (style > gdEllipse || (size.width() <= 8191 && size.height() <= 8191)));
    }
    // Strips that reach beyond 16 bits before they reach the far corner: some pixels are never
    // painted, and the window's background must show there.
    QTest::newRow("gdUpLeftDownRight 20000x3")
        << gdUpLeftDownRight << QSize(20000, 3) << RGB(0, 0, 90) << false;
}

void TestZelGrad::screenSameWithoutErase()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(QSize, size);
    QFETCH(TColor, to);
    QFETCH(bool, covers);
    TZelGrad grad(nullptr);
    const QImage screen = ScreenAfterRestyling(grad, style, size, clLime, to);
    ErasedGrad erased(nullptr);
    const QImage expected = ScreenAfterRestyling(erased, style, size, clLime, to);
    QVERIFY(!screen.isNull());
    QCOMPARE(screen, expected);
    // The background is left out where the style covers the control, and only there.
    QCOMPARE(PeerOf(grad)->testAttribute(Qt::WA_OpaquePaintEvent), covers);
    QVERIFY(!PeerOf(erased)->testAttribute(Qt::WA_OpaquePaintEvent));
}

void TestZelGrad::largePaintSharedAmongThreads_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        QTest::newRow(styles.key(i)) << TZelGradDirection(styles.value(i));
}

void TestZelGrad::largePaintSharedAmongThreads()
{
    // With Qt's painting threads kept, a paint of more than a million pixels is shared among
    // them where the machine has the cores: the picture is the one the rasteriser paints alone.
    QFETCH(TZelGradDirection, style);
    QVERIFY(StartPaintingThreads());
    const QSize size(1300, 900);
    const auto grad = MakeGrad(clYellow, RGB(0, 0, 90), style, size.width(), size.height());
    test::MemorySink alone({0, 0, size.width(), size.height()}, true, test::kSentinel);
    ShapesOf(Record(*grad)).Paint(alone.Area, alone, 1);
    QVERIFY(CanvasPaintsAsSink(*grad, alone));
}

// What a screen reader says of a gradient: the style in words and both colours as #rrggbb, in
// red-green-blue order whatever the colour's own byte order.
void TestZelGrad::descriptionInWords_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<QString>("words");
    QTest::newRow("defaults") << int(gdUpDown) << clBlue << clBlack
                              << "horizontal bands from #0000ff to #000000";
    QTest::newRow("channels in reading order") << int(gdRightLeft) << TColor(0x00AAFF00) << clRed
                                               << "vertical bands from #00ffaa to #ff0000";
    QTest::newRow("high byte not shown") << int(gdEllipse) << TColor(0x02000080) << clWhite
                                         << "concentric ellipses from #800000 to #ffffff";
    QTest::newRow("mirrored strips") << int(gdDiag2Middle) << clYellow << clRed
                                     << "diagonal bands from the top-right corner, mirrored at the "
                                        "middle from #ffff00 to #ff0000";
    QTest::newRow("outside the styles")
        << 12 << clBlue << clBlack << "no gradient (style 12) from #0000ff to #000000";
}

void TestZelGrad::descriptionInWords()
{
    QFETCH(int, style);
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    QFETCH(QString, words);
    QCOMPARE(ZelGradientDescription(TZelGradDirection(style), from, to), words);
}

QTEST_MAIN(TestZelGrad)
#include "tst_zelgrad.moc"
