// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The toolkit's enumerations: cursors, alignment, dragging, mouse buttons and keys, a form's
// position, scroll bars and modal results. Enumerations are one byte wide and known to the
// meta-object system by their identifiers, so that stored forms can name them.

#include <zel/types.h>
#include <zel/zeltoolkit_export.h>

#include <QObject>

#include <cstdint>

namespace zel {
Q_NAMESPACE_EXPORT(ZEL_TOOLKIT_EXPORT)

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
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_FLAG_NS(TShiftState)

enum TPosition : uint8_t { poDesigned, poDefault, poScreenCenter };
Q_ENUM_NS(TPosition)

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

/// What closed a modal form, counted from 0.
enum TModalResult : int16_t { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };

}  // namespace zel

Q_DECLARE_OPERATORS_FOR_FLAGS(zel::TShiftState)
Q_DECLARE_METATYPE(zel::TCursor)
