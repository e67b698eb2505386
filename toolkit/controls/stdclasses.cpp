// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "customlabel.h"
#include "dialogs.h"
#include "extctrls.h"
#include "form.h"
#include "stdctrls.h"
#include "tabnotebook.h"
#include <zel/classregistry.h>

namespace zel {

// Every class of the library that a stored form can name, each once.
void RegisterStandardClasses()
{
    static const bool registered = [] {
        RegisterComponentClass<TForm>();
        RegisterComponentClass<TLabel>();
        RegisterComponentClass<TButton>();
        RegisterComponentClass<TGroupBox>();
        RegisterComponentClass<TMemo>();
        RegisterComponentClass<TPanel>();
        RegisterComponentClass<TRadioGroup>();
        RegisterComponentClass<TTabbedNotebook>();
        RegisterComponentClass<TTabPage>();
        RegisterComponentClass<TColorDialog>();
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace zel
