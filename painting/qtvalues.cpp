// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "qtvalues.h"

#include <QFontInfo>

#include <algorithm>

namespace zel {

TColor ColorOf(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(uint8_t(rgb.red()), uint8_t(rgb.green()), uint8_t(rgb.blue()));
}

int16_t Int16Of(int value)
{
    return static_cast<int16_t>(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
}

TFontValue FontValueOf(const QFont& font, const QColor& textColor)
{
    TFontValue value;
    value.Color = ColorOf(textColor);
    // A negative height is a character height in pixels: the size Qt gives the font.
    value.Height = -std::max(1, QFontInfo(font).pixelSize());
    value.Name = font.family();
    value.Style.setFlag(fsBold, font.bold());
    value.Style.setFlag(fsItalic, font.italic());
    value.Style.setFlag(fsUnderline, font.underline());
    value.Style.setFlag(fsStrikeOut, font.strikeOut());
    return value;
}

}  // namespace zel
