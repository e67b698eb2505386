// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "parts.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace zel::parts {

QList<Part> MapOfParts()
{
    const QString gradient = QStringLiteral("components/gradient/");
    const QString vertlabel = QStringLiteral("components/vertlabel/");
    return {
        // The painters live beside their controls but belong to the painting core.
        {QStringLiteral("painting"),
         {QStringLiteral("painting/"), QStringLiteral("components/extended/"),
          gradient + QStringLiteral("sixbytereal*"), gradient + QStringLiteral("zelgradpainter*"),
          vertlabel + QStringLiteral("zelverlblpainter*")},
         {}},
        {QStringLiteral("objects"), {QStringLiteral("toolkit/objects/")}, {"painting"}},
        {QStringLiteral("streaming"),
         {QStringLiteral("toolkit/streaming/")},
         {"objects", "painting"}},
        {QStringLiteral("controls"),
         {QStringLiteral("toolkit/controls/")},
         {"streaming", "objects", "painting"}},
        {QStringLiteral("printing"),
         {QStringLiteral("toolkit/printing/")},
         {"objects", "painting"}},
        // The program's start-up clears what an ended run left in the print spool.
        {QStringLiteral("program"),
         {QStringLiteral("toolkit/program/")},
         {"printing", "controls", "streaming", "objects", "painting"}},
        {QStringLiteral("components"), {gradient, vertlabel}, {"controls", "objects", "painting"}},
        {QStringLiteral("widgets"), {QStringLiteral("widgets/")}, {"painting"}},
        {QStringLiteral("quick"), {QStringLiteral("quick/")}, {"painting"}},
        {QStringLiteral("tools"),
         {QStringLiteral("tools/")},
         {"components", "controls", "objects", "painting"}},
        {QStringLiteral("app"),
         {QStringLiteral("app/")},
         {"components", "printing", "program", "controls", "streaming", "objects", "painting"}},
    };
}

QString PartOf(const QList<Part>& parts, const QString& relativePath)
{
    QString best;
    qsizetype longest = 0;
    for (const Part& part : parts)
        for (const QString& place : part.Places) {
            const bool prefix = place.endsWith(u'/') || place.endsWith(u'*');
            const bool match = prefix ? relativePath.startsWith(
                                   QStringView(place).chopped(place.endsWith(u'*') ? 1 : 0))
                                      : relativePath == place;
            if (match && place.size() > longest) {
                best = part.Name;
                longest = place.size();
            }
        }
    return best;
}

namespace {

// The sources of every part, by file name (the build finds <zel/name.h> by name alone) and by
// path.
struct Sources {
    QHash<QString, QString> ByName;
    QStringList Paths;
};

Sources SourcesIn(const QDir& top, const QList<Part>& parts)
{
    Sources sources;
    QDirIterator it(top.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = top.relativeFilePath(it.next());
        if (PartOf(parts, path).isEmpty())
            continue;
        sources.Paths << path;
        if (path.endsWith(QLatin1String(".h")))
            sources.ByName.insert(path.section(u'/', -1), path);
    }
    sources.Paths.sort();
    return sources;
}

QString Resolve(const QDir& top, const Sources& sources, const QString& from, bool quoted,
                const QString& name)
{
    if (quoted) {
        const QString beside = QDir::cleanPath(from.section(u'/', 0, -2) + u'/' + name);
        if (QFile::exists(top.filePath(beside)))
            return beside;
        return {};
    }
    static const QRegularExpression ours(QStringLiteral("^zel/(?:private/)?([^/]+)$"));
    const QRegularExpressionMatch match = ours.match(name);
    return match.hasMatch() ? sources.ByName.value(match.captured(1)) : QString();
}

}  // namespace

QList<Crossing> CrossingsIn(const QDir& top, const QList<Part>& parts)
{
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    const Sources sources = SourcesIn(top, parts);
    QList<Crossing> crossings;
    for (const QString& from : sources.Paths) {
        QFile file(top.filePath(from));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString fromPart = PartOf(parts, from);
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
            if (!match.hasMatch())
                continue;
            const QString to =
                Resolve(top, sources, from, match.captured(1) == u'"', match.captured(2));
            const QString toPart = PartOf(parts, to);
            if (!to.isEmpty() && !toPart.isEmpty() && toPart != fromPart)
                crossings.append({from, to, fromPart, toPart, line});
        }
    }
    return crossings;
}

QList<Crossing> Forbidden(const QList<Part>& parts, const QList<Crossing>& crossings)
{
    QHash<QString, QStringList> uses;
    for (const Part& part : parts)
        uses.insert(part.Name, part.Uses);
    QList<Crossing> forbidden;
    for (const Crossing& crossing : crossings)
        if (!uses.value(crossing.FromPart).contains(crossing.ToPart))
            forbidden.append(crossing);
    return forbidden;
}

}  // namespace zel::parts
