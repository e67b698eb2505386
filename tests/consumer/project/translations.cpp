// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// translations-consumer: finds the components' German catalogue in the folder the package names
// (ZelComponents_TRANSLATIONS_DIR), and through the painting core's zel::LoadTranslator; prints
// the German of one of the catalogue's texts from each, "-" where none was found.

#include <zel/translations.h>

#include <QTranslator>

#include <cstdio>

int main()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QTranslator installed;
    QTranslator loaded;
    const bool fromFolder =
        installed.load(german, QStringLiteral("zelcomponents"), QStringLiteral("_"),
                       QStringLiteral(ZEL_TRANSLATIONS_DIR));
    const bool fromLibrary = zel::LoadTranslator(loaded, german);
    const char* text = "Floating point overflow";
    std::printf("%s|%s\n",
                fromFolder ? installed.translate("painting", text).toUtf8().constData() : "-",
                fromLibrary ? loaded.translate("painting", text).toUtf8().constData() : "-");
    return 0;
}
