// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The library's shared value types: colours, cursors, alignment and the other enumerations that
// published properties use. Enumerations are one byte wide and known to the meta-object system by
// their identifiers, so that stored forms can name them.

#include <zel/zelpainting_export.h>

#include <QObject>

#include <cstdint>

namespace zel {
Q_NAMESPACE_EXPORT(ZEL_PAINTING_EXPORT)

/// A colour: low byte red, then green, then blue; the high byte 0 for plain colours. Negative
/// values stand for entries of the system's colour scheme, resolved only where the library draws.
enum TColor : int32_t {};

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
/// System colours: the negated index of the scheme entry.
constexpr TColor clWindow = TColor(-6);
constexpr TColor clWindowText = TColor(-9);
constexpr TColor clBtnFace = TColor(-16);
constexpr TColor clBtnText = TColor(-19);

constexpr uint8_t RedOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c)); }
constexpr uint8_t GreenOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 8); }
constexpr uint8_t BlueOf(TColor c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 16); }
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return TColor(static_cast<int32_t>(r | (g << 8) | (b << 16)));
}

/// Mouse cursor of a control: 0 the default, negative values the library's shapes.
enum TCursor : int16_t {};
constexpr TCursor crDefault = TCursor(0);
constexpr TCursor crArrow = TCursor(-2);
constexpr TCursor crCross = TCursor(-3);
constexpr TCursor crIBeam = TCursor(-4);
constexpr TCursor crDrag = TCursor(-12);
constexpr TCursor crHandPoint = TCursor(-21);

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TDragMode : uint8_t { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
Q_ENUM_NS(TDragState)

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TShiftFlag : uint8_t {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_FLAG_NS(TShiftState)

enum TFontStyle : uint8_t {
    fsBold = 0x01,
    fsItalic = 0x02,
    fsUnderline = 0x04,
    fsStrikeOut = 0x08
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TBrushStyle : uint8_t { bsSolid, bsClear };
Q_ENUM_NS(TBrushStyle)

enum TPenStyle : uint8_t { psSolid, psClear };
Q_ENUM_NS(TPenStyle)

enum TPosition : uint8_t { poDesigned, poDefault, poScreenCenter };
Q_ENUM_NS(TPosition)

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TModalResult : int16_t {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

/// A pixel position.
struct ZEL_PAINTING_EXPORT TPoint {
    int X = 0;  ///< the column
    int Y = 0;  ///< the row
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

/// Rectangles are half-open: the area ends before Right and before Bottom.
struct ZEL_PAINTING_EXPORT TRect {
    int Left = 0;    ///< the first column
    int Top = 0;     ///< the first row
    int Right = 0;   ///< the column after the last
    int Bottom = 0;  ///< the row after the last
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace zel

Q_DECLARE_OPERATORS_FOR_FLAGS(zel::TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(zel::TFontStyles)
Q_DECLARE_METATYPE(zel::TColor)
Q_DECLARE_METATYPE(zel::TCursor)
