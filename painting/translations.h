// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The translations of the components' own texts (a gradient's screen-reader description, the
// painting's error messages, the Designer plugin's tool tips), one catalogue for every library:
// zelcomponents_<language>.qm. A library never installs a translator by itself, which would
// change its host program's texts behind the program's back: the program loads the catalogue
// with its own translations, as it loads Qt's.
//
//     QTranslator zelTranslator;
//     if (zel::LoadTranslator(zelTranslator))
//         QCoreApplication::installTranslator(&zelTranslator);

#include <zel/zelpainting_export.h>

#include <QLocale>
#include <QString>

class QTranslator;

namespace zel {

/// The folder the catalogues are installed in, `<prefix>/share/zelcomponents/translations`, which
/// the CMake package names as ZelComponents_TRANSLATIONS_DIR: a program may load a catalogue from
/// there itself (QTranslator::load(locale, "zelcomponents", "_", folder)).
ZEL_PAINTING_EXPORT QString TranslationsPath();

/// Loads into translator the catalogue of the first of the locale's user-interface languages
/// that has one, from the catalogues built into the library and then from TranslationsPath().
/// Loads nothing and answers false when English, the texts' own language, comes first or no
/// language has a catalogue.
ZEL_PAINTING_EXPORT bool LoadTranslator(QTranslator& translator, const QLocale& locale = QLocale());

}  // namespace zel
