// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The gradient control with its repaint requests and its paints counted, and the start colour
// its last paint drew with.

#include <zel/zelgrad.h>

namespace zel::test {

class CountingGrad : public TZelGrad {
public:
    using TZelGrad::TZelGrad;
    int Requests = 0;
    int Paints = 0;
    TColor PaintedFrom = TColor(0);

    void RequestRepaint() override
    {
        ++Requests;
        TZelGrad::RequestRepaint();
    }

protected:
    void PaintContent() override
    {
        ++Paints;
        PaintedFrom = ZelFromColor();
        TZelGrad::PaintContent();
    }
};

}  // namespace zel::test
