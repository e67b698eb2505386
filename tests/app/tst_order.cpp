// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The order form window: the stored form as it loads, and its print handler driven through the
// window's own buttons, with documents going to PDF files that are read back.

#include "capturedboxes.h"
#include "demo.h"
#include "order.h"
#include "printout.h"
#include "resourcelimits.h"
#include <zel/application.h>
#include <zel/events.h>
#include <zel/messagebox.h>
#include <zel/paintercanvas.h>
#include <zel/printers.h>
#include <zel/printertext.h>
#include <zel/private/controlpeer_p.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMetaEnum>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>
#include <optional>

using namespace zel;
using zel::test::AllLines;
using zel::test::FindTool;
using zel::test::PageCount;

// The printing service's client library keeps a little of every printer description it reads
// until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so\n"; }

namespace {

// The printer font's measures on a document's own device, taken once.
struct PrintMetrics {
    test::PrintGrid Grid;  // a character's advance and the line pitch, in points
    // Whole text lines only, by integer division. Tests size their memo text from it: LinesPerPage
    // + 10 lines make exactly two pages.
    int LinesPerPage = 0;
    // Truncated to whole characters. initTestCase wants more than 59 because the stored form's
    // full-width lines are 59 characters long and must not wrap.
    int CharsPerLine = 0;
};
// All zero until initTestCase fills it. ReadPages and the tests that count on page breaks or tab
// stops read it, so it has to be measured before any of them runs.
PrintMetrics gPrint;

// Opens a document to measure on its device; the channel abandons it as it goes.
PrintMetrics MeasurePrinter()
{
    TPrinterText channel;
    channel.Rewrite();
    TPainterCanvas& canvas = Printer().Canvas();
    const QFont font = canvas.Font().ToQFont();
    const QFontMetrics metrics(font, canvas.Painter()->device());
    const double advance =
        QFontMetricsF(font, canvas.Painter()->device()).horizontalAdvance(QLatin1Char('x'));
    return {test::GridOfRunningDocument(), Printer().PageHeight() / metrics.height(),
            static_cast<int>(Printer().PageWidth() / advance)};
}

QList<QStringList> ReadPages(const QString& pdf) { return test::ReadPages(pdf, gPrint.Grid); }

// Left edge, in points, of the first word of each printed line on the first page.
QList<double> LineLefts(const QString& pdf)
{
    QList<double> lefts;
    // Taking the first word requires that no line in the list is empty. The result is indexed by
    // printed line, which matches the memo's numbering only as long as the lines before it carry
    // text.
    for (const QList<double>& line : test::WordLefts(pdf))
        lefts << line.first();
    return lefts;
}

// A memo line as the printout shows it in the fixed-pitch grid: tabs reach the next stop of
// eight characters, blanks at the end do not show.
QString AsPrinted(const QString& line)
{
    // The length built so far is the current column. A tab at column 3 adds 8 - 3 = 5 blanks; a
    // tab at column 8, already on a stop, adds a full 8.
    QString out;
    for (const QChar c : line) {
        if (c == u'\t')
            out += QString(TPrinterText::kTabStopChars - out.size() % TPrinterText::kTabStopChars,
                           QLatin1Char(' '));
        else
            out += c;
    }
    // A line of nothing but blanks or tabs becomes empty here, which the list version below relies
    // on when it drops lines at the end.
    return out.remove(QRegularExpression(QStringLiteral("\\s+$")));
}

// Empty lines at the end are dropped because they leave nothing on the page to read back. Empty
// lines between others stay, so a lost blank line still shows in a comparison.
QStringList AsPrinted(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out << AsPrinted(line);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Every line is different, so a line lost, doubled or moved at a page break shows up in a
// comparison. Numbering starts at 1, and a count of 0 gives an empty list.
QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Order line %1").arg(i);
    return lines;
}

// The text of a published property, reached by a dotted path ("Font.Name"): enumerations by
// their identifiers, events by the bound handler's name.
QString PropertyText(const QObject* object, const QString& path)
{
    // Follows the path one name at a time. For "Font.Name" the first round reads Font as an object
    // and goes on with it; the second reads Name from that object and returns its text.
    const QStringList names = path.split(QLatin1Char('.'));
    for (qsizetype i = 0; object && i < names.size(); ++i) {
        const QMetaObject* meta = object->metaObject();
        // An unknown name has index -1, which yields an invalid property. The text returned for it
        // names the failing step, so a mistyped row explains itself in the test log.
        const QMetaProperty property = meta->property(meta->indexOfProperty(names[i].toLatin1()));
        if (!property.isValid())
            return QStringLiteral("<no property %1>").arg(names[i]);
        const QVariant value = property.read(object);
        if (i + 1 < names.size()) {
            // Null when the value is no object or the property holds none. The loop condition then
            // ends the walk and the result is "<missing>".
            object = value.value<QObject*>();
            continue;
        }
        // Tested before the general conversion so that a row can be written as "alTop" and not as
        // a number. A value without an identifier gives an empty string.
        if (property.isEnumType())
            return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
        if (const TMethodBinding* binding = EventBindingOf(value))
            return QString::fromLatin1(binding->MethodName());
        // Numbers come out in decimal and booleans as "true" or "false", which is how
        // windowAsStored_data writes them.
        return value.toString();
    }
    return QStringLiteral("<missing>");
}

// Counts the paints a widget gets while a document is being handed to the printing service.
class HandOffPaints : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Submitting is asked at the moment of the paint event, so paints before or after the
        // hand-off do not count.
        if (event->type() == QEvent::Paint && Printer().Submitting())
            ++Paints;
        // The event is only observed. Returning true would keep it from the widget, which would
        // then not be drawn.
        return false;
    }
};

}  // namespace

class TestOrderForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowAsStored_data();
    void windowAsStored();
    void fieldsAreTheStoredControls();
    void storedTextIsTheOrderForm();
    void fillInLinesAreFullWidth_data();
    void fillInLinesAreFullWidth();

    // What a keyboard user meets.
    void typingAtOnceGoesToTheMemo();
    void altChordsTypeNothing_data();
    void altChordsTypeNothing();
    void shownScrollBarsScroll_data();
    void shownScrollBarsScroll();

    void printsMemoLines_data();
    void printsMemoLines();
    void emptyMemoPrintsOneEmptyPage();
    void lineOver255CharactersPrintsWhole();
    void titleLinesIndentedToSecondTabStop();
    void editsArePrintedAndReopeningRestoresText();
    void longTextRunsOntoSecondPage();
    void closeDuringPrintFinishesDocumentFirst();

    void noPrintingServiceShowsBoxAndWindowStaysUsable();
    void nestedPressIsRefusedAndFirstDocumentPrinted();
    void pendingIoCodeStopsHandler_data();
    void pendingIoCodeStopsHandler();
    void fullDiskShowsBoxAndPrintsNothing();

    void printsToDefaultPrinterThroughService();
    void handOffKeepsWindowResponsive();
    void handOffWaitIsToldAndCloseStopsIt_data();
    void handOffWaitIsToldAndCloseStopsIt();
    void refusalShowsShortMessageOfOurOwn();

private:
    // Why the tests of the private printing service cannot run here; empty when they can.
    QString ServiceMissing() const;
    bool QueueIdle() const;
    int JobCount() const;
    // A window without an owner, destroyed by the caller's pointer. Every call builds a new one
    // from the stored form, so edits made in one test cannot reach the next.
    std::unique_ptr<TfrmOrder> NewWindow() { return std::make_unique<TfrmOrder>(nullptr); }
    // Goes through the control's own click and not through mouse events, so it works on a window
    // that was never shown. The handler has run to its end when this returns.
    void Press(TButton* button) { button->Click(); }

    std::unique_ptr<TApplication> FApplication;
    // Optional so that init can build it and cleanup can end it for each test, while the test
    // object itself lives through the whole run.
    std::optional<test::PrintingToFile> FOutput;
    // Points into the folder held by FOutput, so it is useful only between init and cleanup.
    QString FPdf;
    // Empty when the run has no printing service of its own. The tests choose by it whether to run
    // or to skip.
    QString FServiceDir;
};

void TestOrderForm::initTestCase()
{
    static int argc = 1;
    static char name[] = "tst_order";
    static char* argv[] = {name, nullptr};
    FApplication = std::make_unique<TApplication>(argc, argv);
    InitDemo();
    if (FindTool("pdftotext").isEmpty() || FindTool("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read printouts back");

    FServiceDir = qEnvironmentVariable("ZEL_CUPS_DIR");
    // Without a printing service of its own, a test that asks for the default printer finds none.
    if (FServiceDir.isEmpty())
        test::UseNoPrintingService();
    if (const QString missing = test::PrinterFaceMissing(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    Printer().SetOutputFileName(QDir::temp().filePath(QStringLiteral("unused.pdf")));
    gPrint = MeasurePrinter();
    QVERIFY(gPrint.LinesPerPage > 10 && gPrint.CharsPerLine > 59);
}

void TestOrderForm::init()
{
    // Builds a new output for each test and each data row, so a file found at FPdf was written by
    // the test that reads it.
    FOutput.emplace(QStringLiteral("order.pdf"));
    QVERIFY(FOutput->IsValid());
    FPdf = FOutput->Pdf();
}

// Runs after a failed test too. The test's window is a local of the test function and is already
// gone by then.
void TestOrderForm::cleanup() { FOutput.reset(); }

void TestOrderForm::windowAsStored_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    // Names each row after its object and property, for example "memOrder.Align", so that a
    // failure in the log can be traced to the stored value.
    const auto row = [](const char* object, const char* property, const char* value) {
        QTest::addRow("%s.%s", object, property)
            << QString::fromLatin1(object) << QString::fromLatin1(property)
            << QString::fromLatin1(value);
    };
    row("frmOrder", "Caption", "Order.txt");
    row("frmOrder", "Left", "200");
    row("frmOrder", "Top", "99");
    row("frmOrder", "Width", "466");
    row("frmOrder", "Height", "344");
    row("frmOrder", "Position", "poScreenCenter");
    row("frmOrder", "Font.Name", "System");
    row("frmOrder", "Font.Height", "-13");
    row("frmOrder", "PixelsPerInch", "96");
    row("frmOrder", "TextHeight", "16");
    // Holds because NewWindow does not show the window; the tests that need it visible call Show
    // or ShowModal themselves.
    row("frmOrder", "Visible", "false");
    row("memOrder", "Left", "0");
    row("memOrder", "Top", "0");
    row("memOrder", "Width", "458");
    row("memOrder", "Height", "253");
    row("memOrder", "Align", "alTop");
    row("memOrder", "ScrollBars", "ssBoth");
    row("memOrder", "WordWrap", "false");
    // Tab and Shift+Tab leave the memo and do not type into it. The focus case of
    // shownScrollBarsScroll depends on this.
    row("memOrder", "WantTabs", "false");
    row("memOrder", "ReadOnly", "false");
    row("memOrder", "TabOrder", "0");
    row("Button2", "Caption", "&Print");
    row("Button2", "Left", "60");
    row("Button2", "Top", "264");
    row("Button2", "Width", "113");
    row("Button2", "Height", "33");
    row("Button2", "TabOrder", "1");
    row("Button2", "OnClick", "Button2Click");
    row("Button1", "Caption", "&Close");
    row("Button1", "Left", "280");
    row("Button1", "Top", "264");
    row("Button1", "Width", "113");
    row("Button1", "Height", "33");
    row("Button1", "TabOrder", "2");
    row("Button1", "OnClick", "Button1Click");
}

void TestOrderForm::windowAsStored()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, value);
    const auto window = NewWindow();
    // findChild searches only below the window, so the window itself has to be picked out by name.
    const QObject* target = object == QLatin1String("frmOrder")
                                ? static_cast<QObject*>(window.get())
                                : window->findChild<QObject*>(object);
    QVERIFY(target);
    QCOMPARE(PropertyText(target, property), value);
}

