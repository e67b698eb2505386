// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formwriter.h"

#include "formparser_p.h"
#include "formvalues_p.h"
#include <zel/control.h>
#include <zel/events.h>
#include <zel/sysutils.h>
#include <zel/wincontrol.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QTextStream>

namespace zel {

namespace {

class Writer {
public:
    explicit Writer(const TComponent& root) : FRoot(const_cast<TComponent&>(root)) {}

    QString Write()
    {
        WriteObject(FRoot, 0);
        return FText;
    }

private:
    static QString Indent(int depth) { return QString(depth * 2, u' '); }

    void WriteObject(TComponent& object, int depth)
    {
        CheckName(object);
        FText += Indent(depth) + QStringLiteral("object ");
        if (!object.Name().isEmpty())
            FText += object.Name() + QStringLiteral(": ");
        FText += BareClassName(object) + u'\n';
        WriteProperties(object, object, QString(), depth + 1);
        for (TComponent* child : ChildrenOf(object))
            WriteObject(*child, depth + 1);
        FText += Indent(depth) + QStringLiteral("end\n");
    }

    // What is written inside an object: controls whose parent it is, and, inside the root, every
    // owned component that has no parent among the written ones.
    std::vector<TComponent*> ChildrenOf(TComponent& object)
    {
        std::vector<TComponent*> children;
        for (TComponent* component : FRoot.Components()) {
            auto* control = qobject_cast<TControl*>(component);
            TWinControl* parent = control ? control->Parent() : nullptr;
            const bool parentWritten = parent && (parent == &FRoot || parent->Owner() == &FRoot);
            if (parentWritten ? parent == &object : &object == &FRoot)
                children.push_back(component);
        }
        return children;
    }

    // The published properties of object, which is component or one of its property objects
    // (a font) reached by the dotted prefix.
    void WriteProperties(QObject& object, TComponent& component, const QString& prefix, int depth)
    {
        const QMetaObject* meta = object.metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (prefix.isEmpty() && qstrcmp(property.name(), "Name") == 0)
                continue;  // the name stands in the object's header
            if (!StoredConditionHolds(&object, property))
                continue;
            WriteProperty(object, component, property, prefix + QLatin1String(property.name()),
                          depth);
        }
    }

    void WriteProperty(QObject& object, TComponent& component, const QMetaProperty& property,
                       const QString& name, int depth)
    {
        const QVariant value = property.read(&object);
        const QMetaType type = property.metaType();
        if (const TMethodBinding* event = EventBindingOf(value)) {
            if (event->Assigned() && event->Receiver() == &FRoot)
                FText += Indent(depth) + name + QStringLiteral(" = ")
                         + QString::fromLatin1(event->MethodName()) + u'\n';
            return;
        }
        if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            QObject* sub = value.value<QObject*>();
            if (auto* referred = qobject_cast<TComponent*>(sub)) {
                if (property.isWritable() && referred->Owner() == &FRoot
                    && !referred->Name().isEmpty())
                    FText +=
                        Indent(depth) + name + QStringLiteral(" = ") + referred->Name() + u'\n';
            } else if (sub) {
                WriteProperties(*sub, component, name + u'.', depth);
            }
            return;
        }
        if (type.id() == QMetaType::QStringList) {
            const QStringList items = value.toStringList();
            if (items.isEmpty())
                return;
            FText += Indent(depth) + name + QStringLiteral(" = (\n");
            for (const QString& item : items)
                FText += Indent(depth + 1) + QuoteString(item) + u'\n';
            FText.chop(1);
            FText += QStringLiteral(")\n");
            return;
        }
        // An empty string is a component's default and left out; a property object's values
        // (a font's) are written whole, since left out they would follow the parent's.
        if (type.id() == QMetaType::QString && value.toString().isEmpty() && &object == &component)
            return;
        // A value the format cannot express is refused, never left out: left out, it would
        // read back as the default.
        QString text;
        try {
            text = FormatValue(value, property);
        } catch (const EFormValueError& fault) {
            throw EWriteError(QCoreApplication::translate("toolkit/streaming",
                                                          "Cannot write property %1 of %2: %3")
                                  .arg(name, ComponentLabel(component), fault.Message()));
        }
        if (IsDefault(object, property, text))
            return;
        FText += Indent(depth) + name + QStringLiteral(" = ") + text + u'\n';
    }

    // A name given in code is not checked when it is set, so the writer refuses one that the
    // reader would refuse: not an identifier, or taken by another component of the same owner.
    static void CheckName(const TComponent& object)
    {
        const QString name = object.Name();
        if (name.isEmpty())
            return;
        if (!IsValidName(name))
            throw EWriteError(QCoreApplication::translate(
                                  "toolkit/streaming",
                                  "Cannot write a %1 named '%2': it is not a valid component name")
                                  .arg(BareClassName(object), InputForMessage(name)));
        const TComponent* owner = object.Owner();
        if (const TComponent* other = owner ? owner->FindComponent(name) : nullptr;
            other && other != &object)
            throw EWriteError(
                QCoreApplication::translate(
                    "toolkit/streaming", "Cannot write %1: another component of %2 has that name")
                    .arg(InputForMessage(name), ComponentLabel(*owner)));
    }

    static QString ComponentLabel(const TComponent& component)
    {
        return component.Name().isEmpty()
                   ? QCoreApplication::translate("toolkit/streaming", "a %1 without a name")
                         .arg(BareClassName(component))
                   : component.Name();
    }

    bool IsDefault(QObject& object, const QMetaProperty& property, const QString& text)
    {
        const auto declared = DeclaredDefault(object.metaObject(), property.name());
        if (!declared)
            return false;
        // A declared default that does not read as the property's value is no default.
        try {
            return FormatValue(ConvertValue(ParseValueText(*declared), property, &FRoot), property)
                   == text;
        } catch (const Exception&) {
            return false;
        }
    }

    TComponent& FRoot;
    QString FText;
};

}  // namespace

QString WriteComponent(const TComponent& root) { return Writer(root).Write(); }

}  // namespace zel
