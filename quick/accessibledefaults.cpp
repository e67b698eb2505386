// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "accessibledefaults_p.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace {

// The object QML's Accessible attached properties live on, from which Qt Quick's accessibility
// reads an item's role, name and description; made as QML makes it.
QObject* AccessibleAttached(QObject* item)
{
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type)
        return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, type), true);
}

// Whether an Accessible property holds what it starts with: no role, an empty text.
bool Unset(const QMetaProperty& property, const QVariant& value)
{
    return property.isEnumType() ? value.toInt() == 0 : value.toString().isEmpty();
}

}  // namespace

ZelAccessibleDefaults::ZelAccessibleDefaults(QQuickItem* item) : m_item(item) {}

void ZelAccessibleDefaults::set(const char* property, const QVariant& value)
{
    m_values.insert(property, value);
    // QML keeps attached objects in data of its own that it gives the item after constructing
    // it: one made before would be lost to it.
    if (m_complete)
        give(property);
}

void ZelAccessibleDefaults::complete()
{
    m_complete = true;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        give(it.key().constData());
}

void ZelAccessibleDefaults::give(const char* name)
{
    QObject* attached = AccessibleAttached(m_item);
    if (!attached)
        return;
    const QMetaObject* type = attached->metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(name));
    const QVariant current = property.read(attached);
    const auto given = m_given.constFind(name);
    if (given == m_given.cend() ? !Unset(property, current) : current != *given)
        return;
    property.write(attached, m_values.value(name));
    m_given.insert(name, property.read(attached));
}
