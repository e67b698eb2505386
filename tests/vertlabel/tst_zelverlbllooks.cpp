// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The label's looks beyond the four stored directions: sideways rows, which are the forward row
// turned; mixed columns of CJK text, with their vertical forms, sideways runs and digits side by
// side; the soft shadow, within the label's room, and the outline; and where a face larger than
// the label places it.

#include "labelpainting.h"
#include "picturediff.h"
#include "recordingcanvas.h"
#include "requiredfaces.h"
#include <zel/Zelverlbl.h>
#include <zel/paintercanvas.h>
#include <zel/private/columncells_p.h>
#include <zel/private/verticalorientation_p.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <vector>

using namespace zel;
using namespace zel::test;
using zel::detail::ColumnUnit;
using zel::detail::ColumnUnitKind;

Q_DECLARE_METATYPE(zel::TZelVertLabelLook)
Q_DECLARE_METATYPE(std::vector<zel::detail::ColumnUnit>)
Q_DECLARE_METATYPE(zel::detail::VerticalOrientation)

namespace {

// The face the CJK cases need (kNotoSansCjkJp).
const QString kCjkFace = QStringLiteral("Noto Sans CJK JP");
constexpr QRgb kBackdrop = 0xff30c050;

QString Begin(int x, int y, const char* turn, int blur)
{
    return QStringLiteral("BeginLayer %1 %2 %3 %4")
        .arg(x)
        .arg(y)
        .arg(QLatin1String(turn))
        .arg(blur);
}

const QString kEnd = QStringLiteral("EndLayer");

// A label as a stored form leaves it, with a black font and the caption.
std::unique_ptr<TZelVertLabel> Label(const QString& caption, TZelDirection direction)
{
    auto label = std::make_unique<TZelVertLabel>(nullptr);
    label->Font()->SetColor(clBlack);
    label->SetCaption(caption);
    label->SetZelDirection(direction);
    return label;
}

QStringList PaintRecorded(TZelVertLabel& label)
{
    RecordingCanvas canvas;
    UseExampleMetrics(canvas);
    label.PaintWith(canvas);
    return canvas.Calls;
}

// The look painted from its room's origin on a picture of the room, transparent or on the
// backdrop, at the pixel ratio.
QImage RoomPicture(const TFontValue& font, const TZelVertLabelLook& look, qreal ratio, bool opaque)
{
    const TZelVertLabelRoom room = ZelVertLabelRoom(font, look);
    QImage image((QSizeF(room.Size) * ratio).toSize(),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? QColor::fromRgb(kBackdrop) : QColor(Qt::transparent));
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.translate(room.Origin);
        TPainterCanvas canvas(&painter);
        PaintZelVertLabel(canvas, font, look);
    }
    return image;
}

TZelVertLabelLook LookOf(const QString& caption, TZelDirection direction)
{
    TZelVertLabelLook look;
    look.Caption = caption;
    look.Direction = direction;
    return look;
}

ColumnUnit U(const QString& text) { return {text, text, ColumnUnitKind::Upright}; }
ColumnUnit Form(const QString& source, char32_t form)
{
    return {source, QString::fromUcs4(&form, 1), ColumnUnitKind::Upright};
}
ColumnUnit T(const QString& text) { return {text, text, ColumnUnitKind::Turned}; }
ColumnUnit S(const QString& text) { return {text, text, ColumnUnitKind::Sideways}; }

