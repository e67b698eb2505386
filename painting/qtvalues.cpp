// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "qtvalues.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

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

namespace {

// The size Qt draws the font at. On a machine without any face Qt matches nothing and gives no
// size; the font keeps the one it asks for, so that its boxes take the room its text would.
int DrawnPixelSize(const QFont& font)
{
    const int drawn = QFontInfo(font).pixelSize();
    if (drawn > 0)
        return drawn;
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return qRound(font.pointSizeF() * dpi / 72.0);
}

}  // namespace

TFontValue FontValueOf(const QFont& font, const QColor& textColor)
{
    TFontValue value;
    value.Color = ColorOf(textColor);
    // A negative height is a character height in pixels: the size Qt gives the font.
    value.Height = -std::max(1, DrawnPixelSize(font));
    value.Name = font.family();
    value.Style.setFlag(fsBold, font.bold());
    value.Style.setFlag(fsItalic, font.italic());
    value.Style.setFlag(fsUnderline, font.underline());
    value.Style.setFlag(fsStrikeOut, font.strikeOut());
    return value;
}

}  // namespace zel
