// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Prints the parts of the tree and the includes between them as a Graphviz graph, one rank a
// floor: a part stands one floor above the highest part it includes, and names the library it
// builds into. scripts/draw-parts turns it into a picture.

#include "parts.h"

#include <QHash>
#include <QSet>
#include <QTextStream>

using namespace zel::parts;

int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw-parts SOURCE_DIR\n";
        return 2;
    }
    const QList<Part> parts = MapOfParts();
    const QList<Crossing> crossings = CrossingsIn(QDir(QString::fromLocal8Bit(argv[1])), parts);
    QHash<QPair<QString, QString>, int> counts;
    QSet<QString> present;  // a part of the map that holds no code yet is not drawn
    for (const Crossing& c : crossings) {
        ++counts[{c.FromPart, c.ToPart}];
        present << c.FromPart << c.ToPart;
    }
    // The map lists the parts from the floor up, so one pass finds every floor.
    QHash<QString, int> floor;
    for (const Part& part : parts) {
        int level = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.key().first == part.Name)
                level = std::max(level, floor.value(it.key().second, 1) + 1);
        floor.insert(part.Name, level);
    }
    QTextStream out(stdout);
    out << "digraph parts {\n  rankdir=BT; node [shape=box, style=rounded, fontname=sans];\n"
        << "  edge [fontname=sans, fontsize=10];\n";
    int top = 1;
    for (const int level : floor)
        top = std::max(top, level);
    // Each part names the library its folders build into.
    for (const Part& part : parts)
        if (present.contains(part.Name))
            out << "  \"" << part.Name << "\" [label=\"" << part.Name << "\\n"
                << part.Library << "\"];\n";
    for (int level = 1; level <= top; ++level) {
        out << "  { rank=same; \"floor " << level << "\" [shape=plaintext];";
        for (const Part& part : parts)
            if (present.contains(part.Name) && floor.value(part.Name) == level)
                out << " \"" << part.Name << "\";";
        out << " }\n";
        if (level > 1)
            out << "  \"floor " << level - 1 << "\" -> \"floor " << level << "\" [style=invis];\n";
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const bool up = floor.value(it.key().second) >= floor.value(it.key().first);
        // Drawn from the included part up to the including one, with the arrowhead turned round:
        // dot places an edge's tail below its head, and the arrow points at what is included.
        out << "  \"" << it.key().second << "\" -> \"" << it.key().first << "\" [dir=back, label=\""
            << it.value() << "\"" << (up ? ", color=red" : "") << "];\n";
    }
    out << "}\n";
    return 0;
}