QString Described(const std::vector<ColumnUnit>& units)
{
    static const char* const kKinds[] = {"upright", "turned", "sideways"};
    QStringList parts;
    for (const ColumnUnit& unit : units)
        parts << QStringLiteral("%1 %2 (U+%3)")
                     .arg(QLatin1String(kKinds[int(unit.Kind)]), unit.Drawn)
                     .arg(unit.Drawn.toUcs4().value(0), 4, 16, QLatin1Char('0'));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

class TestZelVertLabelLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The control's new values, outside its stored form.
    void controlKeepsItsStoredForm();

    // Sideways rows.
    void sidewaysRowsAreTheForwardRowTurned_data();
    void sidewaysRowsAreTheForwardRowTurned();

    // Mixed columns.
    void orientationOfCharacters_data();
    void orientationOfCharacters();
    void mixedColumnUnits_data();
    void mixedColumnUnits();
    void mixedColumnCallByCall_data();
    void mixedColumnCallByCall();
    void mixedColumnRoomHoldsItsInk_data();
    void mixedColumnRoomHoldsItsInk();
    void mixedColumnCutsWholeUnits();

    // The soft shadow and the outline.
    void blurredShadowLiesWithinTheRoom_data();
    void blurredShadowLiesWithinTheRoom();
    void outlineIsAHaloAllRound();

    // Where a larger face places the label.
    void placement_data();
    void placement();
};

// The control holds the model's new values, as a new label has them, and publishes none of the
// new properties: a stored form reads and writes as it did.
void TestZelVertLabelLooks::controlKeepsItsStoredForm()
{
    TZelVertLabel label(nullptr);
    QCOMPARE(label.ZelTextOrientation(), ZelVertLabelDefaultLook().TextOrientation);
    QCOMPARE(label.ZelShadowBlur(), ZelVertLabelDefaultLook().ShadowBlur);
    const QMetaObject* meta = label.metaObject();
    for (const char* name : {"ZelTextOrientation", "ZelShadowBlur", "ZelAlignment", "Alignment"})
        QCOMPARE(meta->indexOfProperty(name), -1);
    // The stored enumerations name the new values by their identifiers.
    const QMetaEnum directions = QMetaEnum::fromType<TZelDirection>();
    QCOMPARE(directions.keyToValue("drSidewaysDown"), int(drSidewaysDown));
    QCOMPARE(directions.keyToValue("drSidewaysUp"), int(drSidewaysUp));
    QCOMPARE(QMetaEnum::fromType<TZel3DEffect>().keyToValue("efOutline"), int(efOutline));
}

void TestZelVertLabelLooks::sidewaysRowsAreTheForwardRowTurned_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("opaque");
    struct Case {
        const char* Name;
        TZelVertLabelLook Look;
    };
    const Case cases[] = {
        {"plain", LookOf(QStringLiteral("Zel GRAD"), drForward)},
        {"shadow", {.Caption = QStringLiteral("fjWy"), .Shadow = true, .ShadowColor = clRed}},
        {"shadow to the left, raised",
         {.Caption = QStringLiteral("Zel"),
          .Shadow = true,
          .ShadowOffset = 5,
          .ShadowColor = clRed,
          .Effect = efRaised,
          .ShadowDirection = sdLeft}},
        {"lowered, opaque cells",
         {.Caption = QStringLiteral("Ab"),
          .Effect = efLowered,
          .Transparent = false,
          .Color = clYellow}},
        {"outlined",
         {.Caption = QStringLiteral("Halo"), .ShadowColor = clNavy, .Effect = efOutline}},
        {"blurred shadow",
         {.Caption = QStringLiteral("Soft"),
          .Shadow = true,
          .ShadowColor = clRed,
          .ShadowBlur = 3}},
    };
    // Each at ratios whose turning point falls on a whole device pixel, transparent and opaque.
    const auto add = [](const Case& c, qreal ratio) {
        QTest::addRow("%s at %g", c.Name, ratio) << c.Look << ratio << false;
        QTest::addRow("%s at %g, on a backdrop", c.Name, ratio) << c.Look << ratio << true;
    };
    for (const Case& c : cases) {
        add(c, 1);
        add(c, 2);
    }
}