void TestOrderForm::fieldsAreTheStoredControls()
{
    const auto window = NewWindow();
    QCOMPARE(window->Name(), QStringLiteral("frmOrder"));
    // Checked first because the comparisons below go through these pointers.
    QVERIFY(window->memOrder && window->Button2 && window->Button1);
    QCOMPARE(window->memOrder->Name(), QStringLiteral("memOrder"));
    QCOMPARE(window->Button2->Name(), QStringLiteral("Button2"));
    QCOMPARE(window->Button1->Name(), QStringLiteral("Button1"));
    // Owned by the window, in creation order; the window is their parent as well.
    QList<QString> owned;
    // The window may have children that are not components; the cast passes over them, so only the
    // stored controls are compared.
    for (QObject* child : window->children())
        if (auto* component = qobject_cast<TComponent*>(child))
            owned << component->Name();
    QCOMPARE(owned, (QList<QString>{QStringLiteral("memOrder"), QStringLiteral("Button2"),
                                    QStringLiteral("Button1")}));
    // The casts give the list a single element type, since the three fields are pointers to
    // different classes.
    for (TControl* control :
         {static_cast<TControl*>(window->memOrder), static_cast<TControl*>(window->Button2),
          static_cast<TControl*>(window->Button1)})
        QCOMPARE(control->Parent(), static_cast<TWinControl*>(window.get()));
}

void TestOrderForm::storedTextIsTheOrderForm()
{
    const auto window = NewWindow();
    const QStringList lines = window->memOrder->Lines();
    QCOMPARE(lines.size(), 59);
    QCOMPARE(window->memOrder->LineCount(), 59);

    // Two title lines: the title, then an underline of '=' and '-' as long as the title.
    const QString title = lines[0].mid(2);
    // Skips the two tabs. Starting and ending with '=' while alternating means the length is odd:
    // "=-=-=" has five characters, with '=' at the even positions 0, 2 and 4.
    const QString underline = lines[1].mid(2);
    QVERIFY(lines[0].startsWith(QStringLiteral("\t\t")) && !title.startsWith(u'\t'));
    QVERIFY(lines[1].startsWith(QStringLiteral("\t\t")));
    QVERIFY(title.endsWith(QStringLiteral(" - Order Form")));
    QCOMPARE(underline.size(), title.size());
    QVERIFY(underline.startsWith(u'=') && underline.endsWith(u'='));
    for (qsizetype i = 0; i < underline.size(); ++i)
        QCOMPARE(underline[i], i % 2 == 0 ? QLatin1Char('=') : QLatin1Char('-'));

    const QList<int> empty{4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                           30, 32, 34, 36, 38, 40, 43, 45, 47, 49, 51, 53, 55};
    // Works in both directions: the 26 listed lines must be empty and the other 33 must not be.
    for (int number = 1; number <= 59; ++number)
        QVERIFY2(lines[number - 1].isEmpty() == empty.contains(number),
                 qPrintable(QStringLiteral("line %1: '%2'").arg(number).arg(lines[number - 1])));

    QCOMPARE(lines[2], QStringLiteral("(Please Print)"));
    QCOMPARE(lines[12], QStringLiteral("Zip:__________"));
    QCOMPARE(lines[16], QStringLiteral("Where did you find this software? (Optional):"));
    QCOMPARE(lines[26], QStringLiteral("Comments/Suggestions (Optional):"));
    QCOMPARE(lines[47], QStringLiteral("Total:  $________"));
    QCOMPARE(lines[49], QStringLiteral("Please make your checks payable in US currency to:  "));
    QCOMPARE(lines[53], QStringLiteral("Please send this form and your payment to:"));
    // Tick lines: three underscores and a blank, then a place or an offer with its price.
    for (int number : {19, 21, 23, 37, 39, 41, 44, 46})
        QVERIFY2(lines[number - 1].startsWith(QStringLiteral("___ ")),
                 qPrintable(lines[number - 1]));
    // Anchored at the end of the line and strict about two decimals: "($12.50)" matches, "($12.5)"
    // does not.
    const QRegularExpression price(QStringLiteral("\\(\\$\\d+\\.\\d\\d\\)$"));
    // Has 42 where the tick list has 41, because the third offer takes two lines: the tick stands
    // on the first and the price on the second.
    for (int number : {37, 39, 42, 44, 46})
        QVERIFY2(price.match(lines[number - 1]).hasMatch(), qPrintable(lines[number - 1]));
    // The third offer's second line is indented by six blanks.
    QVERIFY(lines[41].startsWith(QStringLiteral("      ")) && lines[41][6] != u' ');
}

