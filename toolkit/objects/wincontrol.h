// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TWinControl: a control with a window of its own, which can be the parent of other controls and
// lays out its aligned children.

#include "control.h"
#include <zel/zeltoolkit_export.h>

#include <vector>

namespace zel {

class ZEL_TOOLKIT_EXPORT TWinControl : public TControl {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TWinControl(zel::TComponent* owner);
    ~TWinControl() override;

    // The child controls, in the order they were given this parent.
    std::vector<TControl*> Controls() const;
    int ControlCount() const { return static_cast<int>(Controls().size()); }

    // True once the window stands on the screen (its top-level window has been created).
    bool HandleAllocated() const;
    // The area that aligned children share.
    virtual TRect AlignRect() const { return ClientRect(); }
    // Lays out the aligned children: top, bottom, left and right ones take the edges of what is
    // left in turn, then client-aligned ones the rest.
    virtual void AlignControls();

    void Loaded() override;

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value);

    // The child controls in tab order: by TabOrder, controls without one after them, each in the
    // order it was given this parent.
    std::vector<TControl*> TabOrderedControls() const;

protected:
    // The widget that children's peers live in; positions are relative to it.
    virtual QWidget* ClientWidget() const { return Peer(); }
    // The peer itself, when the windowing system lets it take the focus from the keyboard.
    QWidget* FocusStop() const override;
    virtual void InsertControl(TControl* control);
    virtual void RemoveControl(TControl* control);
    void FontChanged() override;
    void ColorChanged() override;
    void BoundsChanged() override;

private:
    friend class TControl;
    friend QWidget* ClientWidgetOf(const TWinControl& control);
    std::vector<QPointer<TControl>> FControls;
    int FTabOrder = -1;
    bool FAligning = false;
};

}  // namespace zel
