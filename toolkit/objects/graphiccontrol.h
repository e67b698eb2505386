// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TGraphicControl: a control without a window of its own. Its peer is a light child widget that
// Qt draws on the parent window's surface, with the origin at the control and drawing clipped to
// it; each paint binds the control's canvas to that surface and calls PaintContent.

#include "controlcanvas.h"
#include "wincontrol.h"
#include <zel/zeltoolkit_export.h>

namespace zel {

class ZEL_TOOLKIT_EXPORT TGraphicControl : public TControl {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGraphicControl(zel::TComponent* owner);
    ~TGraphicControl() override;

    // The canvas that painting draws on: the control's own, or the one given to PaintWith.
    TCanvas& Canvas() { return FCanvasOverride ? *FCanvasOverride : FCanvas; }
    TControlCanvas& ControlCanvas() { return FCanvas; }

    // Paints the control onto another canvas (an image, a recording) with its origin at the
    // control's top-left corner.
    void PaintWith(TCanvas& canvas);
    // Called by the paint path when the parent window paints and the control is visible.
    void Paint();

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

protected:
    virtual void PaintContent() {}

    // Whether every paint writes every pixel of the control with an opaque colour, so that
    // nothing beneath it need be painted first: the parent's background is then left out under
    // it, as under an Opaque control. False unless a subclass knows better; a subclass whose
    // answer changes (with its look, or its size, which the control follows itself) calls
    // CoverageChanged.
    virtual bool CoversArea() const { return false; }
    void CoverageChanged();
    void BoundsChanged() override;

private:
    TControlCanvas FCanvas;
    TCanvas* FCanvasOverride = nullptr;
    bool FPaintFailed = false;
};

}  // namespace zel
