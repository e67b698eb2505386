#pragma once
// Where a vertical label's passes fall, measured as the widget measures them, so that the item
// gives itself the widget's size and draws its passes where the widget draws them.

#include <zel/graphics.h>
#include <zel/zelverlblpainter.h>

#include <QPoint>
#include <QRect>

namespace zel::quick {

// For the painter drawing from (0, 0): the rectangle that holds the component's own extent and
// every pixel of every pass. It begins left of or above the origin where a pass is displaced
// that way (a shadow to the left, a negative offset).
QRect LabelPassBounds(const TFontValue& font, const TZelVertLabelLook& look);
// Where the painter's origin goes so that no pass begins left of or above the label.
QPoint LabelPassOrigin(const QRect& bounds);
// The size that holds every pass drawn from that origin.
QSize LabelPassSize(const QRect& bounds);

}  // namespace zel::quick
