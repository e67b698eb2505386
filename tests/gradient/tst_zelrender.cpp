// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-render run as a program: the gradient mode's trace, pictures and errors, and the trace of
// a label's caption.

#include "recordingcanvas.h"
#include <zel/paintercanvas.h>
#include <zel/zelcomponents.h>
#include <zel/zelgrad.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

namespace {

struct Run {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

Run RunRenderer(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEL_RENDER_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

std::unique_ptr<TZelGrad> MakeGrad(TColor from, TColor to, TZelGradDirection style, QSize size)
{
    auto grad = std::make_unique<TZelGrad>(nullptr);
    grad->SetZelFromColor(from);
    grad->SetZelToColor(to);
    grad->SetZelGradDir(style);
    grad->SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    return grad;
}

QStringList Recorded(TZelGrad& grad)
{
    test::RecordingCanvas canvas;
    grad.PaintWith(canvas);
    return canvas.Calls;
}

QString StyleName(TZelGradDirection style)
{
    return QString::fromLatin1(QMetaEnum::fromType<TZelGradDirection>().valueToKey(style));
}

}  // namespace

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
    void traceKeepsOneLineACall_data();
    void traceKeepsOneLineACall();
    void captionLimitCountsCharacters_data();
    void captionLimitCountsCharacters();
    void loadsOnlyWhatItDraws();
};

void TestZelRender::traceIsEveryCanvasCall_data()
{
    QTest::addColumn<TZelGradDirection>("style");
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right-hand strips") << gdUpRightDownLeft << clBlue << clBlack << QSize(200, 100);
    QTest::newRow("middle bands") << gdVertMiddle << clYellow << clRed << QSize(343, 118);
    QTest::newRow("ellipses") << gdEllipse << clWhite << RGB(1, 2, 3) << QSize(50, 51);
    QTest::newRow("no height") << gdDiag1Middle << clLime << clNavy << QSize(40, 0);
}

void TestZelRender::traceIsEveryCanvasCall()
{
    QFETCH(TZelGradDirection, style);
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    QFETCH(QSize, size);
    const Run run =
        RunRenderer({"gradient", "--style", StyleName(style), "--from", QString::number(from),
                     "--to", QString::number(to), "--size",
                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--trace"});
    QCOMPARE(run.ExitCode, 0);
    const auto grad = MakeGrad(from, to, style, size);
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(*grad));
}

void TestZelRender::defaultsAreConstructorValues()
{
    const Run run = RunRenderer({"gradient", "--trace"});
    QCOMPARE(run.ExitCode, 0);
    TZelGrad grad(nullptr);
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(grad));
}

void TestZelRender::coloursAsFormsWriteThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("identifier") << "clYellow" << clYellow;
    QTest::newRow("decimal") << "8421504" << clGray;
    QTest::newRow("dollar hex") << "$0000FF" << clRed;
    QTest::newRow("0x hex") << "0x00FF00" << clLime;
    QTest::newRow("system colour, negative") << "-16" << clBtnFace;
    QTest::newRow("system colour, hex") << "$FFFFFFF0" << clBtnFace;
}

void TestZelRender::coloursAsFormsWriteThem()
{
    QFETCH(QString, text);
    QFETCH(TColor, colour);
    const Run run = RunRenderer({"gradient", "--from", text, "--size", "30x20", "--trace"});
    QCOMPARE(run.ExitCode, 0);
    const auto grad = MakeGrad(colour, clBlack, gdUpDown, QSize(30, 20));
    QCOMPARE(run.Out.split(u'\n', Qt::SkipEmptyParts), Recorded(*grad));
}

void TestZelRender::pictureHasControlSizeAndTransparentCorners()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ellipse.png"));
    const Run run = RunRenderer({"gradient", "--style=gdEllipse", "--from", "clYellow", "--to",
                                 "clRed", "--size", "61x40", "-o", path});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Out.isEmpty());
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(61, 40));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(60, 39)), 0);

    // The same control painted here, on the same kind of image.
    const auto grad = MakeGrad(clYellow, clRed, gdEllipse, QSize(61, 40));
    QImage expected(61, 40, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        TPainterCanvas canvas(&painter);
        grad->PaintWith(canvas);
    }
    QCOMPARE(picture, expected);
    QCOMPARE(qAlpha(picture.pixel(30, 20)), 255);
}

