// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formtexts_p.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zel {

namespace {

// Picks out the strings of a parsed form that people read and looks up their translations.
// FormTexts walks the object tree depth first and lists them, while TranslatedFormValue swaps the
// strings of an already converted value. Collect passes the root's class name down unchanged as
// the context, so lookups match only when TranslatedFormValue gets that same name.
// TranslatedFormValue sees no property name; the choice by name rests with IsTranslatedProperty.
constexpr std::array<QLatin1String, 6> kTranslatedProperties{{
    QLatin1String("Caption"),
    QLatin1String("Hint"),
    QLatin1String("AccessibleName"),
    QLatin1String("AccessibleDescription"),
    QLatin1String("Lines"),
    QLatin1String("Items"),
}};

QString Translated(const char* context, const QString& text)
{
    if (text.isEmpty())
        return text;
    // A named array keeps the bytes alive for the raw pointer that translate takes and for the
    // comparison below.
    const QByteArray source = text.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData());
    // Without a translation the text comes back through UTF-8, which would change a lone
    // surrogate that a form spelt with its code: what is not translated stays as read.
    return translated == QString::fromUtf8(source) ? text : translated;
}

void Collect(const TObjectNode& node, const QString& context, std::vector<TFormText>& texts)
{
    // An object without a name is listed under its class, so Where still points somewhere.
    const QString object = node.Name.isEmpty() ? node.ClassName : node.Name;
    for (const TPropertyNode& property : node.Properties) {
        // Only the part after the last dot counts: "Title.Caption" is tested as "Caption", and a
        // name without a dot as a whole.
        if (!IsTranslatedProperty(QStringView(property.Name).split(u'.').last()))
            continue;
        const QString where = object + u'.' + property.Name;
        const TFormValue& value = property.Value;
        if (value.ValueKind == TFormValue::String && !value.Text.isEmpty())
            texts.push_back({context, value.Text, where});
        if (value.ValueKind == TFormValue::List)
            for (const QString& item : value.Items)
                if (!item.isEmpty())
                    texts.push_back({context, item, where});
    }
    for (const auto& child : node.Children)
        Collect(*child, context, texts);
}

}  // namespace

bool IsTranslatedProperty(QStringView name)
{
    return std::find(kTranslatedProperties.begin(), kTranslatedProperties.end(), name)
           != kTranslatedProperties.end();
}

QVariant TranslatedFormValue(const QByteArray& context, const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QString>())
        return Translated(context.constData(), value.toString());
    if (value.metaType() == QMetaType::fromType<QStringList>()) {
        QStringList items = value.toStringList();
        for (QString& item : items)
            item = Translated(context.constData(), item);
        return items;
    }
    return value;
}

std::vector<TFormText> FormTexts(const TObjectNode& root)
{
    std::vector<TFormText> texts;
    Collect(root, root.ClassName, texts);
    return texts;
}

}  // namespace zel
