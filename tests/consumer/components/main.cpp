// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-components-consumer: makes each widget through its class-named header and a ZelGradient
// of the QML module, and prints the version it was built against, the one it runs with, and
// what the widget and the item say of their style.

#include <ZelGradientWidget>
#include <ZelVerticalLabel>
#include <zel/zelcomponents.h>
#include <zel/zelcomponents_version.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <memory>

#ifdef ZEL_QUICK_STATIC
#include <QtQml/qqmlextensionplugin.h>
Q_IMPORT_QML_PLUGIN(Zel_ComponentsPlugin)
#endif

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ZelGradientWidget gradient;
    gradient.setGradientStyle(ZelGradientWidget::Ellipse);
    ZelVerticalLabel label;
    label.setText(QStringLiteral("Zel"));

    QQmlEngine engine;
#ifdef ZEL_QML_DIR
    engine.addImportPath(QStringLiteral(ZEL_QML_DIR));
#endif
    QQmlComponent component(&engine);
    component.setData("import Zel.Components\n"
                      "ZelGradient { gradientStyle: ZelGradient.Ellipse }\n",
                      QUrl());
    const std::unique_ptr<QObject> item(component.create());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    std::printf("version %s runtime %s widget %d item %d label %d\n", ZELCOMPONENTS_VERSION_STRING,
                zel::RuntimeVersionString(), int(gradient.gradientStyle()),
                item->property("gradientStyle").toInt(), int(label.sizeHint().height() > 0));
    return zel::RuntimeVersion() >= unsigned(ZELCOMPONENTS_VERSION) ? 0 : 1;
}
