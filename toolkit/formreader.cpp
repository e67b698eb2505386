/*
 * Turns the text of a stored form into live components under a root that the caller supplies. The
 * text is first parsed into a tree of ObjectNode and PropertyNode, so a syntax fault surfaces
 * before the root is touched. Builder then walks the tree top down: it assigns an object's
 * properties, then creates its children, parents them and points matching fields of the root at
 * them. Components stay in the loading state until the whole tree is in place, and Loaded runs
 * only after that. A fault during the walk deletes the created components, clears the bound fields
 * and travels on to the caller.
 */
#include "formreader.h"

#include "classregistry.h"
#include "control.h"
#include "formlexer.h"
#include "formvalues.h"
#include "sysutils.h"
#include "wincontrol.h"

#include <QMetaProperty>

#include <memory>
#include <vector>

namespace zel {

namespace {

struct PropertyNode {
    QString Name;  // dotted names reach into sub-objects
    TFormValue Value;
    int Line = 0;
};

// Properties and children are kept apart, so however the text interleaves them, Builder assigns an
// object's properties before it creates its children.
struct ObjectNode {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<PropertyNode> Properties;
    std::vector<std::unique_ptr<ObjectNode>> Children;
};

// Recursive descent with one token of lookahead. Faults leave as TFormSyntaxError with a line but
// no form name, which the parser does not know.
class Parser {
public:
    explicit Parser(const QString& text) : FLexer(text) {}

    std::unique_ptr<ObjectNode> ParseForm()
    {
        auto root = ParseObject(0);
        if (FLexer.Peek().TokenKind != TFormToken::End)
            Fail(FLexer.Peek().Line, QStringLiteral("text after the end of the form"));
        return root;
    }

private:
    [[noreturn]] static void Fail(int line, const QString& fault) { throw TFormSyntaxError{line, fault}; }

    TFormToken Expect(TFormToken::Kind kind, const QString& what)
    {
        TFormToken token = FLexer.Next();
        if (token.TokenKind != kind)
            Fail(token.Line, QStringLiteral("expected %1").arg(what));
        return token;
    }

    void ExpectSymbol(const char* symbol)
    {
        const TFormToken token = FLexer.Next();
        if (token.TokenKind != TFormToken::Symbol || token.Text != QLatin1String(symbol))
            Fail(token.Line, QStringLiteral("expected '%1'").arg(QLatin1String(symbol)));
    }

