// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render run as a program: the gradient mode's trace, pictures and errors, and the trace of
// a label's caption.

#include "recordingcanvas.h"
#include "textrows.h"
#include <zel/paintercanvas.h>
#include <zel/zelcomponents.h>
#include <zel/zelgrad.h>
#include <zel/zelgradsvg.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

using namespace zel;

namespace {

// Starts the renderer as a child process and checks what it prints, writes and returns against
// references worked out in this process. LookArguments and MakeGrad turn one look into
// command-line arguments and into a control, so the program's trace, from RunRenderer, can be
// compared with the calls that Recorded collects. For pictures, ReadSvg and the distance helpers
// set SVG shapes against PNG pixels, and Contrast supplies a ratio of its own. A slot whose name
// ends in _data fills the rows for its namesake, which Qt Test runs once a row. Pictures that a
// test reads back go into a temporary folder of its own.
struct Run {
    // Stays -1 unless the program ends normally, so a comparison with 0 or 2 also fails after a
    // crash, a failed start or a timeout.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Waits for the program to end, then collects both output streams whole. A run that doesn't end
// normally gives a default Run with empty texts.
Run RunRenderer(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEL_RENDER_PATH), arguments);
    Run run;
    // The wait fails if the program can't start or takes over a minute. A crash does count as
    // finished, but its exit code means nothing, hence the second check. After a timeout the
    // QProcess destructor kills the child.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The braces follow the order in which TZelGradLook takes its values, colours before direction,
// which is not the order of the parameters.
TZelGradLook LookOf(TZelGradDirection style, TColor from, TColor to,
                    TZelGradColorSpace space = csSrgb, int bands = 0)
{
    return {from, to, style, space, bands};
}

// The control has no owner, so the returned pointer alone keeps it alive. Bounds are narrowed to
// 16 bits: a width or height above 32767 would not survive the cast.
std::unique_ptr<TZelGrad> MakeGrad(const TZelGradLook& look, QSize size)
{
    auto grad = std::make_unique<TZelGrad>(nullptr);
    grad->SetLook(look);
    grad->SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    return grad;
}

// Shorthand for a look in csSrgb with a band count of 0, the defaults of LookOf.
std::unique_ptr<TZelGrad> MakeGrad(TColor from, TColor to, TZelGradDirection style, QSize size)
{
    return MakeGrad(LookOf(style, from, to), size);
}

// Paints the control on a canvas that notes its calls instead of drawing. The texts come back in
// painting order and are compared line for line with the program's trace.
QStringList Recorded(TZelGrad& grad)
{
    test::RecordingCanvas canvas;
    grad.PaintWith(canvas);
    return canvas.Calls;
}

// The name comes from the enum's meta-object, so it is spelt as in the source, such as "gdConic".
// A value without a name gives an empty string.
QString StyleName(TZelGradDirection style)
{
    return QString::fromLatin1(QMetaEnum::fromType<TZelGradDirection>().valueToKey(style));
}

QString SpaceName(TZelGradColorSpace space)
{
    return QString::fromLatin1(QMetaEnum::fromType<TZelGradColorSpace>().valueToKey(space));
}

// QSize(61, 40) becomes "61x40", the form that --size reads.
QString SizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The renderer's arguments for a look: each option and its value.
QStringList LookArguments(const TZelGradLook& look, QSize size)
{
    // The mode has to come first. Colours go out as decimal numbers, clGray as 8421504, and since
    // all six options are given, the result doesn't hang on the program's defaults. Callers append
    // --trace, -o and the like.
    QStringList arguments{QStringLiteral("gradient")};
    for (const auto& [option, value] : {std::pair{"--style", StyleName(look.Style)},
                                        {"--from", QString::number(look.FromColor)},
                                        {"--to", QString::number(look.ToColor)},
                                        {"--size", SizeText(size)},
                                        {"--color-space", SpaceName(look.ColorSpace)},
                                        {"--bands", QString::number(look.Bands)}})
        arguments << QLatin1String(option) << value;
    return arguments;
}

// An element of the renderer's SVG: its kind, its numbers, its fill and how its edges are drawn.
struct SvgShape {
    // The element's name. It decides how Numbers is read, here and in the geometry helpers below.
    QString Kind;
    // For a rect x, y, width and height; for an ellipse cx, cy, rx and ry; for other kinds the
    // points, x and y by turns.
    QList<double> Numbers;
    // Opaque once read from a file, so it can be compared directly with an opaque pixel.
    QRgb Fill = 0;
    QString Rendering;
};

// Returns the shapes in document order, which is the order they are painted in. A file that can't
// be opened gives an empty list, which then fails the callers' count.
QList<SvgShape> ReadSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SvgShape> shapes;
    QXmlStreamReader xml(&file);
    // Skipping past svg without skipCurrentElement steps into it, so the next start element is its
    // first child. Each child is closed by skipCurrentElement, and the end of svg ends the loop.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"svg")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        SvgShape shape;
        shape.Kind = xml.name().toString();
        const auto number = [&](const char* name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        // In the last case points="0,0 5,0 5,5" is split at blanks and then at commas, giving the
        // six numbers 0, 0, 5, 0, 5, 5.
        if (shape.Kind == u"rect")
            shape.Numbers = {number("x"), number("y"), number("width"), number("height")};
        else if (shape.Kind == u"ellipse")
            shape.Numbers = {number("cx"), number("cy"), number("rx"), number("ry")};
        else
            for (const QString& pair : a.value(QLatin1String("points")).toString().split(u' '))
                for (const QString& n : pair.split(u','))
                    shape.Numbers << n.toDouble();
        // rgb() sets alpha to 255 whatever the attribute says.
        shape.Fill = QColor(a.value(QLatin1String("fill")).toString()).rgb();
        shape.Rendering = a.value(QLatin1String("shape-rendering")).toString();
        shapes << shape;
        xml.skipCurrentElement();
    }
    return shapes;
}

