// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formreader.h"

#include "formparser_p.h"
#include "formtexts_p.h"
#include "formvalues_p.h"
#include <zel/classregistry.h>
#include <zel/control.h>
#include <zel/sysutils.h>
#include <zel/wincontrol.h>

#include <QCoreApplication>
#include <QHash>
#include <QMetaProperty>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zel {

namespace {

// The root's published values, its property objects' (its font) included, as they were before
// the read, so that a failed read can put them back.
class RootSnapshot {
public:
    explicit RootSnapshot(QObject& root) : FControl(qobject_cast<TControl*>(&root))
    {
        Take(root, 0);
        if (FControl)
            FFollowing = {FControl->ParentColor(), FControl->ParentFont(),
                          FControl->ParentShowHint()};
    }

    // Writes back every value that differs now, in published order. Setters may change other
    // state: a colour or font set ends following the parent's, whether or not the class
    // publishes the following flag; so a control's flags are put back last, which makes it
    // follow its parent again where it did before.
    void Restore() const
    {
        for (const Entry& entry : FEntries) {
            if (entry.Property.read(entry.Object) == entry.Value)
                continue;
            try {
                entry.Property.write(entry.Object, entry.Value);
            } catch (...) {
                // Putting a value back is the best that can be done; the read's own error is
                // what the caller hears about.
            }
        }
        if (!FControl)
            return;
        if (FControl->ParentColor() != FFollowing[0])
            FControl->SetParentColor(FFollowing[0]);
        if (FControl->ParentFont() != FFollowing[1])
            FControl->SetParentFont(FFollowing[1]);
        if (FControl->ParentShowHint() != FFollowing[2])
            FControl->SetParentShowHint(FFollowing[2]);
    }

private:
    struct Entry {
        QObject* Object;
        QMetaProperty Property;
        QVariant Value;
    };

    void Take(QObject& object, int depth)
    {
        const QMetaObject* meta = object.metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QVariant value = property.read(&object);
            QObject* sub = property.metaType().flags().testFlag(QMetaType::PointerToQObject)
                               ? value.value<QObject*>()
                               : nullptr;
            if (sub && !qobject_cast<TComponent*>(sub)) {
                if (depth < 4)
                    Take(*sub, depth + 1);
            } else if (property.isWritable()) {
                FEntries.push_back({&object, property, value});
            }
        }
    }

    std::vector<Entry> FEntries;
    TControl* FControl;
    std::array<bool, 3> FFollowing{};
};

// The root's components by name in one case, so that each name the read checks or refers to
// is found at once, however many components the root holds. Where names repeat (set in code),
// the first component keeps the name, as TComponent::FindComponent finds it.
class NameIndex {
public:
    explicit NameIndex(const TComponent& root)
    {
        for (TComponent* component : root.Components())
            Add(*component);
    }

    TComponent* Find(const QString& name) const
    {
        return name.isEmpty() ? nullptr : FNames.value(name.toCaseFolded());
    }

    void Add(TComponent& component)
    {
        const QString key = component.Name().toCaseFolded();
        if (!key.isEmpty() && !FNames.contains(key))
            FNames.insert(key, &component);
    }

    void Renamed(TComponent& component, const QString& oldName)
    {
        if (!oldName.isEmpty() && Find(oldName) == &component)
            FNames.remove(oldName.toCaseFolded());
        Add(component);
    }

private:
    QHash<QString, TComponent*> FNames;
};

class Builder {
public:
    Builder(const QString& formName, TComponent& root)
        : FFormName(formName), FRoot(root), FNames(root)
    {}

    void Build(const TObjectNode& node)
    {
        if (node.ClassName.compare(BareClassName(FRoot), Qt::CaseInsensitive) != 0)
            Fail(node.Line, QCoreApplication::translate("toolkit/streaming",
                                                        "the form describes a %1, not a %2")
                                .arg(InputForMessage(node.ClassName), BareClassName(FRoot)));
        FTextContext = node.ClassName.toUtf8();
        const RootSnapshot before(FRoot);
        const bool wasLoading = FRoot.Loading();
        try {
            FRoot.SetLoading(true);
            if (!node.Name.isEmpty())
                FRoot.SetName(RootName(node));
            Fill(FRoot, node);
        } catch (...) {
            // Nothing half-built stays behind: what was created goes again, newest first, and
            // the root gets back what the read changed. Qt posts every new widget a request to
            // be polished, and a widget destroyed with one pending searches the whole queue for
            // it; delivered first, the peers of any number of controls go in linear time.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
            for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
                delete it->data();
            ClearFields();
            before.Restore();
            FRoot.SetLoading(wasLoading);
            throw;
        }
        FRoot.SetLoading(false);
        for (const QPointer<TComponent>& component : FCreated)
            if (component)
                component->SetLoading(false);
        for (const QPointer<TComponent>& component : FCreated)
            if (component)
                component->Loaded();
        FRoot.Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const QString& fault) const
    {
        throw EReadError(FFormName, line, fault);
    }

