// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The Qt Quick items as a QML application meets them: loaded through `import Zel.Components`
// and shown by the software scene graph, against the widgets of the same values: the same
// pixels at the screen's pixel ratio, the same label size, properties that notify and repaint
// once, a place in QML layouts, and what a screen reader is told.

#include "labelpainting.h"
#include "peakmemory.h"
#include "picturediff.h"
#include "quickplugin.h"
#include "requiredfaces.h"
#include <zel/Zelverlbl.h>
#include <zel/graphics.h>
#include <zel/paintercanvas.h>
#include <zel/qtvalues.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelgradpainter.h>
#include <zel/zelverticallabel.h>

#include <QAccessible>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QRawFont>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

using namespace zel;
using zel::test::ExtremeLabel;

namespace {

// Qt Quick items are held against widgets given the same values. A test loads a QML file into a
// Scene, finds an item by its object name and sets its properties by name. A LabelLook goes two
// ways, through ApplyLook to the item and through LabelWidget to the widget, and the two are then
// compared in size or pixels. Scene::Shown takes the item out of the window's picture, ItemPicture
// takes it alone. Where paints are counted, Shown has to come before PaintLog::Take, because
// taking the window's picture is what makes changed items paint.
constexpr QRgb kBackdrop = 0xff30c050;  // items.qml's background
constexpr QRgb kFace = 0xff202080;      // the label's colour there

struct LabelLook {
    QString Text;
    ZelVerticalLabel::Direction Direction = ZelVerticalLabel::Forward;
    bool Shadow = false;
    int ShadowOffset = 3;
    QColor ShadowColor = Qt::gray;
    ZelVerticalLabel::Effect Effect = ZelVerticalLabel::NoEffect;
    ZelVerticalLabel::ShadowDirection ShadowDirection = ZelVerticalLabel::ShadowRight;
    int Squeeze = 2;
    QFont Font = QFont();
    ZelVerticalLabel::TextOrientation TextOrientation = ZelVerticalLabel::Upright;
    int ShadowBlur = 0;
};

}  // namespace

// The macro specialises a template of Qt's and has to stand at global scope, which is why the
// unnamed namespace closes before it and opens again after.
Q_DECLARE_METATYPE(LabelLook)