// Projects p onto the line through a and b and holds the foot within the segment. With a = (0,0),
// b = (10,0) and p = (13,4), t is 130 / 100, clamped to 1, so the nearest point is b and the
// distance 5.
double SegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    // This is the squared length, which is what the projection divides by; no root is needed.
    const double length = QPointF::dotProduct(d, d);
    // Two equal corners would divide by zero. With t at 0 the distance is simply that to a.
    const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// How far a point lies from a shape's edge: the point's distance to it, inside or out.
double EdgeDistance(const SvgShape& s, QPointF p)
{
    const QList<double>& n = s.Numbers;
    QList<QPointF> corners;
    if (s.Kind == u"ellipse") {
        double nearest = INFINITY;
        // The curve is sampled each tenth of a degree, so the result can be slightly too large but
        // not too small. At a radius of 30.5 the samples lie about 0.053 apart, which puts an edge
        // point within about 0.027 of one; fewer samples would eat into the 0.05 that
        // svgIsThePicture allows.
        for (int i = 0; i < 3600; ++i) {
            const double angle = i * M_PI / 1800;
            const QPointF q(n[0] + n[2] * std::cos(angle), n[1] + n[3] * std::sin(angle));
            nearest = std::min(nearest, std::hypot(q.x() - p.x(), q.y() - p.y()));
        }
        return nearest;
    }
    // The corners go round the rectangle in turn, since neighbours in the list are joined by an
    // edge.
    if (s.Kind == u"rect")
        corners = {
            {n[0], n[1]}, {n[0] + n[2], n[1]}, {n[0] + n[2], n[1] + n[3]}, {n[0], n[1] + n[3]}};
    else
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            corners << QPointF(n[i], n[i + 1]);
    double nearest = INFINITY;
    // The remainder joins the last corner to the first and closes the outline. Without corners the
    // distance stays infinite, which no tolerance accepts.
    for (qsizetype i = 0; i < corners.size(); ++i)
        nearest =
            std::min(nearest, SegmentDistance(p, corners[i], corners[(i + 1) % corners.size()]));
    return nearest;
}

// Tells whether p belongs to the shape. An ellipse with a zero radius contains nothing, and
// testing that first avoids a division by zero.
bool Inside(const SvgShape& s, QPointF p)
{
    const QList<double>& n = s.Numbers;
    if (s.Kind == u"ellipse")
        return n[2] > 0 && n[3] > 0
               && std::pow((p.x() - n[0]) / n[2], 2) + std::pow((p.y() - n[1]) / n[3], 2) <= 1;
    // The left and top edges belong to the rectangle, the right and bottom ones don't, so two
    // rectangles side by side never both claim a point on their common edge.
    if (s.Kind == u"rect")
        return n[0] <= p.x() && p.x() < n[0] + n[2] && n[1] <= p.y() && p.y() < n[1] + n[3];
    // By the odd-even rule, a region that the outline encloses twice counts as outside.
    QPolygonF polygon;
    for (qsizetype i = 0; i + 1 < n.size(); i += 2)
        polygon << QPointF(n[i], n[i + 1]);
    return polygon.containsPoint(p, Qt::OddEvenFill);
}

