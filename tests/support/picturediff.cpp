// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "picturediff.h"

#include <QDir>

namespace zel::test {

QString FirstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes are compared first because the loop below reads both pictures within the bounds of the
    // actual one.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("device pixel %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

QRect PixelsOtherThan(const QImage& picture, QRgb background)
{
    // The rectangle starts out null, and uniting null with a pixel gives just that pixel, so the
    // origin is not drawn in. Pixels at 2,3 and 5,4 give left 2, top 3, width 4, height 2.
    QRect pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                pixels |= QRect(x, y, 1, 1);
    return pixels;
}

QString KeepPicture(const QImage& picture, const QString& name)
{
    QString file = name;
    // Slashes go too, so a name cannot lead into another folder: "a/b c" becomes "a_b_c".
    for (QChar& c : file)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    const QDir folder(QDir::current().filePath(QStringLiteral("failed-pictures")));
    // Saving does not create folders; mkpath does, and accepts one that already exists.
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(file + QStringLiteral(".png"));
    picture.save(path);
    return path;
}

}  // namespace zel::test
