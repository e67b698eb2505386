// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The standard controls on their Qt peers: click rules, accelerators, memo lines, aligned
// areas, notebook pages and the colour dialog.

#include "clickradio.h"
#include "declareddefaults.h"
#include "place.h"
#include "requiredfaces.h"
#include <zel/classregistry.h>
#include <zel/customlabel.h>
#include <zel/dialogs.h>
#include <zel/extctrls.h>
#include <zel/form.h>
#include <zel/formreader.h>
#include <zel/formwriter.h>
#include <zel/paintercanvas.h>
#include <zel/private/controlpeer_p.h>
#include <zel/private/formvalues_p.h>
#include <zel/stdctrls.h>
#include <zel/tabnotebook.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace zel;
using zel::test::ClickRadio;
using zel::test::Place;

namespace {

// Counts the events bound to it; Probe, when set, looks at the sender while the event runs.
class Receiver : public QObject {
    Q_OBJECT

public:
    // Nothing resets it, so a test that acts in two stages compares running totals, as
    // panelByKeyboard does with 1 + expectedClicks.
    int Count = 0;
    // Runs inside the event, after Count has gone up; left empty it is skipped. It is the place to
    // check what a handler would see at that moment, which a check after the action can't show.
    std::function<void(TObject*)> Probe;

    // Events are bound by the text "Clicked", so the method has to be known to the meta-object and
    // keep this name. The parameter type is spelled with its namespace because moc records it as
    // written.
    Q_INVOKABLE void Clicked(zel::TObject* Sender)
    {
        ++Count;
        if (Probe)
            Probe(Sender);
    }
};

// Nine items: 8 is the last index and 9 the first one beyond. The radio group rows below count on
// that.
const QStringList kStyles{"gdUpDown",          "gdRightLeft",   "gdUpLeftDownRight",
                          "gdUpRightDownLeft", "gdHorizMiddle", "gdVertMiddle",
                          "gdDiag1Middle",     "gdDiag2Middle", "gdEllipse"};

// A shown, active window to host controls, as the user would meet them.
struct Host {
    // Structs that build on Host pass &Form to the controls they create in their own member
    // initialisers. That works because a base is complete before the members of the derived struct
    // are made.
    TForm Form{nullptr};

    // Returns false when the window has not become active in time, so callers wrap it in QVERIFY.
    // Focus and Alt accelerators need an active window; without the wait, key tests would depend
    // on timing.
    bool Show()
    {
        // Large enough for the biggest controls placed here: the notebook ends at x = 40 + 357 =
        // 397 and y = 349, the larger memo is 458 x 253.
        Form.SetBounds(100, 100, 500, 420);
        Form.Show();
        return QTest::qWaitForWindowActive(PeerOf(Form));
    }
};

// Asks the Qt buttons rather than the group, so a test can compare what is shown with what
// ItemIndex() says. Like ItemIndex(), it gives -1 when nothing is checked.
int CheckedIndex(const TRadioGroup& group)
{
    for (int i = 0; i < group.Items().size(); ++i)
        if (group.Button(i)->isChecked())
            return i;
    return -1;
}

// For the item and key actions the row's target is the item clicked or focused; the frame and
// caption actions don't read it.
enum class RadioAction { MouseOnItem, MouseOnFrame, MouseOnCaption, KeyDown, KeyUp, KeySpace };

enum class PanelGesture { TwoClicks, DoubleClick, ReleaseOutside, RightButton };

// The meaning of a row's target depends on the action: a page index for MouseOnTab and SetIndex, a
// Qt key code for Accelerator, and not read for SetActivePage.
enum class PageAction { MouseOnTab, Accelerator, SetIndex, SetActivePage };

enum class PasteGesture { CtrlV, ShiftInsert, MiddleClick };

}  // namespace

// A root for stored forms, with a handler the descriptions bind by name.
class TClickForm : public zel::TForm {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TClickForm(zel::TComponent* owner) : TForm(owner) {}
    // Must still be 0 once a stored form has been read: restoring an ItemIndex is no click, even
    // with OnClick bound.
    int Clicks = 0;
    // The stored text names this method in "OnClick = rgbStyleClick", so renaming it here means
    // changing that text too.
    Q_INVOKABLE void rgbStyleClick(zel::TObject*) { ++Clicks; }
};

// QtTest keeps row values in QVariant, so types used as columns are declared as metatypes. The
// macro has to stand at global scope, which is why these lines follow the anonymous namespace
// instead of sitting next to the enums.
Q_DECLARE_METATYPE(RadioAction)
Q_DECLARE_METATYPE(PanelGesture)
Q_DECLARE_METATYPE(PageAction)
Q_DECLARE_METATYPE(PasteGesture)
Q_DECLARE_METATYPE(std::optional<zel::TColor>)

class TestControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds these slots by name: initTestCase runs once before the tests, init and cleanup
    // around each run of a test function, so once per data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot with the same name before the suffix,
    // which then runs once per row. Renaming one of the two without the other breaks the pair.
    void textMetricsFollowTheNamedFace_data();
    void textMetricsFollowTheNamedFace();
    void labelSizesToTheNamedFace_data();
    void labelSizesToTheNamedFace();

    void radioGroupRaisesClickOnlyForUserSelection_data();
    void radioGroupRaisesClickOnlyForUserSelection();
    void radioGroupSelectsQuietlyFromCode_data();
    void radioGroupSelectsQuietlyFromCode();
    void radioGroupKeepsIndexReadBeforeItems_data();
    void radioGroupKeepsIndexReadBeforeItems();
    void radioGroupLaysButtonsOutBelowCaption();
    void radioGroupShowsItsButtonsPlaced_data();
    void radioGroupShowsItsButtonsPlaced();

    void panelRaisesClickOnEveryClick_data();
    void panelRaisesClickOnEveryClick();
    void panelShowsColorInPalette_data();
    void panelShowsColorInPalette();
    void panelCentresCaption_data();
    void panelCentresCaption();
    void panelByKeyboard_data();
    void panelByKeyboard();
    void panelShowsFocusFrame_data();
    void panelShowsFocusFrame();
    void labelNamesTheControlBesideIt_data();
    void labelNamesTheControlBesideIt();

    void buttonRaisesClick_data();
    void buttonRaisesClick();

    void memoLines_data();
    void memoLines();
    void memoLinesFollowUserEdits();
    void memoLinesReadBack_data();
    void memoLinesReadBack();
    void memoTabKey_data();
    void memoTabKey();
    void memoScrollBars_data();
    void memoScrollBars();
    void memoPastesOnlyText_data();
    void memoPastesOnlyText();
    void memoShowsItsFocus_data();
    void memoShowsItsFocus();

    void groupBoxAlignsInsideFrame_data();
    void groupBoxAlignsInsideFrame();

    void notebookPlacesPages();
    void notebookSwitchesPages_data();
    void notebookSwitchesPages();
    void notebookIgnoresIndexWithoutPage();
    void notebookKeepsPageIndexReadBeforePages();
    void notebookDropsRemovedPage_data();
    void notebookDropsRemovedPage();
    void notebookTabFontOnlyOnTabs();

    void colorDialogExecute_data();
    void colorDialogExecute();
    void colorDialogCancelKeepsEarlierChoice();
    void colorDialogSystemChooser_data();
    void colorDialogSystemChooser();
    void colorDialogKeepsItsMinimumSize_data();
    void colorDialogKeepsItsMinimumSize();

    void newControlsHaveDeclaredDefaults_data();
    void newControlsHaveDeclaredDefaults();
    void standardControlsAreRegistered_data();
    void standardControlsAreRegistered();
    void storedFormRoundTrip();

private:
    // What init() replaced, kept for cleanup() to put back.
    TColorDialog::TChooser FSavedChooser;
};

// The stored-form test names its classes as text, so they have to be registered before it reads
// one.
void TestControls::initTestCase() { RegisterStandardClasses(); }

// SetChooser returns the chooser it replaces, and an empty one stands for the system's dialog. So
// each test starts with the system's chooser unless it sets its own.
void TestControls::init() { FSavedChooser = TColorDialog::SetChooser({}); }

// The choosers set by tests capture the test's local variables by reference. Taking them out here,
// which QtTest also does after a failed test, keeps a later Execute() from calling one whose
// variables are gone.
void TestControls::cleanup() { TColorDialog::SetChooser(FSavedChooser); }

// --- text metrics -------------------------------------------------------------------------------

void TestControls::textMetricsFollowTheNamedFace_data()
{
    QTest::addColumn<QString>("face");
    // A negative height is the character height, a positive one the whole cell. The cell of 30
    // gives characters of 30 * 4 / 5 = 24 pixels, so it expects the same line of 28 as the -24
    // row.
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    // The line the named face was designed with; 0 where the machine has the face and Qt's own
    // line holds.
    QTest::addColumn<int>("designedLine");

    // The faces and sizes the stored forms name.
    QTest::newRow("Bookman Old Style bold 24") << "Bookman Old Style" << -24 << true << 28;
    QTest::newRow("Arial 12") << "Arial" << -12 << false << 15;
    QTest::newRow("MS Sans Serif 11") << "MS Sans Serif" << -11 << false << 13;
    QTest::newRow("System 13") << "System" << -13 << false << 16;
    // Other character heights scale in proportion, rounded to the nearest pixel.
    QTest::newRow("Bookman Old Style 12") << "Bookman Old Style" << -12 << false << 14;
    // 15 pixels at height 12 give 15 * 11 / 12 = 13.75, so 14.
    QTest::newRow("Arial 11") << "Arial" << -11 << false << 14;
    // 16 pixels at height 13 give 16 * 20 / 13 = 24.6, so 25; cutting off instead of rounding
    // would give 24.
    QTest::newRow("System 20") << "System" << -20 << false << 25;
    // A positive height is the cell: a character takes four fifths of it.
    QTest::newRow("Bookman Old Style cell 30") << "Bookman Old Style" << 30 << true << 28;
    // Faces the machine has.
    QTest::newRow("DejaVu Sans 13") << "DejaVu Sans" << -13 << false << 0;
    QTest::newRow("URW Bookman bold 24") << "URW Bookman" << -24 << true << 0;
}