namespace {

// A size in pixels makes the text equally large whatever the screen's dots per inch.
QFont FontOf(const char* family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Whether the face's glyphs blend into a window as they do into a transparent layer, to a
// channel's step a pass. Glyphs of CFF outlines do not, upright or turned, with or without the
// label: those of the CJK face, and Bookman's where fontconfig gives its OpenType files rather
// than its Type 1 ones.
bool BlendsAlike(const QFont& font) { return QRawFont::fromFont(font).fontTable("CFF ").isEmpty(); }

// Also the base of the row with the far shadow, which changes only the shadow's offset and side.
LabelLook DemoColumn()
{
    LabelLook look{QStringLiteral("Zel GRAD"), ZelVerticalLabel::Down, true, 3, Qt::red};
    look.Font = FontOf("Bookman Old Style", 24, true);
    return look;
}

// The four looks of a label: the demo's column, a raised row, a lowered row backward with its
// shadow to the left, and a squeezed, raised column reading upward.
void AddLabelLooks()
{
    QTest::addColumn<LabelLook>("look");
    QTest::newRow("demo column") << DemoColumn();
    LabelLook raised{QStringLiteral("Raised & row")};
    raised.Effect = ZelVerticalLabel::Raised;
    raised.Font = FontOf("DejaVu Sans", 20);
    QTest::newRow("row, raised") << raised;
    LabelLook lowered{QStringLiteral("Lowered"), ZelVerticalLabel::Backward, true, 4, Qt::blue};
    lowered.Effect = ZelVerticalLabel::Lowered;
    lowered.ShadowDirection = ZelVerticalLabel::ShadowLeft;
    lowered.Font = FontOf("DejaVu Sans", 20);
    QTest::newRow("row backward, lowered, shadow left") << lowered;
    LabelLook up{QStringLiteral("Upward"), ZelVerticalLabel::Up, true, 2, Qt::white};
    up.Effect = ZelVerticalLabel::Raised;
    up.Squeeze = 6;
    up.Font = FontOf("Arial", 20, false, true);
    QTest::newRow("column up, squeezed, raised") << up;
    LabelLook accented{QStringLiteral("Cafe\u0301 \u200bZo\u00ad"), ZelVerticalLabel::Down, true, 2,
                       Qt::red};
    accented.Font = FontOf("DejaVu Sans", 20);
    QTest::newRow("column with an accent and invisible characters") << accented;
    LabelLook sidewaysDown{QStringLiteral("Raised & row"), ZelVerticalLabel::SidewaysDown};
    sidewaysDown.Effect = ZelVerticalLabel::Raised;
    sidewaysDown.Font = FontOf("DejaVu Sans", 20);
    QTest::newRow("sideways down, raised") << sidewaysDown;
    LabelLook sidewaysUp = lowered;
    sidewaysUp.Direction = ZelVerticalLabel::SidewaysUp;
    QTest::newRow("sideways up, lowered, shadow left") << sidewaysUp;
    LabelLook mixed{QStringLiteral("「第12回」Qt会議ー"), ZelVerticalLabel::Down, true, 2, Qt::red};
    mixed.TextOrientation = ZelVerticalLabel::Mixed;
    mixed.Font = FontOf("Noto Sans CJK JP", 22);
    QTest::newRow("mixed column") << mixed;

    LabelLook soft{QStringLiteral("Soft"), ZelVerticalLabel::Forward, true, 3, Qt::red};
    soft.ShadowBlur = 3;
    soft.Font = FontOf("DejaVu Sans", 20, true);
    QTest::newRow("row, blurred shadow") << soft;
    LabelLook outlined{QStringLiteral("Outline"), ZelVerticalLabel::Up, false, 3, Qt::white};
    outlined.Effect = ZelVerticalLabel::Outline;
    outlined.Font = FontOf("DejaVu Sans", 20, true);
    QTest::newRow("column up, outlined") << outlined;
}

// Rows of captions as people paste them, in every direction.
void AddRealCaptions()
{
    const QMetaEnum directions = QMetaEnum::fromType<ZelVerticalLabel::Direction>();
    for (const test::PastedCaption& caption : test::PastedCaptions())
        for (int d = 0; d < directions.keyCount(); ++d) {
            LabelLook look{caption.Text, ZelVerticalLabel::Direction(directions.value(d))};
            look.Font = FontOf("DejaVu Sans", 20);
            QTest::addRow("%s, %s", caption.Name, directions.key(d)) << look;
        }
}

void ApplyLook(QObject* item, const LabelLook& look)
{
    item->setProperty("text", look.Text);
    item->setProperty("direction", int(look.Direction));
    item->setProperty("shadow", look.Shadow);
    item->setProperty("shadowOffset", look.ShadowOffset);
    item->setProperty("shadowColor", look.ShadowColor);
    item->setProperty("effect", int(look.Effect));
    item->setProperty("shadowDirection", int(look.ShadowDirection));
    item->setProperty("squeeze", look.Squeeze);
    item->setProperty("font", look.Font);
    item->setProperty("textOrientation", int(look.TextOrientation));
    item->setProperty("shadowBlur", look.ShadowBlur);
}

std::unique_ptr<ZelVerticalLabel> LabelWidget(const LabelLook& look)
{
    auto label = std::make_unique<ZelVerticalLabel>(look.Text);
    label->setDirection(look.Direction);
    label->setShadow(look.Shadow);
    label->setShadowOffset(look.ShadowOffset);
    label->setShadowColor(look.ShadowColor);
    label->setEffect(look.Effect);
    label->setShadowDirection(look.ShadowDirection);
    label->setSqueeze(look.Squeeze);
    label->setFont(look.Font);
    label->setTextOrientation(look.TextOrientation);
    label->setShadowBlur(look.ShadowBlur);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(kFace));
    label->setPalette(palette);
    label->resize(label->sizeHint());
    return label;
}

// The widget's own paint over a background, at the given pixel ratio.
QImage WidgetPicture(QWidget& widget, qreal ratio, QRgb background)
{
    // The image counts device pixels and the widget logical ones: 90 by 37 at a ratio of 2 gives
    // 180 by 74, and at 1.5 a height of 55.5 rounds to 56.
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    // From here on painters on the image work in logical coordinates, so the widget paints at its
    // usual size and gets the finer pixels.
    image.setDevicePixelRatio(ratio);
    // Naming DrawChildren alone leaves out DrawWindowBackground, one of the default flags, which
    // would lay the palette's background over the fill.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The item's own picture in device pixels, on a transparent background.
QImage ItemPicture(QQuickItem* item, qreal ratio)
{
    // Without a target size the grab would have the item's logical size, and at a ratio above 1 it
    // would lack the pixels to compare.
    const QSharedPointer<QQuickItemGrabResult> grab =
        item->grabToImage((item->size() * ratio).toSize());
    // Qt refuses a grab for an item without a visible window, for one. The caller then gets a null
    // image, as it does after a timeout.
    if (!grab)
        return {};
    // The grab is finished by a later frame. The spy is connected before the event loop runs
    // again, so the signal cannot slip by.
    QSignalSpy ready(grab.get(), &QQuickItemGrabResult::ready);
    if (!ready.wait())
        return {};
    // The same format and ratio as WidgetPicture's, so that the two differ only in what was
    // painted.
    QImage image = grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The largest difference in one channel.
int ChannelDistance(QRgb a, QRgb b)
{
    // The worst channel counts and not the sum: 10, 20, 30 against 11, 18, 30 is 2, not 3.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// A QML file of this folder in a window of its own, shown, with the items it names.
class Scene {
public:
    bool Load(const char* file)
    {
        m_view.engine()->addImportPath(QStringLiteral(ZEL_QML_IMPORT_DIR));
        m_view.setSource(
            QUrl::fromLocalFile(QStringLiteral(ZEL_TEST_QML_DIR "/") + QLatin1String(file)));
        if (m_view.status() != QQuickView::Ready) {
            qWarning() << m_view.errors();
            return false;
        }
        m_view.show();
        return QTest::qWaitForWindowExposed(&m_view);
    }
    QQuickItem* Item(const char* name) const
    {
        return m_view.rootObject()->findChild<QQuickItem*>(QLatin1String(name));
    }
    // items.qml's label with the look, or null when the file does not load.
    QQuickItem* LoadLabel(const LabelLook& look)
    {
        if (!Load("items.qml"))
            return nullptr;
        QQuickItem* item = Item("label");
        ApplyLook(item, look);
        return item;
    }
    // items.qml's item of that name with the text "Label" (a label's caption), or null when the
    // file does not load.
    QQuickItem* LoadNamed(const QByteArray& name)
    {
        if (!Load("items.qml"))
            return nullptr;
        QQuickItem* item = Item(name.constData());
        item->setProperty("text", QStringLiteral("Label"));
        return item;
    }
    // items.qml's label as it is there, black, with only text and font given, or null when the
    // file does not load.
    QQuickItem* LoadFreshLabel(const QString& text = QString(), const QFont& font = QFont())
    {
        if (!Load("items.qml"))
            return nullptr;
        QQuickItem* item = Item("label");
        item->setProperty("color", QColor(Qt::black));
        if (!text.isEmpty()) {
            item->setProperty("text", text);
            item->setProperty("font", font);
        }
        return item;
    }
    qreal Ratio() const { return m_view.effectiveDevicePixelRatio(); }
    QQuickView& View() { return m_view; }
    // The window's picture of the item, in device pixels.
    QImage Shown(QQuickItem* item) { return Shown(item->mapRectToScene(item->boundingRect())); }
    // The window's picture of a part of the scene, in device pixels.
    QImage Shown(const QRectF& place)
    {
        const QImage window =
            m_view.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage picture =
            window.copy(QRectF(place.topLeft() * Ratio(), place.size() * Ratio()).toRect());
        picture.setDevicePixelRatio(Ratio());
        return picture;
    }

private:
    QQuickView m_view;
};

// Counts the pictures the items paint, from the lines they log; or, given the texture category,
// the textures they make and update.
class PaintLog {
public:
    explicit PaintLog(const char* category = "zel.quick.paint") : m_category(category)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(m_category));
        s_log = this;
        m_previous = qInstallMessageHandler(Handler);
    }
    ~PaintLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    // The pictures painted since the last call.
    int Take()
    {
        const int count = int(m_lines.size());
        m_lines.clear();
        return count;
    }
    // The size of each picture painted since the last call, in device pixels.
    QList<QSize> TakeSizes()
    {
        QList<QSize> sizes;
        static const QRegularExpression size(QStringLiteral(" in (\\d+)x(\\d+) device pixels$"));
        for (const QString& line : std::as_const(m_lines))
            if (const QRegularExpressionMatch match = size.match(line); match.hasMatch())
                sizes << QSize(match.captured(1).toInt(), match.captured(2).toInt());
        m_lines.clear();
        return sizes;
    }
    // The lines logged since the last call.
    QStringList TakeLines() { return std::exchange(m_lines, {}); }

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_log->m_category == QLatin1String(context.category))
            s_log->m_lines << text;
        else
            s_log->m_previous(type, context, text);
    }
    static inline PaintLog* s_log = nullptr;
    QString m_category;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

// Whether the picture shows the expected one: the same pixels, but that where the label paints,
// each pass of its text may round to another step of a channel (see labelPixelsAreTheWidgets).
QString Unlike(const QImage& shown, const QImage& expected, int passes)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (ChannelDistance(shown.pixel(x, y), expected.pixel(x, y)) > passes)
                return QStringLiteral("device pixel %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// A part of the widget's own paint over a background, at the given pixel ratio.
QImage WidgetPart(QWidget& widget, const QRect& part, qreal ratio, QRgb background)
{
    QImage image((QSizeF(part.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    image.setDevicePixelRatio(ratio);
    widget.render(&image, QPoint(), QRegion(part), QWidget::DrawChildren);
    return image;
}

using test::Described;

}  // namespace

class TestQuick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void freshLabelFacesHoldTheModel_data();
    void freshLabelFacesHoldTheModel();
    void freshLabelFacesPaintAlike_data();
    void freshLabelFacesPaintAlike();
    void gradientPixelsAreTheWidgets_data();
    void gradientPixelsAreTheWidgets();
    void labelPixelsAreTheWidgets_data();
    void labelPixelsAreTheWidgets();
    void labelImplicitSizeIsTheWidgetsSizeHint_data();
    void labelImplicitSizeIsTheWidgetsSizeHint();
    void propertyChangesNotifyAndRepaintOnce_data();
    void propertyChangesNotifyAndRepaintOnce();
    void onlyANewSizeRepaints();
    void texturesAreUpdatedInPlaceUntilTheirSizeChanges_data();
    void texturesAreUpdatedInPlaceUntilTheirSizeChanges();
    void layoutsGiveTheLabelItsSize();
    void screenReadersHearRoleNameAndDescription();
    void accessibleValuesFromQmlStay();
    void valuesBeyondTheRangesAreClamped_data();
    void valuesBeyondTheRangesAreClamped();
    void unknownEnumerationValuesAreRefused_data();
    void unknownEnumerationValuesAreRefused();
    void partsInViewArePaintedAsTheWholeIs();
    void extremeLabelsTakeTheMemoryOfWhatIsShown_data();
    void extremeLabelsTakeTheMemoryOfWhatIsShown();
    void alignmentPlacesTheTextAsInTheWidget_data();
    void alignmentPlacesTheTextAsInTheWidget();
};

// Qt Test runs this slot first and skips the tests if it fails, so nothing is compared under
// another renderer.
void TestQuick::initTestCase()
{
    // CTest picks the software scene graph, which draws without a GPU.
    QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    // The variable tells what was asked for, this tells what the shown window really draws with.
    QCOMPARE(scene.View().rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
}

namespace {

// A value as the faces compare it: an enumeration, a colour (as the model holds it: opaque) or a
// narrower integer as a number, a flag or a text as it is.
QVariant Comparable(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QColor>())
        return int(ColorOf(value.value<QColor>()));
    if (type.flags().testFlag(QMetaType::IsEnumeration) || type == QMetaType::fromType<qint16>()) {
        qint64 number = 0;
        QVariant wide = value;
        if (wide.convert(QMetaType::fromType<qint64>()))
            number = wide.toLongLong();
        else if (type.sizeOf() == 1)
            number = *static_cast<const qint8*>(value.constData());
        else if (type.sizeOf() == 2)
            number = *static_cast<const qint16*>(value.constData());
        else
            number = *static_cast<const qint32*>(value.constData());
        return int(number);
    }
    return value;
}

QMetaProperty MetaPropertyOf(const QObject& object, const QByteArray& name)
{
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(name.constData()));
}

// A new control, widget and item with the same text in the same font, the text in black.
QFont FreshLabelFont() { return FontOf("DejaVu Sans", 20); }

}  // namespace

void TestQuick::freshLabelFacesHoldTheModel_data()
{
    const TZelVertLabelLook& look = ZelVertLabelDefaultLook();
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("qt");
    QTest::addColumn<QVariant>("model");
    QTest::addColumn<QVariant>("other");
    // The control's name for each, as its stored form knows it; the new ones are unpublished
    // there, so that the stored form stays as it was, and it has no alignment, as it sizes
    // itself to its text.
    const struct {
        const char* Control;
        const char* Qt;
        QVariant Model;
        QVariant Other;
    } properties[] = {
        {"Caption", "text", look.Caption, QStringLiteral("Zel")},
        {"ZelDirection", "direction", int(look.Direction), int(drDown)},
        {"ZelSqueeze", "squeeze", int(look.Squeeze), -5},
        {"ZelShadow", "shadow", look.Shadow, !look.Shadow},
        {"ZelShadowOffset", "shadowOffset", int(look.ShadowOffset), 9},
        {"ZelShadowColor", "shadowColor", int(look.ShadowColor), int(clRed)},
        {"ZelShadowDirection", "shadowDirection", int(look.ShadowDirection), int(sdLeft)},
        {"Zel3DEffect", "effect", int(look.Effect), int(efLowered)},
        {"ZelTextOrientation", "textOrientation", int(look.TextOrientation), int(toMixed)},
        {"ZelShadowBlur", "shadowBlur", int(look.ShadowBlur), 5},
        {"", "alignment", QVariant::fromValue(look.Alignment),
         QVariant::fromValue(Qt::Alignment(Qt::AlignCenter))},
    };
    for (const auto& p : properties)
        QTest::newRow(p.Qt) << QByteArray(p.Control) << QByteArray(p.Qt) << p.Model << p.Other;
}

// A new control, widget and item hold the model's value of every property of the label, and the
// Qt faces' resets go back to it.
void TestQuick::freshLabelFacesHoldTheModel()
{
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, qt);
    QFETCH(QVariant, model);
    QFETCH(QVariant, other);
    Scene scene;
    QQuickItem* item = scene.LoadFreshLabel();
    QVERIFY(item);
    TZelVertLabel component(nullptr);
    ZelVerticalLabel widget;
    // The control's unpublished values, read through their accessors.
    const QHash<QByteArray, QVariant> unpublished = {
        {"ZelTextOrientation", int(component.ZelTextOrientation())},
        {"ZelShadowBlur", int(component.ZelShadowBlur())},
    };
    if (unpublished.contains(control)) {
        QCOMPARE(unpublished.value(control), model);
    } else if (!control.isEmpty()) {
        const QMetaProperty stored = MetaPropertyOf(component, control);
        QVERIFY(stored.isValid());
        QCOMPARE(Comparable(stored.read(&component)), model);
    }
    for (QObject* face : {static_cast<QObject*>(&widget), static_cast<QObject*>(item)}) {
        const QMetaProperty property = MetaPropertyOf(*face, qt);
        QVERIFY2(property.isValid() && property.isResettable(), face->metaObject()->className());
        QCOMPARE(Comparable(property.read(face)), Comparable(model));
        QVariant value = other;
        if (other.metaType() == QMetaType::fromType<int>()
            && property.metaType() == QMetaType::fromType<QColor>())
            value = ColorToQColor(TColor(other.toInt()));
        QVERIFY(property.write(face, value));
        QCOMPARE(Comparable(property.read(face)), Comparable(value));
        QVERIFY(property.reset(face));
        QCOMPARE(Comparable(property.read(face)), Comparable(model));
    }
}

void TestQuick::freshLabelFacesPaintAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a word") << QStringLiteral("Zel GRAD");
    QTest::newRow("an accent and an emoji") << QString::fromUtf8("CafeÌ ðð½");
}

