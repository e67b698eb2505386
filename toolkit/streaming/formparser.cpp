// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "formlexer_p.h"
#include "formparser_p.h"
#include <zel/sysutils.h>

#include <QCoreApplication>

namespace zel {

namespace {

// Turns the lexer's token stream into a tree of objects, properties and values by recursive
// descent, deciding each step from the next token alone. ParseObject reads a block and calls
// itself for nested ones, while property lines go through ParseProperty to ParseValue, which hands
// brackets to ParseSet and parentheses to ParseList. All methods share one lexer position, so each
// must consume exactly its own construct. The first fault throws EParserError, and unwinding frees
// the nodes built so far. An instance serves one parse, since neither the position nor the object
// count is ever reset.
class Parser {
public:
    explicit Parser(const QString& text) : FLexer(text) {}

    std::unique_ptr<TObjectNode> ParseForm()
    {
        auto root = ParseObject(0);
        ExpectEnd(QT_TRANSLATE_NOOP("toolkit/streaming", "text after the end of the form"));
        return root;
    }

    // Only the field that fits the kind is filled: Number for an integer, Text for an identifier
    // or string, Items for a set or list. True without quotes stays an identifier here, and 'True'
    // in quotes a string; the property's type is not consulted.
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
            // The opening symbol is already consumed here, so ParseSet and ParseList start at the
            // first item or the closing symbol.
            if (token.Text == QLatin1String("("))
                return ParseList();
            break;
        case TFormToken::End: break;
        }
        Fail(token.Line, QCoreApplication::translate("toolkit/streaming", "expected a value"));
    }

    // What is expected is put in words only when it is missing: a description is read often.
    void ExpectEnd(const char* fault)
    {
        // Peeking leaves the token in place, so the failure below reports the line where the
        // surplus text starts.
        if (FLexer.Peek().TokenKind != TFormToken::End)
            Fail(FLexer.Peek().Line, QCoreApplication::translate("toolkit/streaming", fault));
    }

private:
    [[noreturn]] static void Fail(int line, const QString& fault)
    {
        throw EParserError(line, fault);
    }

    TFormToken Expect(TFormToken::Kind kind, const char* what)
    {
        TFormToken token = FLexer.Next();
        if (token.TokenKind != kind)
            Fail(token.Line, QCoreApplication::translate("toolkit/streaming", "expected %1")
                                 .arg(QCoreApplication::translate("toolkit/streaming", what)));
        return token;
    }

    // The kind is compared as well as the text, so a quoted ')' inside a list is an item and does
    // not close it.
    static bool IsSymbol(const TFormToken& token, char16_t symbol)
    {
        return token.TokenKind == TFormToken::Symbol && token.Text == QChar(symbol);
    }

    void ExpectSymbol(char16_t symbol)
    {
        const TFormToken token = FLexer.Next();
        if (!IsSymbol(token, symbol))
            Fail(token.Line, QCoreApplication::translate("toolkit/streaming", "expected '%1'")
                                 .arg(QChar(symbol)));
    }