// How far a pixel's centre lies from a shape that the SVG renderer may have given it: 0 inside.
double DistanceTo(const SvgShape& s, QPointF p) { return Inside(s, p) ? 0 : EdgeDistance(s, p); }

// The WCAG 2 contrast ratio of two colours, worked out here from its definition.
long double Luminance(QRgb c)
{
    // Turns an 8-bit channel into linear light between 0 and 1: 0 stays 0 and 255 becomes 1. As
    // the three weights below add up to 1, black has luminance 0 and white 1.
    const auto linear = [](int v) {
        const long double s = v / 255.0L;
        return s <= 0.03928L ? s / 12.92L : std::pow((s + 0.055L) / 1.055L, 2.4L);
    };
    return 0.2126L * linear(qRed(c)) + 0.7152L * linear(qGreen(c)) + 0.0722L * linear(qBlue(c));
}

// The lighter colour goes on top, so the order of the arguments doesn't matter and the result is
// at least 1. White against black gives 1.05 / 0.05 = 21.
long double Contrast(QRgb a, QRgb b)
{
    const long double la = Luminance(a);
    const long double lb = Luminance(b);
    return (std::max(la, lb) + 0.05L) / (std::min(la, lb) + 0.05L);
}

// Reads the last word of a trace line as a hexadecimal colour with red in the lowest byte: 5A0000
// gives red 0, green 0, blue 90. The result is opaque, like the fills and pixels it is compared
// with.
QRgb TraceColour(const QString& line)
{
    const uint32_t c = line.section(u' ', -1).toUInt(nullptr, 16);
    // Shifts bind tighter than &, so each term moves its byte down before masking it. Bits above
    // the third byte are dropped.
    return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

}  // namespace

// Qt Test finds rows by name alone: a _data slot must be spelt exactly like its test, or the test
// runs without its columns and QFETCH fails.
class TestZelRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void traceIsEveryCanvasCall_data();
    void traceIsEveryCanvasCall();
    void defaultsAreConstructorValues();
    void coloursAsFormsWriteThem_data();
    void coloursAsFormsWriteThem();
    void pictureHasControlSizeAndTransparentCorners();
    void badArgumentsFailInOneLine_data();
    void badArgumentsFailInOneLine();
    void helpExplainsOptions();
    void versionIsThePaintingCoresVersion();
    void svgIsThePicture_data();
    void svgIsThePicture();
    void contrastIsTheLeastOverThePicture_data();
    void contrastIsTheLeastOverThePicture();
    void traceKeepsOneLineACall_data();
    void traceKeepsOneLineACall();
    void captionLimitCountsCharacters_data();
    void captionLimitCountsCharacters();
    void loadsOnlyWhatItDraws();
};

// The rows mix directions, colour spaces, band counts and odd and even sizes. "no height" asks for
// a control without an area, where program and control still have to agree, even if they agree on
// an empty list.
void TestZelRender::traceIsEveryCanvasCall_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right-hand strips")
        << LookOf(gdUpRightDownLeft, clBlue, clBlack) << QSize(200, 100);
    QTest::newRow("middle bands") << LookOf(gdVertMiddle, clYellow, clRed) << QSize(343, 118);
    QTest::newRow("ellipses") << LookOf(gdEllipse, clWhite, RGB(1, 2, 3)) << QSize(50, 51);
    QTest::newRow("no height") << LookOf(gdDiag1Middle, clLime, clNavy) << QSize(40, 0);
    QTest::newRow("sectors in Oklab, 12 bands")
        << LookOf(gdConic, clYellow, clBlue, csOklab, 12) << QSize(61, 40);
    QTest::newRow("diamonds in linear light")
        << LookOf(gdDiamond, clRed, clAqua, csLinearLight) << QSize(30, 31);
    QTest::newRow("rectangles, 256 bands")
        << LookOf(gdRectangle, clBlack, clWhite, csSrgb, 256) << QSize(17, 9);
}

// The same look and size go to both sides, so a difference in the number, order or text of the
// calls fails the test.
void TestZelRender::traceIsEveryCanvasCall()
{
    QFETCH(TZelGradLook, look);
    QFETCH(QSize, size);
    const Run run = RunRenderer(LookArguments(look, size) << "--trace");
    QCOMPARE(run.ExitCode, 0);
    // The newline that ends the trace would otherwise leave an empty last entry.
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(*MakeGrad(look, size)));
}

