// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The platform the benchmark programs run on when none is chosen.

#include <QByteArray>
#include <QtGlobal>

// The offscreen platform, unless QT_QPA_PLATFORM picks one (a real screen, for a look).
inline void UseOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
