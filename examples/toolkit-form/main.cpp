// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// toolkit-form: a form of the Zel toolkit holding both components, built in code and shown. With
// --once it ends as soon as the label has sized itself, printing its size ("label W H").

#include <zel/Zelverlbl.h>
#include <zel/application.h>
#include <zel/form.h>
#include <zel/zelgrad.h>

#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    zel::TApplication application(argc, argv);
    zel::TForm* form = nullptr;
    application.CreateForm(form);  // owned by the application, and its main form
    form->SetCaption(QStringLiteral("Zel components on their toolkit"));
    form->SetBounds(0, 0, 300, 260);
    auto* grad = new zel::TZelGrad(form);  // owned by the form, which it fills
    grad->SetParent(form);
    grad->SetZelGradDir(zel::gdEllipse);
    grad->SetZelFromColor(zel::clYellow);
    grad->SetZelToColor(zel::clRed);
    auto* label = new zel::TZelVertLabel(form);
    label->SetParent(form);
    label->SetCaption(QStringLiteral("Zel GRAD"));
    label->SetZelDirection(zel::drDown);
    label->SetZelShadow(true);

    // The label sizes itself when it first paints; a new label is 65 x 17.
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (label->Height() == 17 && ++polls < 250)
            return;
        std::printf("label %d %d\n", label->Width(), label->Height());
        application.Terminate();
    });
    if (once)
        poll.start(20);
    return application.Run();
}