void TestOrderForm::fillInLinesAreFullWidth_data()
{
    // Line numbers count from 1. Each start includes the first underscore, so the blank must begin
    // right where the label ends.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("start");
    QTest::newRow("name") << 5 << QStringLiteral("Name:_");
    QTest::newRow("street") << 7 << QStringLiteral("Street:_");
    QTest::newRow("second address line") << 9 << QStringLiteral("       _");
    QTest::newRow("city and state") << 11 << QStringLiteral("City:_");
    QTest::newRow("email") << 15 << QStringLiteral("EMail Address (Optional):_");
    QTest::newRow("other place") << 25 << QStringLiteral("___ Other - please list:  _");
    QTest::newRow("comments 1") << 29 << QStringLiteral("_");
    QTest::newRow("comments 2") << 31 << QStringLiteral("_");
    QTest::newRow("comments 3") << 33 << QStringLiteral("_");
}

void TestOrderForm::fillInLinesAreFullWidth()
{
    QFETCH(int, number);
    QFETCH(QString, start);
    const auto window = NewWindow();
    const QString line = window->memOrder->Line(number - 1);
    // The label counts towards the 59 characters: "Name:" takes 5 and leaves 54 for the blank.
    QCOMPARE(line.size(), 59);
    QVERIFY2(line.startsWith(start), qPrintable(line));
    QVERIFY(line.endsWith(u'_'));
}

// Shown as the main window shows it (modally), the window takes typing at once: the memo has
// the focus, its cursor at the start of the text.
void TestOrderForm::typingAtOnceGoesToTheMemo()
{
    const auto window = NewWindow();
    QString typedFirstLine;
    // Queued before ShowModal because that call does not return until the window closes; the timer
    // fires inside its loop.
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowActive(PeerOf(*window))) {
            // Typed into whatever widget has the focus, not into the memo directly. The text
            // arriving in the memo is what proves where the focus was.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jo"));
            typedFirstLine = window->memOrder->Line(0);
        }
        // Outside the condition on purpose: even if the window never becomes active it is closed,
        // ShowModal returns, and the empty typedFirstLine fails the test.
        window->Close();
    });
    window->ShowModal();
    QCOMPARE(window->ActiveControl(), window->memOrder);
    // The stored first line begins with two tabs, so "Jo" in front of them shows that the cursor
    // was at the very start.
    QVERIFY2(typedFirstLine.startsWith(QStringLiteral("Jo\t\t")), qPrintable(typedFirstLine));
}

void TestOrderForm::altChordsTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    // Alt+S is the main window's accelerator, so users press it here too.
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+Shift+S") << int(Qt::Key_S) << int(Qt::AltModifier | Qt::ShiftModifier)
                                 << QString();
    QTest::newRow("S alone types") << int(Qt::Key_S) << int(Qt::NoModifier) << QStringLiteral("s");
}

// An Alt chord that no accelerator takes inserts nothing at the caret, and so prints nothing;
// the window's own accelerators still work.
void TestOrderForm::altChordsTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    const auto window = NewWindow();
    const QStringList stored = window->memOrder->Lines();
    window->Show();
    QVERIFY(QTest::qWaitForWindowActive(PeerOf(*window)));
    QCOMPARE(window->ActiveControl(), window->memOrder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->memOrder->Line(0), typed + stored[0]);

    test::CapturedBoxes boxes;
    // The button answers its accelerator as it answers a click: a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(QFileInfo::exists(FPdf));
    QCOMPARE(boxes.Texts(), QStringList());
    QStringList expected = stored;
    expected[0].prepend(typed);
    QCOMPARE(AllLines(ReadPages(FPdf)), AsPrinted(expected));
    window->Hide();
}

void TestOrderForm::shownScrollBarsScroll_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::newRow("PageDown") << "PageDown";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("focus to the last button") << "focus";
}

// The order form keeps its scroll bars: made smaller than its controls, it scrolls to what the
// user asks for, by key, wheel or focus.
void TestOrderForm::shownScrollBarsScroll()
{
    QFETCH(QString, attempt);
    const auto window = NewWindow();
    window->Show();
    QVERIFY(QTest::qWaitForWindowActive(PeerOf(*window)));
    // Well below the stored 466 by 344. The buttons, with their top at 264, then lie outside the
    // visible part.
    PeerOf(*window)->resize(300, 150);
    QApplication::processEvents();
    // The client widget sits in the scroll area's viewport, and the viewport in the scroll area,
    // hence two steps up.
    auto* area =
        qobject_cast<QAbstractScrollArea*>(ClientWidgetOf(*window)->parentWidget()->parentWidget());
    QVERIFY(area);
    // Fixes the starting point: scrolling down moves the client widget up, so a negative y
    // afterwards means that the view has moved.
    QCOMPARE(ClientWidgetOf(*window)->pos(), QPoint(0, 0));
    if (attempt == QLatin1String("PageDown")) {
        // Sent to the scroll area and not to the memo, which has the focus and could use the key
        // for its own text.
        QTest::keyClick(area, Qt::Key_PageDown);
    } else if (attempt == QLatin1String("wheel")) {
        // The point lies over the memo, but the event goes straight to the viewport, so the form
        // scrolls and not the memo. An angle of -120 is one wheel notch downwards.
        const QPoint at(10, 140);
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    } else {
        // The memo is first in the tab order, so going backwards from it wraps round to Button1,
        // the last control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window->ActiveControl(), window->Button1);
    }
    QApplication::processEvents();
    QVERIFY2(ClientWidgetOf(*window)->y() < 0,
             qPrintable(QString::number(ClientWidgetOf(*window)->y())));
    if (attempt == QLatin1String("focus")) {
        // Brings the button's rectangle into the viewport's coordinates. Button1 spans 280 to 393
        // in the stored layout, past the 300 of the narrowed window, so showing it whole takes
        // scrolling sideways as well as down.
        const QRect shown = QRect(PeerOf(window->Button1)->mapTo(area->viewport(), QPoint()),
                                  PeerOf(window->Button1)->size());
        QVERIFY(area->viewport()->rect().contains(shown));
    }
}

