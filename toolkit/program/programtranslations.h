// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's translations: Qt's own (the texts of its dialogs and boxes), the components'
// and the program's, for the user's language.

#include <zel/zeltoolkit_export.h>

#include <QString>

namespace zel {

// Installs in the running application the translators for the first of the user's interface
// languages (QLocale(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program is translated
// into: Qt's (qtbase, from Qt's translations folder), the components' (LoadTranslator) and the
// program's own, last, so that where its words differ from Qt's they are shown. English, the
// language the texts are written in, installs nothing when it comes first. Answers the language
// chosen ("de-DE"), or an empty string. The translators belong to the application object.
ZEL_TOOLKIT_EXPORT QString InstallProgramTranslations();

}  // namespace zel
