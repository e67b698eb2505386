// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The two components in stored form descriptions: what the writer leaves out by the declared
// defaults, and that every written value reads back unchanged, the demo's values included.

#include "demo.h"
#include <zel/Zelverlbl.h>
#include <zel/form.h>
#include <zel/formreader.h>
#include <zel/formwriter.h>
#include <zel/zelgrad.h>

#include <QtTest>

using namespace zel;

namespace {

// Returns the lines between a component's header and its closing end, trimmed. The header itself
// is left out, which matters to callers that search the block for a name the class name also
// contains. A missing header gives an empty string, in which nothing is ever found, so a caller
// testing for absence has to check for the header first.
QString BlockOf(const QString& text, const QString& header)
{
    const qsizetype start = text.indexOf(header);
    if (start < 0)
        return {};
    // The two spaces pick out the end of an object directly inside the form. The end of an object
    // nested deeper, as in "\n    end", does not match.
    const qsizetype end = text.indexOf(QLatin1String("\n  end"), start);
    return text.mid(start + header.size(), end - start - header.size()).trimmed();
}

// Writes a form holding the component and reads it into a fresh form.
template <typename T>
T* RoundTrip(TForm& source, TForm& target, T& component)
{
    component.SetName(QStringLiteral("Item"));
    component.SetParent(&source);
    ReadComponent(WriteComponent(source), QStringLiteral("ROUNDTRIP"), target);
    return qobject_cast<T*>(target.FindComponent(QStringLiteral("Item")));
}

}  // namespace

