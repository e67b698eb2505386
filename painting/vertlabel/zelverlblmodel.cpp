// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverlblmodel.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zel {

const TZelVertLabelLook& ZelVertLabelDefaultLook()
{
    static const TZelVertLabelLook look;
    return look;
}

QFont ZelVertLabelDrawnFont(const QFont& font)
{
    int pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = QFontInfo(font).pixelSize();
    if (pixels <= 0) {
        // Qt gives no pixel size for a face it cannot load at the size: reckon it from the points.
        const QScreen* screen = QGuiApplication::primaryScreen();
        pixels = qRound(font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72);
    }
    if (pixels <= kZelVertLabelMaxPixelSize)
        return font;
    QFont drawn = font;
    drawn.setPixelSize(kZelVertLabelMaxPixelSize);
    return drawn;
}

// Qt's rule for the horizontal flags: none is AlignLeft, and AlignLeft and AlignRight are the
// leading and trailing sides, swapped in a right-to-left layout, unless AlignAbsolute keeps them.
// A justified picture, which cannot be stretched, stands on the left. Halves as Qt's styles
// take them; a picture larger than the area stands at its top left.
QPoint ZelVertLabelPlace(QSize picture, QSize area, Qt::Alignment alignment,
                         Qt::LayoutDirection direction)
{
    Qt::Alignment visual = alignment;
    if (!(visual & Qt::AlignHorizontal_Mask))
        visual |= Qt::AlignLeft;
    if (!visual.testFlag(Qt::AlignAbsolute) && direction == Qt::RightToLeft
        && (visual & (Qt::AlignLeft | Qt::AlignRight)))
        visual ^= Qt::AlignLeft | Qt::AlignRight;
    int x = 0;
    if (visual.testFlag(Qt::AlignRight))
        x = area.width() - picture.width();
    else if (visual.testFlag(Qt::AlignHCenter))
        x = area.width() / 2 - picture.width() / 2;
    int y = 0;
    if (visual.testFlag(Qt::AlignVCenter))
        y = area.height() / 2 - picture.height() / 2;
    else if (visual.testFlag(Qt::AlignBottom))
        y = area.height() - picture.height();
    return {std::max(0, x), std::max(0, y)};
}

}  // namespace zel
