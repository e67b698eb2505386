// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Stored form descriptions: the published property list, the declared-default rule, the round
// trip through writer and reader, event bindings by name, the loading state and the reader's
// errors.

#include <zel/classregistry.h>
#include <zel/customlabel.h>
#include <zel/form.h>
#include <zel/formreader.h>
#include <zel/formwriter.h>
#include <zel/graphics.h>
#include <zel/private/formparser_p.h>
#include <zel/private/formtexts_p.h>
#include <zel/stdctrls.h>
#include <zel/sysutils.h>

#include <QMetaProperty>
#include <QPointer>
#include <QRandomGenerator>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <optional>

namespace zel {

// A component with one property of every kind a form stores, each with a declared default.
class TSample : public TComponent {
    Q_OBJECT
    Q_PROPERTY(qint16 Count READ Count WRITE SetCount)
    Q_CLASSINFO("Count.default", "7")
    Q_PROPERTY(bool Flag READ Flag WRITE SetFlag)
    Q_CLASSINFO("Flag.default", "True")
    Q_PROPERTY(zel::TAlign Placement READ Placement WRITE SetPlacement)
    Q_CLASSINFO("Placement.default", "alClient")
    Q_PROPERTY(zel::TColor Shade READ Shade WRITE SetShade)
    Q_CLASSINFO("Shade.default", "clBlue")
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(zel::TFont* Font READ Font WRITE SetFont)
    Q_CLASSINFO("Font.stored", "IsFontStored")
    Q_PROPERTY(zel::TNotifyEvent OnPoke MEMBER OnPoke)
    Q_PROPERTY(bool Poke READ Flag WRITE SetPoke STORED false)

public:
    Q_INVOKABLE explicit TSample(zel::TComponent* owner) : TComponent(owner), FFont(new TFont(this))
    {
        // Whatever makes the font emit Changed sets the flag, and nothing clears it again. From
        // then on IsFontStored answers true, even when the font is later set back to what it was.
        // The connection is made once to this one font object, so FFont must keep pointing at it.
        connect(FFont, &TFont::Changed, this, [this] { FFontChanged = true; });
    }
    qint16 Count() const { return FCount; }
    void SetCount(qint16 v) { FCount = v; }
    bool Flag() const { return FFlag; }
    void SetFlag(bool v) { FFlag = v; }
    TAlign Placement() const { return FPlacement; }
    void SetPlacement(TAlign v) { FPlacement = v; }
    TColor Shade() const { return FShade; }
    void SetShade(TColor v) { FShade = v; }
    QString Text() const { return FText; }
    void SetText(const QString& v) { FText = v; }
    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& v) { FItems = v; }
    TFont* Font() const { return FFont; }
    // The setter copies the values into the existing font instead of taking the pointer, so the
    // Changed connection made in the constructor still holds and the caller keeps its own font.
    // The argument is dereferenced and must not be null.
    void SetFont(TFont* v) { FFont->Assign(*v); }
    // It is found by the name given in the class info "Font.stored", so it has to stay invokable
    // and the two names have to change together. TMisstated below shows what a condition naming no
    // method leads to.
    Q_INVOKABLE bool IsFontStored() const { return FFontChanged; }
    // Raises the event the way a control raises its click: not while a form is being read.
    void SetPoke(bool)
    {
        // The value passed is ignored: false raises the event just as true does. A description
        // line "Poke = True" reaches this setter in the middle of a read, and this test is what
        // keeps the handler from running on a form that is not finished.
        if (!Loading())
            OnPoke(this);
    }
    TNotifyEvent OnPoke;

private:
    // These initial values repeat the declared defaults in the class info above: 7, True, alClient
    // and clBlue. The two sides must be changed together, since freshObjectWritesNoDefaults
    // expects an untouched sample to write no property line at all.
    qint16 FCount = 7;
    bool FFlag = true;
    TAlign FPlacement = alClient;
    TColor FShade = clBlue;
    QString FText;
    QStringList FItems;
    TFont* FFont;
    // Starts false, so the font of a fresh sample is left out of a written form until something
    // changes it.
    bool FFontChanged = false;
};

// Names a stored condition it does not have.
class TMisstated : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_CLASSINFO("Text.stored", "IsTextStored")

public:
    using TComponent::TComponent;
    QString Text() const { return FText; }
    void SetText(const QString& v) { FText = v; }

private:
    QString FText;
};

// A form with a published field and a handler, as the program's windows have.
class TSampleForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(zel::TSample* Sample1 MEMBER Sample1 STORED false)

public:
    Q_INVOKABLE explicit TSampleForm(zel::TComponent* owner) : TForm(owner) {}
    // Null until a description holding an object named Sample1 is read into the form; the reader
    // fills it through the property of the same name. Tests that build their sample in code work
    // with a local pointer instead of this field.
    TSample* Sample1 = nullptr;
    int Pokes = 0;
    // A failed QVERIFY returns from this handler alone, before the count goes up. A wrong sender
    // is therefore recorded as a failure and also leaves Pokes too low for the test that counts.
    Q_INVOKABLE void Sample1Poke(zel::TObject* Sender)
    {
        QVERIFY(Sender == Sample1);
        ++Pokes;
    }
    // Takes an int where OnPoke passes a TObject pointer. The method exists by name but does not
    // fit the event, which is the case the "WrongShape" rows need.
    Q_INVOKABLE void WrongShape(int) {}
};

}  // namespace zel

using namespace zel;