    // A name must be an identifier, and no other component of the same owner may have it in
    // any case. self is the component being renamed, if it exists already.
    void CheckName(const QString& name, const TComponent* owner, const TComponent* self,
                   int line) const
    {
        if (!IsValidName(name))
            Fail(line, QCoreApplication::translate("toolkit/streaming",
                                                   "'%1' is not a valid component name")
                           .arg(InputForMessage(name)));
        const TComponent* other = owner == &FRoot ? FNames.Find(name)
                                  : owner         ? owner->FindComponent(name)
                                                  : nullptr;
        if (other && other != self)
            Fail(line, QCoreApplication::translate("toolkit/streaming",
                                                   "a component named %1 already exists")
                           .arg(InputForMessage(name)));
    }

    // The root keeps the name its description gives, made unique among its owner's components
    // with a number (Form1_1) when a window of the same kind is open already.
    QString RootName(const TObjectNode& node) const
    {
        if (!IsValidName(node.Name))
            Fail(node.Line, QCoreApplication::translate("toolkit/streaming",
                                                        "'%1' is not a valid component name")
                                .arg(InputForMessage(node.Name)));
        const TComponent* owner = FRoot.Owner();
        QString name = node.Name;
        for (int n = 1; owner; ++n) {
            const TComponent* other = owner->FindComponent(name);
            if (!other || other == &FRoot)
                break;
            name = QStringLiteral("%1_%2").arg(node.Name).arg(n);
        }
        return name;
    }

    void Fill(TComponent& object, const TObjectNode& node)
    {
        for (const TPropertyNode& property : node.Properties)
            Assign(object, property);
        for (const auto& child : node.Children)
            Create(*child, object);
    }

    static QString Described(const QString& name, const QString& className)
    {
        return name.isEmpty() ? QCoreApplication::translate("toolkit/streaming", "a %1")
                                    .arg(InputForMessage(className))
                              : QStringLiteral("%1: %2").arg(InputForMessage(name),
                                                             InputForMessage(className));
    }

    void Create(const TObjectNode& node, TComponent& container)
    {
        auto* parent = qobject_cast<TWinControl*>(&container);
        // Only windowed controls hold nested objects: anything else would be created where no
        // window shows it and written back somewhere else.
        if (&container != &FRoot && !parent)
            Fail(node.Line,
                 QCoreApplication::translate("toolkit/streaming",
                                             "%1 cannot go inside %2: a %3 holds no controls")
                     .arg(Described(node.Name, node.ClassName),
                          Described(container.Name(), BareClassName(container)),
                          BareClassName(container)));
        const TComponentFactory factory = FindComponentClass(node.ClassName);
        if (!factory)
            Fail(node.Line, QCoreApplication::translate("toolkit/streaming", "unknown class %1")
                                .arg(InputForMessage(node.ClassName)));
        if (!node.Name.isEmpty())
            CheckName(node.Name, &FRoot, nullptr, node.Line);
        TComponent* component = factory(&FRoot);
        FCreated.emplace_back(component);
        component->SetLoading(true);
        component->SetName(node.Name);
        FNames.Add(*component);
        if (auto* control = qobject_cast<TControl*>(component)) {
            if (!parent)
                Fail(node.Line,
                     QCoreApplication::translate("toolkit/streaming",
                                                 "%1 cannot go inside %2: a %3 holds no controls")
                         .arg(Described(node.Name, BareClassName(*component)),
                              Described(container.Name(), BareClassName(container)),
                              BareClassName(container)));
            control->SetParent(parent);
        }
        BindField(*component, node);
        Fill(*component, node);
    }

