// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once

// A test that loads the Qt Quick items includes this once. In a build of static libraries the
// module's plugin is linked into the test (zel_use_quick_plugin) and has to be imported by name,
// as a program of such a build would; a shared build finds the plugin in the build's QML folder.
#ifdef ZEL_QUICK_STATIC
#include <QtQml/qqmlextensionplugin.h>
Q_IMPORT_QML_PLUGIN(Zel_ComponentsPlugin)
#endif
