// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The parts of the tree as the map draws them, which parts each one may include, and the
// includes that cross from one part to another: what the parts test checks and what
// draw-parts draws.

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace zel::parts {

struct Part {
    QString Name;
    // Folders relative to the top of the tree ("painting/"); a file belongs to the part whose
    // folder holds it most closely.
    QStringList Places;
    // The parts whose headers its files may include.
    QStringList Uses;
    // What its folders build into: the library (or program) that holds every file of the part.
    QString Library;
};

// From the floor up: a part uses only parts listed before it.
QList<Part> MapOfParts();

// One include of a file of one part that names a header of another part.
struct Crossing {
    QString From;  // the including file, relative to the top
    QString To;    // the included file, relative to the top
    QString FromPart;
    QString ToPart;
    int Line = 0;
};

// The part a file belongs to, or an empty string.
QString PartOf(const QList<Part>& parts, const QString& relativePath);

// Every include in the tree's sources (*.h, *.cpp) under the parts' places that leads from one
// part into another. Includes are resolved as the build resolves them: <zel/name.h> and
// <zel/private/name_p.h> by the file's name, "name.h" beside the including file first.
QList<Crossing> CrossingsIn(const QDir& top, const QList<Part>& parts);

// The crossings that the map does not allow.
QList<Crossing> Forbidden(const QList<Part>& parts, const QList<Crossing>& crossings);

}  // namespace zel::parts
