// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "parts.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace zel::parts {

// Holds the map of the tree's parts and finds the includes that lead from one part to another.
// CrossingsIn reads the files that SourcesIn gathers, lets Resolve turn each include into a path
// and records it when PartOf names a different part at each end; Forbidden then keeps those the
// map doesn't permit. Permission isn't inherited: a part must list each part it includes directly,
// as "program" lists "canvas" beside "controls". Parts stand after the ones they use, and that
// order must be kept, because the drawing program finds the floors in a single pass over it.
QList<Part> MapOfParts()
{
    const QString painting = QStringLiteral("Zel::Painting");
    const QString toolkit = QStringLiteral("zel::toolkit");
    return {
        {QStringLiteral("canvas"), {QStringLiteral("painting/")}, {}, painting},
        {QStringLiteral("numeric"), {QStringLiteral("painting/numeric/")}, {"canvas"}, painting},
        {QStringLiteral("gradient"),
         {QStringLiteral("painting/gradient/")},
         {"numeric", "canvas"},
         painting},
        {QStringLiteral("vertlabel"),
         {QStringLiteral("painting/vertlabel/")},
         {"numeric", "canvas"},
         painting},
        {QStringLiteral("objects"), {QStringLiteral("toolkit/objects/")}, {"canvas"}, toolkit},
        {QStringLiteral("streaming"),
         {QStringLiteral("toolkit/streaming/")},
         {"objects", "canvas"},
         toolkit},
        {QStringLiteral("controls"),
         {QStringLiteral("toolkit/controls/")},
         {"streaming", "objects", "canvas"},
         toolkit},
        {QStringLiteral("printing"),
         {QStringLiteral("toolkit/printing/")},
         {"objects", "canvas"},
         toolkit},
        {QStringLiteral("program"),
         {QStringLiteral("toolkit/program/")},
         {"controls", "streaming", "objects", "canvas"},
         toolkit},
        // The program's process policy tidies what ended runs left in the print spool.
        {QStringLiteral("process"),
         {QStringLiteral("toolkit/process/")},
         {"program", "printing", "canvas"},
         toolkit},
        {QStringLiteral("gradient control"),
         {QStringLiteral("components/gradient/")},
         {"controls", "objects", "gradient", "canvas"},
         QStringLiteral("zel::gradient")},
        {QStringLiteral("vertlabel control"),
         {QStringLiteral("components/vertlabel/")},
         {"controls", "objects", "vertlabel", "canvas"},
         QStringLiteral("zel::vertlabel")},
        {QStringLiteral("widgets"),
         {QStringLiteral("widgets/")},
         {"gradient", "vertlabel", "canvas"},
         QStringLiteral("Zel::Widgets")},
        // The plugin's words come from the painting core's catalogue.
        {QStringLiteral("designer"),
         {QStringLiteral("widgets/designer/")},
         {"widgets", "canvas"},
         QStringLiteral("Zel::DesignerPlugin")},
        {QStringLiteral("quick"),
         {QStringLiteral("quick/")},
         {"gradient", "vertlabel", "canvas"},
         QStringLiteral("Zel::Quick")},
        {QStringLiteral("tools"),
         {QStringLiteral("tools/")},
         {"gradient control", "vertlabel control", "program", "controls", "objects", "gradient",
          "vertlabel", "canvas"},
         QStringLiteral("zel-render")},
        {QStringLiteral("app"),
         {QStringLiteral("app/")},
         {"gradient control", "vertlabel control", "process", "printing", "program", "controls",
          "streaming", "objects", "canvas"},
         QStringLiteral("zel::app")},
    };
}

// The longest matching folder wins: painting/gradient/x.cpp matches both "painting/" and
// "painting/gradient/" and so belongs to "gradient", wherever the two stand in the map. A path
// outside all the folders gives an empty string.
QString PartOf(const QList<Part>& parts, const QString& relativePath)
{
    QString best;
    qsizetype longest = 0;
    for (const Part& part : parts)
        for (const QString& place : part.Places) {
            // Places end in a slash, so a folder whose name merely begins like another doesn't
            // match it.
            if (relativePath.startsWith(place) && place.size() > longest) {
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
    // Holds headers only, from bare file name to path. A name has to be unique over all the parts,
    // since a second header of that name replaces the first.
    QHash<QString, QString> ByName;
    QStringList Paths;
};

Sources SourcesIn(const QDir& top, const QList<Part>& parts)
{
    Sources sources;
    QDirIterator it(top.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Places in the map are relative to the top folder, so paths must be too.
        const QString path = top.relativeFilePath(it.next());
        // Leaves out code that no part claims, such as tests/layers/parts.cpp.
        if (PartOf(parts, path).isEmpty())
            continue;
        sources.Paths << path;
        if (path.endsWith(QLatin1String(".h")))
            sources.ByName.insert(path.section(u'/', -1), path);
    }
    // QDirIterator promises no order; sorting makes the list of crossings the same from run to
    // run.
    sources.Paths.sort();
    return sources;
}

// Turns the name in an include into a path relative to the top, or an empty string when it isn't
// one of the tree's own files.
QString Resolve(const QDir& top, const Sources& sources, const QString& from, bool quoted,
                const QString& name)
{
    if (quoted) {
        // Drops the file name from the including path and tidies the rest: "../b.h" in
        // toolkit/objects/a.cpp becomes toolkit/b.h. Only that place is tried for a quoted name.
        const QString beside = QDir::cleanPath(from.section(u'/', 0, -2) + u'/' + name);
        if (QFile::exists(top.filePath(beside)))
            return beside;
        return {};
    }
    // Accepts zel/name.h and zel/private/name.h and captures the bare name. Others, such as QFile,
    // don't match and come back empty.
    static const QRegularExpression ours(QStringLiteral("^zel/(?:private/)?([^/]+)$"));
    const QRegularExpressionMatch match = ours.match(name);
    return match.hasMatch() ? sources.ByName.value(match.captured(1)) : QString();
}

}  // namespace

QList<Crossing> CrossingsIn(const QDir& top, const QList<Part>& parts)
{
    // Captures the opening quote or bracket, which tells Resolve where to look, and the name.
    // Blanks around the # are allowed.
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
            // Counted before the match, so lines start at 1 and those without an include count
            // too.
            ++line;
            const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
            if (!match.hasMatch())
                continue;
            const QString to =
                Resolve(top, sources, from, match.captured(1) == u'"', match.captured(2));
            const QString toPart = PartOf(parts, to);
            // Includes within one part are no crossing, and those that lead to no part, such as
            // Qt's headers, are dropped.
            if (!to.isEmpty() && !toPart.isEmpty() && toPart != fromPart)
                crossings.append({from, to, fromPart, toPart, line});
        }
    }
    return crossings;
}

QList<Crossing> Forbidden(const QList<Part>& parts, const QList<Crossing>& crossings)
{
    // Looked up by name below. A part that isn't in the map gets an empty list, so its crossings
    // all count as forbidden.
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