void TestOrderForm::printsMemoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    const QStringList three{QStringLiteral("Name: Pat Example"), QString(),
                            QStringLiteral("City: Springfield")};
    // An empty list of lines is the mark for leaving the stored text in place; the test then takes
    // the expected lines from the memo itself.
    QTest::newRow("stored text") << QString() << QStringList();
    QTest::newRow("lines with an empty one") << three.join(u'\n') << three;
    // Expects the same three lines as the row before: the break at the end must not add a printed
    // line.
    QTest::newRow("text ending in a line break") << three.join(u'\n') + u'\n' << three;
    QTest::newRow("blanks kept") << QStringLiteral("a  b\n   c")
                                 << QStringList{QStringLiteral("a  b"), QStringLiteral("   c")};
}

void TestOrderForm::printsMemoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const auto window = NewWindow();
    if (lines.isEmpty())
        lines = window->memOrder->Lines();
    else
        window->memOrder->SetText(text);
    // Set up before the press, since a message box would appear while the handler is still
    // running.
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(!Printer().Printing());
    QCOMPARE(PageCount(FPdf), 1);
    QCOMPARE(AllLines(ReadPages(FPdf)), AsPrinted(lines));
}

void TestOrderForm::emptyMemoPrintsOneEmptyPage()
{
    const auto window = NewWindow();
    window->memOrder->SetText(QString());
    QCOMPARE(window->memOrder->LineCount(), 0);
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(PageCount(FPdf), 1);
    // One page holding no lines, which differs from a list with no pages at all.
    QCOMPARE(ReadPages(FPdf), QList<QStringList>() << QStringList());
}

void TestOrderForm::lineOver255CharactersPrintsWhole()
{
    // Digits up to 255, letters after: a cut there would show.
    QString longLine;
    // The character at position i is i % 10, so the digits end with '4' at position 254. The 45
    // letters that follow bring the line to 300 characters.
    while (longLine.size() < 255)
        longLine += QString::number(longLine.size() % 10);
    longLine += QString(45, QLatin1Char('X'));
    const auto window = NewWindow();
    window->memOrder->SetLines({QStringLiteral("before"), longLine, QStringLiteral("after")});
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QStringList printed = AllLines(ReadPages(FPdf));
    // The two neighbours and at least two pieces of the long line. Checked before the first and
    // last entries are taken off.
    QVERIFY(printed.size() >= 4);
    QCOMPARE(printed.takeFirst(), QStringLiteral("before"));
    QCOMPARE(printed.takeLast(), QStringLiteral("after"));
    // The long line continues on the next printed lines, at the printable width; its pieces
    // together are the whole line.
    QVERIFY(printed.size() >= 2);
    // Joined with nothing in between. The line has no blanks, so none can be lost where it is
    // broken, and the pieces must add up exactly.
    QCOMPARE(printed.join(QString()), longLine);
}

// In the printer's fixed-pitch face whatever face that is (DejaVu Sans Mono, Noto Sans Mono, ...):
// the second tab stop is the start of the seventeenth character column.
void TestOrderForm::titleLinesIndentedToSecondTabStop()
{
    const auto window = NewWindow();
    Press(window->Button2);
    const QList<double> lefts = LineLefts(FPdf);
    QVERIFY(lefts.size() >= 3);
    // Lines 1 and 2 carry two tabs; line 3 starts at the printable area's left edge.
    for (int line : {0, 1}) {
        const double column = (lefts[line] - lefts[2]) / gPrint.Grid.Advance;
        QVERIFY2(qAbs(column - 2 * TPrinterText::kTabStopChars) < 0.02,
                 qPrintable(QStringLiteral("line %1 at %2 pt, left edge %3 pt: column %4")
                                .arg(line + 1)
                                .arg(lefts[line])
                                .arg(lefts[2])
                                .arg(column)));
    }
}

void TestOrderForm::editsArePrintedAndReopeningRestoresText()
{
    // Kept outside the block so that it outlives the first window, which must be destroyed before
    // the form is opened again.
    QStringList stored;
    {
        const auto window = NewWindow();
        stored = window->memOrder->Lines();
        QStringList edited = stored;
        edited[4] = QStringLiteral("Name: Sam Sample");
        // Index 6 is the street line, which moves down by one; the printout must show the new line
        // in between and everything after it.
        edited.insert(6, QStringLiteral("Phone: 555-0100"));
        window->memOrder->SetLines(edited);
        Press(window->Button2);
        QCOMPARE(AllLines(ReadPages(FPdf)), AsPrinted(edited));
    }
    const auto reopened = NewWindow();
    QCOMPARE(reopened->memOrder->Lines(), stored);
}

void TestOrderForm::longTextRunsOntoSecondPage()
{
    const auto window = NewWindow();
    const QStringList lines = Numbered(gPrint.LinesPerPage + 10);
    window->memOrder->SetLines(lines);
    Press(window->Button2);
    QCOMPARE(PageCount(FPdf), 2);
    const QList<QStringList> pages = ReadPages(FPdf);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[1].last(), lines.last());
    // The two pages put together must equal the memo, so no line may be lost or printed twice at
    // the break.
    QCOMPARE(pages[0] + pages[1], lines);
}

