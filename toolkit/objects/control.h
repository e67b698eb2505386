// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TControl: a component with a place on a window. Bounds are signed 16-bit values in the parent's
// client coordinates; Owner and Parent are different things (the form owns a control, a group
// box may be its parent). Every control has a peer QWidget that stands for it on the screen; only
// the toolkit deals with it (controlpeer_p.h).

#include "component.h"
#include "events.h"
#include "published.h"
#include <zel/graphics.h>
#include <zel/zeltoolkit_export.h>

#include <QAccessible>
#include <QPointer>

#include <cstdint>

class QWidget;

namespace zel {

class TWinControl;

class ZEL_TOOLKIT_EXPORT TControl : public TComponent {
    Q_OBJECT
    // Published by every control; the rest of its properties are published by the subclasses.
    Q_PROPERTY(qint16 Left READ Left WRITE SetLeft)
    Q_PROPERTY(qint16 Top READ Top WRITE SetTop)
    Q_PROPERTY(qint16 Width READ Width WRITE SetWidth)
    Q_PROPERTY(qint16 Height READ Height WRITE SetHeight)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TCursor, Cursor, "crDefault")
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    Q_INVOKABLE explicit TControl(zel::TComponent* owner);
    ~TControl() override;

    int16_t Left() const { return FLeft; }
    void SetLeft(int16_t value) { SetBounds(value, FTop, FWidth, FHeight); }
    int16_t Top() const { return FTop; }
    void SetTop(int16_t value) { SetBounds(FLeft, value, FWidth, FHeight); }
    int16_t Width() const { return FWidth; }
    void SetWidth(int16_t value) { SetBounds(FLeft, FTop, value, FHeight); }
    int16_t Height() const { return FHeight; }
    void SetHeight(int16_t value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    TWinControl* Parent() const;
    virtual void SetParent(TWinControl* parent);

    TFont* Font() const { return FFont; }
    void SetFont(TFont* value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    Q_INVOKABLE bool IsFontStored() const { return !FParentFont; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    Q_INVOKABLE bool IsColorStored() const { return !FParentColor; }

    QString Hint() const { return FHint; }
    void SetHint(const QString& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    Q_INVOKABLE bool IsShowHintStored() const { return !FParentShowHint; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    // The caption keeps its first kMaxCaption characters (an emoji is one).
    static constexpr qsizetype kMaxCaption = 255;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);

    // The opaque style flag: an opaque control paints its whole area itself.
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool value);

    // What a screen reader is told of the control. The name is the one given to the control,
    // else the caption without its accelerator mark ("&Exit Demo" reads "Exit Demo"); the toolkit
    // falls back on the label that names the control, then on the caption around it
    // (accessibility_p.h). A control that publishes AccessibleName lets its stored form name it
    // for those who cannot see it, without changing what the screen shows. No description by
    // default.
    virtual QString AccessibleName() const;
    void SetAccessibleName(const QString& value);
    virtual QString AccessibleDescription() const { return {}; }
    // The role of a control the toolkit describes itself. NoRole, the default, leaves the
    // description to the peer, a Qt widget that describes itself (a button, an edit, a frame).
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::NoRole; }
    // True for a control that names its neighbour to a screen reader: a plain label just above
    // or just to the left of a control that has no name of its own.
    virtual bool NamesNeighbour() const { return false; }

    // True while the control is visible and its parent window exists, so a repaint can happen.
    bool CanRepaint() const;
    // Asks for the control's rectangle to be repainted; no effect unless CanRepaint().
    virtual void RequestRepaint();

    // Events, stored directly.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;

    // Raises OnClick unless a stored form is being read.
    virtual void Click();

    // Dragging this control onto others. With DragMode dmAutomatic a press of the left button
    // begins it, moving the mouse drags, releasing drops. The control under the mouse gets
    // OnDragOver (its Accept starting true when it has a handler) and, when it accepted,
    // OnDragDrop; this control gets OnEndDrag with the target, or nullptr when nothing took it.
    void BeginDrag();
    bool Dragging() const { return FDragging; }
    void DragTo(const QPoint& globalPosition);
    void EndDragAt(const QPoint& globalPosition);
    // The control whose peer is under a point of the screen, if any.
    static TControl* ControlAt(const QPoint& globalPosition);

protected:
    // The widget that stands for this control on the screen, if it has one yet.
    QWidget* Peer() const;
    // The widget that takes the keyboard focus when Tab reaches this control, or nullptr when
    // the control takes none (a frame, a page, a graphic control). Its children, if any, are
    // visited after it all the same.
    virtual QWidget* FocusStop() const { return nullptr; }
    // Takes the peer that stands for this control; the control deletes it unless its parent's
    // widget went first. A top-level peer is a window of its own and never placed in a parent.
    void AttachPeer(QWidget* peer, bool topLevel = false);
    // What a control does when a property changes. Called from a constructor (SetBounds,
    // SetColor), they are those of the class being built, not of a subclass not built yet.
    virtual void CaptionChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged() {}
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    // Tells a screen reader that AccessibleDescription has a new value.
    void AccessibleDescriptionChanged();
    // Follows the parent's font and colour where the Parent flags say so.
    void FollowParent();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TWinControl;
    friend class TForm;
    friend QWidget* PeerOf(const TControl& control);
    friend TControl* ControlOf(const QWidget* widget);
    void PlacePeer();
    void RealignParent();

    QPointer<TWinControl> FParent;
    QPointer<QWidget> FPeer;
    int16_t FLeft = 0;
    int16_t FTop = 0;
    int16_t FWidth = 0;
    int16_t FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TFont* FFont;
    bool FParentFont = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    QString FCaption;
    QString FAccessibleName;
    bool FOpaque = false;
    bool FTopLevel = false;
    bool FDragging = false;
    bool FDragAccepted = false;
    QPointer<TControl> FDragTarget;
    bool FFollowing = false;
};

// Reads the library's mouse state from a Qt mouse event.
ZEL_TOOLKIT_EXPORT TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers,
                                            Qt::MouseButtons buttons);

}  // namespace zel