// Where a face is substituted, text is measured, placed and filled in the named face's line, at
// every device pixel ratio; a face the machine has keeps Qt's line.
void TestControls::textMetricsFollowTheNamedFace()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(int, designedLine);
    TFontValue font;
    font.Name = face;
    font.Height = height;
    font.Style = bold ? TFontStyles(fsBold) : TFontStyles();
    const QFont qfont = font.ToQFont();
    // Worked out here from the face Qt really found, so that IsSubstituted is checked against a
    // second source. The comparison is by prefix and ignores case, so a found name that only adds
    // something after the face still counts as the face itself.
    const bool substituted = !QFontInfo(qfont).family().startsWith(face, Qt::CaseInsensitive);
    QCOMPARE(IsSubstituted(qfont), substituted);
    // The fixed line heights hold only where another face stands in. Rows with 0 go on, since they
    // compare with Qt's own line.
    if (designedLine > 0 && !substituted)
        QSKIP("The machine has this face; its own metrics apply");
    // From here on one expected height serves both kinds of row: 28 for the bold Bookman Old Style
    // row, QFontMetrics' height for DejaVu Sans.
    const int expected = designedLine > 0 ? designedLine : QFontMetrics(qfont).height();

    const TTextMetrics metrics(qfont);
    QCOMPARE(metrics.Height(), expected);
    QCOMPARE(metrics.FollowsDesign(), designedLine > 0);
    QVERIFY(metrics.Ascent() > 0 && metrics.Ascent() < metrics.Height());
    // Widths are always the substitute's own.
    QCOMPARE(metrics.Width(QStringLiteral("Zel GRAD")),
             QFontMetrics(qfont).horizontalAdvance("Zel GRAD"));

    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // The image has ratio times as many device pixels, 300 x 90 at 1.5. Once its ratio is set,
        // painting still uses 200 x 60 logical pixels, so the same coordinates serve all three
        // passes. The ratio has to be set before the painter starts.
        QImage image(QSize(200, 60) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.Font() = font;
        QCOMPARE(canvas.TextHeight(QStringLiteral("W")), expected);
        // Capitals and descenders stand inside the cell that a solid brush fills.
        canvas.Font().Color = clBlack;
        canvas.Brush().SetColor(clYellow);
        canvas.TextOut(3, 4, QStringLiteral("Zgjy"));
        // Painting has to be finished before the pixels are read below.
        painter.end();
        // A glyph may reach past its advance sideways, never above or below its line. The cell is
        // yellow, so the brush shows there with no blue in it.
        const int cellWidth = metrics.Width(QStringLiteral("Zgjy"));
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                // The text starts at y = 4, so a line of 28 fills rows 4 to 31 and the rows on
                // both sides must stay white.
                const bool inRows = y >= 4 && y < 4 + expected;
                const bool inCell = inRows && x >= 3 && x < 3 + cellWidth;
                // On a fractional scale glyph edges fall between device pixels and may touch
                // the device row next to the line.
                const bool edge = ratio != int(ratio) && (y == 3 || y == 4 + expected);
                // Beside the cell but level with it a glyph may overhang, so those pixels prove
                // nothing. Above and below, they are checked across the whole width.
                if ((inRows && !inCell) || edge)
                    continue;
                // Samples the device pixel under the middle of the logical one: at ratio 1.5, x =
                // 3 reads column int(3.5 * 1.5) = 5; at ratio 2 it reads column 7.
                const QColor pixel =
                    image.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
                // Faint edges of smoothed glyphs on a fractional scale are not ink.
                const bool blank = qGray(pixel.rgb()) > 224 && pixel.blue() > 224;
                // Both mistakes meet in one comparison: a white pixel inside the cell, where the
                // fill is missing, and a coloured one outside it, where something spilled over.
                // Black ink and yellow both count as not blank.
                if (inCell == blank)
                    QFAIL(qPrintable(QStringLiteral("ratio %1: pixel (%2, %3) is %4")
                                         .arg(ratio)
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel.name())));
            }
    }
}

void TestControls::labelSizesToTheNamedFace_data()
{
    QTest::addColumn<QString>("caption");
    // The factor for the 15 pixel line: two lines expect 2 * 15 = 30.
    QTest::addColumn<int>("lines");

    QTest::newRow("one line") << "From:" << 1;
    QTest::newRow("two lines") << "From:\nTo:" << 2;
}

// A label that sizes itself takes the named face's line per line of its caption: "From:" in the
// notebook's "Arial" at 12 pixels is 15 high, as stored.
void TestControls::labelSizesToTheNamedFace()
{
    QFETCH(QString, caption);
    QFETCH(int, lines);
    TLabel label(nullptr);
    // Same face and height as the "Arial 12" metrics row, whose designed line is 15. Both are set
    // before the substitution check, which looks at the finished font.
    label.Font()->SetName(QStringLiteral("Arial"));
    label.Font()->SetHeight(-12);
    if (!IsSubstituted(label.Font()->ToQFont()))
        QSKIP("The machine has this face; its own metrics apply");
    label.SetCaption(caption);
    QCOMPARE(int(label.Height()), lines * 15);
    QVERIFY(label.Width() > 0);
}

// --- radio group ------------------------------------------------------------------------------

void TestControls::radioGroupRaisesClickOnlyForUserSelection_data()
{
    QTest::addColumn<int>("start");
    // The values are handed to the test as they are; the switch there turns each into mouse or key
    // events.
    QTest::addColumn<RadioAction>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("mouse on another item") << 0 << RadioAction::MouseOnItem << 6 << 6 << 1;
    // A click on the item that is already checked changes nothing, so no event is raised; the
    // space key on the selected item below follows the same rule.
    QTest::newRow("mouse on the selected item") << 0 << RadioAction::MouseOnItem << 0 << 0 << 0;
    QTest::newRow("mouse on an item, none selected")
        << -1 << RadioAction::MouseOnItem << 8 << 8 << 1;
    QTest::newRow("mouse on the frame") << 2 << RadioAction::MouseOnFrame << 0 << 2 << 0;
    QTest::newRow("mouse on the caption") << 2 << RadioAction::MouseOnCaption << 0 << 2 << 0;
    // Qt moves the check along with the focus when an arrow key is pressed among radio buttons, so
    // from item 3 Down ends on 4 and Up on 2, with one click for each.
    QTest::newRow("arrow down from the selected item") << 3 << RadioAction::KeyDown << 3 << 4 << 1;
    QTest::newRow("arrow up from the selected item") << 3 << RadioAction::KeyUp << 3 << 2 << 1;
    QTest::newRow("space on an unselected item") << 0 << RadioAction::KeySpace << 5 << 5 << 1;
    QTest::newRow("space on the selected item") << 5 << RadioAction::KeySpace << 5 << 5 << 0;
}

void TestControls::radioGroupRaisesClickOnlyForUserSelection()
{
    QFETCH(int, start);
    QFETCH(RadioAction, action);
    QFETCH(int, target);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedClicks);

    Host host;
    auto* group = Place<TRadioGroup>(host.Form, 8, 10, 161, 173);
    group->SetCaption("Gradient Style");
    group->SetItems(kStyles);
    // Done before the handler is bound, so the count covers the user's action and nothing else.
    group->SetItemIndex(start);
    Receiver receiver;
    QList<int> indexSeenByHandler;
    // Notes the index while the event runs. If the group raised OnClick before updating its index,
    // the list would hold the old value. With no click expected the comparison at the end is with
    // an empty list, QList<int>(0, ...).
    receiver.Probe = [&](TObject* sender) {
        indexSeenByHandler << static_cast<TRadioGroup*>(sender)->ItemIndex();
    };
    // A handler name that can't be bound has to fail here; otherwise the rows that expect no click
    // would pass without testing anything.
    QVERIFY(group->OnClick.Bind(&receiver, "Clicked"));
    QVERIFY(host.Show());

    QWidget* box = PeerOf(group);
    switch (action) {
    case RadioAction::MouseOnItem: ClickRadio(group->Button(target)); break;
    case RadioAction::MouseOnFrame:
        // The lower left corner, (3, 170) in a box 173 high: on the frame, clear of the buttons.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() - 3));
        break;
    case RadioAction::MouseOnCaption:
        // Four pixels down is still in the caption's line; the buttons begin below it, as
        // radioGroupLaysButtonsOutBelowCaption checks.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 4));
        break;
    case RadioAction::KeyDown:
    case RadioAction::KeyUp:
    case RadioAction::KeySpace: {
        QRadioButton* focused = group->Button(target);
        // Giving a radio button the focus from code doesn't check it. So in the row with start 0
        // and target 5, item 0 stays selected until the space key arrives.
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        const Qt::Key key = action == RadioAction::KeyDown ? Qt::Key_Down
                            : action == RadioAction::KeyUp ? Qt::Key_Up
                                                           : Qt::Key_Space;
        QTest::keyClick(focused, key);
        break;
    }
    }

    QCOMPARE(receiver.Count, expectedClicks);
    QCOMPARE(group->ItemIndex(), expectedIndex);
    QCOMPARE(CheckedIndex(*group), expectedIndex);
    // The handler already sees the new selection.
    QCOMPARE(indexSeenByHandler, QList<int>(expectedClicks, expectedIndex));
}

