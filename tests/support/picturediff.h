// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Where two pictures first differ, for the failure messages of pixel-exact comparisons, where a
// picture has ink, and the picture a failed comparison got, kept for a person to look at.

#include <QImage>
#include <QRect>
#include <QString>

namespace zel::test {

// The first device pixel, in rows from the top, at which the pictures differ (or a size that
// differs), or an empty string when they are equal.
QString FirstDifference(const QImage& actual, const QImage& expected);

// The smallest rectangle of device pixels that holds every pixel of the picture other than the
// background; null when there is none.
QRect PixelsOtherThan(const QImage& picture, QRgb background);

// Writes the picture as a PNG into failed-pictures/ of the test's working folder, named after
// what was compared (any character but letters, digits, '.' and '-' made '_'); returns its path.
QString KeepPicture(const QImage& picture, const QString& name);

}  // namespace zel::test
