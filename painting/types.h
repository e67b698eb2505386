// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The painting core's value types: colours, the styles of fonts, brushes and pens, points and
// rectangles. Enumerations are one byte wide and known to the meta-object system by their
// identifiers, so that stored forms can name them.

#include <zel/zelpainting_export.h>

#include <QObject>

#include <cstdint>

/// The painting core: the canvas and what it draws with (colours, fonts, brushes and pens), the
/// two components' models and painters, the number formats the gradient computes in, and what the
/// library tells a program about itself (its version, its translations).
namespace zel {

/// A colour: low byte red, then green, then blue; the high byte 0 for plain colours. Negative
/// values stand for entries of the system's colour scheme, resolved only where the library draws.
enum TColor : int32_t {};

/// The sixteen plain colours, by name.
///@{
constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clMaroon = TColor(0x000080);
constexpr TColor clGreen = TColor(0x008000);
constexpr TColor clOlive = TColor(0x008080);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clPurple = TColor(0x800080);
constexpr TColor clTeal = TColor(0x808000);
constexpr TColor clGray = TColor(0x808080);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clBlue = TColor(0xFF0000);
constexpr TColor clFuchsia = TColor(0xFF00FF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clWhite = TColor(0xFFFFFF);
///@}
/// System colours: the negated index of the scheme entry (a window's background and text, a
/// button's face and text).
///@{
constexpr TColor clWindow = TColor(-6);
constexpr TColor clWindowText = TColor(-9);
constexpr TColor clBtnFace = TColor(-16);
constexpr TColor clBtnText = TColor(-19);
///@}

/// The red, green and blue bytes of a plain colour.
///@{
constexpr uint8_t RedOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c)); }
constexpr uint8_t GreenOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 8); }
constexpr uint8_t BlueOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 16); }
///@}
/// The plain colour of red, green and blue bytes.
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return TColor(static_cast<int32_t>(r | (g << 8) | (b << 16)));
}

/// The styles live in a namespace of their own, which carries their meta-object: the one of
/// `zel` is the toolkit's. The using-declarations below bring them into `zel`.
namespace graphics {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// A font's style: any of bold, italic, underlined, struck out.
enum TFontStyle : uint8_t {
    fsBold = 0x01,
    fsItalic = 0x02,
    fsUnderline = 0x04,
    fsStrikeOut = 0x08
};
/// The styles a font has, any of them together.
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

/// A brush fills, or leaves what lies beneath.
enum TBrushStyle : uint8_t { bsSolid, bsClear };
Q_ENUM_NS(TBrushStyle)

/// A pen draws outlines, or none.
enum TPenStyle : uint8_t { psSolid, psClear };
Q_ENUM_NS(TPenStyle)

}  // namespace graphics

using graphics::TBrushStyle;
using graphics::TFontStyle;
using graphics::TFontStyles;
using graphics::TPenStyle;
// The enumerators one by one, as C++17 has no using enum.
using graphics::bsClear;
using graphics::bsSolid;
using graphics::fsBold;
using graphics::fsItalic;
using graphics::fsStrikeOut;
using graphics::fsUnderline;
using graphics::psClear;
using graphics::psSolid;

/// A pixel position.
struct ZEL_PAINTING_EXPORT TPoint {
    int X = 0;  ///< the column
    int Y = 0;  ///< the row
    friend bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }
    friend bool operator!=(const TPoint& a, const TPoint& b) { return !(a == b); }
};

/// Rectangles are half-open: the area ends before Right and before Bottom.
struct ZEL_PAINTING_EXPORT TRect {
    int Left = 0;    ///< the first column
    int Top = 0;     ///< the first row
    int Right = 0;   ///< the column after the last
    int Bottom = 0;  ///< the row after the last
    friend bool operator==(const TRect& a, const TRect& b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const TRect& a, const TRect& b) { return !(a == b); }
};

}  // namespace zel

Q_DECLARE_OPERATORS_FOR_FLAGS(zel::TFontStyles)
Q_DECLARE_METATYPE(zel::TColor)
