/*
 * Keeps the list of controls whose parent is this one, lays them out along its edges, and passes
 * font and colour changes down to the children that follow their parent. The list holds guarded
 * pointers, so a destroyed child reads as null and is skipped. Layout runs when the bounds change
 * and once loading is done; requests made while a form is being read are dropped. Tab order among
 * siblings is handed to Qt through their peers.
 */
#include "wincontrol.h"

#include <QWindow>

#include <algorithm>

namespace zel {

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
    // A copy, so a list changed during a caller's loop does not upset it; its pointers are raw and
    // must not outlive the children.
    std::vector<TControl*> result;
    for (const QPointer<TControl>& child : FControls)
        if (child)
            result.push_back(child);
    return result;
}

bool TWinControl::HandleAllocated() const
{
    const QWidget* peer = Peer();
    return peer && peer->window()->windowHandle() != nullptr && peer->window()->isVisible();
}

void TWinControl::InsertControl(TControl* control) { FControls.emplace_back(control); }

void TWinControl::RemoveControl(TControl* control)
{
    // Entries of children already destroyed are dropped in the same pass.
    std::erase_if(FControls, [control](const QPointer<TControl>& c) { return !c || c == control; });
}

void TWinControl::AlignControls()
{
    // While a stored form is read, the stored bounds are the aligned ones; the layout follows
    // once everything is read.
    if (FAligning || Loading())
        return;
    FAligning = true;
    // The area still free. From 0,0,200,100 an alTop child 20 high leaves Top at 20; an alLeft
    // child 50 wide then gets 50 by 80.
    TRect rest = AlignRect();
    const auto place = [&](TAlign align) {
        for (TControl* child : Controls()) {
            if (child->Align() != align || !child->Visible())
                continue;
            const int w = child->Width();
            const int h = child->Height();
            switch (align) {
            case alTop:
                child->SetBounds(rest.Left, rest.Top, rest.Right - rest.Left, h);
                rest.Top += h;
                break;
            case alBottom:
                child->SetBounds(rest.Left, rest.Bottom - h, rest.Right - rest.Left, h);
                rest.Bottom -= h;
                break;
            case alLeft:
                child->SetBounds(rest.Left, rest.Top, w, rest.Bottom - rest.Top);
                rest.Left += w;
                break;
            case alRight:
                child->SetBounds(rest.Right - w, rest.Top, w, rest.Bottom - rest.Top);
                rest.Right -= w;
                break;
            case alClient:
                // Strips can use up more than there is: 30 high less a 40 high strip leaves -10,
                // taken as 0.
                child->SetBounds(rest.Left, rest.Top, std::max(0, rest.Right - rest.Left),
                                 std::max(0, rest.Bottom - rest.Top));
                break;
            case alNone: break;
            }
        }
    };
    // Top and bottom come first and span the full width; the client child must come last to get
    // the remainder.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        place(align);
    FAligning = false;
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

void TWinControl::SetTabOrder(int value)
{
    FTabOrder = value;
    TWinControl* parent = Parent();
    if (!parent)
        return;
    std::vector<TWinControl*> ordered;
    for (TControl* child : parent->Controls())
        if (auto* win = qobject_cast<TWinControl*>(child); win && win->TabOrder() >= 0 && win->Peer())
            ordered.push_back(win);
    // Stable, so equal tab orders keep the order of insertion.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Peer(), ordered[i]->Peer());
}

}  // namespace zel