// Given only their text and font, a new control, widget and item paint the same pixels: the
// model's look, at the size the control gives itself.
void TestQuick::freshLabelFacesPaintAlike()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    QFETCH(QString, text);
    Scene scene;
    QQuickItem* item = scene.LoadFreshLabel(text, FreshLabelFont());
    QVERIFY(item);
    ZelVerticalLabel widget(text);
    widget.setFont(FreshLabelFont());
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.resize(widget.sizeHint());
    TZelVertLabel component(nullptr);
    component.SetCaption(text);
    component.Font()->SetName(QStringLiteral("DejaVu Sans"));
    component.Font()->SetHeight(-20);
    component.Font()->SetColor(clBlack);
    component.Font()->SetStyle({});
    const qreal ratio = scene.Ratio();
    const QSize size = widget.size();
    QCOMPARE(item->size(), QSizeF(size));

    QImage painted((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    for (int pass = 0; pass < 2; ++pass) {
        // The first paint sizes the control; the second is its picture.
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        TPainterCanvas canvas(&painter);
        component.PaintWith(canvas);
    }
    QVERIFY(component.Width() <= size.width() && component.Height() <= size.height());
    QImage empty(painted.size(), painted.format());
    empty.fill(Qt::transparent);
    QVERIFY(painted != empty);
    QString difference =
        test::FirstDifference(WidgetPicture(widget, ratio, qRgba(0, 0, 0, 0)), painted);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = test::FirstDifference(ItemPicture(item, ratio), painted);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestQuick::gradientPixelsAreTheWidgets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("bands");
    const QMetaEnum styles = QMetaEnum::fromType<ZelGradientWidget::Style>();
    for (int i = 0; i < styles.keyCount(); ++i)
        QTest::newRow(styles.key(i)) << styles.value(i) << int(ZelGradientWidget::Srgb) << 0;
    QTest::newRow("Oklab diamonds")
        << int(ZelGradientWidget::Diamond) << int(ZelGradientWidget::Oklab) << 0;
    QTest::newRow("linear-light sectors, 5 bands")
        << int(ZelGradientWidget::Conic) << int(ZelGradientWidget::LinearLight) << 5;
    QTest::newRow("17 middle bands")
        << int(ZelGradientWidget::VerticalMiddle) << int(ZelGradientWidget::Srgb) << 17;
}

void TestQuick::gradientPixelsAreTheWidgets()
{
    QFETCH(int, style);
    QFETCH(int, space);
    QFETCH(int, bands);
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QQuickItem* item = scene.Item("gradient");
    item->setProperty("gradientStyle", style);
    item->setProperty("colorSpace", space);
    item->setProperty("bands", bands);
    item->setProperty("fromColor", QColor(Qt::yellow));
    item->setProperty("toColor", QColor(0, 0, 90));
    ZelGradientWidget widget;
    widget.setGradientStyle(ZelGradientWidget::Style(style));
    widget.setColorSpace(ZelGradientWidget::ColorSpace(space));
    widget.setBands(bands);
    widget.setFromColor(Qt::yellow);
    widget.setToColor(QColor(0, 0, 90));
    widget.resize(item->size().toSize());
    const QImage expected = WidgetPicture(widget, scene.Ratio(), kBackdrop);
    // The ellipse leaves the corners to the backdrop, as the widget leaves them to its parent.
    const QString difference = test::FirstDifference(scene.Shown(item), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestQuick::labelPixelsAreTheWidgets_data() { AddLabelLooks(); }

void TestQuick::labelPixelsAreTheWidgets()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    QFETCH(LabelLook, look);
    Scene scene;
    QQuickItem* item = scene.LoadLabel(look);
    QVERIFY(item);
    auto widget = LabelWidget(look);
    QCOMPARE(item->size(), QSizeF(widget->size()));
    const qreal ratio = scene.Ratio();

    // The item's own picture is the widget's, painted on a transparent layer.
    const QImage layer = ItemPicture(item, ratio);
    QString difference =
        test::FirstDifference(layer, WidgetPicture(*widget, ratio, qRgba(0, 0, 0, 0)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (!BlendsAlike(look.Font))
        return;

    // In the window that layer lies over the backdrop. Where the label paints nothing the pixel
    // is the backdrop's, as the widget leaves it. Where it paints, the widget blends each pass of
    // the text into the window and the item into its layer, which the window then blends: each
    // pass rounds over another background, so a pixel may differ by one step of a channel for
    // each pass.
    const int effectPasses = look.Effect == ZelVerticalLabel::Outline    ? 8
                             : look.Effect != ZelVerticalLabel::NoEffect ? 2
                                                                         : 0;
    const int passes = 1 + (look.Shadow ? 1 : 0) + effectPasses;
    const QImage shown = scene.Shown(item);
    const QImage expected = WidgetPicture(*widget, ratio, kBackdrop);
    QCOMPARE(shown.size(), expected.size());
    int painted = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int cover = qAlpha(layer.pixel(x, y));
            painted += cover != 0;
            const int distance = ChannelDistance(shown.pixel(x, y), expected.pixel(x, y));
            if (distance > (cover == 0 ? 0 : passes))
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2: %3, expected %4 (cover %5)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)
                                     .arg(cover)));
        }
    QVERIFY(painted > 0);
}

