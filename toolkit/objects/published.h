// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The published properties that controls share, each with what a stored form needs to know of
// it: a control class lists the ones it publishes in its Q_OBJECT section, in the order a stored
// form writes them, one macro each, as it writes its own with Q_PROPERTY. Only properties with
// the same default (or the same stored() test) in every class that publishes them are here; one
// with a default of its own in some class is written out there. moc expands these.

// Where the control stands in its parent: alNone unless set.
#define ZEL_PUBLISHED_ALIGN                                                                        \
    Q_PROPERTY(zel::TAlign Align READ Align WRITE SetAlign)                                        \
    Q_CLASSINFO("Align.default", "alNone")
#define ZEL_PUBLISHED_AUTOSIZE                                                                     \
    Q_PROPERTY(bool Autosize READ Autosize WRITE SetAutosize)                                      \
    Q_CLASSINFO("Autosize.default", "True")
// Stored unless the colour is the parent's.
#define ZEL_PUBLISHED_COLOR                                                                        \
    Q_PROPERTY(zel::TColor Color READ Color WRITE SetColor)                                        \
    Q_CLASSINFO("Color.stored", "IsColorStored")
#define ZEL_PUBLISHED_ENABLED                                                                      \
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)                                         \
    Q_CLASSINFO("Enabled.default", "True")
// Stored unless the font is the parent's.
#define ZEL_PUBLISHED_FONT                                                                         \
    Q_PROPERTY(zel::TFont* Font READ Font WRITE SetFont)                                           \
    Q_CLASSINFO("Font.stored", "IsFontStored")
#define ZEL_PUBLISHED_PARENT_COLOR                                                                 \
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)                             \
    Q_CLASSINFO("ParentColor.default", "True")
#define ZEL_PUBLISHED_PARENT_FONT                                                                  \
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)                                \
    Q_CLASSINFO("ParentFont.default", "True")
// Stored unless it is the parent's.
#define ZEL_PUBLISHED_SHOW_HINT                                                                    \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)                                      \
    Q_CLASSINFO("ShowHint.stored", "IsShowHintStored")
// -1 unless set: the control takes the next place in its parent's tab order.
#define ZEL_PUBLISHED_TAB_ORDER                                                                    \
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)                                       \
    Q_CLASSINFO("TabOrder.default", "-1")
#define ZEL_PUBLISHED_VISIBLE                                                                      \
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)                                         \
    Q_CLASSINFO("Visible.default", "True")
// The drag and mouse events, in the order a stored form writes them.
#define ZEL_PUBLISHED_DRAG_AND_MOUSE_EVENTS                                                        \
    Q_PROPERTY(zel::TDragDropEvent OnDragDrop MEMBER OnDragDrop)                                   \
    Q_PROPERTY(zel::TDragOverEvent OnDragOver MEMBER OnDragOver)                                   \
    Q_PROPERTY(zel::TEndDragEvent OnEndDrag MEMBER OnEndDrag)                                      \
    Q_PROPERTY(zel::TMouseEvent OnMouseDown MEMBER OnMouseDown)                                    \
    Q_PROPERTY(zel::TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)                                \
    Q_PROPERTY(zel::TMouseEvent OnMouseUp MEMBER OnMouseUp)
