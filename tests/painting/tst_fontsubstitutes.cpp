// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Fonts for the faces the forms name where the machine lacks them: a font that asks Qt for the
// substitute by name draws and measures exactly as the font that leaves the choice to Qt's own
// search, and still tells which face it stands for. Run against the machine's fonts, and again
// (CTest) with DejaVu's faces alone, where the forms' Bookman and Arial have no alias installed,
// and for a user who prefers another sans-serif face than the machine's default.

#include <zel/graphics.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>

using namespace zel;

namespace {

// Latin text of the forms, and letters the faces may lack, which Qt takes from other faces.
const QString kSample = QStringLiteral("Zel GRAD gdUpLeftDownRight &Exit Demo 0123 Wy");
const QString kForeign =
    QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 \u2192 \u2211 \u00e6\u00df");

TFontValue FontValue(const QString& name, int height, TFontStyles style)
{
    TFontValue value;
    value.Name = name;
    value.Height = height;
    value.Style = style;
    return value;
}

// The font as Qt's own search resolves it: the named face asked for as it stands.
QFont SearchedFont(const TFontValue& value)
{
    QFont font = value.ToQFont();
    font.setFamily(value.Name);
    return font;
}

QImage TextPicture(const QFont& font, const QString& text, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
    return image;
}

// The family without the maker that may follow it in brackets.
QString WithoutMaker(const QString& family)
{
    const qsizetype open = family.indexOf(QLatin1String(" ["));
    return open >= 0 && family.endsWith(u']') ? family.left(open) : family;
}

}  // namespace

class TestFontSubstitutes : public QObject {
    Q_OBJECT

private slots:
    void substituteDrawsAsQtsOwnChoice_data();
    void substituteDrawsAsQtsOwnChoice();
    void namedFaceSurvivesTheRequest_data();
    void namedFaceSurvivesTheRequest();
};

void TestFontSubstitutes::substituteDrawsAsQtsOwnChoice_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<TFontStyles>("style");

    // The faces and sizes the stored forms name.
    QTest::newRow("Bookman Old Style bold 24") << "Bookman Old Style" << -24 << TFontStyles(fsBold);
    QTest::newRow("Arial 12") << "Arial" << -12 << TFontStyles();
    QTest::newRow("MS Sans Serif 11") << "MS Sans Serif" << -11 << TFontStyles();
    QTest::newRow("System 13") << "System" << -13 << TFontStyles();
    // Their other styles and sizes, a cell height, another spelling.
    QTest::newRow("Bookman Old Style 12") << "Bookman Old Style" << -12 << TFontStyles();
    QTest::newRow("Bookman Old Style italic 40")
        << "Bookman Old Style" << -40 << TFontStyles(fsItalic);
    QTest::newRow("Arial bold italic 17") << "Arial" << -17 << (TFontStyles(fsBold) | fsItalic);
    QTest::newRow("Arial underlined, struck out 9")
        << "Arial" << -9 << (TFontStyles(fsUnderline) | fsStrikeOut);
    QTest::newRow("MS Sans Serif bold cell 20") << "MS Sans Serif" << 20 << TFontStyles(fsBold);
    QTest::newRow("System italic 64") << "System" << -64 << TFontStyles(fsItalic);
    QTest::newRow("arial in lower case 12") << "arial" << -12 << TFontStyles();
}