    // Keywords are ordinary identifiers matched in any case, so END closes an object just as end
    // does, while a quoted 'end' does not.
    static bool IsWord(const TFormToken& token, const char* word)
    {
        return token.TokenKind == TFormToken::Identifier
               && token.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<TObjectNode> ParseObject(int depth)
    {
        const TFormToken start = FLexer.Next();
        if (!IsWord(start, "object"))
            Fail(start.Line, QCoreApplication::translate("toolkit/streaming", "expected 'object'"));
        // The root has depth 0, so with a bound of 64 an object 64 levels below it is accepted and
        // one at depth 65 refused. Testing before the children are read is what limits the
        // recursion.
        if (depth > kMaxFormDepth)
            Fail(start.Line, QCoreApplication::translate("toolkit/streaming",
                                                         "objects nested more than %1 deep")
                                 .arg(kMaxFormDepth));
        if (++FObjects > kMaxFormObjects)
            Fail(start.Line, QCoreApplication::translate("toolkit/streaming",
                                                         "more than %1 objects in one form")
                                 .arg(kMaxFormObjects));
        auto node = std::make_unique<TObjectNode>();
        node->Line = start.Line;
        const TFormToken first =
            Expect(TFormToken::Identifier,
                   QT_TRANSLATE_NOOP("toolkit/streaming", "an object's name or class"));
        // The colon decides what the first identifier was: "object Button1: TButton" gives a name
        // and a class, "object TButton" a class alone with an empty name.
        if (IsSymbol(FLexer.Peek(), u':')) {
            FLexer.Next();
            node->Name = first.Text;
            node->ClassName = Expect(TFormToken::Identifier,
                                     QT_TRANSLATE_NOOP("toolkit/streaming", "a class name"))
                                  .Text;
        } else {
            node->ClassName = first.Text;  // an object without a name
        }
        for (;;) {
            // The token is only looked at, because ParseObject and ParseProperty each expect to
            // consume their own first token.
            const TFormToken& next = FLexer.Peek();
            if (next.TokenKind == TFormToken::End)
                Fail(next.Line, QCoreApplication::translate("toolkit/streaming",
                                                            "'end' missing for object '%1'")
                                    .arg(InputForMessage(node->Name)));
            if (IsWord(next, "end")) {
                FLexer.Next();
                return node;
            }
            // Properties and children may alternate in the text but go into separate vectors: each
            // keeps its own order, and their order relative to each other is lost.
            if (IsWord(next, "object"))
                node->Children.push_back(ParseObject(depth + 1));
            else
                node->Properties.push_back(ParseProperty());
        }
    }

    TPropertyNode ParseProperty()
    {
        TPropertyNode property;
        const TFormToken name = Expect(TFormToken::Identifier,
                                       QT_TRANSLATE_NOOP("toolkit/streaming", "a property name"));
        property.Name = name.Text;
        property.Line = name.Line;
        ExpectSymbol(u'=');
        property.Value = ParseValue();
        return property;
    }

    TFormValue ParseSet()
    {
        TFormValue value;
        value.ValueKind = TFormValue::Set;
        // The empty set has to be caught before the loop, which demands a member first. That also
        // makes "[fsBold,]" an error, as a comma must be followed by another member.
        if (IsSymbol(FLexer.Peek(), u']')) {
            FLexer.Next();
            return value;
        }
        for (;;) {
            value.Items << Expect(TFormToken::Identifier,
                                  QT_TRANSLATE_NOOP("toolkit/streaming", "a set member"))
                               .Text;
            const TFormToken token = FLexer.Next();
            if (IsSymbol(token, u']'))
                return value;
            if (!IsSymbol(token, u','))
                Fail(token.Line,
                     QCoreApplication::translate("toolkit/streaming", "expected ',' or ']'"));
        }
    }

    // Items follow one another without commas, as in ('a' 'b'), and "()" gives an empty list.
    TFormValue ParseList()
    {
        TFormValue value;
        value.ValueKind = TFormValue::List;
        for (;;) {
            const TFormToken token = FLexer.Next();
            if (IsSymbol(token, u')'))
                return value;
            if (token.TokenKind != TFormToken::String)
                Fail(token.Line,
                     QCoreApplication::translate("toolkit/streaming", "expected a string or ')'"));
            // Checked before the item is added: a list may hold exactly kMaxFormListItems strings,
            // and the next one fails at its own line. A closing parenthesis after a full list is
            // still accepted.
            if (value.Items.size() == kMaxFormListItems)
                Fail(token.Line, QCoreApplication::translate("toolkit/streaming",
                                                             "more than %1 items in one list")
                                     .arg(kMaxFormListItems));
            value.Items << token.Text;
        }
    }

    TFormLexer FLexer;
    // Counts every object of the parse, root and siblings included, and never goes down when a
    // block ends.
    int FObjects = 0;
};

}  // namespace

std::unique_ptr<TObjectNode> ParseForm(const QString& text) { return Parser(text).ParseForm(); }

TFormValue ParseValueText(const QString& text)
{
    Parser parser(text);
    TFormValue value = parser.ParseValue();
    // Without this check "1 2" would pass as 1. Empty text fails earlier, in ParseValue, which
    // finds the end where a value should start.
    parser.ExpectEnd(QT_TRANSLATE_NOOP("toolkit/streaming", "text after the value"));
    return value;
}

}  // namespace zel
