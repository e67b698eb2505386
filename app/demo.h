// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The demo's start-up: makes its stored forms and the classes they name known, creates the main
// window from its stored form and runs until it closes.

#include <zel/application.h>

#include <QString>

#include <optional>

namespace zel {

// Reads the command line before any window exists, so that it needs no display: --help and
// --version print their answer and give the exit code to end with; otherwise the program
// starts (no value). Qt's standard options (-reverse, -style NAME, -platformtheme NAME, ...) are
// left to Qt, and their values too.
std::optional<int> AnswerCommandLine(int argc, char** argv);
// Once the windowing system has taken its own options (-platform, -style, ...) out of the
// command line, says in one line which arguments are left and ignored, if any.
void WarnAboutIgnoredArguments(int argc, char** argv);

// Makes known what the demo's windows are built from: the form descriptions and the icon
// compiled into the program, and every class the forms name. Once, at start-up, before the first
// window is made; later calls do nothing.
void InitDemo();
// Runs the program on the application object; an exception escaping start-up is shown in the
// last-resort box and gives exit code 1. The form resource is the main window's description.
int RunDemo(TApplication& application, const QString& mainFormResource = QStringLiteral("TFORM1"));

}  // namespace zel