void TestControls::radioGroupSelectsQuietlyFromCode_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("another item") << 0 << 6 << 6;
    QTest::newRow("none") << 4 << -1 << -1;
    // An index with no item ends as -1 instead of leaving the old selection: from item 4, both 9
    // and -7 clear the group.
    QTest::newRow("beyond the last item") << 4 << 9 << -1;
    QTest::newRow("below -1") << 4 << -7 << -1;
    QTest::newRow("from none to the last") << -1 << 8 << 8;
}

void TestControls::radioGroupSelectsQuietlyFromCode()
{
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(int, expectedIndex);

    Host host;
    auto* group = new TRadioGroup(&host.Form);
    group->SetParent(&host.Form);
    group->SetItems(kStyles);
    group->SetItemIndex(start);
    Receiver receiver;
    QVERIFY(group->OnClick.Bind(&receiver, "Clicked"));
    QVERIFY(host.Show());

    // Runs on a shown window with the handler bound, so the conditions are those of a user's
    // click; the one difference is that the change comes from code.
    group->SetItemIndex(value);

    QCOMPARE(group->ItemIndex(), expectedIndex);
    QCOMPARE(CheckedIndex(*group), expectedIndex);
    QCOMPARE(receiver.Count, 0);
}

void TestControls::radioGroupKeepsIndexReadBeforeItems_data()
{
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("first item") << 0 << 9 << 0;
    QTest::newRow("last item") << 8 << 9 << 8;
    // While loading, 9 can't be judged yet. Once the nine items are there and loading ends, it has
    // no item and becomes -1.
    QTest::newRow("more than the items") << 9 << 9 << -1;
}

void TestControls::radioGroupKeepsIndexReadBeforeItems()
{
    QFETCH(int, storedIndex);
    QFETCH(int, itemCount);
    QFETCH(int, expectedIndex);

    TRadioGroup group(nullptr);
    Receiver receiver;
    QVERIFY(group.OnClick.Bind(&receiver, "Clicked"));

    // A stored form names ItemIndex before Items.
    group.SetLoading(true);
    // There are no items at this point. The group has to hold on to the index until loading ends;
    // treated like an index set from code in normal use, it would be lost as -1.
    group.SetItemIndex(storedIndex);
    group.SetItems(kStyles.mid(0, itemCount));
    group.SetLoading(false);
    // Called after the loading flag is cleared. The checks follow this call, so by then the held
    // index must have reached the buttons.
    group.Loaded();

    QCOMPARE(group.ItemIndex(), expectedIndex);
    QCOMPARE(CheckedIndex(group), expectedIndex);
    QCOMPARE(receiver.Count, 0);
}

void TestControls::radioGroupLaysButtonsOutBelowCaption()
{
    TRadioGroup group(nullptr);
    group.SetBounds(8, 140, 161, 173);
    group.SetCaption("Gradient Style");
    group.SetItems(kStyles);

    // Measured in the group's own font, so the limit follows the font instead of being a fixed
    // number.
    const int captionBottom = QFontMetrics(group.Font()->ToQFont()).height();
    const int height = group.Button(0)->height();
    QVERIFY(height > 0);
    QVERIFY(group.Button(0)->y() >= captionBottom);
    for (int i = 0; i < kStyles.size(); ++i) {
        const QRect r = group.Button(i)->geometry();
        QCOMPARE(r.height(), height);
        QCOMPARE(r.x(), group.Button(0)->x());
        // Buttons stand edge to edge: button i starts i heights below the first, with no gap or
        // overlap. All nine share one height, so leftover pixels may not go to single rows.
        QCOMPARE(r.y(), group.Button(0)->y() + i * height);
    }
    // QRect::bottom() is the last row inside the rectangle, so in a box 173 high it may be 172 at
    // most.
    QVERIFY(group.Button(8)->geometry().bottom() < group.Height());

    // A taller box spreads the same buttons wider apart.
    group.SetHeight(260);
    // The extra room goes into the buttons themselves: each gets higher than it was at 173, and
    // the last one still ends inside the box.
    QVERIFY(group.Button(0)->height() > height);
    QVERIFY(group.Button(8)->geometry().bottom() < group.Height());
}

void TestControls::radioGroupShowsItsButtonsPlaced_data()
{
    QTest::addColumn<QStringList>("beforeShow");
    QTest::addColumn<bool>("setAfterShow");
    // Read only when setAfterShow is true; the first row leaves it empty.
    QTest::addColumn<QStringList>("afterShow");

    const QStringList three{"gdEllipse", "gdUpDown", "gdDiag1Middle"};
    QTest::newRow("items, then the form shown") << kStyles << false << QStringList();
    QTest::newRow("the form shown, then items") << QStringList() << true << kStyles;
    QTest::newRow("items replaced on a shown form") << kStyles << true << three;
    // With no items left the loop in the test doesn't run, so the button count alone decides this
    // row.
    QTest::newRow("items emptied on a shown form") << kStyles << true << QStringList();
}

// Whenever the items are set, each button shows on the window, one below the other across the
// box, in the group's font.
void TestControls::radioGroupShowsItsButtonsPlaced()
{
    QFETCH(QStringList, beforeShow);
    QFETCH(bool, setAfterShow);
    QFETCH(QStringList, afterShow);
    Host host;
    auto* group = Place<TRadioGroup>(host.Form, 8, 10, 161, 173);
    group->SetCaption("Gradient Style");
    group->Font()->SetName("Arial");
    group->Font()->SetHeight(-12);
    group->SetItems(beforeShow);
    QVERIFY(host.Show());
    if (setAfterShow)
        group->SetItems(afterShow);
    const QStringList& items = setAfterShow ? afterShow : beforeShow;

    // Counts the real child widgets, so old buttons may not linger. When nine items are replaced
    // by three there must be exactly three at once; one merely scheduled for deletion would still
    // be found, as no events run in between.
    QCOMPARE(PeerOf(group)->findChildren<QRadioButton*>().size(), items.size());
    const QFont font = group->Font()->ToQFont();
    for (int i = 0; i < items.size(); ++i) {
        QRadioButton* button = group->Button(i);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), items.at(i));
        QCOMPARE(button->font().family(), font.family());
        QCOMPARE(button->font().pixelSize(), font.pixelSize());
        // In a group 161 wide each button is 145 wide.
        QCOMPARE(button->width(), group->Width() - 16);
        QCOMPARE(button->x(), group->Button(0)->x());
        QCOMPARE(button->y(), group->Button(0)->y() + i * button->height());
    }
}

// --- panel ------------------------------------------------------------------------------------

void TestControls::panelRaisesClickOnEveryClick_data()
{
    QTest::addColumn<PanelGesture>("gesture");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("two clicks") << PanelGesture::TwoClicks << 2;
    // The second press of a double click arrives as a different Qt event. A panel that listened to
    // plain presses alone would count 1 here.
    QTest::newRow("double click") << PanelGesture::DoubleClick << 2;
    QTest::newRow("released outside") << PanelGesture::ReleaseOutside << 0;
    QTest::newRow("right button") << PanelGesture::RightButton << 0;
}

void TestControls::panelRaisesClickOnEveryClick()
{
    QFETCH(PanelGesture, gesture);
    QFETCH(int, expectedClicks);

    Host host;
    auto* panel = Place<TPanel>(host.Form, 10, 33, 109, 33);
    Receiver receiver;
    QVERIFY(panel->OnClick.Bind(&receiver, "Clicked"));
    QVERIFY(host.Show());

    QWidget* peer = PeerOf(panel);
    const QPoint inside(50, 16);
    switch (gesture) {
    case PanelGesture::TwoClicks:
        QTest::mouseClick(peer, Qt::LeftButton, {}, inside);
        QTest::mouseClick(peer, Qt::LeftButton, {}, inside);
        break;
    case PanelGesture::DoubleClick:
        // What a quick double click delivers: a click, then a double-click press and a release.
        QTest::mouseClick(peer, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(peer, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(peer, Qt::LeftButton, {}, inside);
        break;
    case PanelGesture::ReleaseOutside:
        QTest::mousePress(peer, Qt::LeftButton, {}, inside);
        // x = 200 lies outside the panel, which is 109 wide. The event still goes to the panel, as
        // Qt delivers a release to the widget where the button went down.
        QTest::mouseRelease(peer, Qt::LeftButton, {}, QPoint(200, 16));
        break;
    case PanelGesture::RightButton: QTest::mouseClick(peer, Qt::RightButton, {}, inside); break;
    }

    QCOMPARE(receiver.Count, expectedClicks);
}

void TestControls::panelShowsColorInPalette_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("clBlue") << clBlue << QColor(0, 0, 255);
    QTest::newRow("clBlack") << clBlack << QColor(0, 0, 0);
    // Three different channels, so that swapped red and blue would show; black can't reveal that.
    QTest::newRow("mixed channels") << RGB(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56);
}

void TestControls::panelShowsColorInPalette()
{
    QFETCH(TColor, color);
    QFETCH(QColor, expected);

    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetColor(color);

    QCOMPARE(PeerOf(panel)->palette().color(QPalette::Window), expected);
    // A child widget paints its palette's window colour itself only with this flag on; the right
    // palette alone could still leave the parent showing through.
    QVERIFY(PeerOf(panel)->autoFillBackground());
    // The panel keeps its own colour when the form changes its one.
    form.SetColor(clWhite);
    QCOMPARE(panel->Color(), color);
}

void TestControls::panelCentresCaption_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("no caption") << "";
    QTest::newRow("short") << "Go";
    QTest::newRow("wide") << "A wide caption";
}

