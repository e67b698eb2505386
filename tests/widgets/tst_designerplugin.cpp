// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The Designer plugin as Qt's form loader finds it: both widgets offered with their headers,
// texts and icons, and a form that uses both built with every property it sets, of the very
// classes the application links.

#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QBuffer>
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

#ifndef ZEL_DESIGNER_PLUGIN_DIR
Q_IMPORT_PLUGIN(ZelWidgetsPlugin)
#endif

namespace {

// The plugin's collection: the module in the plugin folder, or the static plugin linked in.
QDesignerCustomWidgetCollectionInterface* Collection(QPluginLoader& loader)
{
#ifdef ZEL_DESIGNER_PLUGIN_DIR
    QDir folder(QStringLiteral(ZEL_DESIGNER_PLUGIN_DIR));
    const QStringList plugins = folder.entryList({QStringLiteral("*.so")}, QDir::Files);
    if (plugins.size() != 1)
        return nullptr;
    loader.setFileName(folder.filePath(plugins.first()));
    if (!loader.load())
        qWarning() << loader.errorString();
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
#else
    Q_UNUSED(loader);
    for (QObject* instance : QPluginLoader::staticInstances())
        if (auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance))
            return collection;
    return nullptr;
#endif
}

// Varied: not one colour all over.
bool ShowsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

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
    void misspeltEnumerationsInAFormAreRefused();
    void speaksTheUsersLanguage();
};

void TestDesignerPlugin::offersBothWidgets()
{
    QPluginLoader loader;
    QDesignerCustomWidgetCollectionInterface* collection = Collection(loader);
    QVERIFY(collection);
    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        names << widget->name();
        QCOMPARE(widget->group(), QStringLiteral("Zel components"));
        QCOMPARE(widget->includeFile(), QStringLiteral("zel/%1.h").arg(widget->name().toLower()));
        QVERIFY(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
        QVERIFY(widget->domXml().contains(QStringLiteral("<extends>QFrame</extends>")));
        QVERIFY(!widget->isContainer());
        // A tooltip names the widget; What's This says what it is for, at more length.
        QVERIFY(!widget->toolTip().isEmpty());
        QVERIFY(widget->whatsThis().size() > widget->toolTip().size());
        // An icon drawn for each size Designer shows, not one scaled.
        const QIcon icon = widget->icon();
        for (int size : {16, 22, 32, 48}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QStringLiteral("%1 at %2").arg(widget->name()).arg(size)));
            QVERIFY2(ShowsSomething(icon.pixmap(size, size).toImage()),
                     qPrintable(QStringLiteral("%1 at %2").arg(widget->name()).arg(size)));
        }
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
#ifdef ZEL_DESIGNER_PLUGIN_DIR
    loader.addPluginPath(QStringLiteral(ZEL_DESIGNER_PLUGIN_DIR));
