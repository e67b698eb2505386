// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "wincontrol.h"

#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <limits>

namespace zel {

// Keeps a parent control's list of children and derives layout, inherited looks and tab order from
// it. The list holds guarded pointers, and the methods that walk the children take a snapshot from
// Controls, which drops dead entries. Bounds changes and the end of loading both lead to
// AlignControls, which hands out the client area edge by edge. Font and colour changes go on to
// the children that follow their parent. Tab order is stored per control and applied to the peers
// of the whole sibling group.
TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Children outlive their parent only as orphans: they forget it, their peers go with ours.
    for (const QPointer<TControl>& child : FControls)
        if (child)
            child->FParent = nullptr;
}

std::vector<TControl*> TWinControl::Controls() const
{
    std::vector<TControl*> result;
    for (const QPointer<TControl>& child : FControls)
        if (child)
            result.push_back(child);
    return result;
}

bool TWinControl::HandleAllocated() const
{
    const QWidget* peer = Peer();
    // A peer alone is not enough: its top-level widget must have a native window and be shown, so
    // a hidden form counts as not allocated.
    return peer && peer->window()->windowHandle() != nullptr && peer->window()->isVisible();
}

void TWinControl::InsertControl(TControl* control) { FControls.emplace_back(control); }

void TWinControl::RemoveControl(TControl* control)
{
    // Children mostly go newest first (a failed read undoes itself in that order), so the
    // search starts at the end: removing every child one by one stays linear.
    const auto it = std::find(FControls.rbegin(), FControls.rend(), control);
    // A reverse iterator's base lies one past its element, hence the step: with three children and
    // the last one found, next(it).base() is index 2. A control not in the list changes nothing.
    if (it != FControls.rend())
        FControls.erase(std::next(it).base());
}

void TWinControl::AlignControls()
{
    // While a stored form is read, the stored bounds are the aligned ones; the layout follows
    // once everything is read.
    if (FAligning || Loading())
        return;
    // Placing a child can lead back here; the flag makes such a nested call return at once, and it
    // is restored on every way out.
    const QScopedValueRollback aligning(FAligning, true);
    TRect rest = AlignRect();
    const auto place = [&](TAlign align) {
        for (TControl* child : Controls()) {
            if (child->Align() != align || !child->Visible())
                continue;
            const int w = child->Width();
            const int h = child->Height();
            // Earlier children may have used more than there was: two top children of 20 in a
            // height of 30 leave -10, which becomes 0.
            const int restWidth = std::max(0, rest.Right - rest.Left);
            const int restHeight = std::max(0, rest.Bottom - rest.Top);
            const auto bounds = [child](int left, int top, int width, int height) {
                child->SetBounds(static_cast<int16_t>(left), static_cast<int16_t>(top),
                                 static_cast<int16_t>(width), static_cast<int16_t>(height));
            };
            switch (align) {
            case alTop:
                bounds(rest.Left, rest.Top, restWidth, h);
                rest.Top += h;
                break;
            case alBottom:
                bounds(rest.Left, rest.Bottom - h, restWidth, h);
                rest.Bottom -= h;
                break;
            case alLeft:
                bounds(rest.Left, rest.Top, w, restHeight);
                rest.Left += w;
                break;
            case alRight:
                bounds(rest.Right - w, rest.Top, w, restHeight);
                rest.Right -= w;
                break;
            case alClient: bounds(rest.Left, rest.Top, restWidth, restHeight); break;
            case alNone: break;
            }
        }
    };
    // The order decides who gets the corners. In a 200 x 100 area at 0,0, a top child 20 high
    // spans all 200, a left child 50 wide then gets 0,20 with height 80, and a client child gets
    // 50,20 sized 150 x 80.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        place(align);
}

void TWinControl::BoundsChanged() { AlignControls(); }

void TWinControl::Loaded()
{
    TControl::Loaded();
    AlignControls();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* child : Controls())
        if (child->ParentFont())
            child->FollowParent();
}

void TWinControl::ColorChanged()
{
    for (TControl* child : Controls())
        if (child->ParentColor())
            child->FollowParent();
}

QWidget* TWinControl::FocusStop() const
{
    QWidget* peer = Peer();
    return peer && (peer->focusPolicy() & Qt::TabFocus) ? peer : nullptr;
}

std::vector<TControl*> TWinControl::TabOrderedControls() const
{
    std::vector<TControl*> ordered = Controls();
    const auto rank = [](const TControl* control) {
        const auto* win = qobject_cast<const TWinControl*>(control);
        // Controls without a tab order share the largest rank, and the stable sort keeps their
        // list order: 2, -1, 0 becomes 0, 2, -1.
        return win && win->TabOrder() >= 0 ? win->TabOrder() : std::numeric_limits<int>::max();
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TControl* a, const TControl* b) { return rank(a) < rank(b); });
    return ordered;
}

void TWinControl::SetTabOrder(int value)
{
    FTabOrder = value;
    TWinControl* parent = Parent();
    if (!parent)
        return;
    std::vector<TWinControl*> ordered;
    for (TControl* child : parent->Controls())
        if (auto* win = qobject_cast<TWinControl*>(child);
            win && win->TabOrder() >= 0 && win->Peer())
            ordered.push_back(win);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    // Each call puts the second widget right after the first, so the pairs must run front to back
    // to form one chain.
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Peer(), ordered[i]->Peer());
}

}  // namespace zel
