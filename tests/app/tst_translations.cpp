// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The demo as a person meets it who starts it under LANG=de_DE.UTF-8 (ctest does): its windows'
// captions, its boxes' messages, the components' screen-reader words and the buttons of Qt's own
// dialogs in German, every text with the room it needs, each window's accelerators unique, the
// order form's fill-in lines as wide as in English; and the built programs' help in German.

#include "demo.h"
#include "mainform.h"
#include "order.h"
#include "programapplication.h"
#include "textrows.h"
#include <zel/customlabel.h>
#include <zel/messagebox.h>
#include <zel/printers.h>
#include <zel/private/controlpeer_p.h>
#include <zel/programtranslations.h>
#include <zel/stdctrls.h>
#include <zel/sysutils.h>
#include <zel/tabnotebook.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace zel;

namespace {

// The accelerator a text gives its control: the character after a single '&', in lower case;
// a null character when it has none ("&&" is an ampersand).
QChar AcceleratorOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The texts of a window that carry accelerators, one accelerator a text, and every character
// that two of them share: "e: Demo b&eenden, &Ende".
struct Accelerators {
    QStringList Texts;
    QStringList Shared;
};

Accelerators AcceleratorsOf(const QStringList& texts)
{
    Accelerators result;
    QHash<QChar, QStringList> byCharacter;
    for (const QString& text : texts)
        if (const QChar c = AcceleratorOf(text); !c.isNull()) {
            result.Texts << text;
            byCharacter[c] << text;
        }
    for (auto it = byCharacter.cbegin(); it != byCharacter.cend(); ++it)
        if (it.value().size() > 1)
            result.Shared << QStringLiteral("%1: %2").arg(it.key(), it.value().join(u", "));
    return result;
}

// The texts of a window of the toolkit: the captions and items of what its form holds, the
// notebook's pages and the radio group's buttons included.
QStringList TextsOfForm(const TForm& form)
{
    QStringList texts{form.Caption()};
    for (const TComponent* component : form.Components()) {
        if (const QVariant caption = component->property("Caption"); caption.isValid())
            texts << caption.toString();
        texts << component->property("Items").toStringList();
    }
    return texts;
}

// The texts of one of Qt's windows: its buttons', labels' and frames'.
QStringList TextsOfWidget(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts << box->title();
    return texts;
}

QStringList ButtonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    texts.sort();
    return texts;
}

// Runs look on the first modal window that opens while open() runs, then closes that window.
void WithModalWindow(const std::function<void()>& open, const std::function<void(QDialog&)>& look)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        look(*dialog);
        dialog->reject();
    });
    poll.start();
    open();
}

// A text as Qt draws a caption: without the '&' that marks its accelerator.
QString Shown(const QString& caption)
{
    QString text = caption;
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

QProcessEnvironment GermanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowSpeaksGerman_data();
    void mainWindowSpeaksGerman();
    void textsHaveTheRoomTheyNeed();
    void orderFormSpeaksGerman();
    void errorBoxesSpeakGerman();
    void colourDialogSpeaksQtsGerman();
    void acceleratorsAreUniqueInEveryWindow_data();
    void acceleratorsAreUniqueInEveryWindow();
    void programsHelpInGerman_data();
    void programsHelpInGerman();

private:
    // The texts of the window a row names, as the window shows them.
    QStringList WindowTexts(const QString& window);

    test::ProgramApplication FProgram;
    QString FLanguage;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(QLocale().language() == QLocale::German,
             "runs under LANG=de_DE.UTF-8, as ctest starts it");
    FLanguage = InstallProgramTranslations();
    QCOMPARE(FLanguage.left(2), QStringLiteral("de"));
    InitDemo();
}

void TestTranslations::mainWindowSpeaksGerman_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    test::AddTextRows({
        {"window", "", "Zel-Grad-Komponente – Demoprogramm"},
        {"demo area", "GroupBox1", "Demobereich"},
        {"styles", "rgbStyle", "Verlaufsart"},
        {"exit", "Button1", "Demo b&eenden"},
        {"colours", "GroupBox2", "Farben"},
        {"from", "Label1", "Von:"},
        {"to", "Label2", "Bis:"},
        {"order form", "Button2", "Order.txt &anzeigen"},
    });
}

