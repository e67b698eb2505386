// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The gradient's three faces against its model: a new toolkit control, a new widget and a new Qt
// Quick item hold the look a new look has, value for value, each property of the two Qt faces
// resets to it, and all three paint the same pixels.

#include "picturediff.h"
#include "quickplugin.h"
#include <zel/graphics.h>
#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelgradlook.h>

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace zel;

namespace {

// A value of the look as the three faces show it: a colour as a QColor, an enumeration or a
// count as an int.
using Reading = std::function<QVariant(const TZelGradLook&)>;

// The gradient as QML makes it, shown in a window of its own.
class QuickGradient {
public:
    bool Load()
    {
        m_view.engine()->addImportPath(QStringLiteral(ZEL_QML_IMPORT_DIR));
        m_view.setSource(QUrl::fromLocalFile(QStringLiteral(ZEL_TEST_QML_DIR "/gradient.qml")));
        if (m_view.status() != QQuickView::Ready) {
            qWarning() << m_view.errors();
            return false;
        }
        m_view.show();
        return QTest::qWaitForWindowExposed(&m_view);
    }
    QQuickItem* Item() const
    {
        return m_view.rootObject()->findChild<QQuickItem*>(QStringLiteral("gradient"));
    }
    // The window's pixels where the item is.
    QImage Shown()
    {
        const QQuickItem* item = Item();
        return m_view.grabWindow()
            .copy(item->mapRectToScene(item->boundingRect()).toRect())
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    QQuickView m_view;
};

QVariant FromColorOf(const TZelGradLook& look) { return ColorToQColor(look.FromColor); }
QVariant ToColorOf(const TZelGradLook& look) { return ColorToQColor(look.ToColor); }
QVariant StyleOf(const TZelGradLook& look) { return int(look.Style); }
QVariant ColorSpaceOf(const TZelGradLook& look) { return int(look.ColorSpace); }
QVariant BandsOf(const TZelGradLook& look) { return look.Bands; }

// A property of the Qt faces by name, read as the table compares it.
QVariant Read(const QObject& face, const char* property)
{
    const QVariant value = face.property(property);
    return value.metaType() == QMetaType::fromType<QColor>() ? value : QVariant(value.toInt());
}

}  // namespace

class TestGradientFaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newFacesHoldTheNewLook_data();
    void newFacesHoldTheNewLook();
    void resetsGoBackToTheNewLook_data();
    void resetsGoBackToTheNewLook();
    void newFacesPaintTheSamePixels();

private:
    void AddProperties();
};

// Every property of the look: its Qt name, how the look holds it, and a value no new look has.
void TestGradientFaces::AddProperties()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("fromColor") << QByteArray("fromColor") << Reading(FromColorOf)
                               << QVariant(QColor(Qt::yellow));
    QTest::newRow("toColor") << QByteArray("toColor") << Reading(ToColorOf)
                             << QVariant(QColor(10, 20, 30));
    QTest::newRow("gradientStyle")
        << QByteArray("gradientStyle") << Reading(StyleOf) << QVariant(int(gdConic));
    QTest::newRow("colorSpace") << QByteArray("colorSpace") << Reading(ColorSpaceOf)
                                << QVariant(int(csOklab));
    QTest::newRow("bands") << QByteArray("bands") << Reading(BandsOf) << QVariant(17);
}

void TestGradientFaces::newFacesHoldTheNewLook_data() { AddProperties(); }

void TestGradientFaces::newFacesHoldTheNewLook()
{
    QFETCH(QByteArray, property);
    QFETCH(Reading, reading);
    const QVariant model = reading(TZelGradLook());
    const TZelGrad control(nullptr);
    QCOMPARE(reading(control.Look()), model);
    const ZelGradientWidget widget;
    QCOMPARE(Read(widget, property), model);
    QuickGradient quick;
    QVERIFY(quick.Load());
    QCOMPARE(Read(*quick.Item(), property), model);
}

void TestGradientFaces::resetsGoBackToTheNewLook_data() { AddProperties(); }

void TestGradientFaces::resetsGoBackToTheNewLook()
{
    QFETCH(QByteArray, property);
    QFETCH(Reading, reading);
    QFETCH(QVariant, other);
    const QVariant model = reading(TZelGradLook());
    ZelGradientWidget widget;
    QuickGradient quick;
    QVERIFY(quick.Load());
    for (QObject* face : {static_cast<QObject*>(&widget), static_cast<QObject*>(quick.Item())}) {
        const QMetaObject& meta = *face->metaObject();
        const QMetaProperty held = meta.property(meta.indexOfProperty(property));
        QVERIFY2(held.isResettable(), meta.className());
        QVERIFY(face->setProperty(property, other));
        QCOMPARE(Read(*face, property), other);
        QSignalSpy changed(face, held.notifySignal());
        QVERIFY(held.reset(face));
        QCOMPARE(Read(*face, property), model);
        QCOMPARE(changed.count(), 1);
    }
}

void TestGradientFaces::newFacesPaintTheSamePixels()
{
    QuickGradient quick;
    QVERIFY(quick.Load());
    const QSize size = quick.Item()->size().toSize();

    TZelGrad control(nullptr);
    control.SetAlign(alNone);
    control.SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    QImage painted(size, QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    {
        QPainter painter(&painted);
        TPainterCanvas canvas(&painter);
        control.PaintWith(canvas);
    }
    QVERIFY(painted.pixel(0, 0) != QColor(Qt::magenta).rgb());

    ZelGradientWidget widget;
    widget.resize(size);
    QImage rendered(size, QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    widget.render(&rendered);

    QString difference = test::FirstDifference(rendered, painted);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("widget: ") + difference));
    difference = test::FirstDifference(quick.Shown(), painted);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("Qt Quick item: ") + difference));
}

QTEST_MAIN(TestGradientFaces)
#include "tst_gradientfaces.moc"
