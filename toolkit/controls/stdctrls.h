// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Standard windowed controls on their Qt widgets (TButton, TGroupBox, TMemo) and their colours.

#include <zel/published.h>
#include <zel/wincontrol.h>
#include <zel/zeltoolkit_export.h>

#include <QStringList>

class QTextDocument;

namespace zel {

// A push button. '&' in the caption marks the accelerator: Alt and that letter click it.
class ZEL_TOOLKIT_EXPORT TButton : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_ENABLED
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_TAB_ORDER
    ZEL_PUBLISHED_VISIBLE
    Q_PROPERTY(zel::TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TButton(zel::TComponent* owner);
    ~TButton() override;

protected:
    void CaptionChanged() override;
    void FontChanged() override;
};

// The frame with a caption that group boxes and radio groups share. Aligned children share the
// area inside the frame, below the caption.
class ZEL_TOOLKIT_EXPORT TCustomGroupBox : public TWinControl {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TCustomGroupBox(zel::TComponent* owner);
    ~TCustomGroupBox() override;

    static constexpr int kFrameInset = 2;
    static constexpr int kCaptionInset = 17;
    TRect AlignRect() const override;

protected:
    void CaptionChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
};

class ZEL_TOOLKIT_EXPORT TGroupBox : public TCustomGroupBox {
    Q_OBJECT
    ZEL_PUBLISHED_ALIGN
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_COLOR
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_TAB_ORDER
    ZEL_PUBLISHED_VISIBLE

public:
    Q_INVOKABLE explicit TGroupBox(zel::TComponent* owner);
};

// A multi-line plain-text edit. Its lines are the current text, the user's edits included,
// split at line breaks; an empty last line does not count.
class ZEL_TOOLKIT_EXPORT TMemo : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString AccessibleName READ AccessibleName WRITE SetAccessibleName)
    ZEL_PUBLISHED_ALIGN
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_FONT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    ZEL_PUBLISHED_WITH_DEFAULT(bool, ReadOnly, "False")
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TScrollStyle, ScrollBars, "ssNone")
    ZEL_PUBLISHED_TAB_ORDER
    ZEL_PUBLISHED_VISIBLE
    ZEL_PUBLISHED_WITH_DEFAULT(bool, WantTabs, "False")
    ZEL_PUBLISHED_WITH_DEFAULT(bool, WordWrap, "True")

public:
    Q_INVOKABLE explicit TMemo(zel::TComponent* owner);
    ~TMemo() override;

    // The longest line Line() hands out; longer ones are cut.
    static constexpr int kMaxLineLength = 255;

    QStringList Lines() const;
    void SetLines(const QStringList& value);
    QString Text() const;
    void SetText(const QString& value);
    int LineCount() const;
    // Line index cut to its first kMaxLineLength characters; empty outside 0 .. LineCount() - 1.
    QString Line(int index) const;

    // Read-only text cannot be changed by the user; it still shows a caret when it has the focus.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // Off: Tab moves the focus and cannot be typed; tab characters already in the text stay.
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

protected:
    void FontChanged() override;

private:
    const QStringList& CurrentLines() const;
    void ApplyScrollBars();

    // The text lives here rather than in the peer, so it outlasts a peer that its parent's
    // window took along.
    QTextDocument* FDocument;
    mutable QStringList FLines;
    mutable bool FLinesValid = false;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantTabs = false;
    bool FWordWrap = true;
};

// Shows a control's colour as its peer's background.
ZEL_TOOLKIT_EXPORT void ApplyBackgroundColor(QWidget* peer, TColor color);
// Shows a font's colour as its peer's text colour.
ZEL_TOOLKIT_EXPORT void ApplyTextColor(QWidget* peer, TColor color);

}  // namespace zel