void TestZelRender::defaultsAreConstructorValues()
{
    const Run run = RunRenderer({"gradient", "--trace"});
    QCOMPARE(run.ExitCode, 0);
    // Neither look nor bounds are set here: whatever the constructor chose must be what the
    // program uses without options.
    TZelGrad grad(nullptr);
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(grad));
}

// Each row pairs a spelling with the colour it must mean. Hexadecimal forms have red in the lowest
// byte, so $0000FF is red and not blue.
void TestZelRender::coloursAsFormsWriteThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("identifier") << "clYellow" << clYellow;
    QTest::newRow("decimal") << "8421504" << clGray;
    QTest::newRow("dollar hex") << "$0000FF" << clRed;
    QTest::newRow("0x hex") << "0x00FF00" << clLime;
    // -16 and $FFFFFFF0 are the same 32 bits, once read as signed and once as unsigned, so both
    // rows expect the same system colour.
    QTest::newRow("system colour, negative") << "-16" << clBtnFace;
    QTest::newRow("system colour, hex") << "$FFFFFFF0" << clBtnFace;
}

void TestZelRender::coloursAsFormsWriteThem()
{
    QFETCH(QString, text);
    QFETCH(TColor, colour);
    const Run run = RunRenderer({"gradient", "--from", text, "--size", "30x20", "--trace"});
    QCOMPARE(run.ExitCode, 0);
    // Only --from and --size are passed, so the reference also relies on the program's defaults
    // being clBlack for --to and gdUpDown for --style.
    const auto grad = MakeGrad(colour, clBlack, gdUpDown, QSize(30, 20));
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(*grad));
}

void TestZelRender::pictureHasControlSizeAndTransparentCorners()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ellipse.png"));
    // Gives the style in the form --style=value and the other options as separate arguments, so
    // both forms are exercised.
    const Run run = RunRenderer({"gradient", "--style=gdEllipse", "--from", "clYellow", "--to",
                                 "clRed", "--size", "61x40", "-o", path});
    QCOMPARE(run.ExitCode, 0);
    // Without --trace a written picture leaves standard output empty.
    QVERIFY(run.Out.isEmpty());
    // A PNG may load in another pixel format. Converting fixes the layout before pixels and whole
    // images are compared.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(61, 40));
    // The first and the last pixel lie in opposite corners, outside the ellipse, and must keep the
    // transparent background.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(60, 39)), 0);

    // The same control painted here, on the same kind of image.
    const auto grad = MakeGrad(clYellow, clRed, gdEllipse, QSize(61, 40));
    QImage expected(61, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs clearing before anything is painted.
    expected.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is compared: painting has to be
        // finished when the pixels are read.
        QPainter painter(&expected);
        TPainterCanvas canvas(&painter);
        grad->PaintWith(canvas);
    }
    QCOMPARE(picture, expected);
    // The centre must be opaque; two blank pictures would also have been equal.
    QCOMPARE(qAlpha(picture.pixel(30, 20)), 255);
}