void TestControls::panelCentresCaption()
{
    QFETCH(QString, caption);

    TForm form(nullptr);
    auto* panel = Place<TPanel>(form, 10, 33, 200, 41);
    panel->SetColor(clWhite);
    panel->Font()->SetColor(clBlack);
    panel->Font()->SetHeight(-16);
    panel->SetCaption(caption);

    // Dark pixels inside the bevel are the caption's.
    const QImage image = PeerOf(panel)->grab().toImage();
    // Starts as a null rectangle. Joining one pixel at a time makes it the smallest box around all
    // the dark ones, and if there are none it stays null.
    QRect ink;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);

    if (caption.isEmpty()) {
        QVERIFY(ink.isNull());
        return;
    }
    // Checked before the centre is used, since the centre of a null rectangle means nothing.
    QVERIFY(!ink.isNull());
    // Ink is not the same as the text's box: side bearings, ascent and descent shift it a little.
    // On an image 200 x 41 the ink's centre may lie at x from 98 to 102 and y from 17 to 23.
    QVERIFY2(qAbs(ink.center().x() - image.width() / 2) <= 2,
             qPrintable(QString::number(ink.center().x())));
    QVERIFY2(qAbs(ink.center().y() - image.height() / 2) <= 3,
             qPrintable(QString::number(ink.center().y())));
}

namespace {

// A shown window with a button (tab order 0) and a panel (tab order 1) after it.
struct PanelHost : Host {
    TButton* Button = new TButton(&Form);
    TPanel* Panel = new TPanel(&Form);
    PanelHost()
    {
        Button->SetParent(&Form);
        Button->SetBounds(10, 80, 75, 25);
        // The button stands below the panel yet comes first in tab order, so the tests show that
        // the order set here decides, not the position.
        Button->SetTabOrder(0);
        Panel->SetParent(&Form);
        Panel->SetBounds(10, 33, 109, 33);
        Panel->SetTabOrder(1);
    }
};

// Pixels inside the bevel that differ from the panel's colour.
int MarkedPixels(TPanel& panel, const QColor& color)
{
    const QImage image = PeerOf(panel)->grab().toImage();
    int marked = 0;
    // Leaves out the two pixels of bevel on each side; of a 109 x 33 panel, 105 x 29 pixels are
    // compared.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y) != color)
                ++marked;
    return marked;
}

}  // namespace

void TestControls::panelByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // How many auto-repeated presses follow the first one before the key is released.
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0 << 1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("Space held") << int(Qt::Key_Space) << int(Qt::NoModifier) << 3 << 1;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << 0;
}

// Tab reaches the panel in its tab order; Space and Enter press it as a click does, once per
// press. A mouse click still raises one click and leaves the focus where it was.
void TestControls::panelByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, expectedClicks);

    PanelHost host;
    Receiver receiver;
    QVERIFY(host.Panel->OnClick.Bind(&receiver, "Clicked"));
    QVERIFY(host.Show());
    // The button has tab order 0 and so the focus at the start. The check makes sure the later Tab
    // begins from a known place.
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Button));
    QTest::mouseClick(PeerOf(host.Panel), Qt::LeftButton, {}, QPoint(50, 16));
    // This click stays in the count, which is why the last comparison expects 1 + expectedClicks.
    QCOMPARE(receiver.Count, 1);
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Button));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Panel));
    QTest::keyPress(PeerOf(host.Panel), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    for (int i = 0; i < repeats; ++i) {
        // Built by hand so that the last argument can mark it as an auto-repeat. That mark is what
        // separates a held key from three new presses, which would each count.
        QKeyEvent again(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(PeerOf(host.Panel), &again);
    }
    QTest::keyRelease(PeerOf(host.Panel), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(receiver.Count, 1 + expectedClicks);
    // Pressing the panel by key must not move the focus away, whether the key counted or not.
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Panel));
}

void TestControls::panelShowsFocusFrame_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QColor>("frame");

    QTest::newRow("blue: a white frame") << clBlue << QColor(Qt::white);
    QTest::newRow("black: a white frame") << clBlack << QColor(Qt::white);
    QTest::newRow("yellow: a black frame") << clYellow << QColor(Qt::black);
}

// While the panel has the focus a dotted frame shows inside its bevel, in a colour that stands
// out from the panel's; it goes when the focus does.
void TestControls::panelShowsFocusFrame()
{
    QFETCH(TColor, color);
    QFETCH(QColor, frame);

    PanelHost host;
    host.Panel->SetColor(color);
    QVERIFY(host.Show());
    const QColor face = ColorToQColor(color);
    // Nothing inside the bevel differs before the focus arrives, so all that is counted later is
    // the frame's.
    QCOMPARE(MarkedPixels(*host.Panel, face), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Panel));
    const QImage image = PeerOf(host.Panel)->grab().toImage();
    int framePixels = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y) == frame)
                ++framePixels;
    // Dotted: about half of the outline's pixels.
    const int outline = 2 * (image.width() - 8) + 2 * (image.height() - 8);
    // For a panel of 109 x 33 the outline is 2 * 101 + 2 * 25 = 252 pixels. A third of that is 84,
    // well under the half that dots would give, which leaves room for how the dots fall at the
    // corners.
    QVERIFY2(framePixels > outline / 3, qPrintable(QString::number(framePixels)));
    // Each pixel that differs from the panel's colour is one of the frame's, so the frame has no
    // blended shades and nothing else was drawn with it.
    QCOMPARE(MarkedPixels(*host.Panel, face), framePixels);

    // The window has two controls, so Tab from the last one wraps round to the button and the
    // frame has to vanish.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), PeerOf(host.Button));
    QCOMPARE(MarkedPixels(*host.Panel, face), 0);
}

void TestControls::labelNamesTheControlBesideIt_data()
{
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<QString>("name");

    // The panel stands at (50, 33), 109 x 33; the label is 32 x 15.
    QTest::newRow("just above") << QPoint(50, 17) << "From:";
    // The label ends at 10 + 15 = 25, eight pixels above the panel's top at 33, which still
    // counts.
    QTest::newRow("above, eight pixels off") << QPoint(80, 10) << "From:";
    // One pixel higher than the row before: it ends at 24, a gap of nine, and the window's caption
    // is used instead.
    QTest::newRow("above, too far") << QPoint(50, 9) << "Window";
    // The panel covers x = 50 to 158. A label starting at 160 is near enough in height but not
    // over it.
    QTest::newRow("above, beside the panel") << QPoint(160, 17) << "Window";
    QTest::newRow("just left") << QPoint(14, 40) << "From:";
    // The right edge is at 9 + 32 = 41, nine pixels from the panel's left at 50. The row before
    // ends at 46 and is near enough.
    QTest::newRow("left, too far") << QPoint(9, 40) << "Window";
    QTest::newRow("below") << QPoint(50, 67) << "Window";
}

// A panel without a caption is named by the plain label just above it or just to its left (the
// nearest one), else by the caption around it.
void TestControls::labelNamesTheControlBesideIt()
{
    QFETCH(QPoint, labelAt);
    QFETCH(QString, name);
    TForm form(nullptr);
    form.SetCaption(QStringLiteral("Window"));
    auto* panel = Place<TPanel>(form, 50, 33, 109, 33);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // Must come before SetBounds: a label that sizes itself would not keep the 32 x 15 that the
    // rows are worked out with.
    label->SetAutosize(false);
    // The ampersand marks the accelerator and must not show up in the accessible name, which is
    // expected as "From:".
    label->SetCaption(QStringLiteral("&From:"));
    label->SetBounds(static_cast<int16_t>(labelAt.x()), static_cast<int16_t>(labelAt.y()), 32, 15);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PeerOf(panel));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
}

// --- button -----------------------------------------------------------------------------------

void TestControls::buttonRaisesClick_data()
{
    QTest::addColumn<QString>("caption");
    // 0 stands for no key: the test then clicks with the mouse.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("mouse") << "&Exit Demo" << 0 << true << 1;
    QTest::newRow("Alt+E") << "&Exit Demo" << int(Qt::Key_E) << true << 1;
    QTest::newRow("Alt+S, letter inside the caption")
        << "&Show Order.txt" << int(Qt::Key_S) << true << 1;
    QTest::newRow("disabled, mouse") << "&Exit Demo" << 0 << false << 0;
}

void TestControls::buttonRaisesClick()
{
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(int, expectedClicks);

    Host host;
    auto* button = Place<TButton>(host.Form, 192, 272, 129, 41);
    button->SetCaption(caption);
    button->SetEnabled(enabled);
    Receiver receiver;
    QVERIFY(button->OnClick.Bind(&receiver, "Clicked"));
    QVERIFY(host.Show());

    // The key goes to the form, not to the button, so the button answers only if its accelerator
    // works for the whole window.
    if (key == 0)
        QTest::mouseClick(PeerOf(button), Qt::LeftButton);
    else
        QTest::keyClick(PeerOf(host.Form), Qt::Key(key), Qt::AltModifier);

    // Qt's buttons answer an accelerator with an animated click that finishes a little later, so
    // the count is waited for. With no click expected there is nothing to wait for and it is
    // compared at once.
    if (expectedClicks > 0)
        QTRY_COMPARE(receiver.Count, expectedClicks);
    else
        QCOMPARE(receiver.Count, 0);
}

// --- memo -------------------------------------------------------------------------------------

namespace {

// A form holding one memo at its top left, 200 x 100 unless told otherwise.
struct MemoHost : Host {
    TMemo* Memo = new TMemo(&Form);

    explicit MemoHost(int16_t width = 200, int16_t height = 100)
    {
        // The memo sits at the form's top left corner; tests that add a button place it further
        // down, clear of the memo's 100 pixels.
        Memo->SetParent(&Form);
        Memo->SetBounds(0, 0, width, height);
    }