void TestQuick::labelImplicitSizeIsTheWidgetsSizeHint_data()
{
    AddLabelLooks();
    QTest::newRow("empty column") << LabelLook{QString(), ZelVerticalLabel::Down};
    QTest::newRow("empty row") << LabelLook{QString(), ZelVerticalLabel::Forward};
    LabelLook far = DemoColumn();
    far.ShadowOffset = 20;
    far.ShadowDirection = ZelVerticalLabel::ShadowLeft;
    QTest::newRow("column, shadow far to the left") << far;
    LabelLook application{QStringLiteral("In the application's font"), ZelVerticalLabel::Up};
    application.Font = QGuiApplication::font();
    QTest::newRow("application font") << application;
    AddRealCaptions();
}

void TestQuick::labelImplicitSizeIsTheWidgetsSizeHint()
{
    QFETCH(LabelLook, look);
    Scene scene;
    QQuickItem* item = scene.LoadLabel(look);
    QVERIFY(item);
    const QSize hint = LabelWidget(look)->sizeHint();
    // A caption of real text takes the room of what it shows, not of its invisible characters.
    QVERIFY2(hint.width() < 1000 && hint.height() < 1000, qPrintable(Described(hint)));
    QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(hint));
    // Without a size of its own, the item takes it.
    QCOMPARE(item->size(), QSizeF(hint));
}

