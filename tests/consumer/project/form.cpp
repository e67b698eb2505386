// components-in-form: a toolkit form holding both components, built in code and shown; prints
// the label's self-sized extent and ends.

#include <zel/Zelverlbl.h>
#include <zel/application.h>
#include <zel/form.h>
#include <zel/zelgrad.h>

#include <QObject>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    zel::TApplication application(argc, argv);
    zel::TForm* form = nullptr;
    application.CreateForm(form);  // owned by the application, and its main form
    form->SetBounds(0, 0, 300, 200);
    auto* grad = new zel::TZelGrad(form);  // owned by the form, which it fills
    grad->SetParent(form);
    grad->SetZelGradDir(zel::gdEllipse);
    grad->SetZelFromColor(zel::clYellow);
    grad->SetZelToColor(zel::clRed);
    auto* label = new zel::TZelVertLabel(form);
    label->SetParent(form);
    label->SetCaption(QStringLiteral("Zel GRAD"));
    label->SetZelDirection(zel::drDown);
    // The label sizes itself when it first paints; a new label is 65 x 17.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (label->Height() == 17 && ++polls < 250)
            return;
        std::printf("label %d %d\n", label->Width(), label->Height());
        application.Terminate();
    });
    poll.start(20);
    return application.Run();
}
