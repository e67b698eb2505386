// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "requiredfaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace zel::test {

namespace {

bool Installed(const RequiredFace& face)
{
    // Qt lists its generic families even where fontconfig has no face at all; a font then
    // resolves to none.
    if (!face.Family)
        return !QFontInfo(QFont()).family().isEmpty();
    const QString family = QString::fromLatin1(face.Family);
    if (!QFontDatabase::hasFamily(family))
        return false;
    return !face.Style || QFontDatabase::styles(family).contains(QString::fromLatin1(face.Style));
}

QString Described(const RequiredFace& face)
{
    if (!face.Family)
        return QStringLiteral("any font at all (e.g. %1)").arg(face.Package);
    QString name = QString::fromLatin1(face.Family);
    if (face.Style)
        name += u' ' + QString::fromLatin1(face.Style);
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(face.Package));
}

}  // namespace

QString MissingFaces(std::initializer_list<RequiredFace> faces)
{
    QStringList missing;
    for (const RequiredFace& face : faces)
        if (!Installed(face))
            missing << Described(face);
    if (missing.isEmpty())
        return {};
    return QStringLiteral("this test draws with faces the machine lacks: %1; scripts/test installs "
                          "them")
        .arg(missing.join(QStringLiteral(", ")));
}

}  // namespace zel::test
