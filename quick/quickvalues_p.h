#pragma once
// The items' Qt values as the components' painters take them, converted as the widgets convert
// theirs, so that an item and a widget with the same values paint the same pixels.

#include <zel/graphics.h>
#include <zel/types.h>

#include <QColor>
#include <QFont>

#include <cstdint>

namespace zel::quick {

// The colour's red, green and blue; alpha is not drawn.
TColor ColorOf(const QColor& color);
// Signed 16-bit, as the components keep pixel counts; larger values are clamped.
int16_t Int16Of(int value);
// The font by family, pixel size and style, drawn in the text colour.
TFontValue FontValueOf(const QFont& font, const QColor& textColor);

}  // namespace zel::quick