    static bool IsWord(const TFormToken& token, const char* word)
    {
        return token.TokenKind == TFormToken::Identifier
            && token.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // Deeper nesting than any window needs is refused before it can exhaust the stack of the
    // parser, the builder or the tree's destruction.
    static constexpr int kMaxDepth = 64;

    std::unique_ptr<ObjectNode> ParseObject(int depth)
    {
        const TFormToken start = FLexer.Next();
        if (!IsWord(start, "object"))
            Fail(start.Line, QStringLiteral("expected 'object'"));
        // The root comes in with depth 0, so 65 objects inside one another pass and the next one,
        // at depth 65, is refused before it gets a node.
        if (depth > kMaxDepth)
            Fail(start.Line, QStringLiteral("objects nested more than %1 deep").arg(kMaxDepth));
        auto node = std::make_unique<ObjectNode>();
        node->Line = start.Line;
        const TFormToken first = Expect(TFormToken::Identifier, QStringLiteral("an object's name or class"));
        // The first identifier may be a name or a class; only the colon after it tells. "object
        // Ok: TButton" gives both, "object TButton" a class alone.
        if (FLexer.Peek().TokenKind == TFormToken::Symbol && FLexer.Peek().Text == QLatin1String(":")) {
            FLexer.Next();
            node->Name = first.Text;
            node->ClassName = Expect(TFormToken::Identifier, QStringLiteral("a class name")).Text;
        } else {
            node->ClassName = first.Text;  // an object without a name
        }
        for (;;) {
            // A reference into the lexer, so it is read only until the next token is taken; each
            // branch below consumes tokens and then returns or peeks afresh.
            const TFormToken& next = FLexer.Peek();
            if (next.TokenKind == TFormToken::End)
                Fail(next.Line, QStringLiteral("'end' missing for object '%1'").arg(node->Name));
            // "end" and "object" are tested before a property is tried, in any letter case, so
            // neither can name a property; after "=" they are ordinary identifiers.
            if (IsWord(next, "end")) {
                FLexer.Next();
                return node;
            }
            if (IsWord(next, "object"))
                node->Children.push_back(ParseObject(depth + 1));
            else
                node->Properties.push_back(ParseProperty());
        }
    }

    PropertyNode ParseProperty()
    {
        PropertyNode property;
        const TFormToken name = Expect(TFormToken::Identifier, QStringLiteral("a property name"));
        property.Name = name.Text;
        property.Line = name.Line;
        ExpectSymbol("=");
        property.Value = ParseValue();
        return property;
    }

    TFormValue ParseValue()
    {
        const TFormToken token = FLexer.Next();
        TFormValue value;
        switch (token.TokenKind) {
        case TFormToken::Integer:
            value.ValueKind = TFormValue::Integer;
            value.Number = token.Number;
            return value;
        case TFormToken::Identifier:
            value.ValueKind = TFormValue::Identifier;
            value.Text = token.Text;
            return value;
        case TFormToken::String:
            value.ValueKind = TFormValue::String;
            value.Text = token.Text;
            return value;
        case TFormToken::Symbol:
            if (token.Text == QLatin1String("["))
                return ParseSet();
            if (token.Text == QLatin1String("("))
                return ParseList();
            // Any other symbol, such as a stray ")", leaves the switch for the fault below, as the
            // end of the text does.
            break;
        case TFormToken::End: break;
        }
        Fail(token.Line, QStringLiteral("expected a value"));
    }

    TFormValue ParseSet()
    {
        TFormValue value;
        value.ValueKind = TFormValue::Set;
        // "[]" needs its own test because the loop demands a member first; for the same reason
        // "[fsBold,]" is refused.
        if (FLexer.Peek().Text == QLatin1String("]") && FLexer.Peek().TokenKind == TFormToken::Symbol) {
            FLexer.Next();
            return value;
        }
        for (;;) {
            value.Items << Expect(TFormToken::Identifier, QStringLiteral("a set member")).Text;
            const TFormToken token = FLexer.Next();
            if (token.TokenKind == TFormToken::Symbol && token.Text == QLatin1String("]"))
                return value;
            if (token.TokenKind != TFormToken::Symbol || token.Text != QLatin1String(","))
                Fail(token.Line, QStringLiteral("expected ',' or ']'"));
        }
    }

    TFormValue ParseList()
    {
        TFormValue value;
        value.ValueKind = TFormValue::List;
        // Strings follow one another without commas, and "()" gives an empty list. The end of the
        // text is no string, so an unclosed list faults instead of looping on.
        for (;;) {
            const TFormToken token = FLexer.Next();
            if (token.TokenKind == TFormToken::Symbol && token.Text == QLatin1String(")"))
                return value;
            if (token.TokenKind != TFormToken::String)
                Fail(token.Line, QStringLiteral("expected a string or ')'"));
            value.Items << token.Text;
        }
    }

    TFormLexer FLexer;
};

// One builder serves one form: FCreated and FFields only grow, so a second Build would call Loaded
// again on the components of the first.
class Builder {
public:
    Builder(const QString& formName, TComponent& root) : FFormName(formName), FRoot(root) {}

