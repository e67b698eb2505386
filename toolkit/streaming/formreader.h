// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Reads a stored form description into a component: creates every object it names through the
// class registry, with the root as owner, and assigns the stored properties in stored order
// while the components are marked as loading.
//
// The text format, one object a block, indented by nesting:
//
//   object Form1: TForm1              the root: its name and class
//     Caption = 'Demo'                a string; '' is a quote, #9 a character by code: #9'x'
//     Width = 444                     an integer (decimal, or $hexadecimal)
//     Align = alClient                an identifier: enumerations, colours, True/False
//     Font.Style = [fsBold]           a set; a dotted name reaches into a property's object
//     Items = (                       a list of strings
//       'one'
//       'two')
//     OnClick = Button1Click          an event, bound to the root's method of that name
//     object Button1: TButton         an owned component; nested controls get the
//       ...                           enclosing control as parent
//     end
//   end
//
// Names, in object lines and Name lines alike, are identifiers (ASCII letters, digits and
// underscores, not starting with a digit), unique in any case among the owner's components; the
// root's own name is numbered (Form1_1) when its owner has another component of that name.
// Objects nest only inside windowed controls, which become their parent.
//
// A bad description raises EReadError naming the form, the line and the fault, and leaves
// nothing half-built: the components created so far are destroyed again, and the root gets
// back every published value the read changed, its name, its font's and its fields included.

#include <zel/component.h>
#include <zel/zeltoolkit_export.h>

#include <QString>

namespace zel {

// Reads the description into root, whose class must be the one the description names.
// formName is what errors call the form (the resource name, such as "TFORM1").
ZEL_TOOLKIT_EXPORT void ReadComponent(const QString& text, const QString& formName,
                                      TComponent& root);

}  // namespace zel
