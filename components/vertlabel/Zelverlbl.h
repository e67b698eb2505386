// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TZelVertLabel, the vertical label as a control of the toolkit, sized to its text at each paint:
// the label's model with the stored form's names and defaults.

#include <zel/customlabel.h>
#include <zel/published.h>
#include <zel/zelverlblpainter.h>
#include <zel/zelvertlabel_export.h>

#include <QString>

#include <cstdint>

namespace zel {

class ZEL_VERTLABEL_EXPORT TZelVertLabel : public TCustomLabel {
    Q_OBJECT
    // The base's properties, published again. Two keep the spelling the stored forms know them
    // by, Autosize and Dragmode (elsewhere AutoSize and DragMode): a stored name is the interface.
    ZEL_PUBLISHED_ALIGN
    // Autosize and Transparent both start True, so True is their stored default: a form then
    // writes only False, and a value it leaves out reads back as the constructor's True. With
    // False as the default, a False would be left out and come back as True.
    ZEL_PUBLISHED_AUTOSIZE
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(zel::TColor Color READ Color WRITE SetColor)
    Q_CLASSINFO("Color.default", "clWindow")
    Q_CLASSINFO("Color.stored", "IsColorStored")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TCursor, DragCursor, "crDrag")
    Q_PROPERTY(zel::TDragMode Dragmode READ DragMode WRITE SetDragMode)
    Q_CLASSINFO("Dragmode.default", "dmManual")
    ZEL_PUBLISHED_ENABLED
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_COLOR
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_WITH_DEFAULT(bool, ParentShowHint, "True")
    ZEL_PUBLISHED_WITH_DEFAULT(bool, Transparent, "True")
    ZEL_PUBLISHED_SHOW_HINT
    ZEL_PUBLISHED_VISIBLE
    ZEL_PUBLISHED_WITH_DEFAULT(bool, WordWrap, "False")
    Q_PROPERTY(zel::TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(zel::TNotifyEvent OnDblClick MEMBER OnDblClick)
    ZEL_PUBLISHED_DRAG_AND_MOUSE_EVENTS
    // The label's own properties.
    Q_PROPERTY(QString About READ About WRITE SetAbout)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::zelverlbl::TZelDirection, ZelDirection, "drForward")
    ZEL_PUBLISHED_WITH_DEFAULT(qint16, ZelSqueeze, "2")
    ZEL_PUBLISHED_WITH_DEFAULT(bool, ZelShadow, "False")
    ZEL_PUBLISHED_WITH_DEFAULT(qint16, ZelShadowOffset, "3")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TColor, ZelShadowColor, "clGray")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::zelverlbl::TZel3DEffect, Zel3DEffect, "efNormal")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::zelverlbl::TZelShadowDirection, ZelShadowDirection, "sdRight")

public:
    Q_INVOKABLE explicit TZelVertLabel(zel::TComponent* owner);
    ~TZelVertLabel() override;

    // Free text, at most kMaxAboutLength characters kept; nothing in the label reads it.
    QString About() const { return FAbout; }
    void SetAbout(const QString& value) { FAbout = value.left(kMaxAboutLength); }
    static constexpr qsizetype kMaxAboutLength = 255;

    TZelDirection ZelDirection() const { return FLook.Direction; }
    void SetZelDirection(TZelDirection value);
    // Pixels by which each line of a column is pulled up against the one before.
    int16_t ZelSqueeze() const { return FLook.Squeeze; }
    void SetZelSqueeze(int16_t value);
    bool ZelShadow() const { return FLook.Shadow; }
    void SetZelShadow(bool value);
    // Shadow displacement: downward, and sideways towards ZelShadowDirection.
    int16_t ZelShadowOffset() const { return FLook.ShadowOffset; }
    void SetZelShadowOffset(int16_t value);
    TColor ZelShadowColor() const { return FLook.ShadowColor; }
    void SetZelShadowColor(TColor value);
    TZel3DEffect Zel3DEffect() const { return FLook.Effect; }
    void SetZel3DEffect(TZel3DEffect value);
    TZelShadowDirection ZelShadowDirection() const { return FLook.ShadowDirection; }
    void SetZelShadowDirection(TZelShadowDirection value);

    // Unpublished: stored forms neither read nor write them, so that a form stored before reads
    // and writes as it did. How a column sets its characters, and the shadow's blur in pixels
    // (0 to kZelVertLabelMaxBlur drawn; a value beyond is drawn at the nearer end).
    TZelTextOrientation ZelTextOrientation() const { return FLook.TextOrientation; }
    void SetZelTextOrientation(TZelTextOrientation value);
    int16_t ZelShadowBlur() const { return FLook.ShadowBlur; }
    void SetZelShadowBlur(int16_t value);

    // The caption as it is drawn: an '&' is a character like any other.
    QString AccessibleName() const override { return Caption(); }

protected:
    // Draws the passes (shadow, dark, light, face) and then gives the label the size of its text.
    void PaintContent() override;

private:
    // Fills an opaque label's client area with its Color at once, on the control's canvas.
    void FillBackground();
    void AdjustOwnSize(const TZelVertLabelExtent& extent);

    // The label's own properties; the caption, transparency and colour are the base's.
    TZelVertLabelLook FLook;
    QString FAbout;
};

// Makes TZelVertLabel known to stored form descriptions; may be called any number of times.
ZEL_VERTLABEL_EXPORT void RegisterZelVertLabel();

}  // namespace zel
