// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// What screen readers learn of the toolkit's controls through QAccessible. Controls whose peers
// are Qt's own widgets (buttons, group boxes, radio buttons, memos) keep Qt's interfaces; the
// toolkit describes the rest itself (those whose AccessibleRole is not NoRole): forms, panels,
// graphic controls (labels, the components) and the notebook, each with its role, its name and,
// where the control gives one, its description. A panel offers the press action, a label its
// caption as text. Parts that only pass the keyboard focus on (the area inside an edit, the row
// of a box's buttons) do not report it as their own. A control that readers meet otherwise than
// as one object (the notebook, a tab list of pages) adds a maker of its own interfaces.

#include "control.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

namespace zel {

class TWinControl;

// Makes the toolkit's descriptions known to QAccessible; may be called any number of times.
void InstallAccessibility();

// Makes the interface of a widget that a part of the toolkit describes in its own way, or
// returns nullptr. Makers are asked in the order they were added, before the toolkit's own
// description of a control; adding one again changes nothing.
using TAccessibleMaker = QAccessibleInterface* (*)(QWidget* widget);
void AddAccessibleMaker(TAccessibleMaker maker);

// The interface of a control the toolkit describes: role, name and description from the control
// at the moment they are asked for. A panel adds the press action; a label offers its caption as
// read-only text.
class ControlInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ControlInterface(QWidget* peer, TControl& control, QAccessible::Role role);

    QString text(QAccessible::Text which) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // The caption as text.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(Content().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString Content() const { return FControl ? FControl->AccessibleName() : QString(); }

    QPointer<TControl> FControl;
};

// The name a screen reader reads for the control: its own (its caption, mostly); else that of
// the label that names it, a plain label just above it or just to its left in the same parent;
// else the caption of the nearest control around it that has one (a group box, a page, the
// form).
QString AccessibleNameOf(const TControl& control);
// The label that names a control, if any.
const TControl* NamingLabel(const TControl& control);

// Gives the controls inside the root that keep Qt's interfaces and have no caption (a memo) the
// name AccessibleNameOf finds for them.
void NameQtPeers(const TWinControl& root);

// Tell a screen reader that the control's name, description or states changed.
void AnnounceNameChange(const TControl& control);
void AnnounceDescriptionChange(const TControl& control);
void AnnounceStateChange(const TControl& control, QAccessible::State changed);

}  // namespace zel