    // A published field of the root (a component pointer property, not stored) with the
    // component's name refers to it from now on.
    void BindField(TComponent& component, const TObjectNode& node)
    {
        const QMetaObject* meta = FRoot.metaObject();
        const int index = meta->indexOfProperty(node.Name.toLatin1().constData());
        if (index < 0)
            return;
        const QMetaProperty field = meta->property(index);
        if (!field.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return;
        const QMetaObject* wanted = field.metaType().metaObject();
        if (wanted && !component.metaObject()->inherits(wanted))
            Fail(node.Line,
                 QCoreApplication::translate("toolkit/streaming", "the field %1 is a %2, not a %3")
                     .arg(InputForMessage(node.Name), StoredTypeName(wanted->className()),
                          InputForMessage(node.ClassName)));
        TComponent* pointer = &component;
        field.write(&FRoot, QVariant(field.metaType(), &pointer));
        FFields.push_back(field);
    }

    void ClearFields()
    {
        for (const QMetaProperty& field : FFields) {
            QObject* none = nullptr;
            field.write(&FRoot, QVariant(field.metaType(), &none));
        }
    }

    void Assign(QObject& object, const TPropertyNode& property)
    {
        QObject* target = &object;
        const QStringList path = property.Name.split(u'.');
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            const QMetaProperty step = FindProperty(*target, path[i], property);
            if (!step.metaType().flags().testFlag(QMetaType::PointerToQObject))
                Fail(property.Line, QCoreApplication::translate("toolkit/streaming",
                                                                "%1 has no properties of its own")
                                        .arg(InputForMessage(path[i])));
            target = step.read(target).value<QObject*>();
            if (!target || qobject_cast<TComponent*>(target))
                Fail(property.Line, QCoreApplication::translate("toolkit/streaming",
                                                                "%1 has no properties of its own")
                                        .arg(InputForMessage(path[i])));
        }
        const QMetaProperty meta = FindProperty(*target, path.last(), property);
        if (!meta.isWritable())
            Fail(property.Line,
                 QCoreApplication::translate("toolkit/streaming", "property %1 is read-only")
                     .arg(InputForMessage(property.Name)));
        QVariant value;
        try {
            value = ConvertValue(property.Value, meta, &FRoot,
                                 [this](const QString& name) { return FNames.Find(name); });
        } catch (const EFormValueError& fault) {
            Fail(property.Line, QCoreApplication::translate("toolkit/streaming", "property %1: %2")
                                    .arg(InputForMessage(property.Name), fault.Message()));
        }
        if (IsTranslatedProperty(path.last())) {
            QVariant translated = TranslatedFormValue(FTextContext, value);
            if (translated != value)
                if (auto* component = qobject_cast<TComponent*>(target))
                    component->SetTextTranslated();
            value = std::move(translated);
        }
        auto* renamed = path.size() == 1 && path.last() == QLatin1String("Name")
                            ? qobject_cast<TComponent*>(target)
                            : nullptr;
        const QString oldName = renamed ? renamed->Name() : QString();
        if (renamed)
            CheckName(value.toString(), renamed->Owner(), renamed, property.Line);
        bool written = false;
        try {
            written = meta.write(target, value);
        } catch (const Exception& error) {
            // A setter's own failure (a label that draws at once needs a parent window) is
            // a fault of this line of the description.
            Fail(property.Line, QCoreApplication::translate("toolkit/streaming", "property %1: %2")
                                    .arg(InputForMessage(property.Name), error.Message()));
        }
        if (!written)
            Fail(property.Line, QCoreApplication::translate("toolkit/streaming",
                                                            "property %1 cannot take this value")
                                    .arg(InputForMessage(property.Name)));
        if (renamed && renamed->Owner() == &FRoot)
            FNames.Renamed(*renamed, oldName);
    }

    QMetaProperty FindProperty(QObject& object, const QString& name,
                               const TPropertyNode& property) const
    {
        const QMetaObject* meta = object.metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        // Properties of QObject itself are not the form's to set.
        if (index < QObject::staticMetaObject.propertyCount())
            Fail(property.Line,
                 QCoreApplication::translate("toolkit/streaming", "unknown property %1 of %2")
                     .arg(InputForMessage(property.Name), BareClassName(object)));
        return meta->property(index);
    }

    QString FFormName;
    // The form's class, which its texts are translated in (formtexts_p.h).
    QByteArray FTextContext;
    TComponent& FRoot;
    NameIndex FNames;
    std::vector<QPointer<TComponent>> FCreated;
    std::vector<QMetaProperty> FFields;
};

}  // namespace

void ReadComponent(const QString& text, const QString& formName, TComponent& root)
{
    std::unique_ptr<TObjectNode> tree;
    try {
        tree = ParseForm(text);
    } catch (const EParserError& error) {
        throw EReadError(formName, error.Line(), error.Fault());
    }
    Builder(formName, root).Build(*tree);
}

}  // namespace zel