void TestTranslations::mainWindowSpeaksGerman()
{
    QFETCH(QString, object);
    QFETCH(QString, caption);
    TForm1 form(nullptr);
    const QObject* shown = object.isEmpty() ? &form : form.FindComponent(object);
    QVERIFY(shown);
    QCOMPARE(shown->property("Caption").toString(), caption);

    // What the rows do not name: the tabs as drawn, the ordering text, the screen reader's words
    // for the colour dialogs and (from the components' catalogue) for the gradient; the style
    // names are the style's identifiers in every language.
    const auto* tabs = PeerOf(*form.TabbedNotebook1)->findChild<QTabBar*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Demo"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Bestellung"));
    QCOMPARE(form.memInfo->Lines().value(0), QStringLiteral("Bestellung:"));
    QCOMPARE(form.cdgFromColor->AccessibleDescription(),
             QStringLiteral("Wählt die Anfangsfarbe des Farbverlaufs"));
    QCOMPARE(form.ZelGrad->AccessibleDescription(),
             QStringLiteral("waagerechte Streifen von #0000ff bis #000000"));
    QCOMPARE(form.rgbStyle->Items().value(6), QStringLiteral("gdDiag1Middle"));
}

// A translation is mostly longer than its English: a label grows to its text, and the buttons
// and frames the stored form sized for English still hold theirs.
void TestTranslations::textsHaveTheRoomTheyNeed()
{
    const std::unique_ptr<TForm> forms[] = {std::make_unique<TForm1>(nullptr),
                                            std::make_unique<TfrmOrder>(nullptr)};
    for (const std::unique_ptr<TForm>& form : forms) {
        for (TComponent* component : form->Components()) {
            auto* control = qobject_cast<TControl*>(component);
            const QString caption = component->property("Caption").toString();
            // The tabs and the vertical labels size themselves to their texts.
            const bool label = component->inherits("zel::TLabel");
            if (!control || caption.isEmpty()
                || !(label || component->inherits("zel::TButton")
                     || component->inherits("zel::TGroupBox")
                     || component->inherits("zel::TRadioGroup")))
                continue;
            const QFontMetrics metrics(control->Font()->ToQFont());
            // The room a frame or a button keeps around its text.
            const int margin = label ? 0 : 12;
            QVERIFY2(metrics.horizontalAdvance(Shown(caption)) + margin <= control->Width(),
                     qPrintable(QStringLiteral("%1 '%2' in %3 pixels")
                                    .arg(component->Name(), caption)
                                    .arg(control->Width())));
        }
    }
}

void TestTranslations::orderFormSpeaksGerman()
{
    TfrmOrder window(nullptr);
    QCOMPARE(window.Caption(), QStringLiteral("Order.txt"));
    QCOMPARE(window.Button2->Caption(), QStringLiteral("&Drucken"));
    QCOMPARE(window.Button1->Caption(), QStringLiteral("&Schließen"));
    const QStringList lines = window.memOrder->Lines();
    QCOMPARE(lines.size(), 59);
    QCOMPARE(lines.value(0), QStringLiteral("\t\tZel Software - Bestellung"));
    // The underline is as long as the title, in German too.
    QCOMPARE(lines.value(1).size(), lines.value(0).size());
    QCOMPARE(lines.value(4), QStringLiteral("Name:") + QString(54, u'_'));
    for (int line : {5, 7, 9, 11, 15, 25, 29, 31, 33})
        QVERIFY2(lines.value(line - 1).size() == 59,
                 qPrintable(QStringLiteral("line %1: '%2'").arg(line).arg(lines.value(line - 1))));
}

void TestTranslations::errorBoxesSpeakGerman()
{
    // A print to a file that cannot be written, in the box a person sees, with Qt's button.
    TfrmOrder window(nullptr);
    Printer().SetOutputFileName(QStringLiteral("/nonexistent-folder/order.pdf"));
    const TMessagePresenter presenter = SetMessagePresenter({});
    QString text;
    QStringList buttons;
    WithModalWindow([&] { window.Button2->Click(); },
                    [&](QDialog& dialog) {
                        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                            text = box->text();
                            for (const QAbstractButton* button : box->buttons())
                                buttons << button->text();
                        }
                    });
    SetMessagePresenter(presenter);
    Printer().UseDefaultPrinter();
    QCOMPARE(text, QStringLiteral("Der gewählte Drucker ist ungültig."));
    QCOMPARE(buttons, QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
    // Qt's own catalogue is the one that gave it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    // The last-resort box of a start-up that failed.
    QList<TMessageBox> shown;
    const TMessagePresenter previous =
        SetMessagePresenter([&shown](const TMessageBox& box) { shown << box; });
    const int code = FProgram.Application.RunStartup([]() -> int { throw EInOutError(101); });
    SetMessagePresenter(previous);
    QCOMPARE(code, 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().Caption, QStringLiteral("Anwendungsfehler"));
    QVERIFY2(shown.first().Text.startsWith(QLatin1String("Ausnahme EInOutError im Modul ")),
             qPrintable(shown.first().Text));
    QVERIFY2(shown.first().Text.endsWith(QStringLiteral(".\nDatenträger voll.")),
             qPrintable(shown.first().Text));
}