    // The memo's Qt peer.
    QPlainTextEdit* Edit() const { return qobject_cast<QPlainTextEdit*>(PeerOf(Memo)); }
};

}  // namespace

void TestControls::memoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expectedLines");

    const QString long300 = QString(300, u'x');
    // A character outside the basic plane straddling the cut is dropped whole.
    const QString straddling = QString(254, u'y') + QString::fromUcs4(U"\U0001F600") + "zz";

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("two lines") << "a\nb" << QStringList{"a", "b"};
    // A line break ends a line rather than starting another. So "a\nb\n" has two lines, "a\n\n"
    // has "a" and an empty one, and a break on its own is one empty line.
    QTest::newRow("ending in a line break") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("empty middle line") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("two line breaks at the end") << "a\n\n" << QStringList{"a", ""};
    QTest::newRow("only a line break") << "\n" << QStringList{""};
    QTest::newRow("tabs stay") << "\t\tTitle\n\t\t=-=" << QStringList{"\t\tTitle", "\t\t=-="};
    // A line is cut at 255 UTF-16 units and the rest is dropped, not carried to a new line: 300
    // characters still make one line.
    QTest::newRow("300 characters") << long300 << QStringList{long300.left(255)};
    QTest::newRow("255 characters") << long300.left(255) << QStringList{long300.left(255)};
    // The emoji takes two UTF-16 units, at positions 254 and 255. Cutting after 255 units would
    // keep half of it, so the line ends one unit earlier, at 254.
    QTest::newRow("pair across the cut") << straddling << QStringList{straddling.left(254)};
}

void TestControls::memoLinesReadBack_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << QStringList{};
    // The hard case: empty text has no lines, so one empty line must be kept in a different form,
    // as a single line break is in the rows of memoLines.
    QTest::newRow("one empty line") << QStringList{""};
    QTest::newRow("empty last line") << QStringList{"a", ""};
    QTest::newRow("two empty lines") << QStringList{"a", "", ""};
    QTest::newRow("plain") << QStringList{"a", "b"};
}

// What a form stores as the memo's lines comes back as the same lines.
void TestControls::memoLinesReadBack()
{
    QFETCH(QStringList, lines);
    TMemo memo(nullptr);
    memo.SetLines(lines);
    QCOMPARE(memo.Lines(), lines);
    // Compared apart from Lines(), as the count and the list are two ways to ask and have to
    // agree.
    QCOMPARE(memo.LineCount(), lines.size());
}

void TestControls::memoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expectedLines);

    TMemo memo(nullptr);
    // Leaves the text's own breaks and the length limit as the things that shape the lines.
    memo.SetWordWrap(false);
    memo.SetText(text);

    QCOMPARE(memo.LineCount(), expectedLines.size());
    QStringList lines;
    for (int i = 0; i < memo.LineCount(); ++i) {
        QVERIFY(memo.Line(i).size() <= TMemo::kMaxLineLength);
        lines << memo.Line(i);
    }
    QCOMPARE(lines, expectedLines);
    // An index outside the lines gives an empty string on both sides, -1 as well as one past the
    // last.
    QCOMPARE(memo.Line(-1), QString());
    QCOMPARE(memo.Line(memo.LineCount()), QString());
}

void TestControls::memoLinesFollowUserEdits()
{
    MemoHost host(458, 253);
    TMemo* memo = host.Memo;
    memo->SetLines({"Name:", "Street:"});
    QVERIFY(host.Show());
    QPlainTextEdit* edit = host.Edit();
    QVERIFY(edit);
    QCOMPARE(memo->LineCount(), 2);

    edit->moveCursor(QTextCursor::End);
    // Typed into the Qt widget, behind the memo's back: the memo has to take its lines from the
    // editor and not from what SetLines was given.
    QTest::keyClicks(edit, " Main St.");
    QCOMPARE(memo->Lines(), QStringList({"Name:", "Street: Main St."}));
    QCOMPARE(memo->Line(1), QString("Street: Main St."));

    // A line break typed at the end adds no line until something is written on it.
    QTest::keyClick(edit, Qt::Key_Return);
    // The text now ends in a line break, which closes "Street: Main St." and opens nothing yet.
    QCOMPARE(memo->LineCount(), 2);
    QTest::keyClicks(edit, "Zip:");
    QCOMPARE(memo->Lines(), QStringList({"Name:", "Street: Main St.", "Zip:"}));

    edit->moveCursor(QTextCursor::Start);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Delete at the very start takes the "N" from "Name:".
    QCOMPARE(memo->Line(0), QString("ame:"));
}

void TestControls::memoTabKey_data()
{
    QTest::addColumn<bool>("wantTabs");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("Tab moves the focus") << false << "\tTitle";
    QTest::newRow("Tab is typed") << true << "\tTitle\t";
}

void TestControls::memoTabKey()
{
    QFETCH(bool, wantTabs);
    QFETCH(QString, expectedText);

    MemoHost host;
    TMemo* memo = host.Memo;
    memo->SetTabOrder(0);
    // Gives Tab somewhere to go. With no other control to move to, the memo would keep the focus
    // in both rows.
    auto* button = Place<TButton>(host.Form, 60, 264, 113, 33);
    button->SetTabOrder(1);
    memo->SetWantTabs(wantTabs);
    memo->SetText("\tTitle");
    QVERIFY(host.Show());
    QPlainTextEdit* edit = host.Edit();
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    // Puts a typed tab after "Title", so that "\tTitle\t" differs from the text that was there.
    edit->moveCursor(QTextCursor::End);

    QTest::keyClick(edit, Qt::Key_Tab);

    QCOMPARE(memo->Text(), expectedText);
    // The memo keeps the focus exactly when it takes the tab as text.
    QCOMPARE(edit->hasFocus(), wantTabs);
}

void TestControls::memoScrollBars_data()
{
    QTest::addColumn<TScrollStyle>("style");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("ssNone") << ssNone << false << false;
    QTest::newRow("ssHorizontal") << ssHorizontal << true << false;
    QTest::newRow("ssVertical") << ssVertical << false << true;
    QTest::newRow("ssBoth") << ssBoth << true << true;
}

void TestControls::memoScrollBars()
{
    QFETCH(TScrollStyle, style);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);

    MemoHost host;
    TMemo* memo = host.Memo;
    // Start from the opposite so that the setting has to change the peer.
    memo->SetScrollBars(horizontal && vertical ? ssNone : ssBoth);
    memo->SetScrollBars(style);
    QVERIFY(host.Show());
    QPlainTextEdit* edit = host.Edit();

    // The memo is empty, so bars that appear as needed would stay hidden; a visible one shows that
    // the style keeps it there. Visibility can be asked only once the window is shown.
    QCOMPARE(edit->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(edit->verticalScrollBar()->isVisible(), vertical);
}

void TestControls::memoPastesOnlyText_data()
{
    QTest::addColumn<PasteGesture>("gesture");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expectedText");

    // A null clipboard text is an empty clipboard: on a fresh X server nobody owns it.
    QTest::newRow("Ctrl+V, empty clipboard") << PasteGesture::CtrlV << QString() << "Name:";
    QTest::newRow("Shift+Insert, empty clipboard")
        << PasteGesture::ShiftInsert << QString() << "Name:";
    QTest::newRow("middle click, empty selection")
        << PasteGesture::MiddleClick << QString() << "Name:";
    QTest::newRow("Ctrl+V, text") << PasteGesture::CtrlV << " Ann"
                                  << "Name: Ann";
    QTest::newRow("Shift+Insert, text") << PasteGesture::ShiftInsert << " Ann"
                                        << "Name: Ann";
}

// A paste inserts the clipboard's text; with nothing in the clipboard it leaves the text alone
// (Qt's own text control fails there on X11, which the run under a private X server shows).
void TestControls::memoPastesOnlyText()
{
    QFETCH(PasteGesture, gesture);
    QFETCH(QString, clipboard);
    QFETCH(QString, expectedText);

    MemoHost host;
    TMemo* memo = host.Memo;
    memo->SetText("Name:");
    QVERIFY(host.Show());
    QPlainTextEdit* edit = host.Edit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QClipboard* system = QGuiApplication::clipboard();
    // Middle click pastes from the selection, not from the clipboard, so both are emptied. Text
    // left by another program or an earlier row would otherwise get in.
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
        system->clear(mode);
    // Tests for null, not for empty: a row with a null string means that nothing is put in the
    // clipboard at all.
    if (!clipboard.isNull())
        system->setText(clipboard);

    switch (gesture) {
    case PasteGesture::CtrlV: QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); break;
    case PasteGesture::ShiftInsert: QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteGesture::MiddleClick:
        // Sent to the viewport, the part of a text edit that receives the mouse; the point is on
        // the first line.
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(150, 5));
        break;
    }
    QCoreApplication::processEvents();

    QCOMPARE(memo->Text(), expectedText);
    // Leaves no text behind in the system's clipboard for whatever runs next.
    system->clear();
}

void TestControls::memoShowsItsFocus_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("editable") << false << "Name:\nxStreet:";
    QTest::newRow("read-only") << true << "Name:\nStreet:";
}

