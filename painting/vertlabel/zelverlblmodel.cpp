// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelverlblmodel.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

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

}  // namespace zel