// Each row holds a command line and a text that the error must contain. Most rows carry --trace,
// so that the mistake under test is the only reason to fail and not also a lack of anything to do.
void TestZelRender::badArgumentsFailInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"gradient", "--frob", "--trace"} << "--frob";
    QTest::newRow("bad colour") << QStringList{"gradient", "--from", "clPink", "--trace"}
                                << "clPink";
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    QTest::newRow("colour out of range")
        << QStringList{"gradient", "--to", "4294967296", "--trace"} << "--to";
    QTest::newRow("bad style") << QStringList{"gradient", "--style", "gdSideways", "--trace"}
                               << "gdSideways";
    QTest::newRow("bad size") << QStringList{"gradient", "--size", "12x", "--trace"} << "12x";
    // 32768 is one more than the largest signed 16-bit coordinate.
    QTest::newRow("size too large")
        << QStringList{"gradient", "--size", "32768x2", "--trace"} << "32768x2";
    QTest::newRow("negative size")
        << QStringList{"gradient", "--size", "-3x2", "--trace"} << "-3x2";
    // --to stands last so that no argument is left to be its value.
    QTest::newRow("missing value") << QStringList{"gradient", "--trace", "--to"} << "--to";
    QTest::newRow("nothing to do") << QStringList{"gradient", "--size", "5x5"} << "-o";
    // A width of 0 leaves no pixels to write, although the size itself is well formed.
    QTest::newRow("empty picture")
        << QStringList{"gradient", "--size", "0x5", "-o", "empty.png"} << "-o";
    QTest::newRow("default size picture") << QStringList{"gradient", "-o", "empty.png"} << "--size";
    // The arguments are in order here and the writing fails, yet the exit code and the form of the
    // message must be the same.
    QTest::newRow("unwritable picture")
        << QStringList{"gradient", "--size", "5x5", "-o", "/nonexistent-folder/x.png"}
        << "/nonexistent-folder/x.png";
    // The gradient's colour space, band count, contrast and SVG.
    const auto fails = [](const char* name, const QStringList& arguments, const char* named) {
        QTest::newRow(name) << arguments << QString::fromLatin1(named);
    };
    // 1 and 257 are both refused, while the trace rows above use 256 and expect success.
    fails("one band", {"gradient", "--bands", "1", "--trace"}, "--bands");
    fails("too many bands", {"gradient", "--bands", "257", "--trace"}, "--bands");
    fails("bad colour space", {"gradient", "--color-space", "csCmyk", "--trace"}, "csCmyk");
    // --contrast counts as something to do, so this row needs neither --trace nor -o.
    fails("bad contrast colour", {"gradient", "--contrast", "clPink", "--size", "5x5"}, "clPink");
    fails("area alone", {"gradient", "--area", "0,0,2,2", "--size", "5x5", "--trace"}, "--area");
    fails("bad area", {"gradient", "--contrast", "clWhite", "--area", "1,2,3", "--size", "5x5"},
          "1,2,3");
    // The 3 by 3 corner of a 50 by 50 ellipse lies wholly outside the curve: its inner corner is
    // about 31 from the centre and the radius is 25. No painted pixel is left to measure.
    fails("area painted by no band",
          {"gradient", "--style", "gdEllipse", "--size", "50x50", "--contrast", "clWhite", "--area",
           "0,0,3,3"},
          "0,0,3,3");
    fails("empty SVG", {"gradient", "--size", "0x5", "-o", "empty.svg"}, "-o");
    QTest::newRow("no mode") << QStringList{} << "mode";
    QTest::newRow("unknown mode") << QStringList{"triangle", "--trace"} << "triangle";
}

// A refusal exits with 2, prints nothing on standard output and writes one line on standard error
// that begins with the program's name.
void TestZelRender::badArgumentsFailInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = RunRenderer(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
    // Checking the count first makes first() below valid, and it also catches a usage text printed
    // after the message.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("zel-render: ")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(named), qPrintable(lines.first()));
}

void TestZelRender::helpExplainsOptions()
{
    const Run general = RunRenderer({"--help"});
    QCOMPARE(general.ExitCode, 0);
    for (const char* mode : {"gradient", "label", "--trace", "-o"})
        QVERIFY2(general.Out.contains(QLatin1String(mode)), mode);

    const Run gradient = RunRenderer({"gradient", "--help"});
    QCOMPARE(gradient.ExitCode, 0);
    for (const char* option : {"--style", "--from", "--to", "--size", "--color-space", "--bands",
                               "--contrast", "--area", "--trace", "-o", ".svg", "--help"})
        QVERIFY2(gradient.Out.contains(QLatin1String(option)), option);
    // The names come from the enums themselves, so a direction or colour space added later fails
    // here until the help mentions it.
    for (const QMetaEnum& values :
         {QMetaEnum::fromType<TZelGradDirection>(), QMetaEnum::fromType<TZelGradColorSpace>()})
        for (int i = 0; i < values.keyCount(); ++i)
            QVERIFY2(gradient.Out.contains(QLatin1String(values.key(i))), values.key(i));
}

// Each direction gets four rows, from two band counts and two sizes. In the odd size the middle
// falls inside a pixel, in the even one between pixels.
void TestZelRender::svgIsThePicture_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QSize>("size");
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        for (const int bands : {0, 9})
            for (const QSize size : {QSize(61, 37), QSize(60, 38)})
                QTest::addRow("%s %d bands %dx%d", styles.key(i), bands, size.width(),
                              size.height())
                    << TZelGradDirection(styles.value(i)) << bands << size;
}

