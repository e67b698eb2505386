/*
 * Registers TForm and TLabel directly and leaves further classes to RegisterStandardControls.
 */
#include "classregistry.h"
#include "customlabel.h"
#include "form.h"
#include "stdctrls.h"

namespace zel {

void RegisterStandardClasses()
{
    RegisterComponentClass<TForm>();
    RegisterComponentClass<TLabel>();
    RegisterStandardControls();
}

}  // namespace zel