// SidewaysDown is the forward row turned clockwise, SidewaysUp counter-clockwise: the same room
// with its sides swapped, and every pixel of the forward picture turned, shadows and looks
// included.
void TestZelVertLabelLooks::sidewaysRowsAreTheForwardRowTurned()
{
    QFETCH(TZelVertLabelLook, look);
    QFETCH(qreal, ratio);
    QFETCH(bool, opaque);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 20, fsItalic);
    const QImage forward = RoomPicture(font, look, ratio, opaque);
    TPainterCanvas measure;
    measure.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(measure, look);
    const TZelVertLabelRoom room = ZelVertLabelRoom(font, look);
    for (const auto& [direction, angle] :
         {std::pair{drSidewaysDown, 90}, std::pair{drSidewaysUp, -90}}) {
        TZelVertLabelLook sideways = look;
        sideways.Direction = direction;
        QCOMPARE(ZelVertLabelExtent(measure, sideways),
                 (TZelVertLabelExtent{extent.Height, extent.Width}));
        QCOMPARE(ZelVertLabelRoom(font, sideways).Size, room.Size.transposed());
        QImage turned = forward.transformed(QTransform().rotate(angle));
        turned.setDevicePixelRatio(ratio);
        const QString difference =
            FirstDifference(RoomPicture(font, sideways, ratio, opaque), turned);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestZelVertLabelLooks::orientationOfCharacters_data()
{
    using detail::VerticalOrientation;
    QTest::addColumn<uint>("character");
    QTest::addColumn<VerticalOrientation>("orientation");
    using Named = std::pair<const char*, char32_t>;
    const auto add = [](VerticalOrientation orientation, std::initializer_list<Named> characters) {
        for (const auto& [name, character] : characters)
            QTest::newRow(name) << uint(character) << orientation;
    };
    add(VerticalOrientation::Rotated, {{"Latin capital", 'A'},
                                       {"digit", '7'},
                                       {"space", ' '},
                                       {"Arabic letter", 0x0628},
                                       {"last code point", 0x10FFFF}});
    add(VerticalOrientation::Upright, {{"ideograph", 0x6F22},
                                       {"ideograph of the second plane", 0x20B9F},
                                       {"hiragana", 0x3042},
                                       {"fullwidth digit", 0xFF11},
                                       {"vertical form", 0xFE11},
                                       {"Hangul syllable", 0xAC00},
                                       {"emoji", 0x1F600}});
    add(VerticalOrientation::TransformedOrUpright,
        {{"small hiragana", 0x3041}, {"ideographic comma", 0x3001}});
    add(VerticalOrientation::TransformedOrRotated,
        {{"long vowel mark", 0x30FC}, {"corner bracket", 0x300C}});
}

// The table of orientations is the character database's.
void TestZelVertLabelLooks::orientationOfCharacters()
{
    QFETCH(uint, character);
    QFETCH(detail::VerticalOrientation, orientation);
    QCOMPARE(detail::VerticalOrientationOf(char32_t(character)), orientation);
}

void TestZelVertLabelLooks::mixedColumnUnits_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TZelTextOrientation>("orientation");
    QTest::addColumn<std::vector<ColumnUnit>>("units");
    const auto row = [](const char* name, const QString& caption,
                        const std::vector<ColumnUnit>& units, const QString& face = kCjkFace) {
        QTest::newRow(name) << face << caption << toMixed << units;
    };
    row("ideographs", QStringLiteral("日本語"), {U("日"), U("本"), U("語")});
    row("ideographic comma and full stop", QStringLiteral("東京、大阪。"),
        {U("東"), U("京"), Form("、", 0xFE11), U("大"), U("阪"), Form("。", 0xFE12)});
    row("fullwidth comma and colon", QStringLiteral("時：分，"),
        {U("時"), Form("：", 0xFE13), U("分"), Form("，", 0xFE10)});
    row("brackets", QStringLiteral("「」『』（）【】〈〉《》"),
        {Form("「", 0xFE41), Form("」", 0xFE42), Form("『", 0xFE43), Form("』", 0xFE44),
         Form("（", 0xFE35), Form("）", 0xFE36), Form("【", 0xFE3B), Form("】", 0xFE3C),
         Form("〈", 0xFE3F), Form("〉", 0xFE40), Form("《", 0xFE3D), Form("》", 0xFE3E)});
    row("ellipsis and dash", QStringLiteral("待つ…—"),
        {U("待"), U("つ"), Form("…", 0xFE19), Form("—", 0xFE31)});
    row("long vowel mark turned", QStringLiteral("ラーメン"), {U("ラ"), T("ー"), U("メ"), U("ン")});
    row("wave dash turned", QStringLiteral("〜"), {T("〜")});
    row("Latin run sideways", QStringLiteral("Qt6を"), {S("Qt6"), U("を")});
    row("a run with spaces", QStringLiteral("Zel GRADの"), {S("Zel GRAD"), U("の")});
    row("two digits side by side", QStringLiteral("12月"), {U("12"), U("月")});
    row("three digits sideways", QStringLiteral("123年"), {S("123"), U("年")});
    row("one digit sideways", QStringLiteral("5月"), {S("5"), U("月")});
    row("two digits in a Latin run", QStringLiteral("A12"), {S("A12")});
    row("fullwidth digits upright", QStringLiteral("１２"), {U("１"), U("２")});
    // DejaVu Sans draws the ellipsis itself and has no vertical form of it: set sideways. Its
    // ideographic comma comes from a CJK face, which has the form.
    row("a face without the form", QStringLiteral("…、"), {S("…"), Form("、", 0xFE11)},
        QStringLiteral("DejaVu Sans"));
    QTest::newRow("upright sets every cell as it is")
        << kCjkFace << QStringLiteral("Qt、12ー") << toUpright
        << std::vector<ColumnUnit>{U("Q"), U("t"), U("、"), U("1"), U("2"), U("ー")};
}