// The SVG is the painting core's, one element for each canvas call, in its colour and with crisp
// edges, and an SVG renderer shows the PNG's pixels: all of them where the shapes are
// rectangles. Elsewhere the two take a pixel whose centre lies on an edge for the shape on
// different sides, and an ellipse's curve is drawn in pieces: each pixel where they differ has
// its centre within 0.05 pixels of the edge of the shape that the renderer gave it (or, where it
// left the pixel unpainted, of the gradient's outer edge).
void TestZelRender::svgIsThePicture()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(int, bands);
    QFETCH(QSize, size);
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) is needed to draw the SVG");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("gradient.png"));
    const QString svg = dir.filePath(QStringLiteral("gradient.svg"));
    const QString drawn = dir.filePath(QStringLiteral("drawn.png"));
    // One argument list serves both runs, so the PNG and the SVG show the same look.
    const QStringList look =
        LookArguments(LookOf(style, clYellow, RGB(0, 0, 90), csSrgb, bands), size);
    QCOMPARE(RunRenderer(QStringList(look) << "-o" << png).ExitCode, 0);
    // The trace comes from the run that writes the SVG, so its lines can be matched with the
    // shapes by position.
    const Run traced = RunRenderer(QStringList(look) << "-o" << svg << "--trace");
    QCOMPARE(traced.ExitCode, 0);
    const QStringList calls = traced.Out.split(u'\n', Qt::SkipEmptyParts);

    QFile written(svg);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const auto grad = MakeGrad(LookOf(style, clYellow, RGB(0, 0, 90), csSrgb, bands), size);
    // The file must equal the library's own SVG byte for byte; only then do the shapes read from
    // it stand for what the library produces.
    QCOMPARE(written.readAll(), ZelGradientSvg(grad->Look(), grad->Width(), grad->Height()));
    const QList<SvgShape> shapes = ReadSvg(svg);
    // QCOMPARE leaves the test on a mismatch, which keeps calls[i] below in range.
    QCOMPARE(shapes.size(), calls.size());
    bool rectangles = true;
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        QCOMPARE(shapes[i].Fill, TraceColour(calls[i]));
        QCOMPARE(shapes[i].Rendering, QStringLiteral("crispEdges"));
        rectangles = rectangles && shapes[i].Kind == u"rect";
    }

    QProcess convert;
    convert.start(rsvg, {svg, QStringLiteral("-o"), drawn});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage ours = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QImage theirs = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
    // The pixel loops read both images at the same coordinates, so unequal sizes must stop the
    // test first.
    QCOMPARE(theirs.size(), ours.size());
    // Crisp rectangles leave no room for rounding at slanted edges, so here the images must be
    // identical and no distance is measured.
    if (rectangles) {
        QCOMPARE(theirs, ours);
        return;
    }
    int differing = 0;
    double farthest = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb pixel = theirs.pixel(x, y);
            if (pixel == ours.pixel(x, y))
                continue;
            ++differing;
            // Pixel x covers the range from x to x + 1, so its centre lies half a pixel further
            // on.
            const QPointF centre(x + 0.5, y + 0.5);
            // Stays infinite when no shape has the pixel's colour, so a blended or foreign colour
            // fails the check below.
            double distance = INFINITY;
            // The SVG renderer left this pixel unpainted, so the edge that counts is the
            // gradient's outer one, which belongs to the shape painted first. Otherwise the
            // nearest of the shapes filled with the pixel's colour is taken.
            if (qAlpha(pixel) == 0)
                distance = EdgeDistance(shapes.first(), centre);
            else
                for (const SvgShape& shape : shapes)
                    if (shape.Fill == pixel)
                        distance = std::min(distance, DistanceTo(shape, centre));
            farthest = std::max(farthest, distance);
            QVERIFY2(distance <= 0.05, qPrintable(QStringLiteral("pixel %1,%2 is #%3, %4 from a "
                                                                 "shape of that colour")
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(pixel, 8, 16, QLatin1Char('0'))
                                                      .arg(distance)));
        }
    qInfo("%d of %d pixels differ, the farthest %.3f pixels from its shape's edge", differing,
          ours.width() * ours.height(), farthest);
}

