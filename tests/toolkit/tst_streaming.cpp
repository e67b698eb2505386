// Stored form descriptions: the published property list, the declared-default rule, the round
// trip through writer and reader, event bindings by name, the loading state and the reader's
// errors.

#include "classregistry.h"
#include "customlabel.h"
#include "form.h"
#include "formreader.h"
#include "formwriter.h"
#include "sysutils.h"

#include <QMetaProperty>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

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
    // The font is owned by the sample and lives as long as it does. The constructor is invokable
    // so that a sample can be built through its meta-object, from a class known at run time.
    Q_INVOKABLE explicit TSample(zel::TComponent* owner) : TComponent(owner), FFont(new TFont(this))
    {
        // The flag goes up at the first change of the font and nothing here takes it down again,
        // so a font changed and then changed back still counts as changed for IsFontStored.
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
    // Copies the values into the font the sample already owns. The pointer stays the same, so the
    // connection made in the constructor and any pointer got from Font() remain valid.
    void SetFont(TFont* v) { FFont->Assign(*v); }
    // The Font.stored entry above names this method, so it must stay invokable and keep its name.
    // A font has no default text to compare with; this condition decides instead whether the font
    // is written.
    Q_INVOKABLE bool IsFontStored() const { return FFontChanged; }
    // Raises the event the way a control raises its click: not while a form is being read.
    void SetPoke(bool)
    {
        // The argument plays no part: writing either value raises the event. While a form is being
        // read Loading() holds and the write has no effect, which
        // eventsBindByNameAndRaiseNoneWhileLoading checks.
        if (!Loading())
            OnPoke(this);
    }
    TNotifyEvent OnPoke;

private:
    // This and the next three values must agree with the Q_CLASSINFO defaults above. If one
    // differed, an untouched sample would write a line for it and freshObjectWritesNoDefaults
    // would fail.
    qint16 FCount = 7;
    bool FFlag = true;
    TAlign FPlacement = alClient;
    TColor FShade = clBlue;
    QString FText;
    QStringList FItems;
    TFont* FFont;
    bool FFontChanged = false;
};

// A form with a published field and a handler, as the program's windows have.
class TSampleForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(zel::TSample* Sample1 MEMBER Sample1 STORED false)

public:
    Q_INVOKABLE explicit TSampleForm(zel::TComponent* owner) : TForm(owner) {}
    // Filled when a component named Sample1 is read into the form, and null again after a failed
    // read. It is published with STORED false, so the pointer itself adds no line to the written
    // form.
    TSample* Sample1 = nullptr;
    int Pokes = 0;
    // Bound by name from a form description, so it has to stay invokable and take a single TObject
    // pointer. With a wrong sender QVERIFY returns early and Pokes is not raised.
    Q_INVOKABLE void Sample1Poke(zel::TObject* Sender)
    {
        QVERIFY(Sender == Sample1);
        ++Pokes;
    }
    // The name exists but the parameter is no TObject pointer. The "handler of another shape" row
    // expects the reader to report it just as it reports a name that does not exist.
    Q_INVOKABLE void WrongShape(int) {}
};

}  // namespace zel

using namespace zel;

namespace {

// Puts one header line before the body, so line n of the body is line n + 1 of the description.
// The expected line numbers of the fault rows count on this. The closing "end" belongs to the
// form.
QString Wrap(const QString& body)
{
    return QStringLiteral("object SampleForm1: TSampleForm\n%1end\n").arg(body);
}

QStringList PublishedNames(const QMetaObject& meta)
{
    QStringList names;
    // Starts after the properties QObject itself brings, such as objectName, and runs through
    // those of the bases before those of the class, since a meta-object numbers inherited
    // properties first.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    return names;
}

}  // namespace

