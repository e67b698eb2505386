// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "control.h"

#include "accessibility_p.h"
#include "controlpeer_p.h"
#include "wincontrol.h"
#include <zel/private/storeifnew_p.h>
#include <zel/sysutils.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace zel {

namespace {

// Keeps a control's state and carries it to the peer widget that shows it. Setters store the value
// first and then update the peer if there is one; AttachPeer and PlacePeer bring a peer that
// arrives later its font, place and visibility. Font, colour and hint display flow down from the
// parent through FollowParent while the matching Parent flag is set. Mouse events come back
// through eventFilter, which raises the control's events and drives a drag from BeginDrag through
// DragTo to EndDragAt.
Qt::CursorShape CursorShapeOf(TCursor cursor)
{
    switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

// The dynamic property by which a peer knows the control it stands for.
constexpr char kControlOfPeer[] = "zelControl";

}  // namespace

TControl* ControlOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto* control = qobject_cast<TControl*>(widget->property(kControlOfPeer).value<QObject*>());
    // The property alone is not enough: a widget counts only while its control still has it as the
    // peer.
    return control && control->FPeer == widget ? control : nullptr;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState state;
    state.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    state.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    state.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    state.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    state.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return state;
}

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(new TFont(this))
{
    connect(FFont, &TFont::Changed, this, [this] {
        // FFollowing is true while FollowParent hands down the parent's font. A change at another
        // time, even one made directly on Font(), is the control's own and ends ParentFont.
        if (!FFollowing)
            FParentFont = false;
        FontChanged();
    });
}

TControl::~TControl()
{
    // FParent is a QPointer, so a parent destroyed earlier reads as null here and is not called.
    if (TWinControl* parent = FParent.data())
        parent->RemoveControl(this);
    // The peer goes with the control unless the parent's widget has already taken it along.
    delete FPeer.data();
}

QWidget* TControl::Peer() const { return FPeer; }

void TControl::AttachPeer(QWidget* peer, bool topLevel)
{
    FPeer = peer;
    FTopLevel = topLevel;
    // A click belongs to the control it reaches, not also to the windows around it.
    peer->setAttribute(Qt::WA_NoMousePropagation);
    peer->installEventFilter(this);
    // Stored as a QObject*, the type ControlOf reads back. FPeer is already set, so ControlOf
    // recognises the widget from here on.
    peer->setProperty(kControlOfPeer, QVariant::fromValue(static_cast<QObject*>(this)));
    // A screen reader that asked about the widget before it was this control's learns again.
    InstallAccessibility();
    if (QAccessible::isActive())
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(peer))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    peer->setFont(FFont->ToQFont());
    PlacePeer();
}

void TControl::PlacePeer()
{
    QWidget* peer = FPeer;
    if (!peer)
        return;
    // A window of its own gets neither bounds nor visibility from here.
    if (!FTopLevel) {
        QWidget* host = FParent ? FParent->ClientWidget() : nullptr;
        // QWidget::setParent hides the widget, so it is called only for a real change of host, and
        // setVisible below must come after it.
        if (peer->parentWidget() != host)
            peer->setParent(host);
        peer->setGeometry(FLeft, FTop, FWidth, FHeight);
        // A widget without a parent would show as a separate window, so the peer stays hidden
        // until there is a host.
        peer->setVisible(FVisible && host);
    }
}

void TControl::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    // Bounds already held end here, so a layout that gives a control the same place does not set
    // off another one.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    PlacePeer();
    if (resized)
        BoundsChanged();
    RealignParent();
}

void TControl::RealignParent()
{
    if (FAlign != alNone && FParent)
        FParent->AlignControls();
}

void TControl::SetAlign(TAlign value)
{
    if (detail::StoreIfNew(FAlign, value))
        RealignParent();
}

void TControl::SetVisible(bool value)
{
    if (!detail::StoreIfNew(FVisible, value))
        return;
    PlacePeer();
    VisibleChanged();
    RealignParent();
}

void TControl::SetEnabled(bool value)
{
    if (!detail::StoreIfNew(FEnabled, value))
        return;
    if (FPeer)
        FPeer->setEnabled(value);
}

TWinControl* TControl::Parent() const { return FParent; }

void TControl::SetParent(TWinControl* parent)
{
    if (FParent == parent)
        return;
    if (parent == this)
        throw EInvalidOperation(
            QCoreApplication::translate("toolkit/objects", "A control cannot be its own parent"));
    // The old parent lets go while FParent still names it, and InsertControl runs once Parent()
    // already gives the new one. PlacePeer follows because it takes the host widget from FParent.
    if (TWinControl* old = FParent.data())
        old->RemoveControl(this);
    FParent = parent;
    if (parent)
        parent->InsertControl(this);
    PlacePeer();
    FollowParent();
    RealignParent();
}

