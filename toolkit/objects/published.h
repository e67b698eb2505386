// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// How the toolkit's classes publish their properties, and the published properties that
// controls share. A class lists what it publishes in its Q_OBJECT section, in the order a stored
// form writes them: a property with a stored default through ZEL_PUBLISHED_WITH_DEFAULT, so that
// the default's key is the property's name; a shared one through its own macro below. Only
// properties with the same default (or the same stored() test) in every class that publishes
// them have one; a property with a default of its own in some class is written out there. moc
// expands these macros.

// A property read by Name() and written by SetName(), which a stored form leaves out where it
// holds Value, or where the control's Test() says it need not be stored.
#define ZEL_PUBLISHED_WITH_DEFAULT(Type, Name, Value)                                              \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                \
    Q_CLASSINFO(#Name ".default", Value)
#define ZEL_PUBLISHED_STORED_IF(Type, Name, Test)                                                  \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                \
    Q_CLASSINFO(#Name ".stored", #Test)

#define ZEL_PUBLISHED_ALIGN ZEL_PUBLISHED_WITH_DEFAULT(zel::TAlign, Align, "alNone")
#define ZEL_PUBLISHED_AUTOSIZE ZEL_PUBLISHED_WITH_DEFAULT(bool, Autosize, "True")
#define ZEL_PUBLISHED_ENABLED ZEL_PUBLISHED_WITH_DEFAULT(bool, Enabled, "True")
#define ZEL_PUBLISHED_PARENT_COLOR ZEL_PUBLISHED_WITH_DEFAULT(bool, ParentColor, "True")
#define ZEL_PUBLISHED_PARENT_FONT ZEL_PUBLISHED_WITH_DEFAULT(bool, ParentFont, "True")
// -1 unless set: the control takes the next place in its parent's tab order.
#define ZEL_PUBLISHED_TAB_ORDER ZEL_PUBLISHED_WITH_DEFAULT(int, TabOrder, "-1")
#define ZEL_PUBLISHED_VISIBLE ZEL_PUBLISHED_WITH_DEFAULT(bool, Visible, "True")
// Stored unless the colour, the font, whether hints show are the parent's.
#define ZEL_PUBLISHED_COLOR ZEL_PUBLISHED_STORED_IF(zel::TColor, Color, IsColorStored)
#define ZEL_PUBLISHED_FONT ZEL_PUBLISHED_STORED_IF(zel::TFont*, Font, IsFontStored)
#define ZEL_PUBLISHED_SHOW_HINT ZEL_PUBLISHED_STORED_IF(bool, ShowHint, IsShowHintStored)

// The drag and mouse events, in the order a stored form writes them.
#define ZEL_PUBLISHED_DRAG_AND_MOUSE_EVENTS                                                        \
    Q_PROPERTY(zel::TDragDropEvent OnDragDrop MEMBER OnDragDrop)                                   \
    Q_PROPERTY(zel::TDragOverEvent OnDragOver MEMBER OnDragOver)                                   \
    Q_PROPERTY(zel::TEndDragEvent OnEndDrag MEMBER OnEndDrag)                                      \
    Q_PROPERTY(zel::TMouseEvent OnMouseDown MEMBER OnMouseDown)                                    \
    Q_PROPERTY(zel::TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)                                \
    Q_PROPERTY(zel::TMouseEvent OnMouseUp MEMBER OnMouseUp)