void TestZelRender::contrastIsTheLeastOverThePicture_data()
{
    QTest::addColumn<QStringList>("look");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("area");
    // All rows share this size because their areas are chosen for it.
    const QSize size(61, 37);
    const auto look = [&](TZelGradDirection style, TZelGradColorSpace space, int bands) {
        return LookArguments(LookOf(style, clYellow, RGB(0, 0, 90), space, bands), size);
    };
    // A null QRect stands for the whole picture, and --area is then left out.
    QTest::newRow("bands, white text") << look(gdUpDown, csSrgb, 0) << "clWhite" << QRect();
    QTest::newRow("middle bands, grey text")
        << look(gdHorizMiddle, csSrgb, 0) << "clGray" << QRect(0, 10, 61, 5);
    QTest::newRow("sectors in Oklab, black text")
        << look(gdConic, csOklab, 12) << "clBlack" << QRect(20, 5, 30, 10);
    QTest::newRow("diamonds, a part with corners")
        << look(gdDiamond, csLinearLight, 7) << "clRed" << QRect(0, 0, 20, 20);
    // The area reaches far past the picture; the part inside is 21 by 17 pixels, from (40, 20) to
    // (60, 36).
    QTest::newRow("ellipses, part beyond the control")
        << look(gdEllipse, csSrgb, 0) << "$00808000" << QRect(40, 20, 100, 100);
    // A single pixel, the middle one of 61 by 37.
    QTest::newRow("strips, one pixel")
        << look(gdDiag2Middle, csSrgb, 0) << "clNavy" << QRect(30, 18, 1, 1);
}

// What --contrast prints against a reference worked out from the PNG's own pixels: the least
// contrast of the colour over the opaque pixels of the area, the colour that has it, and a band
// of that colour.
void TestZelRender::contrastIsTheLeastOverThePicture()
{
    QFETCH(QStringList, look);
    QFETCH(QString, colour);
    QFETCH(QRect, area);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("gradient.png"));
    // Trace, picture and contrast come from a single run, so all three describe the same painting.
    QStringList arguments = QStringList(look) << "--trace"
                                              << "-o" << png << "--contrast" << colour;
    if (!area.isNull())
        arguments << "--area"
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height());
    const Run run = RunRenderer(arguments);
    QCOMPARE(run.ExitCode, 0);
    QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    // The contrast line is printed last. Taking it off leaves the lines of the trace, which are
    // counted and indexed further down.
    const QRegularExpressionMatch printed =
        QRegularExpression(
            QStringLiteral("^contrast ([0-9.]+):1 of (#[0-9a-f]{6}) against (#[0-9a-f]{6}), "
                           "band ([0-9]+) of ([0-9]+)$"))
            .match(lines.takeLast());
    QVERIFY2(printed.hasMatch(), qPrintable(run.Out.right(200)));
    TColor text = clBlack;
    QVERIFY(IdentToColor(colour, text));
    QCOMPARE(printed.captured(2), ColorToHexName(text));

    const QImage picture = QImage(png).convertToFormat(QImage::Format_ARGB32);
    // Cuts the area down to the picture, so pixel() stays within bounds even for the row that
    // reaches beyond it.
    const QRect part = (area.isNull() ? picture.rect() : area) & picture.rect();
    // Empty until an opaque pixel is found, which sets an area without paint apart from a real
    // ratio.
    std::optional<long double> least;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= and not <.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                const long double ratio = Contrast(ColorToQColor(text).rgb(), picture.pixel(x, y));
                least = least ? std::min(*least, ratio) : ratio;
            }
    QVERIFY(least);
    // 5e-5 is half a unit in the fourth decimal place, the most that rounding the printed ratio to
    // four places can change it.
    QVERIFY2(std::abs(printed.captured(1).toDouble() - double(*least)) <= 5e-5,
             qPrintable(QStringLiteral("%1, the reference %2")
                            .arg(printed.captured(1))
                            .arg(double(*least), 0, 'f', 6)));
    const QRgb against = QColor(printed.captured(3)).rgb();
    // The printed background is held to a far tighter bound than the ratio: its own contrast must
    // be the least one, and 1e-12 only absorbs floating-point rounding. Another colour whose ratio
    // merely rounds to the same text would fail.
    QVERIFY(std::abs(Contrast(ColorToQColor(text).rgb(), against) - *least) < 1e-12L);
    // The band, counted from 1, is one the trace drew in that colour.
    const int band = printed.captured(4).toInt();
    // The printed total must equal the number of canvas calls, since each trace line stands for
    // one band.
    QCOMPARE(printed.captured(5).toInt(), lines.size());
    QVERIFY(band >= 1 && band <= lines.size());
    QCOMPARE(TraceColour(lines[band - 1]), against);
}

void TestZelRender::versionIsThePaintingCoresVersion()
{
    // The program is built with the library it loads: both say the same version.
    const Run run = RunRenderer({"--version"});
    QCOMPARE(run.ExitCode, 0);
    // Compares the whole output, final newline included, so any extra text would fail.
    QCOMPARE(run.Out, QStringLiteral("zel-render %1\n").arg(QLatin1String(RuntimeVersionString())));
    QVERIFY(run.Err.isEmpty());
    QVERIFY(RunRenderer({"--help"}).Out.contains(QLatin1String("zel-render --version")));
}

