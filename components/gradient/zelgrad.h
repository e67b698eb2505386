// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TZelGrad: a graphic control that fills its whole area with a two-colour gradient. It holds the
// gradient's look (zelgradlook.h) and publishes its colours and style as a stored form keeps them;
// the colour space and the band count are the look's, for programs. Every paint recomputes the
// whole run from the look and the size.

#include <zel/graphiccontrol.h>
#include <zel/published.h>
#include <zel/types.h>
#include <zel/zelgradient_export.h>
#include <zel/zelgradpainter.h>

#include <QString>

#include <cstdint>

namespace zel {

class ZEL_GRADIENT_EXPORT TZelGrad : public TGraphicControl {
    Q_OBJECT
    // The constructor aligns the control to its parent's client area, so alClient is the value a
    // form may leave out: every other value is written, and each one reads back as it was.
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TAlign, Align, "alClient")
    ZEL_PUBLISHED_SHOW_HINT
    ZEL_PUBLISHED_VISIBLE
    ZEL_PUBLISHED_DRAG_AND_MOUSE_EVENTS
    Q_PROPERTY(QString About READ About WRITE SetAbout)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TColor, ZelFromColor, "clBlue")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TColor, ZelToColor, "clBlack")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::zelgrad::TZelGradDirection, ZelGradDir, "gdUpDown")

public:
    Q_INVOKABLE explicit TZelGrad(zel::TComponent* owner);
    ~TZelGrad() override;

    // A short string: at most 255 characters are kept. It has no effect on anything.
    QString About() const { return FAbout; }
    void SetAbout(const QString& value) { FAbout = value.left(kMaxAboutLength); }

    TColor ZelFromColor() const { return FLook.FromColor; }
    void SetZelFromColor(TColor value);
    TColor ZelToColor() const { return FLook.ToColor; }
    void SetZelToColor(TColor value);
    TZelGradDirection ZelGradDir() const { return FLook.Style; }
    void SetZelGradDir(TZelGradDirection value);

    // Everything the control paints; a stored form keeps the three values above of it. A look
    // that differs in any value repaints.
    const TZelGradLook& Look() const { return FLook; }
    void SetLook(const TZelGradLook& look);

    static constexpr qsizetype kMaxAboutLength = 255;

    // The gradient in words, as the Qt widget describes it too: "vertical bands from #0000ff to
    // #000000".
    QString AccessibleDescription() const override;

protected:
    void PaintContent() override;
    // As the look says (ZelGradientCovers).
    bool CoversArea() const override;

private:
    // What a new look changes: the picture, whether it covers the control, and its words.
    void LookChanged();

    QString FAbout;
    TZelGradLook FLook;
};

// Makes TZelGrad known to stored form descriptions; may be called any number of times.
ZEL_GRADIENT_EXPORT void RegisterZelGrad();

}  // namespace zel
