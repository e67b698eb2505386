// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The extended controls: a panel (a raised, filled area that reports every click) and a radio
// group (a framed column of radio buttons of which at most one is selected).

#include "stdctrls.h"
#include <zel/published.h>
#include <zel/zeltoolkit_export.h>

#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zel {

// A panel shows its Color inside a raised bevel one pixel wide and its Caption, if any, centred.
// Every click inside it, a press and a release of the left button, raises OnClick.
class ZEL_TOOLKIT_EXPORT TPanel : public TWinControl {
    Q_OBJECT
    ZEL_PUBLISHED_ALIGN
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_COLOR
    Q_CLASSINFO("Color.default", "clBtnFace")
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_TAB_ORDER
    ZEL_PUBLISHED_VISIBLE
    Q_PROPERTY(zel::TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TPanel(zel::TComponent* owner);
    ~TPanel() override;

    static constexpr int kBevelWidth = 1;
    // Aligned children share the area inside the bevel.
    TRect AlignRect() const override;
    // Every click raises OnClick: to a screen reader a panel is a button, described by the colour
    // it shows ("#0000ff").
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
    QString AccessibleDescription() const override;

protected:
    void CaptionChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FPressed = false;
};

// A radio group: one radio button per item, in one column below the caption. OnClick is raised
// only when the user selects an item that was not selected, and only once ItemIndex names it;
// setting ItemIndex from code selects quietly.
class ZEL_TOOLKIT_EXPORT TRadioGroup : public TCustomGroupBox {
    Q_OBJECT
    ZEL_PUBLISHED_ALIGN
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_PARENT_FONT
    ZEL_PUBLISHED_WITH_DEFAULT(int, ItemIndex, "-1")
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    ZEL_PUBLISHED_TAB_ORDER
    ZEL_PUBLISHED_VISIBLE
    Q_PROPERTY(zel::TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TRadioGroup(zel::TComponent* owner);
    ~TRadioGroup() override;

    // The selected item, -1 when none is. While a form is read any value is kept, since the
    // items may follow; otherwise a value that names no item selects none.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& value);
    int Columns() const { return 1; }

    // The radio button of an item, or nullptr.
    QRadioButton* Button(int index) const;

    void Loaded() override;

protected:
    // The group is one stop: its selected button, or its first while none is selected; the
    // arrow keys move between the buttons.
    QWidget* FocusStop() const override;
    void BoundsChanged() override;
    void FontChanged() override;

private:
    void UserSelected(int index);
    void RebuildButtons();
    void ShowButtonsInFont();
    void ArrangeButtons();
    void ShowSelection();
    int ClampedIndex(int value) const;

    QButtonGroup* FGroup;
    QStringList FItems;
    int FItemIndex = -1;
};

}  // namespace zel
