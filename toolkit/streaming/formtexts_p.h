// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The texts of a stored form that people read: its captions, hints, screen-reader words and
// text lines. The reader shows them as the program's translations give them, with the form's
// class (the root's, TForm1) as the context, and the build lists them for the translators
// (translations/formtexts.cpp), since lupdate cannot read forms. Names, font faces,
// identifiers and every other value stay as stored.

#include "formparser_p.h"
#include <zel/private/zeltoolkit_tests_export_p.h>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <vector>

namespace zel {

struct TFormText {
    QString Context;  // the form's class
    QString Text;
    QString Where;  // the object and property, for the translators: "memInfo.Lines"
};

// True for a property whose stored text people read, by the last part of its name: Caption,
// Hint, AccessibleName, AccessibleDescription, Lines, Items.
ZEL_TOOLKIT_TESTS_EXPORT bool IsTranslatedProperty(QStringView name);

// A string, or each string of a list, as the translations give it in context; an empty one, or
// one without a translation, as it is.
ZEL_TOOLKIT_TESTS_EXPORT QVariant TranslatedFormValue(const QByteArray& context,
                                                      const QVariant& value);

// Every text of a parsed form that the reader translates, in stored order.
ZEL_TOOLKIT_TESTS_EXPORT std::vector<TFormText> FormTexts(const TObjectNode& root);

}  // namespace zel