// A memo that Tab reaches shows where it is: a caret that the arrow keys move, in read-only text
// as well, where typing changes nothing.
void TestControls::memoShowsItsFocus()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, expectedText);

    MemoHost host;
    TMemo* memo = host.Memo;
    memo->SetText("Name:\nStreet:");
    memo->SetReadOnly(readOnly);
    QVERIFY(host.Show());
    QPlainTextEdit* edit = host.Edit();
    // Nobody calls setFocus here: being the one control on the form, the memo must get the focus
    // when the window is shown.
    QCOMPARE(QApplication::focusWidget(), edit);

    QVERIFY(edit->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(edit->textCursor().blockNumber(), 0);
    QTest::keyClick(edit, Qt::Key_Down);
    // In read-only text as well the arrow key has to move the caret to the second line, not just
    // scroll.
    QCOMPARE(edit->textCursor().blockNumber(), 1);
    QTest::keyClick(edit, Qt::Key_Home);
    // Home has put the caret before "Street:", so typing gives "xStreet:" when editable and
    // changes nothing when read-only.
    QTest::keyClicks(edit, "x");
    QCOMPARE(memo->Text(), expectedText);
    // The caret is drawn: the focused text differs from the same text without the focus.
    const QImage focused = edit->viewport()->grab().toImage();
    // The text and its position stay the same, so a difference between the two pictures comes from
    // the focus.
    edit->clearFocus();
    QCoreApplication::processEvents();
    QVERIFY(edit->viewport()->grab().toImage() != focused);
}

// --- group box --------------------------------------------------------------------------------

void TestControls::groupBoxAlignsInsideFrame_data()
{
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<QRect>("expected");

    // The frame takes 2 pixels at the left, right and bottom and 17 at the top, where the caption
    // is. A box of 347 x 137 leaves 347 - 4 = 343 by 137 - 19 = 118.
    QTest::newRow("alClient") << alClient << QRect(2, 17, 343, 118);
    QTest::newRow("alTop") << alTop << QRect(2, 17, 343, 30);
    // The child keeps its height of 30 and ends at the inner bottom: 137 - 2 - 30 = 105.
    QTest::newRow("alBottom") << alBottom << QRect(2, 105, 343, 30);
    QTest::newRow("alLeft") << alLeft << QRect(2, 17, 40, 118);
    // Keeps its width of 40 and ends at the inner right edge: 347 - 2 - 40 = 305.
    QTest::newRow("alRight") << alRight << QRect(305, 17, 40, 118);
}

void TestControls::groupBoxAlignsInsideFrame()
{
    QFETCH(TAlign, align);
    QFETCH(QRect, expected);

    TForm form(nullptr);
    auto* box = Place<TGroupBox>(form, 0, 0, 347, 137);
    auto* child = new TPanel(&form);
    // Set before the parent and the alignment: the 40 x 30 is what alLeft and alRight keep as
    // width and alTop and alBottom as height. The position is given up.
    child->SetBounds(50, 50, 40, 30);
    child->SetParent(box);
    child->SetAlign(align);

    const auto bounds = [&] {
        return QRect(child->Left(), child->Top(), child->Width(), child->Height());
    };
    QCOMPARE(bounds(), expected);
    // The control's own bounds and the Qt widget's place are held separately, so both are checked.
    QCOMPARE(PeerOf(child)->geometry(), expected);

    // The child follows when the box is resized.
    box->SetBounds(0, 0, 357, 147);
    // The box grows by 10 each way. The child's top left corner moves only when it is held to the
    // right or bottom edge; for the other alignments it stays and the size may change.
    QCOMPARE(bounds().topLeft(),
             expected.topLeft() + QPoint(align == alRight ? 10 : 0, align == alBottom ? 10 : 0));
    // With alLeft the right edge stays where it was; the other alignments reach or follow the
    // box's right side, 10 further on.
    QCOMPARE(bounds().right(), align == alLeft ? expected.right() : expected.right() + 10);
}

// --- notebook ---------------------------------------------------------------------------------

namespace {

// A notebook on a form with the demo's two pages.
struct NotebookHost : Host {
    TTabbedNotebook* Notebook;
    TTabPage* Demo;
    TTabPage* Ordering;

    NotebookHost()
    {
        Notebook = new TTabbedNotebook(&Form);
        Notebook->SetParent(&Form);
        Notebook->SetBounds(40, 0, 357, 349);
        Demo = new TTabPage(&Form);
        Demo->SetCaption("&Demo");
        // Setting the parent is what makes it a page of the notebook, so the order of these calls
        // gives the indexes: Demo is 0, Ordering 1. The form is the owner of both.
        Demo->SetParent(Notebook);
        Ordering = new TTabPage(&Form);
        Ordering->SetCaption("&Ordering");
        Ordering->SetParent(Notebook);
    }

