// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelgradsvg.h"

#include "zelgradpainter.h"
#include <zel/private/svgcanvas_p.h>

#include <algorithm>

namespace zel {

QByteArray ZelGradientSvg(const TZelGradLook& look, int16_t width, int16_t height)
{
    detail::TSvgCanvas canvas(std::max<int>(width, 0), std::max<int>(height, 0));
    PaintZelGradient(canvas, look, width, height);
    return canvas.Document();
}

}  // namespace zel
