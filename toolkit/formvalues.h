#pragma once
// The values of stored form descriptions: their parsed form, and their conversion to and from
// the types of published properties. Shared by the reader, the writer and declared defaults.

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zel {

struct TFormValue {
    enum Kind { Integer, Identifier, String, Set, List };
    Kind ValueKind = Integer;
    qlonglong Number = 0;
    QString Text;        // identifier or string
    QStringList Items;   // set members or list strings
};

// Converts a parsed value to the property's type; returns an error text when it does not fit.
// Events and component references are resolved against root.
std::optional<QString> ConvertValue(const TFormValue& value, const QMetaProperty& property,
                                    QObject* root, QVariant& result);

// The value as the writer writes it; empty when the property's type cannot be written.
QString FormatValue(const QVariant& value, const QMetaProperty& property);

// Parses one value from its written form ("clBlue", "True", "-13", "'x'", "[fsBold]").
std::optional<TFormValue> ParseValueText(const QString& text);

// The declared default of a property ("<name>.default" class info), if the class declares one.
std::optional<QString> DeclaredDefault(const QMetaObject* meta, const char* property);
// Whether the property's stored condition ("<name>.stored" class info naming a method) holds.
bool StoredConditionHolds(QObject* object, const QMetaProperty& property);

// The class name as stored forms write it: without its namespace ("TZelGrad").
QString BareClassName(const QObject& object);

// Quotes a string: 'text' with '' for a quote and #n for control characters.
QString QuoteString(const QString& text);

}  // namespace zel
