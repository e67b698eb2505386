// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TCustomLabel: the base of labels, a graphic control showing a caption. A new label is opaque,
// 65 x 17 pixels and sizes itself to its caption (Autosize). TLabel publishes it with the base's
// own caption painting, in which '&' marks the accelerator character.

#include <zel/graphiccontrol.h>
#include <zel/published.h>
#include <zel/zeltoolkit_export.h>

#include <QSize>

namespace zel {

class ZEL_TOOLKIT_EXPORT TCustomLabel : public TGraphicControl {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TCustomLabel(zel::TComponent* owner);
    ~TCustomLabel() override;

    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool value);
    bool Transparent() const { return !Opaque(); }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }

protected:
    void PaintContent() override;
    void CaptionChanged() override;
    void FontChanged() override;
    // Fits the bounds to the caption as the base lays it out, while Autosize is on and no stored
    // form is being read (the stored size is the fitted one, and reads back unchanged).
    void AdjustBounds();
    // The size the caption takes as the base lays it out.
    QSize FittedSize() const;

private:
    bool FAutosize = true;
    bool FWordWrap = false;
};

class ZEL_TOOLKIT_EXPORT TLabel : public TCustomLabel {
    Q_OBJECT
    ZEL_PUBLISHED_ALIGN
    ZEL_PUBLISHED_AUTOSIZE
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_COLOR
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_COLOR
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_WITH_DEFAULT(bool, Transparent, "False")
    ZEL_PUBLISHED_VISIBLE
    ZEL_PUBLISHED_WITH_DEFAULT(bool, WordWrap, "False")
    Q_PROPERTY(zel::TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TLabel(zel::TComponent* owner);

    // A plain label names the control beside it that has no name of its own.
    bool NamesNeighbour() const override { return true; }

protected:
    // The stored size fitted the stored caption. A caption that the translation of the form
    // made longer would be cut off there: the label grows to fit it, and keeps the stored size
    // otherwise (and wherever the caption is the stored one).
    void Loaded() override;
};

}  // namespace zel
