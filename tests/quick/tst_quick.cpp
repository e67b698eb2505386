// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The Qt Quick items as a QML application meets them: loaded through `import Zel.Components`
// and shown by the software scene graph, against the widgets of the same values: the same
// pixels at the screen's pixel ratio, the same label size, properties that notify and repaint
// once, a place in QML layouts, and what a screen reader is told.

#include "picturediff.h"
#include <zel/graphics.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelgradpainter.h>
#include <zel/zelverticallabel.h>

#include <QAccessible>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace zel;

namespace {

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
};

}  // namespace

Q_DECLARE_METATYPE(LabelLook)

namespace {

QFont FontOf(const char* family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(kFace));
    label->setPalette(palette);
    label->resize(label->sizeHint());
    return label;
}

// The widget's own paint over a background, at the given pixel ratio.
QImage WidgetPicture(QWidget& widget, qreal ratio, QRgb background)
{
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    image.setDevicePixelRatio(ratio);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The item's own picture in device pixels, on a transparent background.
QImage ItemPicture(QQuickItem* item, qreal ratio)
{
    const QSharedPointer<QQuickItemGrabResult> grab =
        item->grabToImage((item->size() * ratio).toSize());
    if (!grab)
        return {};
    QSignalSpy ready(grab.get(), &QQuickItemGrabResult::ready);
    if (!ready.wait())
        return {};
    QImage image = grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The largest difference in one channel.
int ChannelDistance(QRgb a, QRgb b)
{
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
    qreal Ratio() const { return m_view.effectiveDevicePixelRatio(); }
    QQuickView& View() { return m_view; }
    // The window's picture of the item, in device pixels.
    QImage Shown(QQuickItem* item)
    {
        const QImage window =
            m_view.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRectF place = item->mapRectToScene(item->boundingRect());
        QImage picture =
            window.copy(QRectF(place.topLeft() * Ratio(), place.size() * Ratio()).toRect());
        picture.setDevicePixelRatio(Ratio());
        return picture;
    }

private:
    QQuickView m_view;
};

// Counts the pictures the items paint, from the lines they log.
class PaintLog {
public:
    PaintLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zel.quick.paint.debug=true"));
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
        const int count = m_paints;
        m_paints = 0;
        return count;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (qstrcmp(context.category, "zel.quick.paint") == 0)
            ++s_log->m_paints;
        else
            s_log->m_previous(type, context, text);
    }
    static inline PaintLog* s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
    int m_paints = 0;
};

}  // namespace

class TestQuick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gradientPixelsAreTheWidgets_data();
    void gradientPixelsAreTheWidgets();
    void labelPixelsAreTheWidgets_data();
    void labelPixelsAreTheWidgets();
    void labelImplicitSizeIsTheWidgetsSizeHint_data();
    void labelImplicitSizeIsTheWidgetsSizeHint();
    void propertyChangesNotifyAndRepaintOnce_data();
    void propertyChangesNotifyAndRepaintOnce();
    void onlyANewSizeRepaints();
    void layoutsGiveTheLabelItsSize();
    void screenReadersHearRoleNameAndDescription();
    void accessibleValuesFromQmlStay();
};

