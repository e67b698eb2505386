// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "programtranslations.h"

#include <zel/translations.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <utility>

// Resources of a static library are registered by hand, outside any namespace.
static void InitProgramCatalogueResources() { Q_INIT_RESOURCE(zeldemo_translations); }

namespace zel {

namespace {

// Settles on one language and installs up to three translators for it on the application object.
// The program's own catalogue decides: ChooseLanguage loads it, and the language it answers then
// selects Qt's and the components' catalogues, each left out when it does not load. Without an
// application object nothing is loaded.
const char* const kBuiltIn = ":/zel/translations";

bool IsSourceLanguage(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The first of the user's languages whose catalogue of the program loads into translator.
QString ChooseLanguage(QTranslator& translator)
{
    for (const QString& language : QLocale().uiLanguages()) {
        // Ends the search rather than passing over the entry: with French, English, German and no
        // French catalogue, the texts stay English.
        if (IsSourceLanguage(QLocale(language)))
            return {};
        // "de-DE" asks for zeldemo_de_DE; QTranslator::load also tries shorter names, so
        // zeldemo_de serves too.
        const QString name = QLatin1String("zeldemo_") + QString(language).replace(u'-', u'_');
        if (translator.load(name, QLatin1String(kBuiltIn)))
            return language;
    }
    return {};
}

void Install(std::unique_ptr<QTranslator> translator)
{
    // installTranslator takes no ownership, so the parent must be set before the pointer is
    // released.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace

QString InstallProgramTranslations()
{
    static const bool registered = (InitProgramCatalogueResources(), true);
    Q_UNUSED(registered);
    if (!QCoreApplication::instance())
        return {};
    auto program = std::make_unique<QTranslator>();
    const QString language = ChooseLanguage(*program);
    if (language.isEmpty())
        return {};
    const QLocale locale(language);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(std::move(qt));
    auto components = std::make_unique<QTranslator>();
    if (LoadTranslator(*components, locale))
        Install(std::move(components));
    // Qt asks the translator installed last first.
    Install(std::move(program));
    return language;
}

}  // namespace zel
