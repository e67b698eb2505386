// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The parts of the tree keep to the map: a file includes headers of its own part and of the
// parts its part stands on, never of a part above it or beside it.

#include "parts.h"

#include <QtTest>

using namespace zel::parts;

namespace {

QString Describe(const QList<Crossing>& crossings)
{
    QStringList lines;
    for (const Crossing& c : crossings)
        lines << QStringLiteral("%1:%2 includes %3 (%4 may not use %5)")
                     .arg(c.From)
                     .arg(c.Line)
                     .arg(c.To, c.FromPart, c.ToPart);
    return lines.join(u'\n');
}

void Write(const QDir& top, const QString& path, const QByteArray& text)
{
    QVERIFY(top.mkpath(path.section(u'/', 0, -2)));
    QFile file(top.filePath(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class TestParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A part stands only on the parts below it, so no two parts can use each other.
    void mapGoesFromTheFloorUp()
    {
        QStringList below;
        for (const Part& part : MapOfParts()) {
            for (const QString& used : part.Uses)
                QVERIFY2(below.contains(used),
                         qPrintable(part.Name + QStringLiteral(" uses ") + used));
            below << part.Name;
        }
    }

    // A new folder of the toolkit is a part of the map before it holds code.
    void everyToolkitFolderIsAPart()
    {
        const QDir toolkit(QString::fromLocal8Bit(qgetenv("ZEL_SOURCE_DIR"))
                           + QStringLiteral("/toolkit"));
        QVERIFY(toolkit.exists());
        const QList<Part> parts = MapOfParts();
        for (const QString& folder : toolkit.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(!PartOf(parts, QStringLiteral("toolkit/") + folder + QStringLiteral("/x.cpp"))
                          .isEmpty(),
                     qPrintable(folder));
    }

    // A part's folders build into the library the map names for it, and into no other: so every
    // folder builds into exactly one library.
    void everyFolderBuildsIntoOneLibrary()
    {
        QFile list(QStringLiteral(ZEL_LIBRARY_SOURCES));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<Part> parts = MapOfParts();
        QHash<QString, QString> libraryOf;
        for (const Part& part : parts)
            libraryOf.insert(part.Name, part.Library);
        QStringList wrong;
        QSet<QString> libraries;
        while (!list.atEnd()) {
            const QStringList fields = QString::fromUtf8(list.readLine()).trimmed().split(u'\t');
            QCOMPARE(fields.size(), 2);
            const QString& library = fields.at(0);
            const QString& file = fields.at(1);
            libraries << library;
            const QString part = PartOf(parts, file);
            if (libraryOf.value(part) != library)
                wrong << QStringLiteral("%1 builds into %2, but its part %3 into %4")
                             .arg(file, library, part.isEmpty() ? QStringLiteral("(none)") : part,
                                  libraryOf.value(part));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The list holds the painting core, the toolkit and the faces at least.
        for (const char* library : {"Zel::Painting", "zel::toolkit", "Zel::Widgets"})
            QVERIFY2(libraries.contains(QLatin1String(library)), library);
    }

    void includesKeepToTheMap()
    {
        const QDir top(QString::fromLocal8Bit(qgetenv("ZEL_SOURCE_DIR")));
        const QList<Part> parts = MapOfParts();
        const QList<Crossing> crossings = CrossingsIn(top, parts);
        // The toolkit's parts do reach each other: the check has something to check.
        QVERIFY(std::any_of(crossings.begin(), crossings.end(), [](const Crossing& c) {
            return c.FromPart == QLatin1String("controls");
        }));
        const QList<Crossing> forbidden = Forbidden(parts, crossings);
        QVERIFY2(forbidden.isEmpty(), qPrintable(Describe(forbidden)));
    }

    // The check itself: in a small tree, an include going up is found with its line, one going
    // down is allowed, and a quoted include is resolved beside its file.
    void checkFindsAnIncludeGoingUp()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir top(dir.path());
        Write(top, QStringLiteral("toolkit/objects/control.h"), "#pragma once\n");
        Write(top, QStringLiteral("toolkit/objects/control.cpp"),
              "#include \"control.h\"\n#include <zel/canvas.h>\n\n#include <zel/form.h>\n");
        Write(top, QStringLiteral("toolkit/controls/form.h"), "#include <zel/control.h>\n");
        Write(top, QStringLiteral("painting/canvas.h"), "#pragma once\n#include <QString>\n");
        const QList<Part> parts = MapOfParts();
        const QList<Crossing> crossings = CrossingsIn(top, parts);
        QCOMPARE(crossings.size(), 3);
        const QList<Crossing> forbidden = Forbidden(parts, crossings);
        QCOMPARE(forbidden.size(), 1);
        QCOMPARE(forbidden.front().From, QStringLiteral("toolkit/objects/control.cpp"));
        QCOMPARE(forbidden.front().To, QStringLiteral("toolkit/controls/form.h"));
        QCOMPARE(forbidden.front().Line, 4);
    }
};

QTEST_APPLESS_MAIN(TestParts)
#include "tst_parts.moc"
