// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Qt's own values as the components' painters take them: what a Qt face of a component (a
// widget, a Qt Quick item) holds, converted in one place, so that every face with the same values
// paints the same pixels.

#include "graphics.h"
#include "types.h"
#include <zel/zelpainting_export.h>

#include <QColor>
#include <QFont>

#include <cstdint>

namespace zel {

/// The colour's red, green and blue, whether Qt holds it as RGB, HSV or CMYK; alpha is not drawn.
ZEL_PAINTING_EXPORT TColor ColorOf(const QColor& color);
/// The value as a signed 16-bit pixel count, as the components keep sizes and offsets; a value
/// beyond the range is clamped to its nearer end rather than wrapped.
ZEL_PAINTING_EXPORT int16_t Int16Of(int value);
/// The font by family, the pixel size Qt gives it (at least 1) and its style, drawn in the text
/// colour.
ZEL_PAINTING_EXPORT TFontValue FontValueOf(const QFont& font, const QColor& textColor);

}  // namespace zel