// What a mixed column sets upright, turned, sideways or in its vertical form.
void TestZelVertLabelLooks::mixedColumnUnits()
{
    ZEL_REQUIRE_FACES(kNotoSansCjkJp);
    QFETCH(QString, face);
    QFETCH(QString, caption);
    QFETCH(TZelTextOrientation, orientation);
    QFETCH(std::vector<ColumnUnit>, units);
    QFont font(face);
    font.setPixelSize(24);
    const std::vector<ColumnUnit> set = detail::ColumnUnits(caption, orientation, font);
    QVERIFY2(set == units,
             qPrintable(Described(set) + QStringLiteral(" against ") + Described(units)));
}

void TestZelVertLabelLooks::mixedColumnCallByCall_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("expected");
    // A mixed column is as wide as a line, 28: the ideograph (10 wide) at 14 - 5; the sideways
    // run "Qt" (20 wide) a line wide from 0 and 20 high, turned clockwise about its top right;
    // the two digits side by side (20 wide) at 14 - 10. Lines of 28 and the run of 20, each
    // squeezed by 2.
    const TColor black = clBlack;
    QTest::newRow("drDown") << drDown
                            << QStringList{Out(9, 1, black, "日"),  Begin(28, 27, "clockwise", 0),
                                           Out(0, 0, black, "Qt"),  kEnd,
                                           Out(9, 45, black, "月"), Out(4, 71, black, "12")};
    // Upward, the last unit on top and the run turned counter-clockwise about its bottom left.
    QTest::newRow("drUp") << drUp
                          << QStringList{Out(4, 1, black, "12"),
                                         Out(9, 27, black, "月"),
                                         Begin(0, 73, "counterclockwise", 0),
                                         Out(0, 0, black, "Qt"),
                                         kEnd,
                                         Out(9, 71, black, "日")};
}

// The units of a mixed column in the order they are drawn, and the label as high as they are
// long: 28 + 20 + 28 + 28 and the margin of 5; as wide as a line, 28, scaled by 1.3.
void TestZelVertLabelLooks::mixedColumnCallByCall()
{
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, expected);
    auto label = Label(QStringLiteral("日Qt月12"), direction);
    label->SetZelTextOrientation(toMixed);
    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(QSize(label->Width(), label->Height()), QSize(36, 109));
}