// Every test builds its own forms, so no test depends on what another left behind. What they share
// is the class registration done once in initTestCase.
class TestStreaming : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The reader creates components from class names in the text, so the classes have to be
        // registered before the first ReadComponent.
        RegisterStandardClasses();
        RegisterComponentClass<TSample>();
        RegisterComponentClass<TSampleForm>();
    }

    void publishedOrderInheritedFirst()
    {
        const QStringList names = PublishedNames(TLabel::staticMetaObject);
        QCOMPARE(names.mid(0, 8), (QStringList{"Name", "Tag", "Left", "Top", "Width", "Height",
                                               "Cursor", "Hint"}));
        QCOMPARE(names.mid(8, 3), (QStringList{"Align", "Autosize", "Caption"}));
    }

    // Text and Items declare no default, yet they must be left out too while they are empty.
    void freshObjectWritesNoDefaults()
    {
        TSampleForm form(nullptr);
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        const QString text = WriteComponent(form);
        const qsizetype start = text.indexOf(QLatin1String("object Sample1: TSample"));
        QVERIFY(start >= 0);
        // Cuts from the object's header up to the first "end" after it. Any property line written
        // for the sample would fall inside this block and break the comparison below.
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
        QTest::newRow("enumeration") << "Placement" << QVariant::fromValue(alTop) << "Placement = alTop";
        QTest::newRow("named colour") << "Shade" << QVariant::fromValue(clRed) << "Shade = clRed";
        QTest::newRow("colour by number") << "Shade" << QVariant::fromValue(TColor(0x01FF0000))
                                          << "Shade = $01FF0000";
        // A control character stands outside the quotes as # and its code, and an apostrophe
        // inside them is doubled: tab, I, t, apostrophe, s becomes #9'It''s'.
        QTest::newRow("string with tab") << "Text" << QVariant(QStringLiteral("\tIt's"))
                                         << "Text = #9'It''s'";
    }

    void changedValuesAreWrittenByName()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, line);
        TSampleForm form(nullptr);
        auto* sample = new TSample(&form);
        sample->SetName(QStringLiteral("Sample1"));
        // setProperty returns false when the name is no declared property or the value does not
        // convert, so a mistyped row fails here and not as a missing line.
        QVERIFY(sample->setProperty(property.toLatin1().constData(), value));
        const QStringList lines = WriteComponent(form).split(u'\n');
        // The sample is nested in the form, so its properties are indented by four spaces. Whole
        // lines are compared: "Count = -30" would not pass for "Count = -3".
        QVERIFY2(lines.contains(QStringLiteral("    ") + line), qPrintable(lines.join(u'\n')));
    }

    // Each value set here differs from its default, so each has to travel through the text; one
    // that was left out would read back as the default and fail.
    void writtenFormReadsBack()
    {
        TSampleForm original(nullptr);
        original.SetCaption(QStringLiteral("A 'quoted' caption"));
        original.HorzScrollBar()->SetVisible(false);
        auto* sample = new TSample(&original);
        sample->SetName(QStringLiteral("Sample1"));
        sample->SetCount(-32768);
        sample->SetFlag(false);
        sample->SetPlacement(alNone);
        sample->SetShade(clWindow);
        sample->SetText(QStringLiteral("two\tcolumns"));
        // The empty string in the middle must keep its place in the list.
        sample->SetItems({QStringLiteral("first"), QString(), QStringLiteral("third")});
        sample->Font()->SetStyle(fsBold | fsItalic);
        sample->Font()->SetName(QStringLiteral("Arial"));
        // The binding is made by method name, because the name is what the text can hold and what
        // the copy looks up on its own form.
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
        // Writing the copy again must give the same text, which also covers whatever was not
        // compared one by one above.
        QCOMPARE(WriteComponent(copy), text);
    }

    void eventsBindByNameAndRaiseNoneWhileLoading()
    {
        TSampleForm form(nullptr);
        ReadComponent(Wrap(QStringLiteral("  object Sample1: TSample\n    OnPoke = Sample1Poke\n"
                                          "    Poke = True\n  end\n")),
                      QStringLiteral("EVENTS"), form);
        // "Poke = True" ran SetPoke during the read, when Loading() still held, so the bound
        // handler was not called. The same call after the read raises the count to 1.
        QCOMPARE(form.Pokes, 0);
        QVERIFY(!form.Sample1->Loading());
        form.Sample1->SetPoke(true);
        QCOMPARE(form.Pokes, 1);
    }

    // The text names no owner or parent; both follow from the label standing inside the form's
    // object block.
    void nestedControlsGetTheirParent()
    {
        TSampleForm form(nullptr);
        ReadComponent(Wrap(QStringLiteral("  object Label1: TLabel\n    Caption = 'x'\n  end\n")),
                      QStringLiteral("NESTED"), form);
        auto* label = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Label1")));
        QVERIFY(label);
        QCOMPARE(label->Owner(), &form);
        QCOMPARE(label->Parent(), &form);
        QCOMPARE(label->Caption(), QStringLiteral("x"));
    }

    void badDescriptionsNameFormLineAndFault_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("fault");
        QTest::newRow("unknown class") << "  object Sample1: TSample\n  end\n  object X: TNoSuchThing\n  end\n"
                                       << 4 << "unknown class TNoSuchThing";
        QTest::newRow("unknown property") << "  object Sample1: TSample\n    Colour = clRed\n  end\n"
                                          << 3 << "unknown property Colour";
        QTest::newRow("wrong type") << "  object Sample1: TSample\n    Count = 'seven'\n  end\n"
                                    << 3 << "expected a number, found a string";
        // Count is a qint16, whose largest value is 32767.
        QTest::newRow("out of range") << "  object Sample1: TSample\n    Count = 40000\n  end\n"
                                      << 3 << "out of range";
        QTest::newRow("unknown identifier") << "  object Sample1: TSample\n    Placement = alMiddle\n  end\n"
                                            << 3 << "'alMiddle' is no value of TAlign";
        QTest::newRow("missing handler") << "  object Sample1: TSample\n    OnPoke = NoSuchHandler\n  end\n"
                                         << 3 << "no method 'NoSuchHandler'";
        QTest::newRow("handler of another shape") << "  object Sample1: TSample\n    OnPoke = WrongShape\n  end\n"
                                                  << 3 << "no method 'WrongShape'";
        QTest::newRow("missing equals") << "  object Sample1: TSample\n    Count 7\n  end\n"
                                        << 3 << "expected '='";
        QTest::newRow("unterminated string") << "  object Sample1: TSample\n    Text = 'open\n  end\n"
                                             << 3 << "unterminated string";
        QTest::newRow("missing end") << "  object Sample1: TSample\n    Count = 1\n" << 5 << "'end' missing for object 'SampleForm1'";
    }

    void badDescriptionsNameFormLineAndFault()
    {
        QFETCH(QString, body);
        QFETCH(int, line);
        QFETCH(QString, fault);
        TSampleForm form(nullptr);
        try {
            ReadComponent(Wrap(body), QStringLiteral("TBROKEN"), form);
            // QFAIL returns from the test, so the checks after the catch block run just for a
            // description that was refused.
            QFAIL("the description was read");
        } catch (const EReadError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("TBROKEN")), qPrintable(error.Message()));
            QVERIFY2(error.Message().contains(QStringLiteral("line %1:").arg(line)), qPrintable(error.Message()));
            QVERIFY2(error.Message().contains(fault), qPrintable(error.Message()));
        }
        // Nothing half-built stays behind.
        QVERIFY(form.Components().empty());
        // The sample had been created before the fault in these rows and is destroyed again, so a
        // field still set would point to a dead object.
        QVERIFY(form.Sample1 == nullptr);
        QVERIFY(!form.Loading());
    }

    // Damaged descriptions either read or raise EReadError; nothing else escapes and nothing
    // is left half-built (the sanitizer builds check the memory side).
    void damagedDescriptionsFailCleanly()
    {
        const QString valid = Wrap(QStringLiteral(
            "  Caption = #9'A ''tab'''\n  object Sample1: TSample\n    Count = -12\n"
            "    Placement = alTop\n    Shade = $00FF8000\n    Font.Style = [fsBold, fsItalic]\n"
            "    Items = (\n      'a'\n      'b')\n    OnPoke = Sample1Poke\n  end\n"
            "  object Label1: TLabel\n    Caption = 'x'\n  end\n"));
        // The undamaged text has to read first. If it did not, the rounds below could all stop at
        // the same fault and prove nothing.
        TSampleForm reference(nullptr);
        ReadComponent(valid, QStringLiteral("FUZZ"), reference);
        QCOMPARE(reference.Sample1->Count(), qint16(-12));
        // The marks the format is built from, plus digits, letters and blanks, so that an edit
        // tends to produce text that is nearly right.
        const QString alphabet = QStringLiteral("'#$[](),=:.-09azAZ \n\t");
        // A fixed seed gives the same 3000 texts on each run, so a failing round can be repeated.
        QRandomGenerator random(20261222);
        for (int round = 0; round < 3000; ++round) {
            QString text = valid;
            const int edits = 1 + random.bounded(4);
            for (int e = 0; e < edits; ++e) {
                // The text cannot become empty here: four edits remove at most 4 × 6 = 24
                // characters, far fewer than it has.
                const int at = random.bounded(int(text.size()));
                const QChar c = alphabet[random.bounded(int(alphabet.size()))];
                switch (random.bounded(3)) {
                case 0: text.remove(at, 1 + random.bounded(6)); break;
                case 1: text.insert(at, c); break;
                default: text[at] = c; break;
                }
            }
            TSampleForm form(nullptr);
            try {
                ReadComponent(text, QStringLiteral("FUZZ"), form);
            } catch (const EReadError&) {
                QVERIFY(form.Components().empty());
                QVERIFY(form.Sample1 == nullptr);
            }
            // Holds for a successful read as well as for a refused one.
            QVERIFY(!form.Loading());
        }
    }

    void deepNestingIsRefused()
    {
        QString text = QStringLiteral("object SampleForm1: TSampleForm\n");
        // No object is closed, so a reader without a limit on depth would go down 20000 levels and
        // then report a missing "end". The message expected below shows that the limit stopped it
        // first.
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("object TSample\n");
        TSampleForm form(nullptr);
        try {
            ReadComponent(text, QStringLiteral("DEEP"), form);
            QFAIL("the description was read");
        } catch (const EReadError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("nested more than")), qPrintable(error.Message()));
        }
        QVERIFY(form.Components().empty());
    }

    void rootOfAnotherClassIsRefused()
    {
        TForm form(nullptr);
        // The description is well formed and its class is registered; what is refused is that its
        // root is a TSampleForm while the object to fill is a plain TForm.
        QVERIFY_THROWS_EXCEPTION(EReadError, ReadComponent(Wrap(QString()), QStringLiteral("T"), form));
    }
};

QTEST_MAIN(TestStreaming)
#include "tst_streaming.moc"