    QTabBar* TabBar() const { return PeerOf(Notebook)->findChild<QTabBar*>(); }
};

QRect BoundsOf(const TControl& control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

}  // namespace

void TestControls::notebookPlacesPages()
{
    NotebookHost host;
    // The page area leaves 5 pixels at the left, right and bottom and 26 at the top for the tabs:
    // 357 - 10 = 347 wide and 349 - 31 = 318 high.
    QCOMPARE(BoundsOf(*host.Demo), QRect(5, 26, 347, 318));
    QCOMPARE(BoundsOf(*host.Ordering), QRect(5, 26, 347, 318));
    QCOMPARE(PeerOf(host.Demo)->parentWidget(), PeerOf(host.Notebook));

    // A page stays in the page area whatever it is told, and follows the notebook.
    host.Ordering->SetBounds(0, 0, 20, 20);
    QCOMPARE(BoundsOf(*host.Ordering), QRect(5, 26, 347, 318));
    host.Notebook->SetBounds(0, 0, 200, 150);
    // The same margins on the smaller notebook: 200 - 10 = 190 and 150 - 31 = 119.
    QCOMPARE(BoundsOf(*host.Demo), QRect(5, 26, 190, 119));
    QCOMPARE(PeerOf(host.Demo)->geometry(), QRect(5, 26, 190, 119));

    // A control aligned to a page fills exactly the page.
    auto* box = new TGroupBox(&host.Form);
    box->SetParent(host.Demo);
    box->SetAlign(alClient);
    // Relative to the page, so it begins at (0, 0) and not at the page's own (5, 26).
    QCOMPARE(BoundsOf(*box), QRect(0, 0, 190, 119));
}

void TestControls::notebookSwitchesPages_data()
{
    QTest::addColumn<PageAction>("action");
    QTest::addColumn<int>("target");

    QTest::newRow("mouse on the second tab") << PageAction::MouseOnTab << 1;
    QTest::newRow("Alt+O") << PageAction::Accelerator << int(Qt::Key_O);
    QTest::newRow("PageIndex") << PageAction::SetIndex << 1;
    QTest::newRow("ActivePage") << PageAction::SetActivePage << 1;
}

void TestControls::notebookSwitchesPages()
{
    QFETCH(PageAction, action);
    QFETCH(int, target);

    NotebookHost host;
    QVERIFY(host.Show());
    QCOMPARE(host.Notebook->PageIndex(), 0);
    QVERIFY(PeerOf(host.Demo)->isVisible());
    // Only the active page may show, although both cover the same area.
    QVERIFY(!PeerOf(host.Ordering)->isVisible());
    QCOMPARE(host.TabBar()->count(), 2);
    QCOMPARE(host.TabBar()->tabText(1), QString("&Ordering"));

    switch (action) {
    case PageAction::MouseOnTab:
        QTest::mouseClick(host.TabBar(), Qt::LeftButton, {},
                          host.TabBar()->tabRect(target).center());
        break;
    case PageAction::Accelerator:
        // Sent to the form's window, so the accelerator is found from outside the tab bar.
        QTest::keyClick(PeerOf(host.Form), Qt::Key(target), Qt::AltModifier);
        break;
    case PageAction::SetIndex: host.Notebook->SetPageIndex(target); break;
    // A page is named by its whole caption, ampersand included.
    case PageAction::SetActivePage: host.Notebook->SetActivePage("&Ordering"); break;
    }

    // Waited for, as an accelerator may take effect only after further events. The lines below
    // check the notebook, its tab bar and the pages against each other.
    QTRY_COMPARE(host.Notebook->PageIndex(), 1);
    QCOMPARE(host.Notebook->ActivePage(), QString("&Ordering"));
    QCOMPARE(host.TabBar()->currentIndex(), 1);
    QVERIFY(PeerOf(host.Ordering)->isVisible());
    QVERIFY(!PeerOf(host.Demo)->isVisible());

    // And back with the first tab's accelerator.
    QTest::keyClick(PeerOf(host.Form), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(host.Notebook->PageIndex(), 0);
    QVERIFY(PeerOf(host.Demo)->isVisible());
    QVERIFY(!PeerOf(host.Ordering)->isVisible());
}

void TestControls::notebookIgnoresIndexWithoutPage()
{
    NotebookHost host;
    // A valid index first, so that the three calls after it have a selection to disturb: two pages
    // make 2 the first index without one. Unlike the radio group, the notebook keeps its page
    // instead of going to -1.
    host.Notebook->SetPageIndex(1);
    host.Notebook->SetPageIndex(2);
    host.Notebook->SetPageIndex(-1);
    host.Notebook->SetActivePage("&Missing");
    QCOMPARE(host.Notebook->PageIndex(), 1);
    QCOMPARE(host.TabBar()->currentIndex(), 1);
    QVERIFY(host.Ordering->Visible());
    QVERIFY(!host.Demo->Visible());
}

void TestControls::notebookKeepsPageIndexReadBeforePages()
{
    TForm form(nullptr);
    auto* notebook = new TTabbedNotebook(&form);
    notebook->SetParent(&form);
    // A stored form sets the notebook's properties before it creates the pages.
    notebook->SetLoading(true);
    // No page exists yet. Outside loading such an index is ignored, so here it has to be
    // remembered until the pages have come.
    notebook->SetPageIndex(1);
    for (const char* caption : {"&Demo", "&Ordering", "&Third"}) {
        auto* page = new TTabPage(&form);
        page->SetCaption(caption);
        // Pages join one at a time, and neither the first nor a later one may take over the index
        // that was stored.
        page->SetParent(notebook);
    }
    notebook->SetLoading(false);
    notebook->Loaded();

    QCOMPARE(notebook->PageIndex(), 1);
    QCOMPARE(notebook->ActivePage(), QString("&Ordering"));
    QCOMPARE(PeerOf(notebook)->findChild<QTabBar*>()->currentIndex(), 1);
    for (int i = 0; i < notebook->PageCount(); ++i)
        QCOMPARE(notebook->Page(i)->Visible(), i == 1);
}

void TestControls::notebookDropsRemovedPage_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("expectedActive");

    // The page after it moves into the free place and becomes active, still at index 1.
    QTest::newRow("the active page") << 1 << 1 << "&Third";
    // Nothing follows the last page, so the one before it becomes active.
    QTest::newRow("the active last page") << 2 << 2 << "&Ordering";
    // The active page stays the same while its index falls from 2 to 1, so an index that is not
    // corrected would point past the end.
    QTest::newRow("a page before the active one") << 2 << 0 << "&Third";
    QTest::newRow("a page after the active one") << 0 << 2 << "&Demo";
}

void TestControls::notebookDropsRemovedPage()
{
    QFETCH(int, active);
    QFETCH(int, removed);
    QFETCH(QString, expectedActive);

    NotebookHost host;
    auto* third = new TTabPage(&host.Form);
    third->SetCaption("&Third");
    third->SetParent(host.Notebook);
    host.Notebook->SetPageIndex(active);

    // The page is deleted directly, without telling the notebook, which has to notice by itself.
    // After this host.Demo or host.Ordering may point to a deleted page, so the checks go through
    // Page(i).
    delete host.Notebook->Page(removed);

    QCOMPARE(host.Notebook->PageCount(), 2);
    QCOMPARE(host.TabBar()->count(), 2);
    QCOMPARE(host.Notebook->ActivePage(), expectedActive);
    // Asks the tab bar by the notebook's index, which shows that the tabs were renumbered together
    // with the pages.
    QCOMPARE(host.TabBar()->tabText(host.Notebook->PageIndex()), expectedActive);
    for (int i = 0; i < host.Notebook->PageCount(); ++i) {
        QCOMPARE(host.Notebook->Page(i)->Visible(), i == host.Notebook->PageIndex());
        QCOMPARE(host.TabBar()->tabText(i), host.Notebook->Page(i)->Caption());
    }
}

void TestControls::notebookTabFontOnlyOnTabs()
{
    NotebookHost host;
    auto* button = new TButton(&host.Form);
    // A control on a page, to see that the notebook's font passes through the page to what stands
    // on it.
    button->SetParent(host.Demo);

    host.Notebook->Font()->SetName("Arial");
    host.Notebook->Font()->SetHeight(-12);
    host.Notebook->Font()->SetColor(clBlack);
    host.Notebook->TabFont()->SetName("MS Sans Serif");
    host.Notebook->TabFont()->SetHeight(-11);
    host.Notebook->TabFont()->SetStyle(fsBold);
    host.Notebook->TabFont()->SetColor(clRed);

    const QFont tabs = host.TabBar()->font();
    QCOMPARE(NamedFace(tabs), QString("MS Sans Serif"));
    QCOMPARE(tabs.pixelSize(), 11);
    QVERIFY(tabs.bold());
    QCOMPARE(host.TabBar()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The list's type is written out because a page and a button are different pointer types, from
    // which the compiler can't work out one.
    for (const TControl* control : std::initializer_list<const TControl*>{host.Demo, button}) {
        QCOMPARE(control->Font()->Name(), QString("Arial"));
        QCOMPARE(PeerOf(control)->font().pixelSize(), 12);
        QVERIFY(!PeerOf(control)->font().bold());
    }

    // A later change of the notebook's font leaves the tabs alone.
    host.Notebook->Font()->SetHeight(-20);
    // The tabs stay at 11 while the button on the page goes from 12 to 20.
    QCOMPARE(host.TabBar()->font().pixelSize(), 11);
    QCOMPARE(PeerOf(button)->font().pixelSize(), 20);
}

// --- colour dialog ----------------------------------------------------------------------------

void TestControls::colorDialogExecute_data()
{
    QTest::addColumn<TColor>("initial");
    // An empty optional is the chooser's way to say that the user cancelled.
    QTest::addColumn<std::optional<TColor>>("answer");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<TColor>("expectedColor");

    QTest::newRow("confirmed") << clBlue << std::optional<TColor>(RGB(1, 2, 3)) << true
                               << RGB(1, 2, 3);
    QTest::newRow("confirmed, the colour shown")
        << clBlack << std::optional<TColor>(clBlack) << true << clBlack;
    QTest::newRow("cancelled") << clBlue << std::optional<TColor>() << false << clBlue;
    // Only the three colour bytes are kept: 0x02FF8040 becomes 0x00FF8040.
    QTest::newRow("high byte dropped")
        << clBlack << std::optional<TColor>(TColor(0x02FF8040)) << true << TColor(0x00FF8040);
}

void TestControls::colorDialogExecute()
{
    QFETCH(TColor, initial);
    QFETCH(std::optional<TColor>, answer);
    QFETCH(bool, expectedResult);
    QFETCH(TColor, expectedColor);

    QList<TColor> preselected;
    // Stands in for the dialog window, so Execute() returns at once. It captures local variables
    // by reference, which is fine as it is called during this test and cleanup() takes it out
    // again.
    TColorDialog::SetChooser([&](TColor shown, QWidget*) {
        preselected << shown;
        return answer;
    });
    TColorDialog dialog(nullptr);
    dialog.SetColor(initial);

    QCOMPARE(dialog.Execute(), expectedResult);
    QCOMPARE(dialog.Color(), expectedColor);
    // The list has exactly one entry, so the chooser was asked once, with the colour the dialog
    // held before.
    QCOMPARE(preselected, QList<TColor>{initial});
}

void TestControls::colorDialogCancelKeepsEarlierChoice()
{
    // Used up from the front, one for each Execute(): first a confirmed colour, then a cancel. A
    // third call would find the list empty.
    QList<std::optional<TColor>> answers{RGB(0x80, 0, 0x40), std::nullopt};
    QList<TColor> preselected;
    TColorDialog::SetChooser([&](TColor shown, QWidget*) {
        preselected << shown;
        return answers.takeFirst();
    });
    TColorDialog dialog(nullptr);
    QCOMPARE(dialog.Color(), clBlack);

    QVERIFY(dialog.Execute());
    QVERIFY(!dialog.Execute());

    QCOMPARE(dialog.Color(), RGB(0x80, 0, 0x40));
    // The second time the chooser is offered the colour picked the first time. The extra
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(preselected, (QList<TColor>{clBlack, RGB(0x80, 0, 0x40)}));

    // Restoring the system's chooser hands back the one a test put in.
    const TColorDialog::TChooser replaced = TColorDialog::SetChooser({});
    QVERIFY(bool(replaced));
    // The call before left the system's chooser in place, which is handed back as an empty
    // function.
    QVERIFY(!TColorDialog::SetChooser({}));
}

void TestControls::colorDialogSystemChooser_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<TColor>("expectedColor");

    QTest::newRow("confirmed") << true << true << RGB(0x20, 0x40, 0x60);
    QTest::newRow("cancelled") << false << false << clBlue;
}

// The system's chooser opens modally with the colour preselected and no alpha channel; the
// test answers it as soon as it is shown.
void TestControls::colorDialogSystemChooser()
{
    QFETCH(bool, confirm);
    QFETCH(bool, expectedResult);
    QFETCH(TColor, expectedColor);

    // These three start as the opposite of what is expected, so a dialog that was never looked at
    // can't pass.
    std::optional<QColor> shown;
    bool modal = false;
    bool alpha = true;
    QTimer answer;
    // The timer repeats because the dialog may not be up at the first tick; ticks that find no
    // visible colour dialog just go by.
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            answer.stop();
            shown = dialog->currentColor();
            modal = dialog->isModal();
            alpha = dialog->testOption(QColorDialog::ShowAlphaChannel);
            // Set before cancelling too. The cancelled row then proves that a colour picked and
            // given up doesn't reach the result, which stays clBlue.
            dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            confirm ? dialog->accept() : dialog->reject();
        }
    });
    // Has to run before Execute(), which doesn't return until the dialog is closed; the ticks are
    // delivered by the dialog's own event loop.
    answer.start();
    TColorDialog dialog(nullptr);
    dialog.SetColor(clBlue);

    QCOMPARE(dialog.Execute(), expectedResult);
    QCOMPARE(dialog.Color(), expectedColor);
    QCOMPARE(shown, std::optional<QColor>(QColor(0, 0, 255)));
    QVERIFY(modal);
    QVERIFY(!alpha);
}

void TestControls::colorDialogKeepsItsMinimumSize_data()
{
    QTest::addColumn<bool>("narrower");
    QTest::addColumn<bool>("lower");

    QTest::newRow("narrower") << true << false;
    QTest::newRow("lower") << false << true;
    QTest::newRow("both") << true << true;
}