void TestQuick::propertyChangesNotifyAndRepaintOnce_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    const QByteArray gradient("gradient");
    const QByteArray label("label");
    QTest::newRow("fromColor") << gradient << QByteArray("fromColor")
                               << QVariant(QColor(Qt::yellow));
    QTest::newRow("toColor") << gradient << QByteArray("toColor") << QVariant(QColor(10, 20, 30));
    QTest::newRow("gradientStyle")
        << gradient << QByteArray("gradientStyle") << QVariant(int(ZelGradientWidget::Ellipse));
    QTest::newRow("colorSpace") << gradient << QByteArray("colorSpace")
                                << QVariant(int(ZelGradientWidget::Oklab));
    QTest::newRow("bands") << gradient << QByteArray("bands") << QVariant(3);
    QTest::newRow("text") << label << QByteArray("text") << QVariant(QStringLiteral("Zel"));
    QTest::newRow("font") << label << QByteArray("font")
                          << QVariant(FontOf("DejaVu Sans", 31, true));
    QTest::newRow("color") << label << QByteArray("color") << QVariant(QColor(Qt::darkRed));
    QTest::newRow("direction") << label << QByteArray("direction")
                               << QVariant(int(ZelVerticalLabel::Up));
    QTest::newRow("squeeze") << label << QByteArray("squeeze") << QVariant(-4);
    QTest::newRow("shadow") << label << QByteArray("shadow") << QVariant(true);
    QTest::newRow("shadowOffset") << label << QByteArray("shadowOffset") << QVariant(7);
    QTest::newRow("shadowColor") << label << QByteArray("shadowColor") << QVariant(QColor(Qt::red));
    QTest::newRow("shadowDirection")
        << label << QByteArray("shadowDirection") << QVariant(int(ZelVerticalLabel::ShadowLeft));
    QTest::newRow("effect") << label << QByteArray("effect")
                            << QVariant(int(ZelVerticalLabel::Lowered));
    QTest::newRow("textOrientation")
        << label << QByteArray("textOrientation") << QVariant(int(ZelVerticalLabel::Mixed));
    QTest::newRow("shadowBlur") << label << QByteArray("shadowBlur") << QVariant(3);
    QTest::newRow("alignment") << label << QByteArray("alignment")
                               << QVariant::fromValue(
                                      Qt::Alignment(Qt::AlignRight | Qt::AlignBottom));
}

void TestQuick::propertyChangesNotifyAndRepaintOnce()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Scene scene;
    QQuickItem* target = scene.LoadNamed(item);
    QVERIFY(target);
    PaintLog paints;
    scene.Shown(target);
    paints.Take();

    const QMetaObject* meta = target->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.isValid());
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy spy(target, metaProperty.notifySignal());
    QVERIFY(value.convert(metaProperty.metaType()));
    QVERIFY(metaProperty.read(target) != value);

    QVERIFY(metaProperty.write(target, value));
    QCOMPARE(metaProperty.read(target), value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), metaProperty.read(target));
    const QImage before = scene.Shown(target);
    QCOMPARE(paints.Take(), 1);

    // The same value again: no signal, no paint, the same picture.
    QVERIFY(metaProperty.write(target, value));
    QCOMPARE(scene.Shown(target), before);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(paints.Take(), 0);
}

void TestQuick::onlyANewSizeRepaints()
{
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QQuickItem* gradient = scene.Item("gradient");
    PaintLog paints;
    scene.Shown(gradient);
    paints.Take();

    gradient->setWidth(90);
    // 37 is the height items.qml gives the gradient, and only the width has changed.
    QCOMPARE(scene.Shown(gradient).size(), (QSizeF(90, 37) * scene.Ratio()).toSize());
    QCOMPARE(paints.Take(), 1);
    gradient->setWidth(90);
    // The same width and a new place: the picture is put elsewhere as it is, without being painted
    // again.
    gradient->setPosition(QPointF(20, 40));
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 0);
    // Nothing to paint, until there is a size again.
    gradient->setHeight(0);
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 0);
    // This is the size painted before, 90 by 37, yet it is painted anew: no picture is kept while
    // the item is empty.
    gradient->setHeight(37);
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 1);
}

void TestQuick::texturesAreUpdatedInPlaceUntilTheirSizeChanges_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("style");  // the gradient's, before the change
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("made");
    const QByteArray gradient("gradient");
    const QByteArray label("label");
    const int bands = ZelGradientWidget::UpDown;
    const int ellipse = ZelGradientWidget::Ellipse;
    QTest::newRow("colour of bands")
        << gradient << bands << QByteArray("fromColor") << QVariant(QColor(Qt::yellow)) << false;
    QTest::newRow("colour of an ellipse")
        << gradient << ellipse << QByteArray("toColor") << QVariant(QColor(0, 0, 90)) << false;
    QTest::newRow("bands to strips") << gradient << bands << QByteArray("gradientStyle")
                                     << QVariant(int(ZelGradientWidget::UpLeftDownRight)) << false;
    QTest::newRow("label colour") << label << bands << QByteArray("color")
                                  << QVariant(QColor(Qt::darkRed)) << false;
    QTest::newRow("width") << gradient << bands << QByteArray("width") << QVariant(90.0) << true;
    QTest::newRow("height of an ellipse")
        << gradient << ellipse << QByteArray("height") << QVariant(50.0) << true;
    // An opaque picture and one that leaves pixels transparent are images of two formats.
    QTest::newRow("bands to an ellipse")
        << gradient << bands << QByteArray("gradientStyle") << QVariant(ellipse) << true;
    QTest::newRow("label text") << label << bands << QByteArray("text")
                                << QVariant(QStringLiteral("Longer label")) << true;
}

