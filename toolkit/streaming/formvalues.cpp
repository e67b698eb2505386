// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formlexer_p.h"
#include "formvalues_p.h"
#include <zel/component.h>
#include <zel/events.h>
#include <zel/graphics.h>
#include <zel/private/identtable_p.h>
#include <zel/sysutils.h>

#include <QCoreApplication>
#include <QMetaEnum>

#include <array>
#include <cstring>

namespace zel {

namespace {

// Converts property values between the parsed TFormValue, the typed QVariant and the text of a
// stored form. ConvertValue picks a branch by the property's type, and FormatValue goes the other
// way; both take enumerations through plain integers with FromRawInteger and RawInteger. A value
// that does not fit ends in Refuse or Expected, which throw EFormValueError, so callers get no
// error value to test. Nothing is kept between calls. DeclaredDefault and StoredConditionHolds
// read class info, from which the writer decides whether a property is written at all.
constexpr std::array<detail::IdentOf<TCursor>, 6> kCursorIdents{{
    {crDefault, "crDefault"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crDrag, "crDrag"},
    {crHandPoint, "crHandPoint"},
}};

bool IsIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// Enumerations and flags of any width, read and written as plain integers.
qlonglong RawInteger(const QVariant& value)
{
    // The C++ type is known only at run time, so its size picks an integer of the same width and
    // memcpy moves the bytes without an aliasing cast.
    const void* data = value.constData();
    switch (value.metaType().sizeOf()) {
    case 1: {
        int8_t v;
        std::memcpy(&v, data, 1);
        // A byte of 200 in an unsigned enumeration must give 200; read as signed it would be -56
        // and match no key.
        return value.metaType().flags().testFlag(QMetaType::IsUnsignedEnumeration)
                   ? qlonglong(uint8_t(v))
                   : v;
    }
    case 2: {
        int16_t v;
        std::memcpy(&v, data, 2);
        return v;
    }
    case 4: {
        // The sign is kept, as in the int that QMetaEnum::value returns, so a flag in bit 31 is
        // negative on both sides when FormatValue compares them.
        int32_t v;
        std::memcpy(&v, data, 4);
        return v;
    }
    default: {
        qlonglong v = 0;
        std::memcpy(&v, data, sizeof v);
        return v;
    }
    }
}

// The counterpart of RawInteger: it keeps the low bytes that the type has room for. The number 200
// becomes the byte 0xC8 in a one-byte enumeration, and RawInteger reads that as 200 again if the
// enumeration is unsigned.
QVariant FromRawInteger(QMetaType type, qlonglong number)
{
    // This creates a default value of the type, so there is storage of the right size to
    // overwrite.
    QVariant result(type);
    void* data = result.data();
    switch (type.sizeOf()) {
    case 1: {
        const auto v = static_cast<int8_t>(number);
        std::memcpy(data, &v, 1);
        break;
    }
    case 2: {
        const auto v = static_cast<int16_t>(number);
        std::memcpy(data, &v, 2);
        break;
    }
    case 4: {
        const auto v = static_cast<int32_t>(number);
        std::memcpy(data, &v, 4);
        break;
    }
    default: std::memcpy(data, &number, sizeof number); break;
    }
    return result;
}

QString KindName(const TFormValue& value)
{
    switch (value.ValueKind) {
    case TFormValue::Integer: return QCoreApplication::translate("toolkit/streaming", "a number");
    case TFormValue::Identifier:
        return QCoreApplication::translate("toolkit/streaming", "the identifier '%1'")
            .arg(InputForMessage(value.Text));
    case TFormValue::String: return QCoreApplication::translate("toolkit/streaming", "a string");
    case TFormValue::Set: return QCoreApplication::translate("toolkit/streaming", "a set");
    case TFormValue::List: return QCoreApplication::translate("toolkit/streaming", "a list");
    }
    return {};
}

// The exception carries only the fault. Where it happened is added by whoever catches it, as the
// writer does with the property and the component.
[[noreturn]] void Refuse(const QString& fault) { throw EFormValueError(fault); }

[[noreturn]] void Expected(const QString& what, const TFormValue& value)
{
    Refuse(QCoreApplication::translate("toolkit/streaming", "expected %1, found %2")
               .arg(what, KindName(value)));
}

// The range a stored integer must keep for each integer type; every other one takes 32 bits.
struct IntegerRange {
    int TypeId;
    qlonglong Low;
    qlonglong High;
};

constexpr std::array<IntegerRange, 7> kIntegerRanges{{
    {QMetaType::Short, INT16_MIN, INT16_MAX},
    {QMetaType::UShort, 0, UINT16_MAX},
    {QMetaType::Char, INT8_MIN, INT8_MAX},
    {QMetaType::SChar, INT8_MIN, INT8_MAX},
    {QMetaType::UChar, 0, UINT8_MAX},
    {QMetaType::UInt, 0, UINT32_MAX},
    {QMetaType::ULong, 0, UINT32_MAX},
}};

QVariant ConvertInteger(const TFormValue& value, QMetaType type)
{
    if (value.ValueKind != TFormValue::Integer)
        Expected(QCoreApplication::translate("toolkit/streaming", "a number"), value);
    qlonglong low = INT32_MIN, high = INT32_MAX;
    for (const IntegerRange& range : kIntegerRanges)
        if (range.TypeId == type.id()) {
            low = range.Low;
            high = range.High;
        }
    // Checked on the full 64-bit number, before it is narrowed: 256 for a UChar is refused with
    // the range 0..255 instead of turning into 0.
    if (value.Number < low || value.Number > high)
        Refuse(QCoreApplication::translate("toolkit/streaming", "%1 is out of range (%2..%3)")
                   .arg(value.Number)
                   .arg(low)
                   .arg(high));
    QVariant result(value.Number);
    result.convert(type);
    return result;
}

// Flags take a set and other enumerations one identifier; neither takes a number. Keys must match
// in case, unlike True and False in ConvertValue.
QVariant ConvertEnum(const TFormValue& value, const QMetaProperty& property)
{
    const QMetaEnum meta = property.enumerator();
    if (property.isFlagType()) {
        if (value.ValueKind != TFormValue::Set)
            Expected(QCoreApplication::translate("toolkit/streaming", "a set"), value);
        // Members are joined by OR, so order and repeats do not matter: members of value 1 and 4
        // give 5, and an empty set gives 0.
        qlonglong bits = 0;
        for (const QString& item : value.Items) {
            bool ok = false;
            const int bit = meta.keyToValue(item.toLatin1().constData(), &ok);
            if (!ok)
                Refuse(QCoreApplication::translate("toolkit/streaming", "'%1' is no member of %2")
                           .arg(InputForMessage(item), QLatin1String(meta.name())));
            bits |= bit;
        }
        return FromRawInteger(property.metaType(), bits);
    }
    if (value.ValueKind != TFormValue::Identifier)
        Expected(QCoreApplication::translate("toolkit/streaming", "an identifier of %1")
                     .arg(QLatin1String(meta.name())),
                 value);
    bool ok = false;
    const int number = meta.keyToValue(value.Text.toLatin1().constData(), &ok);
    if (!ok)
        Refuse(QCoreApplication::translate("toolkit/streaming", "'%1' is no value of %2")
                   .arg(InputForMessage(value.Text), QLatin1String(meta.name())));
    return FromRawInteger(property.metaType(), number);
}

QVariant ConvertReference(const TFormValue& value, const QMetaProperty& property, QObject* root,
                          const TComponentLookup& find)
{
    if (value.ValueKind != TFormValue::Identifier)
        Expected(QCoreApplication::translate("toolkit/streaming", "a component's name"), value);
    auto* owner = qobject_cast<TComponent*>(root);
    // A lookup that is given decides alone: if it returns null, the owner's components are not
    // searched as a second try.
    TComponent* target = find    ? find(value.Text)
                         : owner ? owner->FindComponent(value.Text)
                                 : nullptr;
    const QMetaObject* wanted = property.metaType().metaObject();
    if (!target)
        Refuse(QCoreApplication::translate("toolkit/streaming", "no component named '%1'")
                   .arg(InputForMessage(value.Text)));
    // Without a meta-object for the pointer's class there is nothing to check the target against,
    // and the reference is accepted.
    if (wanted && !target->metaObject()->inherits(wanted))
        Refuse(QCoreApplication::translate("toolkit/streaming", "'%1' is no %2")
                   .arg(InputForMessage(value.Text), StoredTypeName(wanted->className())));
    // The constructor copies from the address it gets, so it needs the address of the pointer. The
    // variant then has the property's own pointer type rather than TComponent*.
    return QVariant(property.metaType(), &target);
}

}  // namespace

QVariant ConvertValue(const TFormValue& value, const QMetaProperty& property, QObject* root,
                      const TComponentLookup& find)
{
    const QMetaType type = property.metaType();
    // Events, colours and cursors are tested before the general branches, so that their own
    // spellings apply whatever kind of type lies beneath them.
    if (IsEventType(type)) {
        if (value.ValueKind != TFormValue::Identifier)
            Expected(QCoreApplication::translate("toolkit/streaming", "a method's name"), value);
        QVariant result(type);
        if (!BindEventVariant(result, root, value.Text.toLatin1()))
            Refuse(QCoreApplication::translate("toolkit/streaming",
                                               "the form has no method '%1' that fits %2")
                       .arg(InputForMessage(value.Text), QLatin1String(property.name())));
        return result;
    }
    if (type == QMetaType::fromType<TColor>()) {
        TColor color{};
        // A number outside 32 bits fails this test and, not being an identifier, is refused below.
        // The cast is therefore reached only by numbers it can hold.
        if (value.ValueKind == TFormValue::Integer && value.Number >= INT32_MIN
            && value.Number <= INT32_MAX)
            color = TColor(static_cast<int32_t>(value.Number));
        else if (value.ValueKind != TFormValue::Identifier || !IdentToColor(value.Text, color))
            Expected(QCoreApplication::translate("toolkit/streaming", "a colour"), value);
        return QVariant::fromValue(color);
    }
    if (type == QMetaType::fromType<TCursor>()) {
        if (value.ValueKind == TFormValue::Integer && value.Number >= INT16_MIN
            && value.Number <= INT16_MAX)
            return QVariant::fromValue(TCursor(static_cast<int16_t>(value.Number)));
        // A number outside 16 bits also arrives here; it gives no named cursor and so ends in the
        // refusal below.
        const std::optional<TCursor> named = value.ValueKind == TFormValue::Identifier
                                                 ? detail::ValueOfIdent(kCursorIdents, value.Text)
                                                 : std::nullopt;
        if (named)
            return QVariant::fromValue(*named);
        Expected(QCoreApplication::translate("toolkit/streaming", "a cursor"), value);
    }
    if (property.isEnumType())
        return ConvertEnum(value, property);
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return ConvertReference(value, property, root, find);
    switch (type.id()) {
    case QMetaType::Bool:
        if (value.ValueKind == TFormValue::Identifier
            && (value.Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                || value.Text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)) {
            return QVariant(value.Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        }
        // Expected does not return, which is what keeps this case from running on into the next
        // one.
        Expected(QCoreApplication::translate("toolkit/streaming", "True or False"), value);
    case QMetaType::QString:
        if (value.ValueKind != TFormValue::String)
            Expected(QCoreApplication::translate("toolkit/streaming", "a string"), value);
        return QVariant(value.Text);
    case QMetaType::QStringList:
        if (value.ValueKind != TFormValue::List)
            Expected(QCoreApplication::translate("toolkit/streaming", "a list of strings"), value);
        return QVariant(value.Items);
    default:
        if (IsIntegerType(type.id()))
            return ConvertInteger(value, type);
        Refuse(QCoreApplication::translate("toolkit/streaming",
                                           "properties of type %1 cannot be stored")
                   .arg(StoredTypeName(type.name())));
    }
}

QString BareClassName(const QObject& object)
{
    return StoredTypeName(object.metaObject()->className());
}

// The text after the last colon is kept: "zel::TZelGrad" has it at index 4, so the name starts at
// 5. Without a colon lastIndexOf gives -1 and the whole name stays. Templates must be caught
// first, since a colon among their parameters would cut the name in the middle.
QString StoredTypeName(const char* cppName)
{
    const QString name = QString::fromLatin1(cppName);
    // A template instance has no name in a stored form; its parameters are no help to a reader.
    if (name.contains(u'<'))
        return QCoreApplication::translate("toolkit/streaming", "a type of its own");
    return name.mid(name.lastIndexOf(u':') + 1);
}

QString QuoteString(const QString& text)
{
    // The loop below opens a quote only at a character, so an empty text would come out as nothing
    // at all.
    if (text.isEmpty())
        return QStringLiteral("''");
    QString result;
    // True while a quoted run is open. Codes stand outside the quotes, so a, line feed, b becomes
    // 'a'#10'b', and two codes in a row follow each other directly, as in #13#10.
    bool open = false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || IsFormLineEnd(c)) {
            if (open)
                result += u'\'';
            open = false;
            result += u'#' + QString::number(c.unicode());
            continue;
        }
        if (!open)
            result += u'\'';
        open = true;
        result += c == u'\'' ? QStringLiteral("''") : QString(c);
    }
    if (open)
        result += u'\'';
    return result;
}

