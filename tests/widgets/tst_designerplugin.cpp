// The Designer plugin as Qt's form loader finds it: both widgets offered with their headers and
// icons, and a form that uses both built with every property it sets.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

namespace {

// The key of an enumeration property's value, read through the meta-object.
QByteArray EnumKey(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    return property.enumerator().valueToKey(property.read(&object).toInt());
}

}  // namespace

class TestDesignerPlugin : public QObject {
    Q_OBJECT

private slots:
    void offersBothWidgets();
    void loadsAFormUsingBoth();
};

void TestDesignerPlugin::offersBothWidgets()
{
    QDir folder(QStringLiteral(ZEL_DESIGNER_PLUGIN_DIR));
    const QStringList plugins = folder.entryList({QStringLiteral("*.so")}, QDir::Files);
    QCOMPARE(plugins.size(), 1);
    QPluginLoader loader(folder.filePath(plugins.first()));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    QVERIFY(collection);
    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        names << widget->name();
        QCOMPARE(widget->group(), QStringLiteral("Zel components"));
        QCOMPARE(widget->includeFile(), QStringLiteral("zel/%1.h").arg(widget->name().toLower()));
        QVERIFY(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
        QVERIFY(!widget->isContainer());
        const QPixmap icon = widget->icon().pixmap(22, 22);
        QVERIFY(!icon.isNull());
        // The icon shows something: not one colour all over.
        const QImage image = icon.toImage();
        bool varied = false;
        for (int y = 0; y < image.height() && !varied; ++y)
            for (int x = 0; x < image.width() && !varied; ++x)
                varied = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY2(varied, qPrintable(widget->name()));
        std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
        QCOMPARE(made->metaObject()->className(), widget->name().toLatin1());
    }
    names.sort();
    QCOMPARE(names, QStringList(
                        {QStringLiteral("ZelGradientWidget"), QStringLiteral("ZelVerticalLabel")}));
}

void TestDesignerPlugin::loadsAFormUsingBoth()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ZEL_DESIGNER_PLUGIN_DIR));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("ZelGradientWidget")));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("ZelVerticalLabel")));

    QFile form(QStringLiteral(ZEL_TEST_UI_FILE));
    QVERIFY(form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> window(loader.load(&form));
    QVERIFY2(window, qPrintable(loader.errorString()));

    QObject* label = window->findChild<QWidget*>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->metaObject()->className(), "ZelVerticalLabel");
    QCOMPARE(label->property("text").toString(), QStringLiteral("Zel GRAD"));
    QCOMPARE(EnumKey(*label, "direction"), QByteArray("Up"));
    QCOMPARE(label->property("squeeze").toInt(), 5);
    QCOMPARE(label->property("shadow").toBool(), true);
    QCOMPARE(label->property("shadowOffset").toInt(), 4);
    QCOMPARE(label->property("shadowColor").value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(EnumKey(*label, "shadowDirection"), QByteArray("ShadowLeft"));
    QCOMPARE(EnumKey(*label, "effect"), QByteArray("Raised"));

    QObject* gradient = window->findChild<QWidget*>(QStringLiteral("gradient"));
    QVERIFY(gradient);
    QCOMPARE(gradient->metaObject()->className(), "ZelGradientWidget");
    QCOMPARE(gradient->property("fromColor").value<QColor>(), QColor(255, 255, 0));
    QCOMPARE(gradient->property("toColor").value<QColor>(), QColor(0, 0, 90));
    QCOMPARE(EnumKey(*gradient, "gradientStyle"), QByteArray("Diagonal1Middle"));

    // In the form's layout the label takes the height of its text.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* labelWidget = static_cast<QWidget*>(label);
    QCOMPARE(labelWidget->height(), labelWidget->sizeHint().height());
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