#endif
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("ZelGradientWidget")));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("ZelVerticalLabel")));

    QFile form(QStringLiteral(ZEL_TEST_UI_FILE));
    QVERIFY(form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> window(loader.load(&form));
    QVERIFY2(window, qPrintable(loader.errorString()));

    // The form's widgets are of the classes this program links: one copy of each class.
    auto* label =
        qobject_cast<ZelVerticalLabel*>(window->findChild<QWidget*>(QStringLiteral("label")));
    QVERIFY(label);
    QCOMPARE(label->metaObject(), &ZelVerticalLabel::staticMetaObject);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Zel GRAD"));
    QCOMPARE(EnumKey(*label, "direction"), QByteArray("Up"));
    QCOMPARE(label->property("squeeze").toInt(), 5);
    QCOMPARE(label->property("shadow").toBool(), true);
    QCOMPARE(label->property("shadowOffset").toInt(), 4);
    QCOMPARE(label->property("shadowColor").value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(EnumKey(*label, "shadowDirection"), QByteArray("ShadowLeft"));
    QCOMPARE(EnumKey(*label, "effect"), QByteArray("Raised"));

    auto* gradient =
        qobject_cast<ZelGradientWidget*>(window->findChild<QWidget*>(QStringLiteral("gradient")));
    QVERIFY(gradient);
    QCOMPARE(gradient->metaObject(), &ZelGradientWidget::staticMetaObject);
    QCOMPARE(gradient->property("fromColor").value<QColor>(), QColor(255, 255, 0));
    QCOMPARE(gradient->property("toColor").value<QColor>(), QColor(0, 0, 90));
    QCOMPARE(EnumKey(*gradient, "gradientStyle"), QByteArray("Diagonal1Middle"));

    // In the form's layout the label takes the height of its text.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(label->height(), label->sizeHint().height());
}

// A form whose enumerations name values the widgets do not have: the loader gives each widget -1
// for them, which the widgets refuse with a warning, keeping the values they had.
void TestDesignerPlugin::misspeltEnumerationsInAFormAreRefused()
{
    QUiLoader loader;
    loader.clearPluginPaths();
#ifdef ZEL_DESIGNER_PLUGIN_DIR
    loader.addPluginPath(QStringLiteral(ZEL_DESIGNER_PLUGIN_DIR));
#endif
    QFile file(QStringLiteral(ZEL_TEST_UI_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    text.replace("ZelGradientWidget::Diagonal1Middle", "ZelGradientWidget::Nope");
    text.replace("ZelVerticalLabel::Up", "ZelVerticalLabel::Sideways");
    text.replace("ZelVerticalLabel::Raised", "ZelVerticalLabel::Embossed");
    QBuffer form(&text);
    QVERIFY(form.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg,
                         "ZelVerticalLabel: -1 is no Direction; direction stays Forward");
    QTest::ignoreMessage(QtWarningMsg, "ZelVerticalLabel: -1 is no Effect; effect stays NoEffect");
    QTest::ignoreMessage(QtWarningMsg,
                         "ZelGradientWidget: -1 is no Style; gradientStyle stays UpDown");
    std::unique_ptr<QWidget> window(loader.load(&form));
    QVERIFY2(window, qPrintable(loader.errorString()));
    const QWidget* label = window->findChild<QWidget*>(QStringLiteral("label"));
    const QWidget* gradient = window->findChild<QWidget*>(QStringLiteral("gradient"));
    QVERIFY(label && gradient);
    QCOMPARE(EnumKey(*label, "direction"), QByteArray("Forward"));
    QCOMPARE(EnumKey(*label, "effect"), QByteArray("NoEffect"));
    QCOMPARE(EnumKey(*gradient, "gradientStyle"), QByteArray("UpDown"));
    // What the form spells right is read as before.
    QCOMPARE(EnumKey(*label, "shadowDirection"), QByteArray("ShadowLeft"));
    QCOMPARE(label->property("squeeze").toInt(), 5);
}

// Under a German locale the widget box shows the plugin's words in German, from the components'
// catalogue, which the plugin reads for itself: the program that loads it gets no translator.
void TestDesignerPlugin::speaksTheUsersLanguage()
{
    if (QLocale().language() != QLocale::German)
        QSKIP("needs a German locale: run through ctest (tst_designerplugin_de)");
    QPluginLoader loader;
    QDesignerCustomWidgetCollectionInterface* collection = Collection(loader);
    QVERIFY(collection);
    QStringList toolTips;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        QCOMPARE(widget->group(), QStringLiteral("Zel-Komponenten"));
        toolTips << widget->toolTip();
        QVERIFY2(widget->whatsThis().startsWith(QLatin1String("Zeigt "))
                     || widget->whatsThis().startsWith(QStringLiteral("Füllt ")),
                 qPrintable(widget->whatsThis()));
    }
    toolTips.sort();
    QCOMPARE(
        toolTips,
        (QStringList{QStringLiteral("Ein Farbverlauf zwischen zwei Farben in einer von neun Arten"),
                     QStringLiteral("Text als Spalte aufrechter Zeichen oder als Zeile, mit "
                                    "Schatten und erhabenem oder vertieftem Aussehen")}));
    QCOMPARE(QCoreApplication::translate("widgets/designer", "Zel components"),
             QStringLiteral("Zel components"));
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