// Lists have no branch here and would be refused as a type that cannot be stored; the writer
// handles a QStringList itself before it calls this. The writer also compares this text with that
// of the declared default, so equal values must give equal text.
QString FormatValue(const QVariant& value, const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TColor>()) {
        // A colour without a name is written as eight upper-case hexadecimal digits, 255 as
        // $000000FF. The unsigned cast gives a negative value its bit pattern instead of a minus
        // sign.
        const TColor color = value.value<TColor>();
        const QString ident = ColorToIdent(color);
        return !ident.isEmpty() ? ident
                                : QStringLiteral("$%1")
                                      .arg(static_cast<uint32_t>(color), 8, 16, QLatin1Char('0'))
                                      .toUpper();
    }
    if (type == QMetaType::fromType<TCursor>()) {
        const TCursor cursor = value.value<TCursor>();
        const QString ident = detail::IdentFor(kCursorIdents, cursor);
        return !ident.isEmpty() ? ident : QString::number(cursor);
    }
    if (property.isEnumType()) {
        const QMetaEnum meta = property.enumerator();
        const qlonglong number = RawInteger(value);
        if (property.isFlagType()) {
            QStringList members;
            qlonglong covered = 0;
            // A member of value 0 is skipped, since its test would hold for every number. A member
            // that combines others is listed beside them: with members 1, 2 and 3, the number 3
            // names all three, and reading them back by OR gives 3 again.
            for (int i = 0; i < meta.keyCount(); ++i)
                if (meta.value(i) != 0 && (number & meta.value(i)) == meta.value(i)) {
                    members << QString::fromLatin1(meta.key(i));
                    covered |= meta.value(i);
                }
            // With members 1 and 2, the number 5 covers only 1. Writing that set would drop bit 4
            // unnoticed, so it is refused.
            if (covered != number)
                Refuse(QCoreApplication::translate("toolkit/streaming",
                                                   "%1 has bits that no member of %2 names")
                           .arg(number)
                           .arg(QLatin1String(meta.name())));
            return u'[' + members.join(QStringLiteral(", ")) + u']';
        }
        // Setters take any number, also one that names no value.
        if (const char* key = meta.valueToKey(static_cast<int>(number)))
            return QString::fromLatin1(key);
        Refuse(QCoreApplication::translate("toolkit/streaming", "%1 is no value of %2")
                   .arg(number)
                   .arg(QLatin1String(meta.name())));
    }
    switch (type.id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QString: return QuoteString(value.toString());
    default:
        if (IsIntegerType(type.id()))
            return QString::number(value.toLongLong());
        Refuse(QCoreApplication::translate("toolkit/streaming",
                                           "properties of type %1 cannot be stored")
                   .arg(StoredTypeName(type.name())));
    }
}

