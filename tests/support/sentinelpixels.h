// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Pictures that begin in a colour no test paints with, so that the pixels a paint left alone can
// be told apart and counted.

#include <QImage>

namespace zel::test {

constexpr QRgb kSentinel = 0xFF123456;

inline QImage Blank(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(kSentinel);
    return image;
}

inline int CountPixels(const QImage& image, QRgb value)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == value;
    return count;
}

}  // namespace zel::test