void TestZelVertLabelLooks::mixedColumnRoomHoldsItsInk_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    const QString caption = QStringLiteral("「日本語のQt6は12月」ラーメン…");
    for (const TZelDirection direction : {drDown, drUp})
        for (const bool shadow : {false, true}) {
            TZelVertLabelLook look = LookOf(caption, direction);
            look.TextOrientation = toMixed;
            look.Shadow = shadow;
            look.ShadowOffset = 4;
            look.ShadowDirection = sdLeft;
            look.Effect = shadow ? efRaised : efOutline;
            QTest::addRow("%s%s", direction == drDown ? "down" : "up", shadow ? ", shadow" : "")
                << look;
        }
}

// On the CJK face, every pixel a mixed column paints lies in its room, and the room is the
// label's extent grown by no more than the ink beyond it, give or take the cells the room holds
// too: a sideways run's is a line wide, and a pass displaces it by up to 5 pixels.
void TestZelVertLabelLooks::mixedColumnRoomHoldsItsInk()
{
    ZEL_REQUIRE_FACES(kNotoSansCjkJp);
    QFETCH(TZelVertLabelLook, look);
    const TFontValue font = PixelFontValue(kCjkFace, 24);
    const QRect room = RoomRect(ZelVertLabelRoom(font, look));
    TPainterCanvas measure;
    measure.Font() = font;
    const TZelVertLabelExtent extent = ZelVertLabelExtent(measure, look);
    for (const qreal ratio : {1.0, 2.0}) {
        const QRect ink = PaintedInk(font, look, ratio);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(
            room.contains(ink),
            qPrintable(QStringLiteral("ink %1 outside %2").arg(Described(ink), Described(room))));
        const QRect needed = QRect(0, 0, extent.Width, extent.Height) | ink.adjusted(-5, -5, 5, 5);
        QVERIFY2(needed.contains(room),
                 qPrintable(
                     QStringLiteral("room %1 beyond %2").arg(Described(room), Described(needed))));
    }
}

// A face that never wraps coordinates round shows as much of a mixed column as fits: whole
// units, a run never cut.
void TestZelVertLabelLooks::mixedColumnCutsWholeUnits()
{
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 12);
    QString caption;
    for (int i = 0; i < 1000; ++i)
        caption += QStringLiteral("日Qt12ー");
    TZelVertLabelLook look = LookOf(caption, drDown);
    look.TextOrientation = toMixed;
    look.Squeeze = -100;
    const QString fitting = ZelVertLabelFittingCaption(font, look);
    QVERIFY(!fitting.isEmpty() && fitting.size() < caption.size());
    QVERIFY(caption.startsWith(fitting));
    QFont qfont = font.ToQFont();
    const auto units = detail::ColumnUnits(fitting, toMixed, qfont);
    const auto all = detail::ColumnUnits(caption, toMixed, qfont);
    QVERIFY(std::equal(units.begin(), units.end(), all.begin()));
    look.Direction = drUp;
    QVERIFY(caption.endsWith(ZelVertLabelFittingCaption(font, look)));
}

void TestZelVertLabelLooks::blurredShadowLiesWithinTheRoom_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    QTest::addColumn<qreal>("ratio");
    for (const TZelDirection direction : {drForward, drDown, drSidewaysUp})
        for (const int blur : {1, 4, 9})
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                TZelVertLabelLook look = LookOf(QStringLiteral("fjWy"), direction);
                look.Shadow = true;
                look.ShadowOffset = -2;
                look.ShadowColor = clRed;
                look.ShadowBlur = int16_t(blur);
                QTest::addRow("%s, blur %d at %g",
                              QMetaEnum::fromType<TZelDirection>().valueToKey(direction), blur,
                              ratio)
                    << look << ratio;
            }
}