std::optional<QString> DeclaredDefault(const QMetaObject* meta, const char* property)
{
    // The search includes base classes, and the most derived declaration wins, so a subclass can
    // declare another default for an inherited property. No entry gives nullopt, which differs
    // from a default declared as empty text.
    const int index = meta->indexOfClassInfo((QByteArray(property) + ".default").constData());
    if (index < 0)
        return std::nullopt;
    return QString::fromLatin1(meta->classInfo(index).value());
}

// Two conditions must hold: the property's own STORED attribute, then the method that the class
// info names, if there is one. A missing or unsuitable method counts as stored, so a wrong
// declaration costs an extra line in the form and not a lost value.
bool StoredConditionHolds(QObject* object, const QMetaProperty& property)
{
    if (!property.isStored())
        return false;
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfClassInfo((QByteArray(property.name()) + ".stored").constData());
    if (index < 0)
        return true;
    const char* condition = meta->classInfo(index).value();
    const int method = meta->indexOfMethod((QByteArray(condition) + "()").constData());
    if (method < 0 || meta->method(method).returnMetaType() != QMetaType::fromType<bool>()) {
        qWarning("%s.%s: no invokable method %s() returning bool says whether it is stored; "
                 "it is stored",
                 meta->className(), property.name(), condition);
        return true;
    }
    bool stored = true;
    // The call must be direct, because a queued one could not hand back a result. If the call
    // fails, stored keeps its initial true.
    meta->method(method).invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, stored));
    return stored;
}

// A component name as stored forms hold it: a letter or underscore, then letters, digits and
// underscores, all of them ASCII.
bool IsValidName(const QString& name)
{
    // An empty name is not valid here, so a caller that allows unnamed components tests for that
    // first, as the writer's CheckName does.
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        // A digit passes anywhere but in first place: "Edit1" is valid, "1Edit" is not.
        if (!letter && (i == 0 || c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

}  // namespace zel
