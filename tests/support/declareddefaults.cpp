// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "declareddefaults.h"

#include <zel/private/formvalues_p.h>

#include <QMetaProperty>

namespace zel::test {

DeclaredDefaults CompareDeclaredDefaults(const QObject& object)
{
    DeclaredDefaults result;
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const std::optional<QString> declared = DeclaredDefault(meta, property.name());
        if (!declared)
            continue;
        const QString name = QString::fromLatin1(property.name());
        result.Checked << name;
        QString actual;
        try {
            actual = FormatValue(property.read(&object), property);
        } catch (const EFormValueError& fault) {
            actual = QStringLiteral("unwritable (%1)").arg(fault.Message());
        }
        if (actual != *declared)
            result.Mismatches
                << QStringLiteral("%1 is %2, declared %3").arg(name, actual, *declared);
    }
    return result;
}

}  // namespace zel::test