void TestTranslations::colourDialogSpeaksQtsGerman()
{
    TForm1 form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
    QString title;
    QStringList buttons;
    WithModalWindow([&] { form.pnlfrmColor->Click(); },
                    [&](QDialog& dialog) {
                        title = dialog.windowTitle();
                        buttons = ButtonTexts(dialog);
                    });
    QCOMPARE(title, QStringLiteral("Farbauswahl"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
}

void TestTranslations::acceleratorsAreUniqueInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("accelerated");
    QTest::newRow("main window") << "main window"
                                 << QStringList{"&Demo", "&Bestellung", "Demo b&eenden",
                                                "Order.txt &anzeigen"};
    QTest::newRow("order form") << "order form" << QStringList{"&Drucken", "&Schließen"};
    // Qt's own German gives three of the dialog's labels "h" and two "b": the program's
    // catalogue words those anew.
    QTest::newRow("colour dialog") << "colour dialog"
                                   << QStringList{"Grundfar&ben",
                                                  "Benutzer&definierte Farben",
                                                  "Zu benutzerdefinierten Farben hin&zufügen",
                                                  "&Farbe vom Bildschirm wählen",
                                                  "Farb&ton:",
                                                  "&Sättigung:",
                                                  "&Helligkeit:",
                                                  "&Rot:",
                                                  "&Grün:",
                                                  "Bla&u:",
                                                  "A&lphakanal:",
                                                  "HT&ML:"};
    QTest::newRow("error box") << "error box" << QStringList();
}

void TestTranslations::acceleratorsAreUniqueInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, accelerated);
    const Accelerators found = AcceleratorsOf(WindowTexts(window));
    QVERIFY2(found.Shared.isEmpty(), qPrintable(found.Shared.join(u"; ")));
    // Each in its German wording. On a small screen Qt's colour dialog leaves some parts out.
    for (const QString& text : found.Texts)
        QVERIFY2(accelerated.contains(text), qPrintable(text));
    QCOMPARE(found.Texts.isEmpty(), accelerated.isEmpty());
}

QStringList TestTranslations::WindowTexts(const QString& window)
{
    if (window == u"main window")
        return TextsOfForm(TForm1(nullptr));
    if (window == u"order form")
        return TextsOfForm(TfrmOrder(nullptr));
    QStringList texts;
    const auto take = [&texts](QDialog& dialog) { texts = TextsOfWidget(dialog); };
    const TMessagePresenter presenter = SetMessagePresenter({});
    if (window == u"colour dialog") {
        TForm1 form(nullptr);
        form.Show();
        WithModalWindow([&] { form.pnlToColor->Click(); }, take);
    } else {
        WithModalWindow(
            [] {
                ShowMessageBox(
                    {QStringLiteral("Zeldemo"),
                     QCoreApplication::translate("toolkit/printing", "Printing in progress") + u'.',
                     TMessageIcon::Stop});
            },
            take);
    }
    SetMessagePresenter(presenter);
    return texts;
}

void TestTranslations::programsHelpInGerman_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("zeldemo --help") << ZEL_DEMO_PATH << QStringList{"--help"} << 0
                                    << QStringList{"Aufruf: ", "Optionen:", "Zeigt diese Hilfe an.",
                                                   "Führt die Zel-Komponenten vor"};
    QTest::newRow("zel-render --help")
        << ZEL_RENDER_PATH << QStringList{"--help"} << 0
        << QStringList{"Aufruf: zel-render MODUS", "ein TZelGrad-Farbverlauf"};
    QTest::newRow("zel-render label --help")
        << ZEL_RENDER_PATH << QStringList{"label", "--help"} << 0
        << QStringList{"Aufruf: zel-render label", "den Schlagschatten zeichnen"};
    QTest::newRow("zel-render, a bad mode")
        << ZEL_RENDER_PATH << QStringList{"sideways"} << 2
        << QStringList{"zel-render: unbekannter Modus 'sideways'"};
}

void TestTranslations::programsHelpInGerman()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QProcess process;
    process.setProcessEnvironment(GermanEnvironment());
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), exitCode);
    const QString output = QString::fromUtf8(process.readAllStandardOutput())
                           + QString::fromUtf8(process.readAllStandardError());
    for (const QString& words : said)
        QVERIFY2(output.contains(words), qPrintable(output));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