void TestOrderForm::closeDuringPrintFinishesDocumentFirst()
{
    const auto window = NewWindow();
    const QStringList lines = Numbered(gPrint.LinesPerPage + 10);
    window->memOrder->SetLines(lines);
    bool closedWhilePrinting = false;
    // The first runs in the modal loop and prints; the second is dispatched at its page break.
    QTimer::singleShot(0, window.get(), [&] { Press(window->Button2); });
    // Zero timers fire in the order they were started, so the print begins first. Its handler is
    // still on the stack when this one presses Close.
    QTimer::singleShot(0, window.get(), [&] {
        closedWhilePrinting = Printer().Printing();
        Press(window->Button1);
    });
    QCOMPARE(window->ShowModal(), mrCancel);
    QVERIFY(closedWhilePrinting);
    QVERIFY(!window->Visible());
    // The whole text is expected although Close was pressed after the first page: the window may
    // go only once the document is finished.
    QCOMPARE(AllLines(ReadPages(FPdf)), lines);
}

void TestOrderForm::noPrintingServiceShowsBoxAndWindowStaysUsable()
{
    if (!FServiceDir.isEmpty())
        QSKIP("runs without a printing service");
    QVERIFY(TPrinter::DefaultPrinterName().isEmpty());
    const auto window = NewWindow();
    // Replaces the PDF file that init chose as the destination.
    Printer().UseDefaultPrinter();
    {
        test::CapturedBoxes boxes;
        Press(window->Button2);
        QCOMPARE(boxes.Texts(),
                 QStringList{QStringLiteral("The printing service is not running.")});
        QCOMPARE(boxes.Boxes.first().Caption, FApplication->Title());
        QCOMPARE(boxes.Boxes.first().Icon, TMessageIcon::Stop);
    }
    // A document that could not be opened must not leave the printer marked as busy, or the second
    // press below would be refused.
    QVERIFY(!Printer().Printing());
    QCOMPARE(window->memOrder->LineCount(), 59);
    // Printing again works once there is somewhere to print to.
    Printer().SetOutputFileName(FPdf);
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(AllLines(ReadPages(FPdf)), AsPrinted(window->memOrder->Lines()));
}

void TestOrderForm::nestedPressIsRefusedAndFirstDocumentPrinted()
{
    const auto window = NewWindow();
    const QStringList lines = Numbered(gPrint.LinesPerPage + 10);
    window->memOrder->SetLines(lines);
    test::CapturedBoxes boxes;
    bool nestedWhilePrinting = false;
    QStringList captions;
    // Queued now, dispatched at the first document's page break.
    QTimer::singleShot(0, window.get(), [&] {
        nestedWhilePrinting = Printer().Printing();
        captions << window->Caption();
        Press(window->Button2);
        captions << window->Caption();
    });
    Press(window->Button2);
    QVERIFY(nestedWhilePrinting);
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Printing in progress.")});
    // The window says that it prints while it does, the refused press changing nothing of that.
    QCOMPARE(captions, QStringList(2, QStringLiteral("Order.txt - Printing")));
    QCOMPARE(window->Caption(), QStringLiteral("Order.txt"));
    QCOMPARE(PageCount(FPdf), 2);
    QCOMPARE(AllLines(ReadPages(FPdf)), lines);

    // A press after the handler has returned prints a second document.
    QFile::remove(FPdf);
    window->memOrder->SetLines({QStringLiteral("second document")});
    Press(window->Button2);
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(AllLines(ReadPages(FPdf)), QStringList{QStringLiteral("second document")});
}

void TestOrderForm::pendingIoCodeStopsHandler_data()
{
    QTest::addColumn<bool>("atPageBreak");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // The code is already pending when the button is pressed, so it is met at the handler's first
    // test. The other row sets it during the first page break.
    QTest::newRow("after opening") << false << 101 << QStringLiteral("Disk full.");
    QTest::newRow("after a line") << true << 7 << QStringLiteral("I/O error 7.");
}

void TestOrderForm::pendingIoCodeStopsHandler()
{
    QFETCH(bool, atPageBreak);
    QFETCH(int, code);
    QFETCH(QString, message);
    const auto window = NewWindow();
    // Two pages and ten lines make three pages and so two page breaks. A handler that carried on
    // after the error would add a second entry to pagesAtBreaks.
    const QStringList lines = Numbered(gPrint.LinesPerPage * 2 + 10);
    window->memOrder->SetLines(lines);
    // Fires whenever the printer lets events through, that is at every page break; the first
    // time it makes the code pending.
    QList<int> pagesAtBreaks;
    QTimer breaks;
    // An interval of 0 fires whenever events are processed. The check for Printing below leaves
    // out ticks that come outside a document.
    breaks.setInterval(0);
    connect(&breaks, &QTimer::timeout, window.get(), [&] {
        if (!Printer().Printing())
            return;
        // Only the first break sets the code, so the list doubles as the record of whether that
        // has happened.
        if (pagesAtBreaks.isEmpty())
            SetPendingIoCode(code);
        pagesAtBreaks << Printer().PageNumber();
    });
    if (atPageBreak)
        breaks.start();
    else
        SetPendingIoCode(code);
    {
        test::CapturedBoxes boxes;
        Press(window->Button2);
        // Stopped before the comparisons and before the second print, which must run without
        // interference.
        breaks.stop();
        QCOMPARE(boxes.Texts(), QStringList{message});
    }
    // The handler has taken the code with it; one left pending would stop the next print as well.
    QCOMPARE(IOResult(), 0);
    // The handler stopped at the failing test: it reached no further page break, and the
    // document it left open was abandoned, not printed.
    QCOMPARE(pagesAtBreaks, atPageBreak ? QList<int>{1} : QList<int>());
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    QVERIFY(!QFileInfo::exists(FPdf));

    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(AllLines(ReadPages(FPdf)), lines);
}

