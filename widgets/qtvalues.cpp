/*
 * Turns Qt values into the toolkit's: a QColor into a TColor, an int into an int16_t, and a QFont
 * with its text colour into a TFont.
 */
#include "qtvalues_p.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdint>

namespace zel {

TColor ColorOf(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(uint8_t(rgb.red()), uint8_t(rgb.green()), uint8_t(rgb.blue()));
}

// Values out of range stop at its ends instead of wrapping: 40000 gives 32767.
int16_t Int16Of(int value)
{
    return static_cast<int16_t>(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
}

void AssignFont(TFont& target, const QFont& font, const QColor& textColor)
{
    TFontStyles style;
    style.setFlag(fsBold, font.bold());
    style.setFlag(fsItalic, font.italic());
    style.setFlag(fsUnderline, font.underline());
    style.setFlag(fsStrikeOut, font.strikeOut());
    // Built in full first, so that target changes in one Assign.
    TFont converted;
    converted.SetName(font.family());
    // A negative height is a character height in pixels: the size Qt gives the font.
    converted.SetHeight(-std::max(1, QFontInfo(font).pixelSize()));
    converted.SetStyle(style);
    converted.SetColor(ColorOf(textColor));
    target.Assign(converted);
}

}  // namespace zel