// Every pixel a blurred shadow sets lies in the room, which is the hard shadow's grown by the
// blur on every side and no more.
void TestZelVertLabelLooks::blurredShadowLiesWithinTheRoom()
{
    QFETCH(TZelVertLabelLook, look);
    QFETCH(qreal, ratio);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 18, fsItalic);
    const QRect room = RoomRect(ZelVertLabelRoom(font, look));
    const QRect ink = PaintedInk(font, look, ratio);
    QVERIFY2(room.contains(ink),
             qPrintable(QStringLiteral("ink %1 outside %2").arg(Described(ink), Described(room))));
    TZelVertLabelLook hard = look;
    hard.ShadowBlur = 0;
    const QRect hardRoom = RoomRect(ZelVertLabelRoom(font, hard));
    const int blur = look.ShadowBlur;
    QVERIFY2(hardRoom.adjusted(-blur, -blur, blur, blur).contains(room),
             qPrintable(Described(room)));
    QVERIFY(room.contains(hardRoom));
    QVERIFY(room != hardRoom);
}

// Round every pixel of the face's ink, the outline sets the pixels beside it that the face does
// not: a halo a pixel wide, and nothing further.
void TestZelVertLabelLooks::outlineIsAHaloAllRound()
{
    ZEL_REQUIRE_FACES(test::kDejaVuSansBold);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 20, fsBold);
    TZelVertLabelLook plain = LookOf(QStringLiteral("Halo"), drForward);
    TZelVertLabelLook outlined = plain;
    outlined.Effect = efOutline;
    outlined.ShadowColor = clRed;
    const QImage face = RoomPicture(font, plain, 1, false);
    const QImage halo = RoomPicture(font, outlined, 1, false);
    QCOMPARE(halo.size(), face.size());
    const QRect inside(QPoint(), face.size());
    int haloPixels = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near |= inside.contains(x + dx, y + dy)
                            && qAlpha(face.pixel(x + dx, y + dy)) == 255;
            const bool set = qAlpha(halo.pixel(x, y)) != 0;
            if (near)
                QVERIFY2(qAlpha(halo.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (set && qAlpha(face.pixel(x, y)) == 0) {
                ++haloPixels;
                bool touches = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        touches |= inside.contains(x + dx, y + dy)
                                   && qAlpha(face.pixel(x + dx, y + dy)) != 0;
                QVERIFY2(touches, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    QVERIFY(haloPixels > 0);
}

void TestZelVertLabelLooks::placement_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPoint>("place");
    // A picture 10 x 20 in an area 51 x 60.
    const QSize area(51, 60);
    const auto add = [&](const char* name, Qt::Alignment alignment, QPoint ltr, QPoint rtl) {
        QTest::addRow("%s, left to right", name) << alignment << Qt::LeftToRight << area << ltr;
        QTest::addRow("%s, right to left", name) << alignment << Qt::RightToLeft << area << rtl;
    };
    add("left top", Qt::AlignLeft | Qt::AlignTop, QPoint(0, 0), QPoint(41, 0));
    add("right bottom", Qt::AlignRight | Qt::AlignBottom, QPoint(41, 40), QPoint(0, 40));
    add("absolute left", Qt::AlignLeft | Qt::AlignAbsolute, QPoint(0, 0), QPoint(0, 0));
    add("absolute right", Qt::AlignRight | Qt::AlignAbsolute, QPoint(41, 0), QPoint(41, 0));
    // Halves as Qt's styles take them: 51 / 2 - 10 / 2.
    add("centre", Qt::AlignCenter, QPoint(20, 20), QPoint(20, 20));
    add("no horizontal flag", Qt::AlignVCenter, QPoint(0, 20), QPoint(41, 20));
    add("justified", Qt::AlignJustify | Qt::AlignBottom, QPoint(0, 40), QPoint(0, 40));
    QTest::newRow("larger than the area") << Qt::Alignment(Qt::AlignRight | Qt::AlignBottom)
                                          << Qt::LeftToRight << QSize(6, 8) << QPoint(0, 0);
}

// Where a face larger than the label places it: Qt's alignment rule.
void TestZelVertLabelLooks::placement()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QSize, area);
    QFETCH(QPoint, place);
    QCOMPARE(ZelVertLabelPlace(QSize(10, 20), area, alignment, direction), place);
}

QTEST_MAIN(TestZelVertLabelLooks)
#include "tst_zelverlbllooks.moc"
