// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "watchedcanvas.h"

namespace zel {

void TWatchedCanvas::Draw(const TCanvasOperation& operation)
{
    if (OnChanging)
        OnChanging(*this);
    TPainterCanvas::Draw(operation);
}

}  // namespace zel