    void Build(const ObjectNode& node)
    {
        // Tested ahead of the try block, since at this point there is nothing to undo and the root
        // is not yet loading.
        if (node.ClassName.compare(BareClassName(FRoot), Qt::CaseInsensitive) != 0)
            Fail(node.Line, QStringLiteral("the form describes a %1, not a %2")
                                .arg(node.ClassName, BareClassName(FRoot)));
        try {
            FRoot.SetLoading(true);
            if (!node.Name.isEmpty())
                FRoot.SetName(node.Name);
            Fill(FRoot, node);
        } catch (...) {
            // Nothing half-built stays behind: what was created goes again, newest first.
            for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
                delete it->data();
            // Without this, fields bound so far would keep pointing at the components just
            // deleted.
            ClearFields();
            FRoot.SetLoading(false);
            throw;
        }
        FRoot.SetLoading(false);
        // Two passes, so that no component of the form is still marked as loading when the first
        // Loaded runs and looks at its neighbours.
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

    void Fill(TComponent& object, const ObjectNode& node)
    {
        for (const PropertyNode& property : node.Properties)
            Assign(object, property);
        for (const auto& child : node.Children)
            Create(*child, object);
    }

    void Create(const ObjectNode& node, TComponent& container)
    {
        const TComponentFactory factory = FindComponentClass(node.ClassName);
        if (!factory)
            Fail(node.Line, QStringLiteral("unknown class %1").arg(node.ClassName));
        // Asked before the factory runs, while the new component cannot yet be found itself.
        // Objects without a name skip the test and may occur repeatedly.
        if (!node.Name.isEmpty() && FRoot.FindComponent(node.Name))
            Fail(node.Line, QStringLiteral("a component named %1 already exists").arg(node.Name));
        // The factory gets the root at every depth, not the container; the container matters only
        // for SetParent below.
        TComponent* component = factory(&FRoot);
        // Recorded at once, so that a fault in a later step still finds the component and deletes
        // it.
        FCreated.emplace_back(component);
        component->SetLoading(true);
        component->SetName(node.Name);
        BindField(*component, node);
        // The parent is set before Fill, so properties are assigned to a control already in place.
        // Without a control on one side and a TWinControl on the other, no parent is set.
        if (auto* control = qobject_cast<TControl*>(component))
            if (auto* parent = qobject_cast<TWinControl*>(&container))
                control->SetParent(parent);
        Fill(*component, node);
    }

    // A published field of the root (a component pointer property, not stored) with the
    // component's name refers to it from now on.
    void BindField(TComponent& component, const ObjectNode& node)
    {
        const QMetaObject* meta = FRoot.metaObject();
        // Unlike class names, field names must match in letter case. A match that is no object
        // pointer is passed over, while a pointer to an unrelated class is a fault.
        const int index = meta->indexOfProperty(node.Name.toLatin1().constData());
        if (index < 0)
            return;
        const QMetaProperty field = meta->property(index);
        if (!field.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return;
        const QMetaObject* wanted = field.metaType().metaObject();
        if (wanted && !component.metaObject()->inherits(wanted))
            Fail(node.Line, QStringLiteral("the field %1 is a %2, not a %3")
                                .arg(node.Name, QLatin1String(wanted->className()), node.ClassName));
        TComponent* pointer = &component;
        // The variant copies a value of the field's own pointer type, hence the address of a
        // pointer variable and not the component's address.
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

    // For "Font.Color" the loop runs once, reading the object behind Font, and Color is then
    // looked up and written on that object. A plain name skips the loop.
    void Assign(QObject& object, const PropertyNode& property)
    {
        QObject* target = &object;
        const QStringList path = property.Name.split(u'.');
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            const QMetaProperty step = FindProperty(*target, path[i], property);
            if (!step.metaType().flags().testFlag(QMetaType::PointerToQObject))
                Fail(property.Line, QStringLiteral("%1 has no properties of its own").arg(path[i]));
            target = step.read(target).value<QObject*>();
            // A path may enter a part such as a font but not another component, so a form cannot
            // alter a component through a reference to it.
            if (!target || qobject_cast<TComponent*>(target))
                Fail(property.Line, QStringLiteral("%1 has no properties of its own").arg(path[i]));
        }
        const QMetaProperty meta = FindProperty(*target, path.last(), property);
        if (!meta.isWritable())
            Fail(property.Line, QStringLiteral("property %1 is read-only").arg(property.Name));
        QVariant value;
        // A returned text means failure; an empty optional means that value has been filled in.
        if (const auto fault = ConvertValue(property.Value, meta, &FRoot, value))
            Fail(property.Line, QStringLiteral("property %1: %2").arg(property.Name, *fault));
        if (!meta.write(target, value))
            Fail(property.Line, QStringLiteral("property %1 cannot take this value").arg(property.Name));
    }

    QMetaProperty FindProperty(QObject& object, const QString& name, const PropertyNode& property) const
    {
        const QMetaObject* meta = object.metaObject();
        // An unknown name gives -1 and objectName, QObject's one property, gives 0; both fall
        // below the count of 1 and are refused.
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        // Properties of QObject itself are not the form's to set.
        if (index < QObject::staticMetaObject.propertyCount())
            Fail(property.Line, QStringLiteral("unknown property %1 of %2")
                                    .arg(property.Name, BareClassName(object)));
        return meta->property(index);
    }

    QString FFormName;
    TComponent& FRoot;
    // Guarded pointers, in creation order: if a component goes because another was deleted, its
    // entry turns null, which delete ignores and the loading passes skip.
    std::vector<QPointer<TComponent>> FCreated;
    std::vector<QMetaProperty> FFields;
};

}  // namespace

void ReadComponent(const QString& text, const QString& formName, TComponent& root)
{
    std::unique_ptr<ObjectNode> tree;
    try {
        tree = Parser(text).ParseForm();
    } catch (const TFormSyntaxError& error) {
        // The form's name joins the line here. Builder raises EReadError itself, so its call
        // stands outside the try.
        throw EReadError(formName, error.Line, error.Fault);
    }
    Builder(formName, root).Build(*tree);
}

}  // namespace zel