// Asked for by the substitute's name or left to Qt's search, a font of the forms is drawn from
// the same file in the same style, with the same metrics and the same pixels, its own letters
// and those other faces lend it alike, and the toolkit measures both the same way.
void TestFontSubstitutes::substituteDrawsAsQtsOwnChoice()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(TFontStyles, style);
    const TFontValue value = FontValue(face, height, style);
    const QFont requested = value.ToQFont();
    const QFont searched = SearchedFont(value);

    const QFontInfo requestedInfo(requested);
    const QFontInfo searchedInfo(searched);
    QCOMPARE(requestedInfo.family(), searchedInfo.family());
    QCOMPARE(requestedInfo.styleName(), searchedInfo.styleName());
    QCOMPARE(requestedInfo.weight(), searchedInfo.weight());
    QCOMPARE(requestedInfo.italic(), searchedInfo.italic());
    QCOMPARE(requestedInfo.pixelSize(), searchedInfo.pixelSize());
    // The face's own glyphs, looked up and advanced alike (its family, here, is the request's).
    const QRawFont requestedFace = QRawFont::fromFont(requested);
    const QRawFont searchedFace = QRawFont::fromFont(searched);
    QCOMPARE(requestedFace.styleName(), searchedFace.styleName());
    QCOMPARE(requestedFace.weight(), searchedFace.weight());
    QCOMPARE(requestedFace.style(), searchedFace.style());
    const QList<quint32> glyphs = requestedFace.glyphIndexesForString(kSample);
    QCOMPARE(glyphs, searchedFace.glyphIndexesForString(kSample));
    QCOMPARE(requestedFace.advancesForGlyphIndexes(glyphs),
             searchedFace.advancesForGlyphIndexes(glyphs));

    const QFontMetricsF a(requested);
    const QFontMetricsF b(searched);
    QCOMPARE(a.ascent(), b.ascent());
    QCOMPARE(a.descent(), b.descent());
    QCOMPARE(a.leading(), b.leading());
    QCOMPARE(a.lineSpacing(), b.lineSpacing());
    QCOMPARE(a.xHeight(), b.xHeight());
    QCOMPARE(a.capHeight(), b.capHeight());
    QCOMPARE(a.averageCharWidth(), b.averageCharWidth());
    QCOMPARE(a.maxWidth(), b.maxWidth());
    QCOMPARE(a.underlinePos(), b.underlinePos());
    QCOMPARE(a.horizontalAdvance(kSample), b.horizontalAdvance(kSample));
    QCOMPARE(a.horizontalAdvance(kForeign), b.horizontalAdvance(kForeign));

    const TTextMetrics ours(requested);
    const TTextMetrics theirs(searched);
    QCOMPARE(ours.Height(), theirs.Height());
    QCOMPARE(ours.Ascent(), theirs.Ascent());
    QCOMPARE(ours.FollowsDesign(), theirs.FollowsDesign());
    QCOMPARE(ours.Width(kSample), theirs.Width(kSample));
    const QRect area(0, 0, 120, 400);
    const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic;
    QCOMPARE(ours.BoundingRect(area, flags, kSample), theirs.BoundingRect(area, flags, kSample));

    for (const qreal ratio : {1.0, 2.0})
        for (const QString& text : {kSample, kForeign})
            QVERIFY2(TextPicture(requested, text, ratio) == TextPicture(searched, text, ratio),
                     qPrintable(QStringLiteral("\"%1\" at ratio %2").arg(text).arg(ratio)));
}

void TestFontSubstitutes::namedFaceSurvivesTheRequest_data()
{
    QTest::addColumn<QString>("face");
    // Whether the face is one of the forms', which is asked for by its substitute's name where
    // the machine lacks it.
    QTest::addColumn<bool>("formsFace");

    QTest::newRow("Bookman Old Style") << "Bookman Old Style" << true;
    QTest::newRow("Arial") << "Arial" << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << true;
    QTest::newRow("System") << "System" << true;
    QTest::newRow("system in lower case") << "system" << true;
    // A substitute named for itself, a face with its maker, a face no machine has, none at all.
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << false;
    QTest::newRow("URW Bookman") << "URW Bookman" << false;
    QTest::newRow("URW Bookman [urw]") << "URW Bookman [urw]" << false;
    QTest::newRow("a face of no machine") << "Zel No Such Face" << false;
    QTest::newRow("no name") << "" << false;
}

// A font of the forms' faces asks for a substitute by name exactly where the machine lacks the
// face and Qt's own search finds one, and then for the face that search finds; every font tells
// the face it was made for, and is substituted exactly where Qt draws another face.
void TestFontSubstitutes::namedFaceSurvivesTheRequest()
{
    QFETCH(QString, face);
    QFETCH(bool, formsFace);
    const TFontValue value = FontValue(face, -13, {});
    const QFont font = value.ToQFont();
    QCOMPARE(NamedFace(font), face);
    const QString searched = WithoutMaker(QFontInfo(SearchedFont(value)).family());
    const bool lacksFace = searched.compare(WithoutMaker(face), Qt::CaseInsensitive) != 0;
    const bool byName = formsFace && lacksFace && !searched.isEmpty();
    QCOMPARE(font.family() != face, byName);
    if (byName)
        QCOMPARE(ResolvedFamily(font), searched);
    const QString drawn = WithoutMaker(QFontInfo(font).family());
    QCOMPARE(IsSubstituted(font), drawn.compare(WithoutMaker(face), Qt::CaseInsensitive) != 0);
}

QTEST_MAIN(TestFontSubstitutes)
#include "tst_fontsubstitutes.moc"
