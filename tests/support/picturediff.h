// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Where two pictures first differ, for the failure messages of pixel-exact comparisons.

#include <QImage>
#include <QString>

namespace zel::test {

// The first device pixel, in rows from the top, at which the pictures differ (or a size that
// differs), or an empty string when they are equal.
QString FirstDifference(const QImage& actual, const QImage& expected);

}  // namespace zel::test