// Qt Test runs each slot once for every row of the slot of the same name ending in _data, and a
// slot without one just once. Every test builds its own forms, so no component state passes from
// one to the next.
class TestComponentForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDemo(); }

    void freshComponentWritesNoDefaults_data()
    {
        QTest::addColumn<bool>("gradient");
        // Fragments, not whole property names: "Zel" rules out every property whose name contains
        // it, and "Color" would also match a longer name such as ZelShadowColor.
        QTest::addColumn<QStringList>("absent");
        // A fresh gradient writes its bounds alone.
        QTest::newRow("TZelGrad") << true << QStringList{"Zel", "Align", "About"};
        // The row's tag is also the class name the test looks for in the written header, so it
        // cannot be reworded freely.
        QTest::newRow("TZelVertLabel")
            << false
            << QStringList{"Zel", "Autosize", "Transparent", "Color", "Font", "About", "Caption"};
    }

    void freshComponentWritesNoDefaults()
    {
        QFETCH(bool, gradient);
        QFETCH(QStringList, absent);
        TForm form(nullptr);
        // The two classes are different pointer types, so one branch is cast to the common base to
        // give the conditional expression a type.
        TComponent* component =
            gradient ? static_cast<TComponent*>(new TZelGrad(&form)) : new TZelVertLabel(&form);
        component->SetName(QStringLiteral("Item"));
        const QString text = WriteComponent(form);
        const QString header = QStringLiteral("object Item: ") + QTest::currentDataTag();
        // Without this check a missing component would give an empty block and pass every test
        // below.
        QVERIFY2(text.contains(header), qPrintable(text));
        const QString block = BlockOf(text, header);
        for (const QString& name : absent)
            QVERIFY2(!block.contains(name), qPrintable(block));
    }

    void gradientValuesReadBack_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("written");
        // The fresh gradient must leave Align out, yet alNone must be written here, so alNone
        // cannot be the default that the writer omits.
        QTest::newRow("align none") << "Align" << QVariant::fromValue(alNone) << "Align = alNone";
        QTest::newRow("align top") << "Align" << QVariant::fromValue(alTop) << "Align = alTop";
        QTest::newRow("from colour")
            << "ZelFromColor" << QVariant::fromValue(clRed) << "ZelFromColor = clRed";
        QTest::newRow("to colour, high byte")
            << "ZelToColor" << QVariant::fromValue(TColor(0x01000000)) << "ZelToColor = $01000000";
        QTest::newRow("system colour")
            << "ZelToColor" << QVariant::fromValue(clBtnFace) << "ZelToColor = clBtnFace";
        QTest::newRow("style") << "ZelGradDir" << QVariant::fromValue(gdEllipse)
                               << "ZelGradDir = gdEllipse";
        // The later shapes by their names, after the nine of the first forms.
        QTest::newRow("sectors") << "ZelGradDir" << QVariant::fromValue(gdConic)
                                 << "ZelGradDir = gdConic";
        // A quote inside a string is doubled: by 'us' ends in three quotes, two for the one in the
        // text and one closing the string.
        QTest::newRow("about") << "About" << QVariant(QStringLiteral("by 'us'"))
                               << "About = 'by ''us'''";
        QTest::newRow("hidden") << "Visible" << QVariant(false) << "Visible = False";
    }

    void gradientValuesReadBack()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, written);
        TForm source(nullptr);
        auto* grad = new TZelGrad(&source);
        // setProperty returns false for a name the class does not declare, so a misspelt row fails
        // here instead of testing a dynamic property.
        QVERIFY(grad->setProperty(property.toLatin1().constData(), value));
        // Name and parent are set before the text is taken. RoundTrip sets the same ones again, so
        // this text can still be compared with what the target writes.
        grad->SetName(QStringLiteral("Item"));
        grad->SetParent(&source);
        const QString text = WriteComponent(source);
        QVERIFY2(text.contains(written), qPrintable(text));
        TForm target(nullptr);
        TZelGrad* copy = RoundTrip(source, target, *grad);
        QVERIFY(copy);
        const QByteArray name = property.toLatin1();
        // Compared as lists of lines, so that a failure names the first line that differs.
        QCOMPARE(WriteComponent(target).split(u'\n'), text.split(u'\n'));
        QCOMPARE(copy->property(name.constData()).toString(),
                 grad->property(name.constData()).toString());
    }

    void demoGradientKeepsItsDefaults()
    {
        TForm source(nullptr);
        ReadComponent(
            QStringLiteral(
                "object F: TForm\n  object ZelGrad: TZelGrad\n    Left = 2\n    Top = 17\n"
                "    Width = 343\n    Height = 118\n    Align = alClient\n  end\nend\n"),
            QStringLiteral("DEMO"), source);
        auto* grad = qobject_cast<TZelGrad*>(source.FindComponent(QStringLiteral("ZelGrad")));
        QVERIFY(grad);
        // Only the alignment and bounds are in the text above; the colours and the style checked
        // next must come from the component itself.
        QCOMPARE(grad->Align(), alClient);
        QCOMPARE(grad->ZelFromColor(), clBlue);
        QCOMPARE(grad->ZelToColor(), clBlack);
        QCOMPARE(grad->ZelGradDir(), gdUpDown);
    }

    void labelValuesReadBack_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("autosize off") << "Autosize" << QVariant(false);
        QTest::newRow("opaque") << "Transparent" << QVariant(false);
        QTest::newRow("direction") << "ZelDirection" << QVariant::fromValue(drUp);
        QTest::newRow("negative squeeze") << "ZelSqueeze" << QVariant::fromValue<qint16>(-5);
        QTest::newRow("shadow") << "ZelShadow" << QVariant(true);
        // The largest value a qint16 holds, to show that the top of the range survives being
        // written and read.
        QTest::newRow("shadow offset") << "ZelShadowOffset" << QVariant::fromValue<qint16>(32767);
        QTest::newRow("shadow colour") << "ZelShadowColor" << QVariant::fromValue(clRed);
        QTest::newRow("raised") << "Zel3DEffect" << QVariant::fromValue(efRaised);
        QTest::newRow("shadow left") << "ZelShadowDirection" << QVariant::fromValue(sdLeft);
        QTest::newRow("caption") << "Caption" << QVariant(QStringLiteral("A & B"));
        QTest::newRow("colour") << "Color" << QVariant::fromValue(clYellow);
    }

    void labelValuesReadBack()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        TForm source(nullptr);
        auto* label = new TZelVertLabel(&source);
        const QByteArray name = property.toLatin1();
        QVERIFY(label->setProperty(name.constData(), value));
        TForm target(nullptr);
        TZelVertLabel* copy = RoundTrip(source, target, *label);
        QVERIFY(copy);
        QCOMPARE(copy->property(name.constData()).toString(),
                 label->property(name.constData()).toString());
        // The source is written only now because RoundTrip gives the label its name and parent; a
        // text taken before that call would lack them.
        QCOMPARE(WriteComponent(target).split(u'\n'), WriteComponent(source).split(u'\n'));
    }

    void demoLabelsReadBackTrue()
    {
        TForm source(nullptr);
        ReadComponent(
            QStringLiteral("object F: TForm\n  object L: TZelVertLabel\n    Autosize = True\n"
                           "    Transparent = True\n  end\nend\n"),
            QStringLiteral("DEMO"), source);
        auto* label = qobject_cast<TZelVertLabel*>(source.FindComponent(QStringLiteral("L")));
        QVERIFY(label);
        QVERIFY(label->Autosize());
        QVERIFY(label->Transparent());
        TForm target(nullptr);
        // Whether the writer states the two values or omits them as defaults, the second reading
        // has to arrive at True.
        ReadComponent(WriteComponent(source), QStringLiteral("AGAIN"), target);
        auto* copy = qobject_cast<TZelVertLabel*>(target.FindComponent(QStringLiteral("L")));
        QVERIFY(copy->Autosize());
        QVERIFY(copy->Transparent());
    }
};

QTEST_MAIN(TestComponentForms)
#include "tst_componentforms.moc"