namespace {

QString Wrap(const QString& body)
{
    return QStringLiteral("object SampleForm1: TSampleForm\n%1end\n").arg(body);
}

// The message of the read error that reading the description into root raises; none when it reads.
std::optional<QString> ReadRefusal(const QString& text, const QString& formName, TComponent& root)
{
    // Only EReadError is turned into text. An exception of another type passes through to the test
    // framework and fails the test, so a parser error that escaped unconverted would be noticed.
    try {
        ReadComponent(text, formName, root);
    } catch (const EReadError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// The message of the write error that writing root raises; none when it is written.
std::optional<QString> WriteRefusal(const TComponent& root)
{
    // The written text is dropped, because callers want to know only whether the writer refused
    // and with which words. As in ReadRefusal, other exception types pass through.
    try {
        WriteComponent(root);
    } catch (const EWriteError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// Answers from a table and notes every lookup, as the program's catalogue would be asked.
class TableTranslator : public QTranslator {
public:
    using Key = std::pair<QByteArray, QString>;
    QMap<Key, QString> Table;
    // Mutable because translate() is const. The lookups are kept in the order they came,
    // duplicates included, so that a test can compare them one by one with the list FormTexts
    // gives.
    mutable QList<Key> Asked;

    // The disambiguation and the plural count are ignored: context and source text alone make the
    // key.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const Key key{QByteArray(context), QString::fromUtf8(source)};
        // Qt's widgets ask for their own texts meanwhile.
        if (!key.first.startsWith('Q'))
            Asked << key;
        // A key that is not in the table gives a null string, which Qt takes as "no translation
        // here" and answers with the source text. That is how the rows without an entry keep their
        // stored wording.
        return Table.value(key);
    }
    // A plain QTranslator counts as empty until a file is loaded into it. The table is filled in
    // code, so the class has to say itself that it holds translations.
    bool isEmpty() const override { return false; }
};

QStringList PublishedNames(const QMetaObject& meta)
{
    QStringList names;
    // Property indexes run from the base class to the derived one, so starting after QObject's own
    // properties leaves out objectName and keeps the inherited-first order that
    // publishedOrderInheritedFirst checks.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    return names;
}

}  // namespace

// Most tests follow one pattern: build a description, usually with Wrap, read it into a fresh
// TSampleForm, then look at the components, at the refusal text or at what the writer makes of the
// result. The tables in the _data functions supply the rows, and each row runs with a form of its
// own. The class registry is shared by all tests, so a test that changes it must put it back.
class TestStreaming : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test. The reader finds classes by the names in the object
        // lines, so without these registrations a description naming TSample or TLabel would be
        // refused as having an unknown class.
        RegisterStandardClasses();
        RegisterComponentClass<TSample>();
        RegisterComponentClass<TSampleForm>();
    }

    void publishedOrderInheritedFirst()
    {
        const QStringList names = PublishedNames(TLabel::staticMetaObject);
        // The check is by position: eight inherited names at indexes 0 to 7, then the label's from
        // index 8. A property newly published in a base class shifts the second group, and both
        // index ranges need adjusting then.
        QCOMPARE(names.mid(0, 8),
                 (QStringList{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"}));
        QCOMPARE(names.mid(8, 3), (QStringList{"Align", "Autosize", "Caption"}));
    }

    void freshObjectWritesNoDefaults()
    {
        TSampleForm form(nullptr);
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        const QString text = WriteComponent(form);
        // Cuts out the sample's block, from its object line up to the first "end" after it. When
        // nothing but the object line remains after trimming, no property was written. That covers
        // Text and Items as well, which declare no default and are left out while empty.
        const qsizetype start = text.indexOf(QLatin1String("object Sample1: TSample"));
        QVERIFY(start >= 0);
        const QString block = text.mid(start, text.indexOf(QLatin1String("end"), start) - start);
        QCOMPARE(block.trimmed(), QStringLiteral("object Sample1: TSample"));
    }

    void changedValuesAreWrittenByName_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("integer") << "Count" << QVariant::fromValue<qint16>(-3) << "Count = -3";
        QTest::newRow("boolean") << "Flag" << QVariant(false) << "Flag = False";
        QTest::newRow("enumeration")
            << "Placement" << QVariant::fromValue(alTop) << "Placement = alTop";
        QTest::newRow("named colour") << "Shade" << QVariant::fromValue(clRed) << "Shade = clRed";
        // This number has no colour name, so it is expected as a dollar sign and eight hexadecimal
        // digits, leading zero included.
        QTest::newRow("colour by number")
            << "Shade" << QVariant::fromValue(TColor(0x01FF0000)) << "Shade = $01FF0000";
        // A tab is written by its code outside the quotes and an apostrophe is doubled inside
        // them, so a tab followed by It's becomes #9'It''s'.
        QTest::newRow("string with tab")
            << "Text" << QVariant(QStringLiteral("\tIt's")) << "Text = #9'It''s'";
    }

    void changedValuesAreWrittenByName()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, line);
        TSampleForm form(nullptr);
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        // setProperty returns false for a name the class does not declare or a value it cannot
        // convert, so a slip in the table fails here and not later as a puzzling missing line.
        QVERIFY(sample->setProperty(property.toLatin1().constData(), value));
        const QStringList lines = WriteComponent(form).split(u'\n');
        // The lines are compared whole. The four spaces are the indentation of a property of an
        // object one level inside the root, so a value that merely begins like the expected one
        // does not pass.
        QVERIFY2(lines.contains(QStringLiteral("    ") + line), qPrintable(lines.join(u'\n')));
    }

    void writtenFormReadsBack()
    {
        TSampleForm original(nullptr);
        original.SetCaption(QStringLiteral("A 'quoted' caption"));
        original.HorzScrollBar()->SetVisible(false);
        auto* sample = new TSample(&original);
        sample->SetName(QStringLiteral("Sample1"));
        // Each value set on the sample differs from its declared default, otherwise the line would
        // be left out and the copy would match without anything having been read. -32768 is the
        // lowest value a qint16 holds, and the list carries an empty item in the middle to show
        // that it is not dropped.
        sample->SetCount(-32768);
        sample->SetFlag(false);
        sample->SetPlacement(alNone);
        sample->SetShade(clWindow);
        sample->SetText(QStringLiteral("two\tcolumns"));
        sample->SetItems({QStringLiteral("first"), QString(), QStringLiteral("third")});
        sample->Font()->SetStyle(fsBold | fsItalic);
        sample->Font()->SetName(QStringLiteral("Arial"));
        // The event is bound to the original form, yet only the method's name goes into the text.
        // When the copy is read, the same name is looked up on the copy, which is why MethodName
        // is what gets compared.
        QVERIFY(sample->OnPoke.Bind(&original, "Sample1Poke"));
        const QString text = WriteComponent(original);

        TSampleForm copy(nullptr);
        ReadComponent(text, QStringLiteral("COPY"), copy);
        QVERIFY(copy.Sample1);
        QCOMPARE(copy.Caption(), original.Caption());
        QCOMPARE(copy.HorzScrollBar()->Visible(), false);
        QCOMPARE(copy.Sample1->Count(), qint16(-32768));
        QCOMPARE(copy.Sample1->Flag(), false);
        QCOMPARE(copy.Sample1->Placement(), alNone);
        QCOMPARE(copy.Sample1->Shade(), clWindow);
        QCOMPARE(copy.Sample1->Text(), sample->Text());
        QCOMPARE(copy.Sample1->Items(), sample->Items());
        QCOMPARE(copy.Sample1->Font()->Style(), fsBold | fsItalic);
        QCOMPARE(copy.Sample1->Font()->Name(), QStringLiteral("Arial"));
        QCOMPARE(copy.Sample1->OnPoke.MethodName(), QByteArray("Sample1Poke"));
        // Writing the copy again must give the identical text. This also catches differences in
        // properties that the comparisons above do not look at one by one.
        QCOMPARE(WriteComponent(copy), text);
    }

    // A font's empty name is written, not taken for a default: left out, the copy's font would
    // keep the name it had before, its parent's.
    void emptyFontNameReadsBack()
    {
        TSampleForm original(nullptr);
        auto* sample = new TSample(&original);
        sample->SetName(QStringLiteral("Sample1"));
        sample->Font()->SetName(QString());
        const QString text = WriteComponent(original);
        // The line ends on both sides make this a match of one whole line at the sample's
        // indentation.
        QVERIFY2(text.contains(QLatin1String("\n    Font.Name = ''\n")), qPrintable(text));

        TSampleForm copy(nullptr);
        ReadComponent(text, QStringLiteral("COPY"), copy);
        QVERIFY(copy.Sample1);
        QCOMPARE(copy.Sample1->Font()->Name(), QString());
        QCOMPARE(WriteComponent(copy), text);
    }

    void eventsBindByNameAndRaiseNoneWhileLoading()
    {
        TSampleForm form(nullptr);
        ReadComponent(Wrap(QStringLiteral("  object Sample1: TSample\n    OnPoke = Sample1Poke\n"
                                          "    Poke = True\n  end\n")),
                      QStringLiteral("EVENTS"), form);
        // The read called SetPoke(true), but Loading() was true at that moment, so no handler ran.
        // Once the read is over the same setter raises the event, and the count goes from 0 to 1.
        QCOMPARE(form.Pokes, 0);
        QVERIFY(!form.Sample1->Loading());
        form.Sample1->SetPoke(true);
        QCOMPARE(form.Pokes, 1);
    }

    void nestedControlsGetTheirParent()
    {
        TSampleForm form(nullptr);
        ReadComponent(Wrap(QStringLiteral("  object Label1: TLabel\n    Caption = 'x'\n  end\n")),
                      QStringLiteral("NESTED"), form);
        auto* label = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Label1")));
        QVERIFY(label);
        // Two separate links are checked: the owner, which holds the component and lets
        // FindComponent find it, and the parent, the window the control sits in. For an object
        // directly inside the form, both are the form.
        QCOMPARE(label->Owner(), &form);
        QCOMPARE(label->Parent(), &form);
        QCOMPARE(label->Caption(), QStringLiteral("x"));
    }

    // A value means the same in a description and on its own (a declared default): the two
    // accept and refuse the same texts, and give the same values.
    void valueTextsReadAsInADescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("number") << "-13" << true;
        QTest::newRow("hexadecimal") << "$FFFFFFFA" << true;
        QTest::newRow("identifier") << "clBlue" << true;
        QTest::newRow("dotted identifier") << "a.b" << true;
        QTest::newRow("string") << "'it''s'" << true;
        QTest::newRow("string with codes") << "#9'x'#13" << true;
        QTest::newRow("set") << "[fsBold, fsItalic]" << true;
        QTest::newRow("empty set") << "[]" << true;
        // Items of a list stand one after another without commas, while the members of a set need
        // them. The set rows below leave out, double up or misplace the comma to hold that
        // difference.
        QTest::newRow("list") << "(\n  'a'\n  'b')" << true;
        QTest::newRow("empty list") << "()" << true;
        QTest::newRow("set without commas") << "[fsBold fsItalic]" << false;
        QTest::newRow("set with a comma at the end") << "[fsBold,]" << false;
        QTest::newRow("set with a comma first") << "[,fsBold]" << false;
        QTest::newRow("set of numbers") << "[1]" << false;
        QTest::newRow("set not closed") << "[fsBold" << false;
        QTest::newRow("list of identifiers") << "(a)" << false;
        // The 7 is a complete value and the 8 is left over. In a description it stands where the
        // next property would begin; on its own, ParseValueText has to insist that the text ends
        // after one value.
        QTest::newRow("two values") << "7 8" << false;
        QTest::newRow("a closing bracket") << "]" << false;
        QTest::newRow("string not closed") << "'x" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void valueTextsReadAsInADescription()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Empty stands for "refused". A parser error leaves the optional as it is, so both ways of
        // reading end in the same form and can be compared without looking at the messages, which
        // may differ.
        std::optional<TFormValue> inDescription;
        try {
            const auto tree = ParseForm("object A: TB\n  P = " + text + "\nend\n");
            // One line must give exactly one property. Without this check a text that was split
            // into two properties could pass on the strength of its first half.
            QCOMPARE(tree->Properties.size(), size_t(1));
            inDescription = tree->Properties.front().Value;
        } catch (const EParserError&) {}
        std::optional<TFormValue> alone;
        try {
            alone = ParseValueText(text);
        } catch (const EParserError&) {}
        QCOMPARE(inDescription.has_value(), accepted);
        QCOMPARE(alone.has_value(), accepted);
        // Comparing is possible only when both optionals hold a value, which the two checks above
        // have made sure of for accepted rows.
        if (accepted)
            QVERIFY(*alone == *inDescription);
    }