void TControl::FollowParent()
{
    if (!FParent)
        return;
    // Tells the handler connected in the constructor that the font comes from the parent;
    // otherwise it would clear FParentFont and the control would stop following. The rollback
    // restores the former value on leaving.
    const QScopedValueRollback following(FFollowing, true);
    if (FParentFont)
        FFont->Assign(*FParent->Font());
    if (FParentColor && FColor != FParent->Color()) {
        // Written directly because SetColor would clear FParentColor.
        FColor = FParent->Color();
        ColorChanged();
    }
    if (FParentShowHint)
        FShowHint = FParent->ShowHint();
}

void TControl::SetFont(TFont* value)
{
    // The control keeps its own TFont object and only assigns to it, so the connection made in the
    // constructor stays valid. Null and the control's own font change nothing.
    if (value && value != FFont)
        FFont->Assign(*value);
}

void TControl::SetParentFont(bool value)
{
    FParentFont = value;
    if (value)
        FollowParent();
}

void TControl::FontChanged()
{
    if (FPeer)
        FPeer->setFont(FFont->ToQFont());
    RequestRepaint();
}

void TControl::SetColor(TColor value)
{
    // Cleared before the comparison: setting even the colour already held makes it the control's
    // own, and IsColorStored then gives true.
    FParentColor = false;
    if (!detail::StoreIfNew(FColor, value))
        return;
    ColorChanged();
    RequestRepaint();
}

void TControl::SetParentColor(bool value)
{
    FParentColor = value;
    if (value)
        FollowParent();
}

void TControl::SetHint(const QString& value)
{
    FHint = value;
    // With hints off the tooltip is emptied while FHint keeps the text, ready for when they are
    // turned on.
    if (FPeer)
        FPeer->setToolTip(FShowHint ? value : QString());
}

void TControl::SetShowHint(bool value)
{
    if (!detail::StoreIfNew(FShowHint, value))
        return;
    FParentShowHint = false;
    // The text is the same; the call puts the tooltip on the peer or takes it off according to the
    // new flag.
    SetHint(FHint);
}

void TControl::SetParentShowHint(bool value)
{
    FParentShowHint = value;
    if (value)
        FollowParent();
}

void TControl::SetCursor(TCursor value)
{
    FCursor = value;
    if (FPeer)
        FPeer->setCursor(CursorShapeOf(value));
}

namespace {

// The first count characters of the text: a character beyond the first plane takes two UTF-16
// units and counts once, and is never cut in half.
QString FirstCharacters(const QString& text, qsizetype count)
{
    qsizetype end = 0;
    // For an emoji followed by "ab" and a count of 2, end goes from 0 to 2 to 3, which keeps the
    // emoji and the "a". An unpaired surrogate counts as one character of one unit.
    for (qsizetype n = 0; n < count && end < text.size(); ++n)
        end +=
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
    return text.left(end);
}

}  // namespace

void TControl::SetCaption(const QString& value)
{
    // Shortened before the comparison, so a new text that differs only after the limit does not
    // call CaptionChanged.
    const QString caption = FirstCharacters(value, kMaxCaption);
    if (detail::StoreIfNew(FCaption, caption))
        CaptionChanged();
}

QString TControl::AccessibleName() const
{
    if (!FAccessibleName.isEmpty())
        return FAccessibleName;
    // '&' marks the next character as the accelerator; "&&" stands for one '&'.
    QString name;
    for (qsizetype i = 0; i < FCaption.size(); ++i) {
        // "Save && E&xit" becomes "Save & Exit": the first mark is skipped and the one after it is
        // added as a plain character. A mark at the very end has nothing to point at and stays in
        // the name.
        if (FCaption[i] == u'&' && i + 1 < FCaption.size())
            ++i;
        name += FCaption[i];
    }
    return name;
}

void TControl::SetAccessibleName(const QString& value)
{
    if (detail::StoreIfNew(FAccessibleName, value))
        AnnounceNameChange(*this);
}

void TControl::AccessibleDescriptionChanged() { AnnounceDescriptionChange(*this); }

void TControl::SetOpaque(bool value)
{
    FOpaque = value;
    if (FPeer)
        FPeer->setAttribute(Qt::WA_OpaquePaintEvent, value);
}