// A caption's line breaks, terminal escapes and direction overrides are written by code in the
// trace: each call stays one line, and nothing but text reaches the terminal.
void TestZelRender::traceKeepsOneLineACall_data()
{
    // caption is passed to the program as it is; written is how it must appear in the trace.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("written");
    test::AddTextRows({
        {"line break", "Zel\nGRAD", "Zel\\u000AGRAD"},
        {"carriage return", "a\rb", "a\\u000Db"},
        {"terminal escape", "\x1b[2Jx\x1b]0;title\x07", "\\u001B[2Jx\\u001B]0;title\\u0007"},
        {"C1 control", "\u009B2J", "\\u009B2J"},
        {"right-to-left override", "a\u202Eb", "a\\u202Eb"},
        {"line separator", "a\u2028b", "a\\u2028b"},
        {"tag character", "a\U000E0041", "a\\U000E0041"},
        {"backslash", "a\\u000Ab", "a\\\\u000Ab"},
        {"plain text", "Zel GRAD \u00e9\U0001F600", "Zel GRAD \u00e9\U0001F600"},
    });
}

void TestZelRender::traceKeepsOneLineACall()
{
    QFETCH(QString, caption);
    QFETCH(QString, written);
    const Run run = RunRenderer({"label", "--caption", caption, "--shadow", "--trace"});
    QCOMPARE(run.ExitCode, 0);
    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    // The shadow pass and the face pass.
    QCOMPARE(lines.size(), 2);
    // The caption closes each line. The blank before it shows that nothing was put directly in
    // front of the escaped text.
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith(QLatin1String("TextOut ")), qPrintable(line));
        QVERIFY2(line.endsWith(u' ' + written), qPrintable(line));
        // Goes through whole code points: in UTF-16 the tag character would appear as two
        // surrogates, whose category would hide that it is a format character.
        for (const char32_t c : line.toUcs4())
            QVERIFY2(QChar::category(c) != QChar::Other_Control
                         && QChar::category(c) != QChar::Other_Format
                         && QChar::category(c) != QChar::Separator_Line,
                     qPrintable(QString::number(uint(c), 16)));
    }
}

// The caption's limit counts characters: an emoji is one, though it takes two UTF-16 units.
void TestZelRender::captionLimitCountsCharacters_data()
{
    // 255 emoji are 510 UTF-16 units, so a limit that counted units would already refuse the first
    // row. The second is one character over and must exit with 2.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("255 emoji") << 255 << 0;
    QTest::newRow("256 emoji") << 256 << 2;
}

void TestZelRender::captionLimitCountsCharacters()
{
    QFETCH(int, count);
    QFETCH(int, exitCode);
    const QString caption = QString::fromUcs4(U"\U0001F600").repeated(count);
    const Run run = RunRenderer({"label", "--caption", caption, "--trace"});
    QCOMPARE(run.ExitCode, exitCode);
    if (exitCode == 0) {
        // The whole caption must appear in the trace, neither shortened nor escaped.
        QVERIFY2(run.Out.contains(caption), qPrintable(run.Err + run.Out.left(200)));
        return;
    }
    // The message must report 256, the number of characters, and not the 512 units they take.
    QCOMPARE(run.Err.trimmed(),
             QStringLiteral("zel-render: bad value for --caption: %1 characters (at most 255)")
                 .arg(count));
}

// The renderer carries the parts of the toolkit it draws with and loads the painting core and Qt
// Widgets, Gui and Core: no library of the toolkit, no Qt Print Support.
void TestZelRender::loadsOnlyWhatItDraws()
{
    // ldd also lists libraries that are loaded through other libraries, so an indirect dependency
    // is found as well.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(ZEL_RENDER_PATH)});
    QVERIFY(ldd.waitForFinished(60000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // Checked first to show that ldd gave a usable list; with empty output the checks for absent
    // libraries would pass without proving anything.
    QVERIFY2(loaded.contains(QLatin1String("libQt6Widgets.so.6")), qPrintable(loaded));
    for (const char* absent :
         {"libQt6PrintSupport", "libzel_toolkit", "libzel_gradient", "libzel_vertlabel"})
        QVERIFY2(!loaded.contains(QLatin1String(absent)), absent);
}

// Supplies main with an application object and runs the slots. The moc file included after it
// holds the meta-object code for the class, which is declared in this source file and not in a
// header, so the include has to follow the class.
QTEST_MAIN(TestZelRender)
#include "tst_zelrender.moc"
