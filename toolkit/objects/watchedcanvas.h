// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TWatchedCanvas: a real canvas that calls a hook before each operation it draws, the toolkit's
// canvases (a control's, the printer's) being of this kind so that the tests can watch drawing.

#include <zel/paintercanvas.h>
#include <zel/zeltoolkit_export.h>

#include <functional>

namespace zel {

class ZEL_TOOLKIT_EXPORT TWatchedCanvas : public TPainterCanvas {
public:
    // Calls OnChanging, then draws the operation.
    void Draw(const TCanvasOperation& operation) override;

    // Called with the canvas just before each operation it draws, with the brush, pen and font
    // it draws with; the tests' way to watch the drawing or make it fail there. What it throws
    // leaves Draw, and the operation is not drawn.
    std::function<void(TPainterCanvas&)> OnChanging;
};

}  // namespace zel