void TestOrderForm::fullDiskShowsBoxAndPrintsNothing()
{
    const auto window = NewWindow();
    // Enough text to push the PDF past the 16384 bytes allowed below.
    window->memOrder->SetLines(Numbered(3000));
    {
        test::CapturedBoxes boxes;
        // Limits files only within this block. Its end gives the room back before the second
        // print.
        test::FileSizeLimit full(16384);
        QVERIFY(full.Active());
        Press(window->Button2);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Disk full.")});
    }
    QVERIFY(!Printer().Printing());
    // Looks at the whole folder and not just at FPdf, so a partly written file under another name
    // would be noticed too.
    QCOMPARE(test::FolderEntries(FOutput->Folder()), QStringList());

    // With room on the disk again the same text prints whole.
    test::CapturedBoxes boxes;
    window->memOrder->SetLines(Numbered(gPrint.LinesPerPage + 1));
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(AllLines(ReadPages(FPdf)), Numbered(gPrint.LinesPerPage + 1));
}

void TestOrderForm::printsToDefaultPrinterThroughService()
{
    if (FServiceDir.isEmpty())
        QSKIP("needs the private printing service: run through ctest (tst_order_cups)");
    if (QFileInfo::exists(FServiceDir + QStringLiteral("/unavailable")))
        QSKIP("no printing service is installed on this machine");
    const QString queue = QStringLiteral("zelpdf");
    const QString job = FServiceDir + QStringLiteral("/out/job.pdf");
    // Lists the queue's unfinished jobs; no output means idle. A call that does not finish in time
    // counts as busy, so the caller simply tries again.
    const auto idle = [&] {
        QProcess lpstat;
        lpstat.start(FindTool("lpstat"), {QStringLiteral("-o"), queue});
        return lpstat.waitForFinished(30000) && lpstat.readAllStandardOutput().trimmed().isEmpty();
    };
    QCOMPARE(TPrinter::DefaultPrinterName(), queue);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    // A file from an earlier job would satisfy the size check below at once.
    QFile::remove(job);

    Printer().UseDefaultPrinter();
    const auto window = NewWindow();
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    // Printing goes on after the press returns. Both conditions are needed: the queue must have
    // emptied and the file must have content.
    QTRY_VERIFY_WITH_TIMEOUT(idle() && QFileInfo(job).size() > 0, 60000);
    QCOMPARE(AllLines(ReadPages(job)), AsPrinted(window->memOrder->Lines()));
}

// Returns the reason as text because QSKIP leaves only the function it stands in; the skip itself
// has to be written in the test.
QString TestOrderForm::ServiceMissing() const
{
    if (FServiceDir.isEmpty())
        return QStringLiteral(
            "needs the private printing service: run through ctest (tst_order_cups)");
    if (QFileInfo::exists(FServiceDir + QStringLiteral("/unavailable")))
        return QStringLiteral("no printing service is installed on this machine");
    return QString();
}

bool TestOrderForm::QueueIdle() const
{
    return test::RunTool("lpstat", {QStringLiteral("-o"), QStringLiteral("zelpdf")})
        .trimmed()
        .isEmpty();
}

// Includes finished jobs, one to a line of output. The total grows over the run, so tests compare
// it with a count taken beforehand.
int TestOrderForm::JobCount() const
{
    return test::RunTool("lpstat", {QStringLiteral("-W"), QStringLiteral("all"),
                                    QStringLiteral("-o"), QStringLiteral("zelpdf")})
        .count(QLatin1Char('\n'));
}

void TestOrderForm::handOffKeepsWindowResponsive()
{
    if (const QString missing = ServiceMissing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(), 60000);
    const QString job = FServiceDir + QStringLiteral("/out/job.pdf");
    QFile::remove(job);
    const QString client = FindTool("lp");
    QVERIFY(!client.isEmpty());
    // The stand-in holds the document until the test lets it go, then hands it on.
    test::StandInClient slow("lp", QStringLiteral("while [ ! -e %1/go ]; do sleep 0.02; done\n"
                                                  "exec ")
                                       + client + QStringLiteral(" \"$@\""));
    QVERIFY(slow.IsValid());
    Printer().UseDefaultPrinter();
    const int jobsBefore = JobCount();

    const auto window = NewWindow();
    const QStringList lines{QStringLiteral("Name: Pat Example"), QString(),
                            QStringLiteral("City: Springfield")};
    window->memOrder->SetLines(lines);
    HandOffPaints paints;
    PeerOf(window->Button1)->installEventFilter(&paints);
    test::CapturedBoxes boxes;
    bool pressedAgain = false;
    QTimer watch;
    watch.setInterval(10);
    // Works in two steps across ticks: the first tick during the hand-off asks for a repaint and
    // presses Print again, and later ticks wait for that repaint and then create the file that
    // releases the document.
    connect(&watch, &QTimer::timeout, window.get(), [&] {
        if (!Printer().Submitting())
            return;
        if (!pressedAgain) {
            // Set before the press, because the press may let events through and this slot could
            // then be entered again.
            pressedAgain = true;
            // Only schedules a paint. It is delivered when events are next processed, so a count
            // above 0 shows that the window was still being served.
            PeerOf(window->Button1)->update();
            Press(window->Button2);
        } else if (paints.Paints > 0) {
            QFile go(slow.Folder() + QStringLiteral("/go"));
            // Opening for writing is enough to create the empty file the script is waiting for.
            go.open(QIODevice::WriteOnly);
        }
    });
    watch.start();
    // Runs in the modal loop: the print, then the close once the print has returned.
    QTimer::singleShot(0, window.get(), [&] {
        Press(window->Button2);
        Press(window->Button1);
    });
    QCOMPARE(window->ShowModal(), mrCancel);
    watch.stop();

    QVERIFY(pressedAgain);
    QVERIFY(paints.Paints > 0);
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Printing in progress.")});
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle() && QFileInfo(job).size() > 0, 60000);
    // Exactly one more job: the refused second press must not have sent anything.
    QCOMPARE(JobCount(), jobsBefore + 1);
    QCOMPARE(AllLines(ReadPages(job)), AsPrinted(lines));
}

