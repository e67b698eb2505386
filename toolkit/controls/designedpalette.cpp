// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "designedpalette_p.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace zel {

QPalette DesignedPalette()
{
    // The Fusion style is built into Qt Widgets; its standard palette is the same whatever style
    // or platform theme the desktop chose.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette();
    }();
    return palette;
}

void UseDesignedPalette()
{
    const QPalette designed = DesignedPalette();
    if (QApplication::palette() != designed)
        QApplication::setPalette(designed);
}

}  // namespace zel