void TestZelRender::badArgumentsFailInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"gradient", "--frob", "--trace"} << "--frob";
    QTest::newRow("bad colour") << QStringList{"gradient", "--from", "clPink", "--trace"}
                                << "clPink";
    QTest::newRow("colour out of range")
        << QStringList{"gradient", "--to", "4294967296", "--trace"} << "--to";
    QTest::newRow("bad style") << QStringList{"gradient", "--style", "gdSideways", "--trace"}
                               << "gdSideways";
    QTest::newRow("bad size") << QStringList{"gradient", "--size", "12x", "--trace"} << "12x";
    QTest::newRow("size too large")
        << QStringList{"gradient", "--size", "32768x2", "--trace"} << "32768x2";
    QTest::newRow("negative size")
        << QStringList{"gradient", "--size", "-3x2", "--trace"} << "-3x2";
    QTest::newRow("missing value") << QStringList{"gradient", "--trace", "--to"} << "--to";
    QTest::newRow("nothing to do") << QStringList{"gradient", "--size", "5x5"} << "-o";
    QTest::newRow("empty picture")
        << QStringList{"gradient", "--size", "0x5", "-o", "empty.png"} << "-o";
    QTest::newRow("default size picture") << QStringList{"gradient", "-o", "empty.png"} << "--size";
    QTest::newRow("unwritable picture")
        << QStringList{"gradient", "--size", "5x5", "-o", "/nonexistent-folder/x.png"}
        << "/nonexistent-folder/x.png";
    QTest::newRow("no mode") << QStringList{} << "mode";
    QTest::newRow("unknown mode") << QStringList{"triangle", "--trace"} << "triangle";
}

void TestZelRender::badArgumentsFailInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = RunRenderer(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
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
    for (const char* option : {"--style", "--from", "--to", "--size", "--trace", "-o", "--help"})
        QVERIFY2(gradient.Out.contains(QLatin1String(option)), option);
    const QMetaEnum styles = QMetaEnum::fromType<TZelGradDirection>();
    for (int i = 0; i < styles.keyCount(); ++i)
        QVERIFY2(gradient.Out.contains(QLatin1String(styles.key(i))), styles.key(i));
}

void TestZelRender::versionIsThePaintingCoresVersion()
{
    // The program is built with the library it loads: both say the same version.
    const Run run = RunRenderer({"--version"});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out, QStringLiteral("zel-render %1\n").arg(QLatin1String(RuntimeVersionString())));
    QVERIFY(run.Err.isEmpty());
    QVERIFY(RunRenderer({"--help"}).Out.contains(QLatin1String("zel-render --version")));
}

// A caption's line breaks, terminal escapes and direction overrides are written by code in the
// trace: each call stays one line, and nothing but text reaches the terminal.
void TestZelRender::traceKeepsOneLineACall_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("written");
    QTest::newRow("line break") << "Zel\nGRAD"
                                << "Zel\\u000AGRAD";
    QTest::newRow("carriage return") << "a\rb"
                                     << "a\\u000Db";
    QTest::newRow("terminal escape") << "\x1b[2Jx\x1b]0;title\x07"
                                     << "\\u001B[2Jx\\u001B]0;title\\u0007";
    QTest::newRow("C1 control") << QStringLiteral("\u009B2J") << "\\u009B2J";
    QTest::newRow("right-to-left override") << QStringLiteral("a\u202Eb") << "a\\u202Eb";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a\\u2028b";
    QTest::newRow("tag character") << QString::fromUcs4(U"a\U000E0041") << "a\\U000E0041";
    QTest::newRow("backslash") << "a\\u000Ab"
                               << "a\\\\u000Ab";
    QTest::newRow("plain text") << QString::fromUcs4(U"Zel GRAD \u00e9\U0001F600")
                                << QString::fromUcs4(U"Zel GRAD \u00e9\U0001F600");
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
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith(QLatin1String("TextOut ")), qPrintable(line));
        QVERIFY2(line.endsWith(u' ' + written), qPrintable(line));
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
        QVERIFY2(run.Out.contains(caption), qPrintable(run.Err + run.Out.left(200)));
        return;
    }
    QCOMPARE(run.Err.trimmed(),
             QStringLiteral("zel-render: bad value for --caption: %1 characters (at most 255)")
                 .arg(count));
}

// The renderer carries the parts of the toolkit it draws with and loads the painting core and Qt
// Widgets, Gui and Core: no library of the toolkit, no Qt Print Support.
void TestZelRender::loadsOnlyWhatItDraws()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(ZEL_RENDER_PATH)});
    QVERIFY(ldd.waitForFinished(60000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(loaded.contains(QLatin1String("libQt6Widgets.so.6")), qPrintable(loaded));
    for (const char* absent :
         {"libQt6PrintSupport", "libzel_toolkit", "libzel_gradient", "libzel_vertlabel"})
        QVERIFY2(!loaded.contains(QLatin1String(absent)), absent);
}

QTEST_MAIN(TestZelRender)
#include "tst_zelrender.moc"