void TestOrderForm::handOffWaitIsToldAndCloseStopsIt_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("the Close button") << false;
    QTest::newRow("the close box") << true;
}

// A printing service that never answers: while the window waits for it, its caption says so and
// counts the wait; Close stops the hand-off (its client ended, the spool file removed, nothing
// printed, no error box) and the window closes with its text as it was.
void TestOrderForm::handOffWaitIsToldAndCloseStopsIt()
{
    QFETCH(bool, closeBox);
    if (const QString missing = ServiceMissing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    test::StandInClient silent("lp", QStringLiteral("echo $$ > %1/pid\nexec sleep 300"));
    QVERIFY(silent.IsValid());
    QTemporaryDir spoolFolder;
    Printer().UseDefaultPrinter();
    Printer().SetSpoolFolder(spoolFolder.path());
    // Far longer than the test waits before it closes the window.
    Printer().SetSubmitTimeout(30000);
    const auto restore = qScopeGuard([] {
        Printer().SetSpoolFolder(QString());
        Printer().SetSubmitTimeout(120000);
    });
    const int jobsBefore = JobCount();

    const auto window = NewWindow();
    window->memOrder->SetLines({QStringLiteral("Name: Pat Example"), QStringLiteral("edited")});
    const QStringList text = window->memOrder->Lines();
    test::CapturedBoxes boxes;
    QStringList captions;
    QStringList spoolWhileWaiting;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, window.get(), [&] {
        if (!Printer().Submitting())
            return;
        if (captions.isEmpty() || captions.last() != window->Caption())
            captions << window->Caption();
        // Once it has counted a second of the wait, the user closes the window.
        if (!window->Caption().endsWith(QLatin1String("(1 s)")) && Printer().SubmitElapsed() < 5000)
            return;
        watch.stop();
        spoolWhileWaiting = test::FolderEntries(spoolFolder.path());
        if (closeBox)
            PeerOf(*window)->close();
        else
            Press(window->Button1);
    });
    watch.start();
    QTimer::singleShot(0, window.get(), [&] { Press(window->Button2); });
    QCOMPARE(window->ShowModal(), mrCancel);

    QVERIFY2(captions.size() >= 2, qPrintable(captions.join(QLatin1String(" | "))));
    QCOMPARE(captions.first(), QStringLiteral("Order.txt - Printing"));
    QVERIFY2(captions.contains(QStringLiteral("Order.txt - Waiting for the printer (1 s)")),
             qPrintable(captions.join(QLatin1String(" | "))));
    QCOMPARE(window->Caption(), QStringLiteral("Order.txt"));
    QCOMPARE(spoolWhileWaiting.size(), 1);
    // Stopped, not failed: no box, no job, the spool file gone, its client ended.
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(!Printer().Printing());
    QVERIFY(Printer().Aborted());
    QCOMPARE(test::FolderEntries(spoolFolder.path()), QStringList());
    const QString pid = silent.Note(QStringLiteral("pid"));
    QVERIFY(!pid.isEmpty());
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
    QCOMPARE(JobCount(), jobsBefore);
    QCOMPARE(window->memOrder->Lines(), text);
}

void TestOrderForm::refusalShowsShortMessageOfOurOwn()
{
    if (const QString missing = ServiceMissing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(), 60000);
    Printer().UseDefaultPrinter();
    const int jobsBefore = JobCount();
    // Makes the queue turn jobs away while the printer itself still exists, so the failure comes
    // at the hand-off.
    QVERIFY(test::Administer("cupsreject", {QStringLiteral("zelpdf")}));
    const auto window = NewWindow();
    QStringList texts;
    {
        test::CapturedBoxes boxes;
        // Keeps the expected warning out of the log, and also fails the test if that warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("is not accepting jobs")));
        Press(window->Button2);
        // Copied out so that the queue can be opened again before anything is compared. A failed
        // comparison leaves the function at once and would leave the queue closed for later tests.
        texts = boxes.Texts();
    }
    QVERIFY(test::Administer("cupsaccept", {QStringLiteral("zelpdf")}));
    // One full stop, the error box's own, and no program named.
    QCOMPARE(texts, QStringList{QStringLiteral("The printer zelpdf is not accepting jobs.")});
    QVERIFY(!Printer().Printing());
    QCOMPARE(JobCount(), jobsBefore);

    // Once the queue takes jobs again the same window prints.
    test::CapturedBoxes boxes;
    Press(window->Button2);
    QCOMPARE(boxes.Texts(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(QueueIdle(), 60000);
    QCOMPARE(JobCount(), jobsBefore + 1);
}

// Supplies main. The moc output is included below because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestOrderForm)
#include "tst_order.moc"