void TestQuick::initTestCase()
{
    // CTest picks the software scene graph, which draws without a GPU.
    QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QCOMPARE(scene.View().rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
}

void TestQuick::gradientPixelsAreTheWidgets_data()
{
    QTest::addColumn<int>("style");
    const QMetaEnum styles = QMetaEnum::fromType<ZelGradientWidget::Style>();
    for (int i = 0; i < styles.keyCount(); ++i)
        QTest::newRow(styles.key(i)) << styles.value(i);
}

void TestQuick::gradientPixelsAreTheWidgets()
{
    QFETCH(int, style);
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QQuickItem* item = scene.Item("gradient");
    item->setProperty("gradientStyle", style);
    item->setProperty("fromColor", QColor(Qt::yellow));
    item->setProperty("toColor", QColor(0, 0, 90));
    ZelGradientWidget widget;
    widget.setGradientStyle(ZelGradientWidget::Style(style));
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

    // In the window that layer lies over the backdrop. Where the label paints nothing the pixel
    // is the backdrop's, as the widget leaves it. Where it paints, the widget blends each pass of
    // the text into the window and the item into its layer, which the window then blends: each
    // pass rounds over another background, so a pixel may differ by one step of a channel for
    // each pass.
    const int passes =
        1 + (look.Shadow ? 1 : 0) + (look.Effect != ZelVerticalLabel::NoEffect ? 2 : 0);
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
}

void TestQuick::labelImplicitSizeIsTheWidgetsSizeHint()
{
    QFETCH(LabelLook, look);
    Scene scene;
    QQuickItem* item = scene.LoadLabel(look);
    QVERIFY(item);
    const QSize hint = LabelWidget(look)->sizeHint();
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
}

void TestQuick::propertyChangesNotifyAndRepaintOnce()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Scene scene;
    QVERIFY(scene.Load("items.qml"));
    QQuickItem* target = scene.Item(item.constData());
    target->setProperty("text", QStringLiteral("Label"));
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
    QCOMPARE(scene.Shown(gradient).size(), (QSizeF(90, 37) * scene.Ratio()).toSize());
    QCOMPARE(paints.Take(), 1);
    gradient->setWidth(90);
    gradient->setPosition(QPointF(20, 40));
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 0);
    // Nothing to paint, until there is a size again.
    gradient->setHeight(0);
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 0);
    gradient->setHeight(37);
    scene.Shown(gradient);
    QCOMPARE(paints.Take(), 1);
}

void TestQuick::layoutsGiveTheLabelItsSize()
{
    Scene scene;
    QVERIFY(scene.Load("layout.qml"));
    QQuickItem* label = scene.Item("label");
    QQuickItem* gradient = scene.Item("gradient");
    QTRY_COMPARE(label->height(), label->implicitHeight());
    QCOMPARE(label->width(), label->implicitWidth());
    QTRY_COMPARE(gradient->height(), 400 - label->height());

    // A longer text and a larger font each take more room at once.
    const qreal shortHeight = label->height();
    label->setProperty("text", QStringLiteral("Zel GRAD"));
    QTRY_VERIFY(label->height() > shortHeight);
    QCOMPARE(label->height(), label->implicitHeight());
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
    QAccessibleInterface* gradient = QAccessible::queryAccessibleInterface(gradientItem);
    QVERIFY(gradient);
    QCOMPARE(gradient->role(), QAccessible::Graphic);
    QCOMPARE(gradient->text(QAccessible::Description),
             QStringLiteral("horizontal bands from #0000ff to #000000"));
    gradientItem->setProperty("gradientStyle", int(ZelGradientWidget::Ellipse));
    gradientItem->setProperty("fromColor", QColor(Qt::yellow));
    QCOMPARE(gradient->text(QAccessible::Description),
             ZelGradientDescription(gdEllipse, clYellow, clBlack));

    QQuickItem* labelItem = scene.Item("label");
    labelItem->setProperty("text", QStringLiteral("Zel GRAD"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(labelItem);
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Zel GRAD"));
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
    gradientItem->setProperty("gradientStyle", int(ZelGradientWidget::Ellipse));
    labelItem->setProperty("text", QStringLiteral("Other"));

    QAccessibleInterface* gradient = QAccessible::queryAccessibleInterface(gradientItem);
    QCOMPARE(gradient->role(), QAccessible::Graphic);
    QCOMPARE(gradient->text(QAccessible::Name), QStringLiteral("Evening sky"));
    QCOMPARE(gradient->text(QAccessible::Description), QStringLiteral("Fades from blue to black"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(labelItem);
    QCOMPARE(label->role(), QAccessible::Heading);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Title"));
}

QTEST_MAIN(TestQuick)
#include "tst_quick.moc"