    void badDescriptionsNameFormLineAndFault_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("unknown class")
            << "  object Sample1: TSample\n  end\n  object X: TNoSuchThing\n  end\n"
            << 4 << "unknown class TNoSuchThing";
        QTest::newRow("unknown property")
            << "  object Sample1: TSample\n    Colour = clRed\n  end\n"
            << 3 << "unknown property Colour";
        QTest::newRow("wrong type") << "  object Sample1: TSample\n    Count = 'seven'\n  end\n"
                                    << 3 << "expected a number, found a string";
        // Count is a qint16, whose largest value is 32767, so 40000 is a well-formed number that
        // does not fit the property.
        QTest::newRow("out of range") << "  object Sample1: TSample\n    Count = 40000\n  end\n"
                                      << 3 << "out of range";
        QTest::newRow("unknown identifier")
            << "  object Sample1: TSample\n    Placement = alMiddle\n  end\n"
            << 3 << "'alMiddle' is no value of TAlign";
        QTest::newRow("missing handler")
            << "  object Sample1: TSample\n    OnPoke = NoSuchHandler\n  end\n"
            << 3 << "no method 'NoSuchHandler'";
        // The method is there but takes an int. It is refused with the same words as a missing
        // one, since a handler counts only if its parameters fit the event.
        QTest::newRow("handler of another shape")
            << "  object Sample1: TSample\n    OnPoke = WrongShape\n  end\n"
            << 3 << "no method 'WrongShape'";
        QTest::newRow("missing equals") << "  object Sample1: TSample\n    Count 7\n  end\n"
                                        << 3 << "expected '='";
        QTest::newRow("unterminated string")
            << "  object Sample1: TSample\n    Text = 'open\n  end\n"
            << 3 << "unterminated string";
        QTest::newRow("missing end") << "  object Sample1: TSample\n    Count = 1\n"
                                     << 5 << "'end' missing for object 'SampleForm1'";
    }

    void badDescriptionsNameFormLineAndFault()
    {
        QFETCH(QString, body);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        // The message is searched for its three parts separately, the form name, the line and the
        // fault, so the rows need not repeat the full wording.
        const std::optional<QString> refusal =
            ReadRefusal(Wrap(body), QStringLiteral("TBROKEN"), form);
        QVERIFY2(refusal, "the description was read");
        QVERIFY2(refusal->contains(QStringLiteral("TBROKEN")), qPrintable(*refusal));
        QVERIFY2(refusal->contains(QStringLiteral("line %1:").arg(line)), qPrintable(*refusal));
        QVERIFY2(refusal->contains(fault), qPrintable(*refusal));
        // Nothing half-built stays behind.
        QVERIFY(form.Components().empty());
        QVERIFY(form.Sample1 == nullptr);
        QVERIFY(!form.Loading());
    }

    // Every line end an editor shows as one counts one line, so the line a message names is the
    // line the editor shows: the fault stands on line 4 in each.
    void lineEndsCountAsEditorsShowThem_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("fault");
        const QString unknown = QStringLiteral("unknown property Colour");
        const QString unterminated = QStringLiteral("unterminated string");
        for (const auto& [name, end] :
             {std::pair{"LF", u"\n"}, std::pair{"CR LF", u"\r\n"}, std::pair{"CR", u"\r"},
              std::pair{"NEL", u"\u0085"}, std::pair{"line separator", u"\u2028"},
              std::pair{"paragraph separator", u"\u2029"}}) {
            QTest::addRow("%s, unknown property", name) << QString::fromUtf16(end) << unknown;
            QTest::addRow("%s, string left open", name) << QString::fromUtf16(end) << unterminated;
        }
    }

    void lineEndsCountAsEditorsShowThem()
    {
        QFETCH(QString, end);
        QFETCH(QString, fault);
        // The faulty line is picked by the fault the row expects, so both kinds share one
        // description and differ only in its fourth line.
        const QString faultyLine = fault.startsWith(QLatin1String("unknown"))
                                       ? QStringLiteral("    Colour = clRed")
                                       : QStringLiteral("    Text = 'open");
        // The last, empty entry makes join() put a line end after the closing end too, so the
        // description is terminated in the style of the row.
        const QString text = QStringList{"object SampleForm1: TSampleForm",
                                         "  object Sample1: TSample",
                                         "    Count = 1",
                                         faultyLine,
                                         "  end",
                                         "end",
                                         ""}
                                 .join(end);
        TSampleForm form(nullptr);
        const std::optional<QString> refusal = ReadRefusal(text, QStringLiteral("TENDS"), form);
        QVERIFY2(refusal, "the description was read");
        QVERIFY2(refusal->contains(QStringLiteral("line 4: ") + fault), qPrintable(*refusal));
    }

    // A string with line ends other than LF in it is written by code and reads back the same.
    void stringsWithLineEndsReadBack()
    {
        // Holds CR, line separator, paragraph separator, NEL and a CR LF pair, with a letter
        // between them, so a line end that was lost, merged or turned into another shows up in the
        // comparison.
        const QString caption = QStringLiteral("a\rb\u2028c\u2029d\u0085e\r\nf");
        TSampleForm form(nullptr);
        form.SetName(QStringLiteral("SampleForm1"));
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        sample->SetText(caption);
        const QString written = WriteComponent(form);
        // LF is not in this list because the writer ends its own lines with it. The other four
        // must appear as codes: written raw, they would be taken for line ends inside a quoted
        // string, which the reader refuses.
        for (const QChar end : {u'\r', u'\u0085', u'\u2028', u'\u2029'})
            QVERIFY2(!written.contains(end), qPrintable(written));
        TSampleForm copy(nullptr);
        ReadComponent(written, QStringLiteral("WRITTEN"), copy);
        QVERIFY(copy.Sample1);
        QCOMPARE(copy.Sample1->Text(), caption);
    }

    // Damaged descriptions either read or raise EReadError; nothing else escapes and nothing
    // is left half-built (the sanitizer builds check the memory side).
    void damagedDescriptionsFailCleanly()
    {
        // The undamaged text holds many kinds of value at once: a string with a code, a negative
        // number, an enumeration, a hexadecimal colour, a set, a list, an event and two objects.
        // Damage at a random spot therefore reaches different branches of the reader.
        const QString valid = Wrap(QStringLiteral(
            "  Caption = #9'A ''tab'''\n  object Sample1: TSample\n    Count = -12\n"
            "    Placement = alTop\n    Shade = $00FF8000\n    Font.Style = [fsBold, fsItalic]\n"
            "    Items = (\n      'a'\n      'b')\n    OnPoke = Sample1Poke\n  end\n"
            "  object Label1: TLabel\n    Caption = 'x'\n  end\n"));
        TSampleForm reference(nullptr);
        // Reading the text undamaged first proves that the rounds start from something valid. If
        // it were refused already, each round would pass without testing much.
        ReadComponent(valid, QStringLiteral("FUZZ"), reference);
        QCOMPARE(reference.Sample1->Count(), qint16(-12));
        const QString alphabet = QStringLiteral("'#$[](),=:.-09azAZ \n\t");
        // A fixed seed gives the same edits on every run, so a failing round can be repeated.
        QRandomGenerator random(20261222);
        for (int round = 0; round < 3000; ++round) {
            QString text = valid;
            const int edits = 1 + random.bounded(4);
            for (int e = 0; e < edits; ++e) {
                // bounded() needs a size above zero. At most 4 edits remove at most 6 characters
                // each, 24 in all, which is far less than the text holds, so it cannot run empty.
                const int at = random.bounded(int(text.size()));
                const QChar c = alphabet[random.bounded(int(alphabet.size()))];
                switch (random.bounded(3)) {
                case 0: text.remove(at, 1 + random.bounded(6)); break;
                case 1: text.insert(at, c); break;
                default: text[at] = c; break;
                }
            }
            TSampleForm form(nullptr);
            // A round may succeed, since some edits still leave a valid description. Only
            // EReadError is caught; another exception leaves the function and fails the test. The
            // loading state is checked after the catch because it must be over in both outcomes.
            try {
                ReadComponent(text, QStringLiteral("FUZZ"), form);
            } catch (const EReadError&) {
                QVERIFY(form.Components().empty());
                QVERIFY(form.Sample1 == nullptr);
            }
            QVERIFY(!form.Loading());
        }
    }

    void deepNestingIsRefused()
    {
        QString text = QStringLiteral("object SampleForm1: TSampleForm\n");
        // The objects carry no names and are never closed. The refusal must name the nesting and
        // not the missing ends, so the bound has to act while the lines are being taken in, long
        // before the text runs out.
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("object TSample\n");
        TSampleForm form(nullptr);
        const std::optional<QString> refusal = ReadRefusal(text, QStringLiteral("DEEP"), form);
        QVERIFY2(refusal, "the description was read");
        QVERIFY2(refusal->contains(QStringLiteral("nested more than")), qPrintable(*refusal));
        QVERIFY(form.Components().empty());
    }

    // Any height a form can hold gives a font that can be drawn and measured, from 1 pixel to
    // the largest size a font engine draws, however far the stored number goes; the stored
    // number itself is kept and written back.
    void fontHeightsOfAnySizeGiveAFont_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixels");
        // The upper bound is 0xFFFF, 65535 pixels. INT_MIN is a case of its own because an int has
        // no positive counterpart for it, so a plain change of sign would overflow.
        QTest::newRow("largest number") << INT_MAX << 0xFFFF;
        QTest::newRow("smallest number") << INT_MIN << 0xFFFF;
        QTest::newRow("largest character height drawn") << -0xFFFF << 0xFFFF;
        QTest::newRow("one pixel more") << -0x10000 << 0xFFFF;
        // A positive height is a cell height, which is converted to a smaller pixel size for the
        // named face: 1000 gives 800 here. A negative one is a character height and is taken as it
        // is, so -13 gives 13 pixels.
        QTest::newRow("cell of 1000") << 1000 << 800;
        QTest::newRow("character height 13") << -13 << 13;
        // The lower bound is 1 pixel, because Qt does not accept a pixel size of zero. A height of
        // 0 and a cell too small for a whole pixel both end there.
        QTest::newRow("no height") << 0 << 1;
        QTest::newRow("cell of one pixel") << 1 << 1;
    }

    void fontHeightsOfAnySizeGiveAFont()
    {
        QFETCH(int, height);
        QFETCH(int, pixels);
        TSampleForm form(nullptr);
        // The face is named because the conversion of a cell height depends on its design. With
        // another face the 800 in the table would not hold.
        ReadComponent(Wrap(QStringLiteral("  object Sample1: TSample\n    Font.Name = 'Bookman Old "
                                          "Style'\n    Font.Height = %1\n  end\n")
                               .arg(height)),
                      QStringLiteral("THEIGHTS"), form);
        QVERIFY(form.Sample1);
        // The property gives back the stored number, unbounded; the bounds apply only to the QFont
        // made from it. Were the bounded size stored instead, writing the form would change it.
        QCOMPARE(form.Sample1->Font()->Height(), height);
        const QFont font = form.Sample1->Font()->ToQFont();
        QCOMPARE(font.pixelSize(), pixels);
        // Measured in the named face's design where a substitute stands in for it.
        const TTextMetrics metrics(font);
        QVERIFY2(metrics.Height() >= pixels && metrics.Ascent() > 0,
                 qPrintable(QStringLiteral("%1 %2").arg(metrics.Height()).arg(metrics.Ascent())));
        QVERIFY(WriteComponent(form).contains(QStringLiteral("Font.Height = %1\n").arg(height)));
    }

    // A description may hold so many objects, items in one list and characters in one string:
    // one more is refused at the line that passes the bound, with nothing built.
    void limitsAreRefusedAtTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");  // 0: read
        QTest::addColumn<QString>("fault");
        // The root counts as an object too, so 49999 children make exactly 50000.
        const auto objects = [](int children) {
            return "object SampleForm1: TSampleForm\n"
                   + QStringLiteral("  object TSample\n  end\n").repeated(children) + "end\n";
        };
        const auto items = [](int count) {
            return "object SampleForm1: TSampleForm\n  object Sample1: TSample\n    Items = (\n"
                   + QStringLiteral("      'a'\n").repeated(count) + "    )\n  end\nend\n";
        };
        const auto text = [](const QString& value) {
            return "object SampleForm1: TSampleForm\n  object Sample1: TSample\n    Text = " + value
                   + "\n  end\nend\n";
        };
        const QString tooManyObjects = QStringLiteral("more than 50000 objects in one form");
        QTest::newRow("as many objects as allowed") << objects(49999) << 0 << QString();
        QTest::newRow("one object more") << objects(50000) << 100000 << tooManyObjects;
        QTest::newRow("as many items as allowed") << items(100000) << 0 << QString();
        QTest::newRow("one item more")
            << items(100001) << 100004 << QStringLiteral("more than 100000 items in one list");
        const QString longString = QStringLiteral("a string longer than 2000000 characters");
        // 1999999 letters and the tab given by code make 2000000 characters. The count is of the
        // characters in the value, not of those in the description, where the tab takes two and
        // the quotes are extra.
        QTest::newRow("as long a string as allowed")
            << text("'" + QString(1999999, u'x') + "'#9") << 0 << QString();
        QTest::newRow("one character more")
            << text("'" + QString(2000001, u'x') + "'") << 3 << longString;
        // The quoted part fills the bound exactly, so it is the character given by code that goes
        // over. The next row does the same with a doubled quote, which counts as one character.
        // Each way of adding a character has to check the bound.
        QTest::newRow("one character more, by code")
            << text("'" + QString(2000000, u'x') + "'#9") << 3 << longString;
        QTest::newRow("one character more, a doubled quote")
            << text("'" + QString(2000000, u'x') + "'''") << 3 << longString;
    }

    void limitsAreRefusedAtTheirLine()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        // Rows at the bound are read directly and not through ReadRefusal, so a refusal would
        // escape as an exception and fail the row. Finding components afterwards shows that the
        // objects were really built.
        if (line == 0) {
            ReadComponent(text, QStringLiteral("TLIMITS"), form);
            QVERIFY(!form.Components().empty());
            return;
        }
        const std::optional<QString> refusal = ReadRefusal(text, QStringLiteral("TLIMITS"), form);
        QVERIFY2(refusal, "the description was read");
        QCOMPARE(*refusal,
                 QStringLiteral("Error reading form TLIMITS, line %1: %2").arg(line).arg(fault));
        QVERIFY(form.Components().empty());
    }

    // Names are identifiers, unique among the owner's components in any case, whether an
    // object line or a Name line gives them.
    void badNamesAreRefused_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("spaces") << "  object Sample1: TSample\n    Name = 'two words'\n  end\n"
                                << 3 << "'two words' is not a valid component name";
        QTest::newRow("empty") << "  object Sample1: TSample\n    Name = ''\n  end\n"
                               << 3 << "'' is not a valid component name";
        QTest::newRow("leading digit") << "  object Sample1: TSample\n    Name = '1st'\n  end\n"
                                       << 3 << "'1st' is not a valid component name";
        QTest::newRow("dotted object name") << "  object Sample.One: TSample\n  end\n"
                                            << 2 << "'Sample.One' is not a valid component name";
        // The letter is well formed as text but outside ASCII, and names may use ASCII letters
        // only. The message repeats it unchanged, unlike the control character in the next row,
        // which is shown by its code.
        QTest::newRow("letter outside ASCII")
            << "  object Sample\u00e9: TSample\n  end\n"
            << 2 << "'Sample\u00e9' is not a valid component name";
        QTest::newRow("control character")
            << "  object Sample1: TSample\n    Name = 'a'#0'b'\n  end\n"
            << 3 << "'a#0b' is not a valid component name";
        QTest::newRow("duplicate in another case")
            << "  object Sample1: TSample\n  end\n  object SAMPLE1: TLabel\n  end\n"
            << 4 << "a component named SAMPLE1 already exists";
        QTest::newRow("duplicate by Name line") << "  object Sample1: TSample\n  end\n  object "
                                                   "Label1: TLabel\n    Name = 'sample1'\n  end\n"
                                                << 5 << "a component named sample1 already exists";
        QTest::newRow("root renamed badly") << "  Name = 'A form'\n"
                                            << 2 << "'A form' is not a valid component name";
    }

    void badNamesAreRefused()
    {
        QFETCH(QString, body);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        // A name different from the one in the description, so that the last check can tell a
        // restored name from one taken from the object line.
        form.SetName(QStringLiteral("Before"));
        const std::optional<QString> refusal =
            ReadRefusal(Wrap(body), QStringLiteral("TNAMES"), form);
        QVERIFY2(refusal, "the description was read");
        QCOMPARE(*refusal,
                 QStringLiteral("Error reading form TNAMES, line %1: %2").arg(line).arg(fault));
        QVERIFY(form.Components().empty());
        QCOMPARE(form.Name(), QStringLiteral("Before"));
    }

    // A name is taken once a component of the root has it, whether it was there before the read,
    // came with its object line or with a Name line; a renamed component's old name is free.
    void namesAreUniqueAcrossTheRead_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("line");  // 0: read
        QTest::addColumn<QString>("fault");
        QTest::newRow("old name free after a rename")
            << "  object Sample1: TSample\n    Name = 'Other'\n  end\n"
               "  object SAMPLE1: TLabel\n  end\n"
            << 0 << QString();
        QTest::newRow("new name taken after a rename")
            << "  object Sample1: TSample\n    Name = 'Other'\n  end\n"
               "  object other: TLabel\n  end\n"
            << 5 << "a component named other already exists";
        QTest::newRow("name of a component there before")
            << "  object KEPT: TLabel\n  end\n"
            << 2 << "a component named KEPT already exists";
        QTest::newRow("renamed to the name of a component there before")
            << "  object Label1: TLabel\n    Name = 'kept'\n  end\n"
            << 3 << "a component named kept already exists";
    }

    void namesAreUniqueAcrossTheRead()
    {
        QFETCH(QString, body);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        (new TSample(&form))->SetName(QStringLiteral("Kept"));
        try {
            ReadComponent(Wrap(body), QStringLiteral("TNAMES"), form);
            QVERIFY2(line == 0, "the description was read");
        } catch (const EReadError& error) {
            QCOMPARE(error.Message(),
                     QStringLiteral("Error reading form TNAMES, line %1: %2").arg(line).arg(fault));
        }
    }

    void renamingToItsOwnNameInAnotherCaseIsAllowed()
    {
        TSampleForm form(nullptr);
        ReadComponent(
            Wrap(QStringLiteral("  object Sample1: TSample\n    Name = 'SAMPLE1'\n  end\n")),
            QStringLiteral("TNAMES"), form);
        QVERIFY(form.Sample1);
        // The search for a component with the same name has to leave out the component being
        // renamed, because names are compared without regard to case and it would otherwise clash
        // with itself. The form's field is filled all the same.
        QCOMPARE(form.Sample1->Name(), QStringLiteral("SAMPLE1"));
    }

    // A second window of a kind already open beside it gets its name with a number, as the
    // library names a second copy of a form.
    void secondRootOfTheSameNameIsNumbered()
    {
        TComponent owner(nullptr);
        auto* first = new TSampleForm(&owner);
        auto* second = new TSampleForm(&owner);
        // Both forms belong to one owner, which is what makes their names clash. The first takes
        // SampleForm1 as stored and the second becomes SampleForm1_1.
        ReadComponent(Wrap(QString()), QStringLiteral("T"), *first);
        ReadComponent(Wrap(QString()), QStringLiteral("T"), *second);
        QCOMPARE(first->Name(), QStringLiteral("SampleForm1"));
        QCOMPARE(second->Name(), QStringLiteral("SampleForm1_1"));
        // Reading into a form again keeps its own name.
        ReadComponent(Wrap(QString()), QStringLiteral("T"), *first);
        QCOMPARE(first->Name(), QStringLiteral("SampleForm1"));
    }

    // Objects nest only inside windowed controls; controls only inside windowed controls.
    void objectsNestOnlyWhereControlsCanBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("control in a label")
            << Wrap("  object Label1: TLabel\n    object Button1: TButton\n    end\n  end\n") << 3
            << "Button1: TButton cannot go inside Label1: TLabel: a TLabel holds no controls";
        // A TSample is no control, yet it is refused as well: what counts is that the label cannot
        // hold objects. Having no name, it appears in the message by its class alone.
        QTest::newRow("component in a label")
            << Wrap("  object Label1: TLabel\n    object TSample\n    end\n  end\n") << 3
            << "a TSample cannot go inside Label1: TLabel: a TLabel holds no controls";
        QTest::newRow("control in a colour dialog")
            << Wrap("  object Dialog1: TColorDialog\n    object Label1: TLabel\n    end\n  end\n")
            << 3
            << "Label1: TLabel cannot go inside Dialog1: TColorDialog: a TColorDialog holds no "
               "controls";
        QTest::newRow("control in a root that is no window")
            << QStringLiteral("object Sample0: TSample\n  object Label1: TLabel\n  end\nend\n") << 2
            << "Label1: TLabel cannot go inside Sample0: TSample: a TSample holds no controls";
    }

    void objectsNestOnlyWhereControlsCanBe()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, fault);
        std::unique_ptr<TComponent> root;
        // The root must be of the class that the object line names, or the read would be refused
        // for that reason before the nesting is looked at.
        if (text.startsWith(QLatin1String("object Sample0")))
            root = std::make_unique<TSample>(nullptr);
        else
            root = std::make_unique<TSampleForm>(nullptr);
        const std::optional<QString> refusal = ReadRefusal(text, QStringLiteral("TNEST"), *root);
        QVERIFY2(refusal, "the description was read");
        QCOMPARE(*refusal,
                 QStringLiteral("Error reading form TNEST, line %1: %2").arg(line).arg(fault));
        QVERIFY(root->Components().empty());
    }

    // A failed read gives the root back what it changed: its properties, its font's, its name
    // and its fields, so that it writes exactly as before.
    void failedReadRestoresTheRoot_data()
    {
        QTest::addColumn<QString>("rootClass");
        QTest::addColumn<QString>("text");
        // The bad class stands after the root's properties and a valid object, so there is
        // something to undo: caption, width, font style, scroll bar, name, the Sample1 field and
        // the new component.
        QTest::newRow("form")
            << "TSampleForm"
            << Wrap("  Caption = 'Half read'\n  Width = 321\n  Font.Style = [fsBold]\n"
                    "  HorzScrollBar.Visible = False\n  Name = 'Renamed'\n"
                    "  object Sample1: TSample\n    Count = 3\n  end\n"
                    "  object X: TNoSuchThing\n  end\n");
        QTest::newRow("form failing in its own properties")
            << "TSampleForm"
            << Wrap("  Caption = 'Half read'\n  Color = clRed\n  Width = 'wide'\n");
        // A label's font change ends its following of the parent's font; that goes back too.
        // A group box publishes Color but not its following flag, which Color ends.
        QTest::newRow("group box root")
            << "TGroupBox"
            << "object Box9: TGroupBox\n  Color = clRed\n  Caption = 'x'\n"
               "  Width = 'wide'\nend\n";
        QTest::newRow("label root")
            << "TLabel"
            << "object Label9: TLabel\n  Caption = 'x'\n  Font.Style = [fsBold]\n"
               "  Font.Height = -20\n  Width = 'wide'\nend\n";
    }

    void failedReadRestoresTheRoot()
    {
        QFETCH(QString, rootClass);
        QFETCH(QString, text);
        TForm parent(nullptr);
        std::unique_ptr<TComponent> root;
        // Made without an owner because the root's class is not known yet. It joins the root
        // further down through setParent, which also makes the root delete it.
        auto* existing = new TSample(nullptr);
        if (rootClass == u"TLabel") {
            auto* label = new TLabel(nullptr);
            // The parent gives the label a font to follow, so that a lost following flag can be
            // noticed. The parent is declared before the root and is therefore destroyed after it.
            label->SetParent(&parent);
            label->SetCaption(QStringLiteral("Before"));
            root.reset(label);
        } else if (rootClass == u"TGroupBox") {
            auto* box = new TGroupBox(nullptr);
            box->SetParent(&parent);
            root.reset(box);
        } else {
            auto* form = new TSampleForm(nullptr);
            form->SetCaption(QStringLiteral("Before"));
            form->Sample1 = existing;  // a field already set goes back to what it was
            root.reset(form);
        }
        existing->setParent(root.get());
        existing->SetName(QStringLiteral("Existing"));
        root->SetName(QStringLiteral("Original"));
        // The written text serves as a snapshot of everything published. What it does not show is
        // checked separately below: the field, the components and the two flags for following the
        // parent.
        const QString before = WriteComponent(*root);
        auto* control = qobject_cast<TControl*>(root.get());
        // Remembered before the read, because the group box does not publish this flag and the
        // written text could not reveal that it changed.
        const bool followedColour = control && control->ParentColor();
        QVERIFY_THROWS_EXCEPTION(EReadError, ReadComponent(text, QStringLiteral("THALF"), *root));
        QCOMPARE(WriteComponent(*root), before);
        QCOMPARE(root->Name(), QStringLiteral("Original"));
        // Exactly the one component from before: the new ones are gone and the old one was not
        // removed with them.
        QCOMPARE(root->Components(), std::vector<TComponent*>{existing});
        QVERIFY(!root->Loading());
        if (auto* form = qobject_cast<TSampleForm*>(root.get()))
            QCOMPARE(form->Sample1, existing);
        if (auto* label = qobject_cast<TLabel*>(root.get()))
            QVERIFY(label->ParentFont());
        if (control)
            QCOMPARE(control->ParentColor(), followedColour);
    }

    // What the writer cannot express it refuses, naming the component, property and value.
    void writerRefusesValuesItCannotExpress_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("fault");
        QTest::newRow("enumeration beyond its values")
            << "Placement"
            << "Cannot write property Placement of Sample1: 42 is no value of TAlign";
        QTest::newRow("set with an unnamed bit")
            << "Font.Style"
            << "Cannot write property Font.Style of Sample1: 129 has bits that no member of "
               "TFontStyles names";
    }

    void writerRefusesValuesItCannotExpress()
    {
        QFETCH(QString, property);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        // Both values are forced past the type. The cast makes an enumeration value with no name,
        // and fromInt takes the bits unchecked: 0x81 is 128 + 1, the 129 in the message.
        if (property == u"Placement")
            sample->SetPlacement(static_cast<TAlign>(42));
        else
            sample->Font()->SetStyle(TFontStyles::fromInt(0x81));
        const std::optional<QString> refusal = WriteRefusal(form);
        QVERIFY2(refusal, "the form was written");
        QCOMPARE(*refusal, fault);
    }

    // A name set in code that the reader would refuse is refused by the writer too, so that
    // what is written always reads back.
    void writerRefusesNamesItCannotWrite_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("fault");
        QTest::newRow("space")
            << "a b"
            << ""
            << "Cannot write a TSample named 'a b': it is not a valid component name";
        QTest::newRow("leading digit")
            << "1st"
            << ""
            << "Cannot write a TSample named '1st': it is not a valid component name";
        // The tab is shown as #9 in the message, as the writer would give it in a string, so the
        // error text stays on one line.
        QTest::newRow("control character")
            << QStringLiteral("a") + QChar(9) << ""
            << "Cannot write a TSample named 'a#9': it is not a valid component name";
        QTest::newRow("taken in another case")
            << "Sample1"
            << "SAMPLE1"
            << "Cannot write SAMPLE1: another component of Form1 has that name";
    }

    void writerRefusesNamesItCannotWrite()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        form.SetName(QStringLiteral("Form1"));
        (new TSample(&form))->SetName(first);
        // An empty second name means that the row needs one component only. SetName itself accepts
        // these names; the refusal comes when the form is written.
        if (!second.isEmpty())
            (new TSample(&form))->SetName(second);
        const std::optional<QString> refusal = WriteRefusal(form);
        QVERIFY2(refusal, "the form was written");
        QCOMPARE(*refusal, fault);
    }

    // Error texts quote the input they name: short, one line, nothing cut by a NUL.
    void errorTextsQuoteInputSafely_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("fault");
        QTest::newRow("NUL byte") << QStringLiteral("  Tag = ") + QChar(0) + QStringLiteral("\n")
                                  << "line 2: unexpected character '#0'";
        // A quoted text is cut to its first 40 characters with dots after them, so the size of the
        // message does not grow with the input.
        QTest::newRow("100,000-digit number")
            << "  Tag = " + QString(100000, u'9') + "\n"
            << "line 2: '9999999999999999999999999999999999999999...' is not a valid number";
        // The long word is the value, but the fault is the property, which the form does not have.
        // The message names the property and leaves the value out.
        QTest::newRow("long identifier") << "  Placement = " + QString(100000, u'a') + "\n"
                                         << "line 2: unknown property Placement";
        QTest::newRow("long property name")
            << "  " + QString(100000, u'b') + " = 1\n"
            << "line 2: unknown property bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb... of "
               "TSampleForm";
        const QString longName(100000, u'c');
        QTest::newRow("long name taken twice")
            << "  object " + longName + ": TSample\n  end\n  object " + longName
                   + ": TLabel\n  end\n"
            << "line 4: a component named cccccccccccccccccccccccccccccccccccccccc... already "
               "exists";
        QTest::newRow("long name inside a label")
            << "  object Label1: TLabel\n    object " + longName + ": TButton\n    end\n  end\n"
            << "line 3: cccccccccccccccccccccccccccccccccccccccc...: TButton cannot go inside "
               "Label1: TLabel";
        QTest::newRow("handler of the wrong shape")
            << "  object Sample1: TSample\n    OnPoke = WrongShape\n  end\n"
            << "line 3: property OnPoke: the form has no method 'WrongShape' that fits OnPoke";
        // The name is placed between quotes, so a row can close them, give a character by its code
        // and open them again: a'#8232'b becomes 'a'#8232'b'. A raw line separator there would end
        // the line instead.
        const auto badName = [](const QString& name) {
            return "  object Sample1: TSample\n    Name = '" + name + "'\n  end\n";
        };
        QTest::newRow("right-to-left override")
            << badName(QStringLiteral("abc\u202Edef")) << "line 3: 'abc#8238def' is not a valid";
        QTest::newRow("byte order mark")
            << badName(QStringLiteral("\uFEFFab")) << "line 3: '#65279ab' is not a valid";
        QTest::newRow("isolates and zero width")
            << badName(QStringLiteral("a\u2066b\u2069c\u200Bd"))
            << "line 3: 'a#8294b#8297c#8203d' is not a valid";
        QTest::newRow("line separator")
            << badName(QStringLiteral("a'#8232'b")) << "line 3: 'a#8232b' is not a valid";
        // U+009B is code 155. The 2 that follows belongs to the name, so the two run together as
        // #1552Jb.
        QTest::newRow("C1 control")
            << badName(QStringLiteral("a\u009B2Jb")) << "line 3: 'a#1552Jb' is not a valid";
        // A character beyond the first plane is two UTF-16 units and is shown as two codes:
        // U+E0041 is 0xDB40 and 0xDC41, that is 56128 and 56385.
        QTest::newRow("tag character beyond the first plane")
            << badName(QStringLiteral("a") + QString::fromUcs4(U"\U000E0041") + "b")
            << "line 3: 'a#56128#56385b' is not a valid";
        QTest::newRow("surrogate half alone")
            << badName(QStringLiteral("a'#55357'b")) << "line 3: 'a#55357b' is not a valid";
        // The cut counts whole characters: 40 emoji are 80 UTF-16 units. The row expects all 40
        // intact, and the UTF-16 check below would fail if a pair were split.
        QTest::newRow("long name of emoji")
            << badName(QString::fromUcs4(U"\U0001F600").repeated(100))
            << "line 3: '" + QString::fromUcs4(U"\U0001F600").repeated(40) + "...' is not a valid";
    }

    void errorTextsQuoteInputSafely()
    {
        QFETCH(QString, body);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        try {
            ReadComponent(Wrap(body), QStringLiteral("TQUOTE"), form);
            QFAIL("the description was read");
        } catch (const EReadError& error) {
            QVERIFY2(error.Message().contains(fault), qPrintable(error.Message()));
            // Rows with 100,000 characters of input run through the same check, so this holds for
            // the whole message and not just for the quoted part. On failure only the first 300
            // characters are printed.
            QVERIFY2(error.Message().size() < 200, qPrintable(error.Message().left(300)));
            // Nothing that breaks the line, reorders it or steers a terminal; no half of a pair.
            QVERIFY(QStringView(error.Message()).isValidUtf16());
            // The message is examined by code point, so the tag character from the second half of
            // the table would be recognised as a formatting character, which its two surrogate
            // units seen singly would not be.
            for (const char32_t c : error.Message().toUcs4())
                QVERIFY2(c >= 32 && c != 127 && QChar::category(c) != QChar::Other_Control
                             && QChar::category(c) != QChar::Other_Format
                             && QChar::category(c) != QChar::Separator_Line
                             && QChar::category(c) != QChar::Separator_Paragraph,
                         qPrintable(QString::number(uint(c))));
            QVERIFY(!error.Message().contains(QLatin1String("zel::")));
            QVERIFY(!error.Message().contains(u'<'));
            // The C string carries the whole message.
            QCOMPARE(QString::fromUtf8(error.what()), error.Message());
        }
    }

    // A stored condition that names no method of the class is a mistake of the class: it is
    // said, and the property is written as if it had none.
    void missingStoredConditionIsWarnedOfAndStored()
    {
        TMisstated object(nullptr);
        object.SetName(QStringLiteral("Misstated1"));
        object.SetText(QStringLiteral("kept"));
        // The expectation has to be set before the write. It keeps the warning out of the test's
        // output and also fails the test if the warning does not come.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("TMisstated\\.Text: .*IsTextStored")));
        QVERIFY(WriteComponent(object).contains(QLatin1String("Text = 'kept'")));
    }

    // A class can stand in for a registered one (a test's counting subclass); the registry hands
    // back the factory it replaced.
    void registeredClassCanBeReplaced()
    {
        const TComponentFactory original = FindComponentClass(QStringLiteral("TSample"));
        QVERIFY(bool(original));
        // The name is given in lower case on purpose: the registry finds a class in any case, so
        // this replaces the same entry that "TSample" names.
        const TComponentFactory replaced =
            ReplaceComponentClass(QStringLiteral("tsample"), [](TComponent* owner) -> TComponent* {
                return new TMisstated(owner);
            });
        QVERIFY(bool(replaced));
        TComponent owner(nullptr);
        QVERIFY(qobject_cast<TMisstated*>(FindComponentClass(QStringLiteral("TSample"))(&owner)));
        QVERIFY(qobject_cast<TSample*>(replaced(&owner)));
        // The registry is shared by the whole run. Without this step the tests that follow would
        // get a TMisstated wherever a description says TSample.
        ReplaceComponentClass(QStringLiteral("TSample"), original);
        QVERIFY(qobject_cast<TSample*>(FindComponentClass(QStringLiteral("TSample"))(&owner)));
    }

    // The texts people read are looked up with the form's class as the context, exactly those
    // A label that sizes itself keeps the size stored with its caption, even where the caption
    // would take more room, and grows only where the translation put a longer text in its place.
    void storedSizeHoldsUnlessTheTranslationChangedTheCaption()
    {
        // Both labels are stored far too small for any caption. Kept has no translation, so its 5
        // by 5 must survive although its caption is long; Grown has a short caption that the table
        // replaces with a longer one, so it has to grow.
        const QString text = Wrap(QStringLiteral("  object Kept: TLabel\n"
                                                 "    Width = 5\n"
                                                 "    Height = 5\n"
                                                 "    Caption = 'Untranslated caption'\n"
                                                 "  end\n"
                                                 "  object Grown: TLabel\n"
                                                 "    Width = 5\n"
                                                 "    Height = 5\n"
                                                 "    Caption = 'To:'\n"
                                                 "  end\n"));
        TableTranslator translator;
        translator.Table = {
            {{"TSampleForm", QStringLiteral("To:")}, QStringLiteral("Bis hierher:")}};
        QCoreApplication::installTranslator(&translator);
        TSampleForm form(nullptr);
        ReadComponent(text, QStringLiteral("TEXTS"), form);
        // Taken out before the checks, because a failing check returns at once and would skip it.
        QCoreApplication::removeTranslator(&translator);

        auto* kept = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Kept")));
        auto* grown = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Grown")));
        QVERIFY(kept && grown);
        QCOMPARE(QSize(kept->Width(), kept->Height()), QSize(5, 5));
        QCOMPARE(grown->Caption(), QStringLiteral("Bis hierher:"));
        // The exact size depends on the font of the machine, so only clear growth beyond the
        // stored 5 by 5 is asked for.
        QVERIFY2(grown->Width() > 20 && grown->Height() > 5,
                 qPrintable(QStringLiteral("%1x%2").arg(grown->Width()).arg(grown->Height())));
    }

    // the build lists for the translators; names, font faces and every other value stay as
    // stored, and so does a text without a translation.
    void textsAreTranslatedInTheFormsClass()
    {
        // The same words stand in several roles: Colors is a caption, a hint, a list item, an
        // object name and a plain Text value, and Arial is a caption, an item and a font name. A
        // translation applied to the wrong role would show at once.
        const QString text = Wrap(QStringLiteral("  Caption = 'Colors'\n"
                                                 "  Hint = 'Colors'\n"
                                                 "  object Colors: TSample\n"
                                                 "    Text = 'Colors'\n"
                                                 "    Items = (\n"
                                                 "      'Colors'\n"
                                                 "      ''\n"
                                                 "      'Arial'\n"
                                                 "      'Untranslated')\n"
                                                 "    Font.Name = 'Arial'\n"
                                                 "  end\n"
                                                 "  object Label1: TLabel\n"
                                                 "    Caption = 'Arial'\n"
                                                 "    Font.Name = 'Arial'\n"
                                                 "  end\n"));
        TableTranslator translator;
        // The entry for TOtherForm has the same source text in another context. If the reader
        // looked texts up under any class but the form's own, "wrong" could appear.
        translator.Table = {{{"TSampleForm", QStringLiteral("Colors")}, QStringLiteral("Farben")},
                            {{"TSampleForm", QStringLiteral("Arial")}, QStringLiteral("Arial, de")},
                            {{"TOtherForm", QStringLiteral("Colors")}, QStringLiteral("wrong")}};
        QCoreApplication::installTranslator(&translator);
        TSampleForm form(nullptr);
        ReadComponent(text, QStringLiteral("TEXTS"), form);
        // Taken out right after the read, so that Asked holds the lookups of the read and none
        // caused by the checks below.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(form.Caption(), QStringLiteral("Farben"));
        QCOMPARE(form.Hint(), QStringLiteral("Farben"));
        auto* sample = qobject_cast<TSample*>(form.FindComponent(QStringLiteral("Colors")));
        QVERIFY(sample);
        QCOMPARE(sample->Text(), QStringLiteral("Colors"));
        // The empty item stays empty and is not looked up, which is why Colors.Items appears three
        // times in the list of places and not four. The untranslated item is looked up but keeps
        // its text.
        QCOMPARE(sample->Items(),
                 (QStringList{QStringLiteral("Farben"), QString(), QStringLiteral("Arial, de"),
                              QStringLiteral("Untranslated")}));
        QCOMPARE(sample->Font()->Name(), QStringLiteral("Arial"));
        auto* label = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Label1")));
        QVERIFY(label);
        QCOMPARE(label->Caption(), QStringLiteral("Arial, de"));
        QCOMPARE(label->Font()->Name(), QStringLiteral("Arial"));

        QList<TableTranslator::Key> listed;
        QStringList places;
        for (const TFormText& listedText : FormTexts(*ParseForm(text))) {
            listed << TableTranslator::Key{listedText.Context.toUtf8(), listedText.Text};
            places << listedText.Where;
        }
        // The reader's lookups and the list made from the parsed text must agree in content, order
        // and repetition. If one side treated a property as text and the other did not, a
        // translator would miss a text or be given one that is never used.
        QCOMPARE(translator.Asked, listed);
        QCOMPARE(places, (QStringList{"SampleForm1.Caption", "SampleForm1.Hint", "Colors.Items",
                                      "Colors.Items", "Colors.Items", "Label1.Caption"}));
    }

    void rootOfAnotherClassIsRefused()
    {
        // The description names TSampleForm and the root is a plain TForm, its base class. Being
        // related is not enough, as the properties and handlers of the named class would be
        // lacking.
        TForm form(nullptr);
        QVERIFY_THROWS_EXCEPTION(EReadError,
                                 ReadComponent(Wrap(QString()), QStringLiteral("T"), form));
    }
};

// Creates the application object before the tests run, which the windows, fonts and translators
// here depend on, and then runs the slots in the order they are declared.
QTEST_MAIN(TestStreaming)
#include "tst_streaming.moc"