// A change that keeps the picture's size paints the texture the window is drawn from again, in
// place, with the pixels a new one would have; a change of size or format makes a new texture.
void TestQuick::texturesAreUpdatedInPlaceUntilTheirSizeChanges()
{
    QFETCH(QByteArray, item);
    QFETCH(int, style);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, made);
    Scene scene;
    QQuickItem* target = scene.LoadNamed(item);
    QVERIFY(target);
    scene.Item("gradient")->setProperty("gradientStyle", style);
    PaintLog textures("zel.quick.texture");
    scene.Shown(target);
    textures.TakeLines();

    QVERIFY(target->setProperty(property, value));
    const QImage shown = scene.Shown(target);
    const QStringList lines = textures.TakeLines();
    QCOMPARE(lines.size(), 1);
    const QSize device = (target->size() * scene.Ratio()).toSize();
    const QString expected = QStringLiteral("%1 %2 %3x%4 device pixels")
                                 .arg(QLatin1String(target->metaObject()->className()),
                                      made ? QStringLiteral("made a texture of")
                                           : QStringLiteral("updated its texture of"))
                                 .arg(device.width())
                                 .arg(device.height());
    QCOMPARE(lines.first(), expected);

    if (item == "gradient") {
        ZelGradientWidget widget;
        widget.setGradientStyle(
            ZelGradientWidget::Style(target->property("gradientStyle").toInt()));
        widget.setFromColor(target->property("fromColor").value<QColor>());
        widget.setToColor(target->property("toColor").value<QColor>());
        widget.resize(target->size().toSize());
        const QString difference =
            test::FirstDifference(shown, WidgetPicture(widget, scene.Ratio(), kBackdrop));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestQuick::layoutsGiveTheLabelItsSize()
{
    Scene scene;
    QVERIFY(scene.Load("layout.qml"));
    QQuickItem* label = scene.Item("label");
    QQuickItem* gradient = scene.Item("gradient");
    // A layout hands out sizes some time after the change that calls for them, so the first check
    // after each change retries and those that follow it compare at once.
    QTRY_COMPARE(label->height(), label->implicitHeight());
    QCOMPARE(label->width(), label->implicitWidth());
    // The two share a height of 400, and the gradient fills what the label leaves.
    QTRY_COMPARE(gradient->height(), 400 - label->height());

    // A longer text and a larger font each take more room at once.
    const qreal shortHeight = label->height();
    label->setProperty("text", QStringLiteral("Zel GRAD"));
    QTRY_VERIFY(label->height() > shortHeight);
    QCOMPARE(label->height(), label->implicitHeight());
    // Taken after the longer text, so that the next step measures the font's share alone.
    const qreal textHeight = label->height();
    label->setProperty("font", FontOf("DejaVu Sans", 30));
    QTRY_VERIFY(label->height() > textHeight);
    QCOMPARE(label->height(), label->implicitHeight());
    QTRY_COMPARE(gradient->height(), 400 - label->height());
}

void TestQuick::screenReadersHearRoleNameAndDescription()
{
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QQuickItem* gradientItem = scene.Item("gradient");
    // Qt keeps and owns the interface, so it is not deleted here. The same pointer is asked again
    // after each change, which shows that the answers follow the item.
    QAccessibleInterface* gradient = QAccessible::queryAccessibleInterface(gradientItem);
    QVERIFY(gradient);
    QCOMPARE(gradient->role(), QAccessible::Graphic);
    QCOMPARE(gradient->text(QAccessible::Description),
             QStringLiteral("horizontal bands from #0000ff to #000000"));
    gradientItem->setProperty("gradientStyle", int(ZelGradientWidget::Ellipse));
    gradientItem->setProperty("fromColor", QColor(Qt::yellow));
    // Only the style and the first colour were set, so the second is still the file's black. The
    // expected wording comes from the library's own function.
    QCOMPARE(gradient->text(QAccessible::Description),
             ZelGradientDescription(gdEllipse, clYellow, clBlack));

    QQuickItem* labelItem = scene.Item("label");
    labelItem->setProperty("text", QStringLiteral("Zel GRAD"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(labelItem);
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Zel GRAD"));
    // Changed after the interface was fetched: the name is read from the label's present text.
    labelItem->setProperty("text", QStringLiteral("Other"));
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Other"));
    // Display items, as Qt Quick's own: the keyboard passes them by.
    QVERIFY(!labelItem->activeFocusOnTab() && !gradientItem->activeFocusOnTab());
}

void TestQuick::accessibleValuesFromQmlStay()
{
    Scene scene;
    QVERIFY(scene.Load("named.qml"));
    QQuickItem* gradientItem = scene.Item("gradient");
    QQuickItem* labelItem = scene.Item("label");
    // Both changes would alter a description or name built from the item's values. They come
    // before the queries, so that an overwritten text would show.
    gradientItem->setProperty("gradientStyle", int(ZelGradientWidget::Ellipse));
    labelItem->setProperty("text", QStringLiteral("Other"));

    QAccessibleInterface* gradient = QAccessible::queryAccessibleInterface(gradientItem);
    QCOMPARE(gradient->role(), QAccessible::Graphic);
    QCOMPARE(gradient->text(QAccessible::Name), QStringLiteral("Evening sky"));
    QCOMPARE(gradient->text(QAccessible::Description), QStringLiteral("Fades from blue to black"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(labelItem);
    // A plain label reports StaticText, so a heading here can only come from the QML file.
    QCOMPARE(label->role(), QAccessible::Heading);
    // The text is now Other, and the name the file gave still stands.
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Title"));
}

void TestQuick::valuesBeyondTheRangesAreClamped_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    for (const char* property : {"squeeze", "shadowOffset"}) {
        QTest::addRow("%s 1024", property) << QByteArray(property) << 1024 << 1024;
        QTest::addRow("%s 20000", property) << QByteArray(property) << 20000 << 1024;
        QTest::addRow("%s INT_MAX", property) << QByteArray(property) << INT_MAX << 1024;
        QTest::addRow("%s INT_MIN", property) << QByteArray(property) << INT_MIN << -1024;
    }
    for (int pixels : {1024, 8000, 32767, 100000})
        QTest::addRow("font of %d pixels", pixels)
            << QByteArray("font") << pixels << std::min(pixels, 1024);
    QTest::newRow("shadowBlur 64") << QByteArray("shadowBlur") << 64 << 64;
    QTest::newRow("shadowBlur 65") << QByteArray("shadowBlur") << 65 << 64;
    QTest::newRow("shadowBlur -3") << QByteArray("shadowBlur") << -3 << 0;
}

// The widget's ranges hold for the item: squeeze and shadow offset from -1024 to 1024, the
// shadow's blur from 0 to 64, a font of at most 1024 pixels. A value beyond is stored clamped,
// with a warning, and the implicit size is the widget's for the stored value.
void TestQuick::valuesBeyondTheRangesAreClamped()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);
    const LabelLook look{QStringLiteral("Zel"), ZelVerticalLabel::Down, true};
    Scene scene;
    QQuickItem* item = scene.LoadLabel(look);
    QVERIFY(item);
    auto widget = LabelWidget(look);
    if (property == "font") {
        if (value != stored)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^ZelVerticalLabelItem: the "
                                                                   "font .* is set to 1024 "
                                                                   "pixels$")));
        item->setProperty("font", FontOf("DejaVu Sans", value));
        QCOMPARE(item->property("font").value<QFont>().pixelSize(), stored);
        widget->setFont(FontOf("DejaVu Sans", stored));
    } else {
        const QString range = property == "shadowBlur"
                                  ? QStringLiteral("is not within 0 to 64")
                                  : QStringLiteral("is beyond 1024 either way");
        if (value != stored)
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("ZelVerticalLabelItem: %1 %2 %3; it is %4")
                                             .arg(QString::fromLatin1(property))
                                             .arg(value)
                                             .arg(range)
                                             .arg(stored)));
        item->setProperty(property, value);
        QCOMPARE(item->property(property).toInt(), stored);
        widget->setProperty(property, stored);
    }
    QCOMPARE(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(widget->sizeHint()));
}

