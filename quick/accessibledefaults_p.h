// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// ZelAccessibleDefaults: what an item tells a screen reader of itself (its Accessible role, name
// and description, as QML's Accessible attached properties hold them), as Qt Quick's own
// display items do; a value that QML gives the item instead stays.

#include <QByteArray>
#include <QHash>
#include <QVariant>

class QQuickItem;

class ZelAccessibleDefaults {
public:
    explicit ZelAccessibleDefaults(QQuickItem* item);

    // The item's own value of an Accessible property ("role", "name", "description").
    void set(const char* property, const QVariant& value);
    // Called once QML has made the item and set what it sets: from then on the values reach it.
    void complete();

private:
    void give(const char* property);

    QQuickItem* m_item;
    QHash<QByteArray, QVariant> m_values;
    // What was last written to each property: a property holding anything else is QML's.
    QHash<QByteArray, QVariant> m_given;
    bool m_complete = false;
};
