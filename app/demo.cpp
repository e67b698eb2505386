#include "demo.h"

#include "mainform.h"
#include <zel/classregistry.h>

namespace zel {

void RegisterDemoClasses()
{
    RegisterStandardClasses();
    RegisterZelGrad();
    RegisterZelVertLabel();
}

int RunDemo(TApplication& application, const QString& mainFormResource)
{
    return application.RunStartup([&] {
        RegisterDemoClasses();
        application.SetIcon(QStringLiteral(":/MAINICON"));
        Form1 = nullptr;
        TForm1* form = nullptr;
        application.CreateForm(form, mainFormResource);
        Form1 = form;
        return application.Run();
    });
}

}  // namespace zel