void TestQuick::unknownEnumerationValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("warning");
    QTest::newRow("gradientStyle 99")
        << QByteArray("gradient") << QByteArray("gradientStyle") << 99
        << "ZelGradientItem: 99 is no Style; gradientStyle stays UpDown";
    QTest::newRow("colorSpace -1") << QByteArray("gradient") << QByteArray("colorSpace") << -1
                                   << "ZelGradientItem: -1 is no ColorSpace; colorSpace stays Srgb";
    QTest::newRow("bands 1") << QByteArray("gradient") << QByteArray("bands") << 1
                             << "ZelGradientItem: 1 is no band count (0, or 2 to 256); bands "
                                "stays 0";
    QTest::newRow("direction 77")
        << QByteArray("label") << QByteArray("direction") << 77
        << "ZelVerticalLabelItem: 77 is no Direction; direction stays Forward";
    QTest::newRow("shadowDirection 2")
        << QByteArray("label") << QByteArray("shadowDirection") << 2
        << "ZelVerticalLabelItem: 2 is no ShadowDirection; shadowDirection stays ShadowRight";
    QTest::newRow("effect -1") << QByteArray("label") << QByteArray("effect") << -1
                               << "ZelVerticalLabelItem: -1 is no Effect; effect stays NoEffect";
    QTest::newRow("textOrientation 9")
        << QByteArray("label") << QByteArray("textOrientation") << 9
        << "ZelVerticalLabelItem: 9 is no TextOrientation; textOrientation stays Upright";
}

// A number that is none of an enumeration's values (or of the band counts), set in QML or from
// C++, is refused: the value stays, nothing is signalled, nothing repainted, and a warning names
// it.
void TestQuick::unknownEnumerationValuesAreRefused()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QString, warning);
    Scene scene;
    QQuickItem* target = scene.LoadNamed(item);
    QVERIFY(target);
    const QVariant held = target->property(property);
    PaintLog paints;
    scene.Shown(target);
    paints.Take();
    const QMetaProperty meta =
        target->metaObject()->property(target->metaObject()->indexOfProperty(property));
    QSignalSpy spy(target, meta.notifySignal());

    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QQmlExpression assignment(scene.View().engine()->rootContext(), target,
                              QStringLiteral("%1 = %2").arg(QLatin1String(property)).arg(value));
    assignment.evaluate();
    QVERIFY(!assignment.hasError());
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    target->setProperty(property, value);
    QCOMPARE(target->property(property), held);
    QCOMPARE(spy.count(), 0);
    scene.Shown(target);
    QCOMPARE(paints.Take(), 0);
}