bool TControl::CanRepaint() const
{
    return FVisible && FParent && FParent->HandleAllocated() && FPeer;
}

void TControl::RequestRepaint()
{
    if (CanRepaint())
        FPeer->update();
}

void TControl::Click()
{
    if (!Loading())
        OnClick(this);
}

TControl* TControl::ControlAt(const QPoint& globalPosition)
{
    // The widget under the point may be an inner part of a peer, so the search climbs until a
    // widget is some control's peer. During a drag that can be the dragged control itself.
    for (QWidget* widget = QApplication::widgetAt(globalPosition); widget;
         widget = widget->parentWidget())
        if (TControl* control = ControlOf(widget))
            return control;
    return nullptr;
}

void TControl::BeginDrag()
{
    FDragging = true;
    FDragAccepted = false;
    // With no target yet, the first control reached gets dsDragEnter.
    FDragTarget = nullptr;
    if (FPeer)
        FPeer->setCursor(CursorShapeOf(FDragCursor));
}

void TControl::DragTo(const QPoint& globalPosition)
{
    if (!FDragging)
        return;
    TControl* target = ControlAt(globalPosition);
    // The control being left hears of it before the new one is entered. Its answer is dropped,
    // since it can no longer take the drop.
    if (TControl* previous = FDragTarget.data();
        previous && previous != target && previous->FPeer) {
        const QPoint at = previous->FPeer->mapFromGlobal(globalPosition);
        bool ignored = false;
        previous->OnDragOver(previous, this, at.x(), at.y(), dsDragLeave, &ignored);
    }
    // Compared before FDragTarget is overwritten. Going from A to B sends dsDragLeave to A and
    // dsDragEnter to B; the next move within B sends dsDragMove.
    const TDragState state = target == FDragTarget ? dsDragMove : dsDragEnter;
    FDragTarget = target;
    // Reset on each move, so a point over no control refuses the drop and shows the forbidden
    // cursor.
    FDragAccepted = false;
    if (target && target->FPeer) {
        const QPoint at = target->FPeer->mapFromGlobal(globalPosition);
        bool accept = target->OnDragOver.Assigned();
        target->OnDragOver(target, this, at.x(), at.y(), state, &accept);
        FDragAccepted = accept;
    }
    if (FPeer)
        FPeer->setCursor(FDragAccepted ? CursorShapeOf(FDragCursor) : Qt::ForbiddenCursor);
}

void TControl::EndDragAt(const QPoint& globalPosition)
{
    if (!FDragging)
        return;
    // Asks once more at the point of release, so the answer fits that place and not the last move.
    // It must run before FDragging is cleared, or DragTo would return at once.
    DragTo(globalPosition);
    TControl* target = FDragAccepted ? FDragTarget.data() : nullptr;
    // The drag is over before the handlers below run, so they find Dragging() false; target keeps
    // the control for them.
    FDragging = false;
    FDragTarget = nullptr;
    if (FPeer)
        FPeer->setCursor(CursorShapeOf(FCursor));
    if (target && target->FPeer) {
        const QPoint at = target->FPeer->mapFromGlobal(globalPosition);
        target->OnDragDrop(target, this, at.x(), at.y());
    }
    // When nothing took the drop, OnEndDrag gets a null target and the point 0, 0.
    const QPoint at =
        target && target->FPeer ? target->FPeer->mapFromGlobal(globalPosition) : QPoint();
    OnEndDrag(this, target, at.x(), at.y());
}

bool TControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FPeer)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        OnMouseDown(this, ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                    e->position().toPoint().x(), e->position().toPoint().y());
        // Checked after OnMouseDown, so a handler that changes DragMode there decides for this
        // same press.
        if (e->button() == Qt::LeftButton && FDragMode == dmAutomatic)
            BeginDrag();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        // Qt leaves the released button out of buttons(), so releasing the left button gives
        // mbLeft without ssLeft in the shift state.
        OnMouseUp(this, ButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()),
                  e->position().toPoint().x(), e->position().toPoint().y());
        // OnMouseUp comes first, then OnDragDrop and OnEndDrag.
        if (e->button() == Qt::LeftButton && FDragging)
            EndDragAt(e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        OnMouseMove(this, ShiftStateOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                    e->position().toPoint().y());
        if (FDragging)
            DragTo(e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonDblClick: OnDblClick(this); break;
    default: break;
    }
    // The event is never consumed, so the peer still handles it in its own way after the control's
    // handlers have run.
    return false;
}

}  // namespace zel
