// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Qt's colours, fonts and sizes as the painters take them: what every Qt face of a component
// hands its painter.

#include <zel/qtvalues.h>

#include <QFontInfo>
#include <QtTest>

#include <climits>

using namespace zel;

// Checks three conversions from Qt's values to the painters' own: ColorOf for colours, Int16Of for
// sizes and FontValueOf for a font with its text colour. Each has a table of inputs and expected
// results, and a slot that converts one row at a time and compares. The two helpers build both
// sides of the font table, a QFont and the value it should become; the metatype lets that value be
// a table column.
Q_DECLARE_METATYPE(zel::TFontValue)

namespace {

// The size is set in pixels, so the expected height of these rows does not depend on the screen's
// dots per inch.
QFont PixelFont(const char* family, int pixelSize, TFontStyles style = {})
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(style.testFlag(fsBold));
    font.setItalic(style.testFlag(fsItalic));
    font.setUnderline(style.testFlag(fsUnderline));
    font.setStrikeOut(style.testFlag(fsStrikeOut));
    return font;
}

// Height is passed on as given, so the rows write the sign themselves: a font of 20 pixels is
// expected as -20.
TFontValue FontValue(const char* name, int height, TFontStyles style, TColor color)
{
    TFontValue value;
    value.Name = QString::fromLatin1(name);
    value.Height = height;
    value.Style = style;
    value.Color = color;
    return value;
}

}  // namespace

class TestQtValues : public QObject {
    Q_OBJECT

private slots:
    void colourIsItsRedGreenAndBlue_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<TColor>("expected");
        QTest::newRow("red, low byte") << QColor(0xff, 0, 0) << clRed;
        QTest::newRow("blue, high byte") << QColor(0, 0, 0xff) << clBlue;
        // Three different channel values show up any swap of channels, which a grey would hide.
        QTest::newRow("each channel its byte") << QColor(0x12, 0x34, 0x56) << RGB(0x12, 0x34, 0x56);
        // The alpha is dropped, not blended in: the result is the same as for the opaque colour in
        // the row above.
        QTest::newRow("alpha is not drawn")
            << QColor(0x12, 0x34, 0x56, 0x20) << RGB(0x12, 0x34, 0x56);
        QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << clBlack;
        // This colour and the next are stored as HSV and CMYK, so their red, green and blue must
        // be worked out first. Hue 120 at full saturation and value is 0, 255, 0.
        QTest::newRow("from HSV") << QColor::fromHsv(120, 255, 255) << clLime;
        QTest::newRow("from CMYK") << QColor::fromCmyk(0, 0, 0, 0) << clWhite;
        QTest::newRow("by name") << QColor(QStringLiteral("teal")) << clTeal;
    }

    void colourIsItsRedGreenAndBlue()
    {
        QFETCH(QColor, color);
        QFETCH(TColor, expected);
        QCOMPARE(ColorOf(color), expected);
    }

    void sizesAreClampedTo16Bits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("positive") << 200 << 200;
        QTest::newRow("negative") << -3 << -3;
        QTest::newRow("largest") << 32767 << 32767;
        QTest::newRow("smallest") << -32768 << -32768;
        // One step beyond either end must stay at that end; cut to 16 bits, 32768 would turn into
        // -32768.
        QTest::newRow("one too large") << 32768 << 32767;
        QTest::newRow("one too small") << -32769 << -32768;
        // Keeping only the low 16 bits would give 5, a believable size, where the clamp gives
        // 32767.
        QTest::newRow("a wrap away") << 65536 + 5 << 32767;
        QTest::newRow("int's largest") << INT_MAX << 32767;
        QTest::newRow("int's smallest") << INT_MIN << -32768;
    }

    void sizesAreClampedTo16Bits()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        // The cast gives both sides the type int, as QCOMPARE expects two values of one type.
        QCOMPARE(int(Int16Of(value)), expected);
    }

    void fontKeepsFamilyPixelSizeAndStyle_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<TFontValue>("expected");

        const char* sans = "DejaVu Sans";
        QTest::newRow("plain") << PixelFont(sans, 20) << QColor(Qt::black)
                               << FontValue(sans, -20, {}, clBlack);
        QTest::newRow("bold") << PixelFont(sans, 13, fsBold) << QColor(0x20, 0x20, 0x80)
                              << FontValue(sans, -13, fsBold, RGB(0x20, 0x20, 0x80));
        // The text colour's alpha of 0x40 is dropped here too, so the expected colour is plain
        // clRed.
        QTest::newRow("italic, colour without its alpha")
            << PixelFont("Liberation Serif", 31, fsItalic) << QColor(0xff, 0, 0, 0x40)
            << FontValue("Liberation Serif", -31, fsItalic, clRed);
        const TFontStyles lined = TFontStyles(fsUnderline) | fsStrikeOut;
        QTest::newRow("underline and strike-out") << PixelFont(sans, 9, lined) << QColor(Qt::white)
                                                  << FontValue(sans, -9, lined, clWhite);
        const TFontStyles every = lined | fsBold | fsItalic;
        QTest::newRow("every style") << PixelFont(sans, 9, every) << QColor(Qt::black)
                                     << FontValue(sans, -9, every, clBlack);
        // The painters look the named face up themselves, so that a substitute keeps its metrics.
        QTest::newRow("a face the machine lacks keeps its name")
            << PixelFont("Bookman Old Style", 24) << QColor(Qt::black)
            << FontValue("Bookman Old Style", -24, {}, clBlack);
        // A size in points is the pixel size Qt draws it at: 12 points at 96 dots an inch.
        QFont points(QString::fromLatin1(sans));
        // 12 points are 12 * 96 / 72 = 16 pixels, hence -16. The row holds only where Qt reckons
        // with 96 dots an inch.
        points.setPointSize(12);
        QTest::newRow("a size in points")
            << points << QColor(Qt::black) << FontValue(sans, -16, {}, clBlack);
        // A font Qt draws smaller than a pixel is drawn one pixel high, never with a cell height.
        QFont tiny(QString::fromLatin1(sans));
        // At 96 dots an inch 0.1 points are about 0.13 pixels, which would round to 0; the
        // expected height is -1 instead.
        tiny.setPointSizeF(0.1);
        QTest::newRow("smaller than a pixel")
            << tiny << QColor(Qt::black) << FontValue(sans, -1, {}, clBlack);
    }

    void fontKeepsFamilyPixelSizeAndStyle()
    {
        QFETCH(QFont, font);
        QFETCH(QColor, textColor);
        QFETCH(TFontValue, expected);
        const TFontValue value = FontValueOf(font, textColor);
        // Comparing field by field makes a failure name the field that differs; the slot ends at
        // the first one.
        QCOMPARE(value.Name, expected.Name);
        QCOMPARE(value.Height, expected.Height);
        QCOMPARE(value.Style, expected.Style);
        QCOMPARE(value.Color, expected.Color);
    }
};

QTEST_MAIN(TestQtValues)
#include "tst_qtvalues.moc"