// An item far larger than what its window shows of it paints only that part, with the pixels the
// whole picture has there, and paints again when its content is moved so that another part
// comes into view; a part that is out of view is not painted at all.
void TestQuick::partsInViewArePaintedAsTheWholeIs()
{
    Scene scene;
    QVERIFY(scene.Load("clipped.qml"));
    const qreal ratio = scene.Ratio();
    QQuickItem* content = scene.Item("content");
    QQuickItem* label = scene.Item("label");
    QQuickItem* gradient = scene.Item("gradient");
    const QRectF viewport = scene.Item("viewport")->mapRectToScene(QRectF(0, 0, 200, 160));
    LabelLook look{QStringLiteral("Zel"), ZelVerticalLabel::Down, true, 6, Qt::red};
    look.Font = FontOf("DejaVu Sans", 180);
    ApplyLook(label, look);
    gradient->setProperty("gradientStyle", int(ZelGradientWidget::Ellipse));
    auto widget = LabelWidget(look);
    QCOMPARE(label->size(), QSizeF(widget->size()));
    QVERIFY(widget->height() > 3 * 160);
    ZelGradientWidget gradientWidget;
    gradientWidget.setGradientStyle(ZelGradientWidget::Ellipse);
    gradientWidget.resize(3000, 2000);
    const QSize deviceViewport = (viewport.size() * ratio).toSize();
    const auto small = [&](const QList<QSize>& sizes) {
        return std::all_of(sizes.begin(), sizes.end(), [&](QSize size) {
            return size.width() <= deviceViewport.width() + 1
                   && size.height() <= deviceViewport.height() + 1;
        });
    };
    PaintLog paints;

    // The label's top left corner; the gradient lies beyond the viewport's right edge.
    QString difference = Unlike(scene.Shown(viewport),
                                WidgetPart(*widget, QRect(0, 0, 200, 160), ratio, kBackdrop), 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QList<QSize> sizes = paints.TakeSizes();
    QCOMPARE(sizes.size(), 1);
    QVERIFY2(small(sizes), qPrintable(Described(sizes.first())));

    // Scrolled down: another part of the label.
    content->setY(-400);
    difference = Unlike(scene.Shown(viewport),
                        WidgetPart(*widget, QRect(0, 400, 200, 160), ratio, kBackdrop), 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    sizes = paints.TakeSizes();
    QCOMPARE(sizes.size(), 1);
    QVERIFY2(small(sizes), qPrintable(Described(sizes.first())));

    // Scrolled right, far down: the label is out of view, a part of the gradient in it.
    content->setX(-260);
    content->setY(-900);
    difference = Unlike(scene.Shown(viewport.adjusted(40, 0, 0, 0)),
                        WidgetPart(gradientWidget, QRect(0, 900, 160, 160), ratio, kBackdrop), 0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    sizes = paints.TakeSizes();
    QCOMPARE(sizes.size(), 1);
    QVERIFY2(small(sizes), qPrintable(Described(sizes.first())));

    // Within the part painted last nothing is painted again; beyond it, the part in view is.
    content->setX(-240);
    scene.Shown(viewport);
    QCOMPARE(paints.Take(), 0);
    content->setX(-280);
    difference = Unlike(scene.Shown(viewport.adjusted(20, 0, 0, 0)),
                        WidgetPart(gradientWidget, QRect(0, 900, 180, 160), ratio, kBackdrop), 0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(paints.Take(), 1);
}

void TestQuick::extremeLabelsTakeTheMemoryOfWhatIsShown_data()
{
    // In clipped.qml's viewport.
    test::AddExtremeLabels();
}

// However extreme its values, a label in a small clipping viewport paints a picture no larger
// than the viewport, takes no more memory than that and its window, and stays within 32767
// pixels. Measured as the peak of the memory the process holds from before the scene is
// loaded until it has been shown.
void TestQuick::extremeLabelsTakeTheMemoryOfWhatIsShown()
{
    QFETCH(ExtremeLabel, label);
    if (!test::MarkPeakResident())
        QSKIP("the kernel does not let this process reset its peak resident size");
    const qint64 before = test::ResidentBytes();
    QSize implicit;
    QList<QSize> sizes;
    qreal ratio = 1;
    {
        Scene scene;
        QVERIFY(scene.Load("clipped.qml"));
        ratio = scene.Ratio();
        QQuickItem* item = scene.Item("label");
        PaintLog paints;
        // The clamped values warn; the warnings are told apart in the tests of the ranges.
        item->setProperty("text", label.Caption);
        item->setProperty("direction", int(ZelVerticalLabel::Down));
        item->setProperty("shadow", true);
        item->setProperty("shadowOffset", label.ShadowOffset);
        item->setProperty("squeeze", label.Squeeze);
        item->setProperty("font", FontOf("DejaVu Sans", label.PixelSize));
        scene.Shown(scene.Item("viewport")->mapRectToScene(QRectF(0, 0, 200, 160)));
        implicit = QSizeF(item->implicitWidth(), item->implicitHeight()).toSize();
        sizes = paints.TakeSizes();
    }
    const qint64 peak = test::PeakResidentBytes() - before;
    QVERIFY2(implicit.width() <= 32767 && implicit.height() <= 32767,
             qPrintable(Described(implicit)));
    QVERIFY(!sizes.isEmpty());
    for (const QSize& size : std::as_const(sizes))
        QVERIFY2(size.width() <= 200 * ratio + 1 && size.height() <= 160 * ratio + 1,
                 qPrintable(Described(size)));
    // The window, its picture for the grab, and what Qt paints through.
    const qint64 windowBytes = qint64(320 * ratio) * qint64(360 * ratio) * 4;
    const qint64 kSlack = (qint64(160) << 20) + test::kHeldBySanitizer;
    QVERIFY2(peak <= 4 * windowBytes + kSlack, qPrintable(QString::number(peak >> 20)));
    qInfo("%s: %lld MB at the peak, implicit size %s", QTest::currentDataTag(), peak >> 20,
          qPrintable(Described(implicit)));
}

void TestQuick::alignmentPlacesTheTextAsInTheWidget_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("mirrored");
    for (const bool mirrored : {false, true}) {
        const char* side = mirrored ? ", mirrored" : "";
        QTest::addRow("left top%s", side)
            << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << mirrored;
        QTest::addRow("right bottom%s", side)
            << Qt::Alignment(Qt::AlignRight | Qt::AlignBottom) << mirrored;
        QTest::addRow("centre%s", side) << Qt::Alignment(Qt::AlignCenter) << mirrored;
        QTest::addRow("absolute left, middle%s", side)
            << Qt::Alignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter) << mirrored;
    }
}

// In an item larger than its implicit size the text stands where the widget of the same size
// shows it, LayoutMirroring playing the part of a right-to-left layout: the same pixels.
void TestQuick::alignmentPlacesTheTextAsInTheWidget()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, mirrored);
    LabelLook look{QStringLiteral("Zel"), ZelVerticalLabel::Down, true, 3, Qt::red};
    look.Font = FontOf("DejaVu Sans", 20);
    Scene scene;
    QQuickItem* item = scene.LoadLabel(look);
    QVERIFY(item);
    QQmlProperty mirroring(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item));
    QVERIFY(mirroring.isValid());
    QVERIFY(mirroring.write(mirrored));
    item->setProperty("alignment", QVariant::fromValue(alignment));
    auto widget = LabelWidget(look);
    widget->setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    widget->setAlignment(alignment);
    const QSize size = widget->sizeHint() + QSize(36, 24);
    item->setSize(size);
    widget->resize(size);
    const qreal ratio = scene.Ratio();
    const QImage expected = WidgetPicture(*widget, ratio, qRgba(0, 0, 0, 0));
    const QString difference = test::FirstDifference(ItemPicture(item, ratio), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The text has moved, unless it stands where it always did.
    auto placed = LabelWidget(look);
    placed->resize(size);
    const bool moved =
        (alignment & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom))
        || (mirrored && !alignment.testFlag(Qt::AlignAbsolute));
    QCOMPARE(expected != WidgetPicture(*placed, ratio, qRgba(0, 0, 0, 0)), moved);
}

// The items would do with a QGuiApplication, but the widgets they are compared with need the
// QApplication this macro creates when Qt Widgets is in use.
QTEST_MAIN(TestQuick)
#include "tst_quick.moc"
