// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QTranslator>

// Resources of a static library are registered by hand, outside any namespace.
static void InitCatalogueResources() { Q_INIT_RESOURCE(zelcomponents_translations); }

namespace zel {

namespace {

const char* const kCatalogue = "zelcomponents_";
const char* const kBuiltIn = ":/zel/translations";

// The texts are written in English, so an English locale (or the C locale) wants no catalogue.
bool IsSourceLanguage(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

}  // namespace

QString TranslationsPath() { return QStringLiteral(ZEL_TRANSLATIONS_DIR); }

bool LoadTranslator(QTranslator& translator, const QLocale& locale)
{
    static const bool registered = (InitCatalogueResources(), true);
    Q_UNUSED(registered);
    for (const QString& language : locale.uiLanguages()) {
        if (IsSourceLanguage(QLocale(language)))
            return false;
        // "de-DE" looks for zelcomponents_de_DE.qm, then for zelcomponents_de.qm.
        const QString name = QLatin1String(kCatalogue) + QString(language).replace(u'-', u'_');
        if (translator.load(name, QLatin1String(kBuiltIn))
            || translator.load(name, TranslationsPath()))
            return true;
    }
    return false;
}

}  // namespace zel
