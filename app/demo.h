#pragma once
// The demo's start-up: registers the classes its forms name, creates the main window from its
// stored form and runs until it closes.

#include <zel/application.h>

#include <QString>

namespace zel {

void RegisterDemoClasses();
// Runs the program on the application object; an exception escaping start-up is shown in the
// last-resort box and gives exit code 1. The form resource is the main window's description.
int RunDemo(TApplication& application, const QString& mainFormResource = QStringLiteral("TFORM1"));

}  // namespace zel