// The windowing system may make a dialog's window as small as it is asked to (a bare X server
// does). Shrunk pixel by pixel to one pixel, the system's chooser never gives any of its widgets
// less room than they had at its minimum size, takes that size back, and still answers.
void TestControls::colorDialogKeepsItsMinimumSize()
{
    QFETCH(bool, narrower);
    QFETCH(bool, lower);

    // The timer's function fills these in while Execute() is blocked, and they are checked
    // afterwards. A failing QVERIFY inside that function would only leave the function, with the
    // dialog still open and nobody to answer it.
    QSize least;
    bool restored = false;
    QSize settled;
    QString squeezed;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            // The native window is resized below, so the dialog must already have one.
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle())
                continue;
            // Stopped before the long work: processEvents() and qWaitFor() below deliver timer
            // events, and another tick would start the same work again inside this one.
            answer.stop();
            least = dialog->minimumSize();
            // The size of each widget inside the dialog as it opened; none may fall below it in
            // either direction while the window shrinks.
            QHash<QWidget*, QSize> room;
            for (QWidget* part : dialog->findChildren<QWidget*>())
                room.insert(part, part->size());
            const QSize start = dialog->size();
            // Runs until the longer side is down to one pixel. For a window of, say, 500 x 400
            // that is 499 steps, and the height stays at 1 from step 399 on.
            for (int step = 1; step < std::max(start.width(), start.height()); ++step) {
                // Resizes the native window and not the widget, since QWidget::resize() would
                // itself stop at the minimum size and the case would never arise.
                dialog->windowHandle()->resize(std::max(1, start.width() - (narrower ? step : 0)),
                                               std::max(1, start.height() - (lower ? step : 0)));
                // Lets the new size reach the dialog and its layouts before the parts are
                // measured; without it the old sizes would be read again.
                QCoreApplication::processEvents();
                // Keeps the first widget that got too small and the step where it happened; later
                // ones don't overwrite it, so the message points to where the trouble began.
                for (auto [part, size] : room.asKeyValueRange())
                    if (squeezed.isEmpty()
                        && (part->width() < size.width() || part->height() < size.height()))
                        squeezed = QStringLiteral("%1 at step %2")
                                       .arg(QLatin1String(part->metaObject()->className()))
                                       .arg(step);
            }
            // The window may get its size back only after some more events, so this waits for it,
            // up to qWaitFor's time limit, and reports whether it happened.
            restored = QTest::qWaitFor([&] {
                return dialog->width() >= least.width() && dialog->height() >= least.height();
            });
            // Used for the message if the size didn't come back.
            settled = dialog->size();
            dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            dialog->accept();
        }
    });
    answer.start();
    TColorDialog dialog(nullptr);

    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Color(), RGB(0x20, 0x40, 0x60));
    // Guards the other checks: with a minimum size of zero, having at least that size again would
    // be true of any window.
    QVERIFY(least.width() > 100 && least.height() > 100);
    QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed));
    QVERIFY2(restored,
             qPrintable(QStringLiteral("%1x%2").arg(settled.width()).arg(settled.height())));
}

// --- stored-form interface --------------------------------------------------------------------

namespace {

using Factory = std::function<std::unique_ptr<QObject>()>;

// Gives a row a way to make the object, not the object itself, because a QObject can't be copied
// into the table. Each row builds its own when the test runs, without an owner, and the unique_ptr
// deletes it.
template <typename T>
Factory Make()
{
    return [] { return std::make_unique<T>(nullptr); };
}

}  // namespace

Q_DECLARE_METATYPE(Factory)

void TestControls::newControlsHaveDeclaredDefaults_data()
{
    QTest::addColumn<Factory>("make");

    QTest::newRow("TButton") << Make<TButton>();
    QTest::newRow("TGroupBox") << Make<TGroupBox>();
    QTest::newRow("TMemo") << Make<TMemo>();
    QTest::newRow("TPanel") << Make<TPanel>();
    QTest::newRow("TRadioGroup") << Make<TRadioGroup>();
    QTest::newRow("TTabbedNotebook") << Make<TTabbedNotebook>();
    QTest::newRow("TTabPage") << Make<TTabPage>();
    QTest::newRow("TColorDialog") << Make<TColorDialog>();
    QTest::newRow("TLabel") << Make<TLabel>();
    QTest::newRow("TForm") << Make<TForm>();
    QTest::newRow("TControlScrollBar") << Make<TControlScrollBar>();
}

// A property left out of a stored form keeps the constructor's value, so that value must be the
// one the writer leaves out.
void TestControls::newControlsHaveDeclaredDefaults()
{
    // Nothing is set on the new object before the comparison, so it shows what the constructor
    // alone gives.
    QFETCH(Factory, make);
    const std::unique_ptr<QObject> object = make();
    const test::DeclaredDefaults defaults = test::CompareDeclaredDefaults(*object);
    QVERIFY2(defaults.Mismatches.isEmpty(),
             qPrintable(defaults.Mismatches.join(QStringLiteral("; "))));
    // A class whose declared defaults were not found at all would have no mismatches either, so an
    // empty list of checks fails.
    QVERIFY(!defaults.Checked.isEmpty());
}

void TestControls::standardControlsAreRegistered_data()
{
    QTest::addColumn<QString>("className");
    for (const char* name : {"TButton", "TGroupBox", "TMemo", "TPanel", "TRadioGroup",
                             "TTabbedNotebook", "TTabPage", "TColorDialog", "TLabel", "TForm"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestControls::standardControlsAreRegistered()
{
    QFETCH(QString, className);
    // Called twice on top of initTestCase(), as registering again must do no harm: the classes
    // have to be found as before.
    RegisterStandardClasses();
    RegisterStandardClasses();

    const TComponentFactory factory = FindComponentClass(className);
    QVERIFY(bool(factory));
    TComponent owner(nullptr);
    TComponent* made = factory(&owner);
    // Classes are registered under the bare name that stored forms use, while Qt's class name
    // carries the namespace: "TPanel" makes a "zel::TPanel".
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), "zel::" + className);
    QCOMPARE(made->Owner(), &owner);
}

namespace {

// The order matters: PageIndex stands before the pages and ItemIndex before Items, so reading it
// needs both to be held back until loading ends. #9#9'Title' is two tabs followed by the word.
// Properties left out, such as the memo's WordWrap, test that the constructor's value stays.
const char kStoredForm[] = R"(object Form1: TClickForm
  object Notebook: TTabbedNotebook
    Left = 40
    Width = 357
    Height = 349
    PageIndex = 1
    TabFont.Name = 'MS Sans Serif'
    TabFont.Height = -11
    object Page1: TTabPage
      Caption = '&Demo'
      object rgbStyle: TRadioGroup
        Caption = 'Gradient Style'
        ItemIndex = 2
        Items = (
          'gdUpDown'
          'gdRightLeft'
          'gdUpLeftDownRight')
        OnClick = rgbStyleClick
      end
      object pnlfrmColor: TPanel
        Color = clBlue
      end
    end
    object Page2: TTabPage
      Caption = '&Ordering'
      object memInfo: TMemo
        Lines = (
          #9#9'Title'
          ''
          'Questions:')
        ReadOnly = True
        ScrollBars = ssBoth
      end
    end
  end
end
)";

// What the description above sets, checked on a form read from it.
void CheckStoredSettings(TClickForm& form)
{
    // All four are asked for on the form by name, though the last three are nested in pages of the
    // notebook. A missing component or one of another class gives a null pointer.
    auto* notebook = qobject_cast<TTabbedNotebook*>(form.FindComponent("Notebook"));
    auto* group = qobject_cast<TRadioGroup*>(form.FindComponent("rgbStyle"));
    auto* panel = qobject_cast<TPanel*>(form.FindComponent("pnlfrmColor"));
    auto* memo = qobject_cast<TMemo*>(form.FindComponent("memInfo"));
    // Stops before the pointers are used. It leaves only this helper, so the caller has to ask
    // whether the test has failed.
    QVERIFY(notebook && group && panel && memo);

    QCOMPARE(notebook->PageCount(), 2);
    QCOMPARE(notebook->PageIndex(), 1);
    QCOMPARE(notebook->ActivePage(), QString("&Ordering"));
    // PageIndex 1 shows the page that holds the memo and hides the one with the radio group.
    QVERIFY(memo->Parent()->Visible());
    QVERIFY(!group->Parent()->Visible());
    QCOMPARE(notebook->TabFont()->Height(), -11);
    QCOMPARE(PeerOf(notebook)->findChild<QTabBar*>()->font().pixelSize(), 11);
    // The text gives the notebook 357 x 349, the same as in notebookPlacesPages, so the page comes
    // out the same.
    QCOMPARE(BoundsOf(*notebook->Page(0)), QRect(5, 26, 347, 318));

    QCOMPARE(group->ItemIndex(), 2);
    QVERIFY(group->Button(2)->isChecked());
    QVERIFY(group->OnClick.Assigned());
    QCOMPARE(form.Clicks, 0);

    QCOMPARE(panel->Color(), clBlue);
    QCOMPARE(memo->Lines(), QStringList({"\t\tTitle", "", "Questions:"}));
    QVERIFY(memo->ReadOnly());
    QCOMPARE(memo->ScrollBars(), ssBoth);
    // Not in the text, so this is the value from the constructor.
    QVERIFY(memo->WordWrap());
}

}  // namespace

void TestControls::storedFormRoundTrip()
{
    TClickForm first(nullptr);
    ReadComponent(QString::fromUtf8(kStoredForm), "TEST", first);
    CheckStoredSettings(first);
    // A failed check in the helper returned from the helper alone. Going on would write out a form
    // already known to be wrong and hide the first failure among later ones.
    if (QTest::currentTestFailed())
        return;

    // Written from the form that was read, not copied from the text, so what the reader lost would
    // be missing here too.
    const QString written = WriteComponent(first);
    // Values equal to their declared defaults stay out.
    for (const char* left : {"WordWrap", "WantTabs", "Enabled", "Visible", "ParentFont"})
        QVERIFY2(!written.contains(QLatin1String(left) + " ="), qPrintable(written));

    // A fresh form, so that nothing from the first reading can stand in for a value the writer
    // left out. It must pass the same checks, which leaves the writer free in how it lays out the
    // text.
    TClickForm second(nullptr);
    ReadComponent(written, "TEST", second);
    CheckStoredSettings(second);
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots of TestControls.
// The .moc file is included after it because classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
