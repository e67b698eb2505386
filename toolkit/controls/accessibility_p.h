#pragma once
// What screen readers learn of the toolkit's controls through QAccessible. Controls whose peers
// are Qt's own widgets (buttons, group boxes, radio buttons, memos) keep Qt's interfaces; the
// toolkit describes the rest itself (those whose AccessibleRole is not NoRole): forms, the
// notebook, its pages, panels and graphic controls (labels, the components), each with its
// role, its name and, where the control gives one, its description. A panel offers the press
// action, a label its caption as text. A notebook is met as one tab list, its tab bar, whose
// tabs are the pages; only the active page holds controls. Parts that only pass the keyboard
// focus on (the area inside an edit, the row of a box's buttons) do not report it as their own.

#include <zel/control.h>

#include <QString>

namespace zel {

class TWinControl;

// Makes the toolkit's descriptions known to QAccessible; may be called any number of times.
void InstallAccessibility();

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
