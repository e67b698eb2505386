// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The values of stored form descriptions: their parsed form, and their conversion to and from
// the types of published properties. Shared by the reader, the writer and declared defaults.

#include <zel/private/zeltoolkit_tests_export_p.h>
#include <zel/sysutils.h>

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace zel {

class TComponent;

struct ZEL_TOOLKIT_TESTS_EXPORT TFormValue {
    enum Kind { Integer, Identifier, String, Set, List };
    Kind ValueKind = Integer;
    qlonglong Number = 0;
    QString Text;       // identifier or string
    QStringList Items;  // set members or list strings

    bool operator==(const TFormValue&) const = default;
};

// Finds one of the root's components by name, for a value that refers to one.
using TComponentLookup = std::function<TComponent*(const QString& name)>;

// A value that does not fit its property, or one that a stored form cannot hold: what is wrong,
// which the reader and the writer give in their own errors with the line or the component.
class ZEL_TOOLKIT_TESTS_EXPORT EFormValueError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EFormValueError"; }
};

// Converts a parsed value to the property's type; raises EFormValueError when it does not fit.
// Events are bound to root's methods; a component reference is found by find, or, without one,
// among root's components.
ZEL_TOOLKIT_TESTS_EXPORT QVariant ConvertValue(const TFormValue& value,
                                               const QMetaProperty& property, QObject* root,
                                               const TComponentLookup& find = {});

// The value as the writer writes it; raises EFormValueError when it cannot be written: a type
// stored forms do not hold, an enumeration's number that names none of its values ("9 is no value
// of TZelGradDirection"), a set with bits that no member names.
ZEL_TOOLKIT_TESTS_EXPORT QString FormatValue(const QVariant& value, const QMetaProperty& property);

// The declared default of a property ("<name>.default" class info), if the class declares one.
ZEL_TOOLKIT_TESTS_EXPORT std::optional<QString> DeclaredDefault(const QMetaObject* meta,
                                                                const char* property);
// Whether the property's stored condition ("<name>.stored" class info naming a method) holds.
ZEL_TOOLKIT_TESTS_EXPORT bool StoredConditionHolds(QObject* object, const QMetaProperty& property);

// The class name as stored forms write it: without its namespace ("TZelGrad").
ZEL_TOOLKIT_TESTS_EXPORT QString BareClassName(const QObject& object);
// A C++ type's name as messages about stored forms give it: without its namespace.
ZEL_TOOLKIT_TESTS_EXPORT QString StoredTypeName(const char* cppName);

// Whether a component name can stand in a stored form: a letter or underscore, then letters,
// digits and underscores, all of them ASCII.
ZEL_TOOLKIT_TESTS_EXPORT bool IsValidName(const QString& name);

// Quotes a string: 'text' with '' for a quote, and #n for control characters and line ends.
ZEL_TOOLKIT_TESTS_EXPORT QString QuoteString(const QString& text);

}  // namespace zel
