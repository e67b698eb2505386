// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// quick-window [PICTURE PLACES]: shows Main.qml. With two arguments it saves the window's first
// frame to PICTURE and the items' places to PLACES, one "name x y width height" a line, and ends.

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

namespace {

bool Save(QQuickWindow* window, const QString& picture, const QString& places)
{
    if (!window->grabWindow().save(picture))
        return false;
    QFile file(places);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const char* name : {"ZelGradient", "ZelVerticalLabel"}) {
        const auto* item = window->findChild<QQuickItem*>(QLatin1String(name));
        if (!item)
            return false;
        const QRect r = item->mapRectToScene(item->boundingRect()).toRect();
        out << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
            << '\n';
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    // Where the package installed the module; Qt's own QML folder is searched as well.
    engine.addImportPath(QStringLiteral(ZEL_QML_DIR));
    engine.load(QUrl(QStringLiteral("qrc:/QuickWindow/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (argc != 3)
        return application.exec();

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&] {
            application.exit(
                Save(window, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0
                                                                                               : 1);
        },
        Qt::QueuedConnection);
    return application.exec();
}
