// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The main window as the stored form builds it: its control tree, geometry and texts, the
// agreement of its start values, and its handlers driving the gradient control.

#include "clickradio.h"
#include "countinggrad.h"
#include "demo.h"
#include "mainform.h"
#include "order.h"
#include "programapplication.h"
#include "requiredfaces.h"
#include <zel/classregistry.h>
#include <zel/formwriter.h>
#include <zel/messagebox.h>
#include <zel/private/controlpeer_p.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMetaEnum>
#include <QPalette>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace zel;
using zel::test::ClickRadio;
using zel::test::CountingGrad;

namespace {

// Answers colour dialogs from a queue; an empty answer cancels.
struct ScriptedChooser {
    // One entry is used up for each dialog opened, in the order the dialogs appear. An entry of
    // std::nullopt cancels that dialog, and once the queue has run out any further dialog is
    // cancelled too, so a test that expects no dialog can leave it empty.
    QList<std::optional<TColor>> Answers;
    // The colour each dialog was opened on, in order. Its size therefore counts the dialogs, which
    // tests use to show that a handler ran once or did not run.
    QList<TColor> Preselected;
    // The chooser in force before this object, put back by the destructor so that later tests do
    // not call into a dead object.
    TColorDialog::TChooser Previous;
    ScriptedChooser()
    {
        // The lambda holds this object's address, so the object has to stay where it is while it
        // is installed: declare it as a local variable and do not copy or move it. Nested choosers
        // unwind correctly because locals are destroyed in reverse order.
        Previous = TColorDialog::SetChooser([this](TColor initial, QWidget*) {
            Preselected << initial;
            return Answers.isEmpty() ? std::nullopt : Answers.takeFirst();
        });
    }
    ~ScriptedChooser() { TColorDialog::SetChooser(Previous); }
};

// The cast is unchecked. It is valid because initTestCase replaces the class behind TZelGrad
// before any test builds a form; everyControlHasItsOwnerAndParent confirms the real type with a
// dynamic_cast.
CountingGrad& Grad(TForm1& form) { return static_cast<CountingGrad&>(*form.ZelGrad); }

// The widget of a control that the keyboard focus goes to, found from Qt's side: the tabs of a
// notebook, the selected button of a radio group, the peer of anything else.
QWidget* FocusWidgetOf(TControl& control)
{
    // The focus sits on a single radio button, not on the group's own peer. With no item selected
    // ItemIndex is -1, which std::max turns into 0, so the first button stands for the group.
    if (auto* group = qobject_cast<TRadioGroup*>(&control))
        return group->Button(std::max(0, group->ItemIndex()));
    // The focus of a notebook is on its tab bar, a child of the peer; comparing with the peer
    // itself would not match.
    if (qobject_cast<TTabbedNotebook*>(&control))
        return PeerOf(control)->findChild<QTabBar*>();
    return PeerOf(control);
}

// The name of the control whose widget has the focus, or what has it instead.
QString FocusedName(TForm& form, const QStringList& names)
{
    // The focus widget is read once and compared with each named control in turn, so the result is
    // the first match in the list.
    QWidget* focused = QApplication::focusWidget();
    for (const QString& name : names)
        if (auto* control = qobject_cast<TControl*>(form.FindComponent(name));
            control && FocusWidgetOf(*control) == focused)
            return name;
    // The angle brackets keep the fallback from being mistaken for a control's name. A failed
    // comparison then shows the class of the widget that took the focus, or that nothing had it.
    return focused
               ? QStringLiteral("<%1>").arg(QString::fromLatin1(focused->metaObject()->className()))
               : QStringLiteral("<nothing>");
}

QScrollArea* ScrollAreaOf(TForm& form)
{
    // The client widget lies in the scroll area's viewport, and the viewport in the scroll area,
    // hence two steps up. If the layers were different the qobject_cast would give null, which the
    // caller checks before using it.
    return qobject_cast<QScrollArea*>(ClientWidgetOf(form)->parentWidget()->parentWidget());
}

// The ways a user could try to move the content of a window, one test row each. TabToEveryControl
// counts because a scroll area may scroll by itself to bring a newly focused child into view.
enum class ScrollAttempt { PageDown, ArrowDown, Wheel, WheelLeft, TabToEveryControl };

// The role a screen reader meets for each class a stored form can name, and the role the class
// gives itself (NoRole where its peer, a Qt widget, describes itself).
struct ClassRole {
    // Compared without regard to case, because names taken from the registry need not be spelled
    // as they are here.
    const char* ClassName;
    // False for a component that is not a TControl. Such a row ends its test before any role is
    // read, so its two roles are mere placeholders.
    bool Control;
    QAccessible::Role Own;
    QAccessible::Role Reader;
};
// Each registered class needs a row here: everyRegisteredClassHasItsRole takes its names from the
// registry and fails for a name it cannot find in this table. Adding a class to the program
// therefore means deciding its role here as well.
constexpr ClassRole kClassRoles[] = {
    {"TForm", true, QAccessible::Window, QAccessible::Window},
    {"TLabel", true, QAccessible::StaticText, QAccessible::StaticText},
    {"TButton", true, QAccessible::NoRole, QAccessible::Button},
    {"TGroupBox", true, QAccessible::NoRole, QAccessible::Grouping},
    {"TMemo", true, QAccessible::NoRole, QAccessible::EditableText},
    {"TPanel", true, QAccessible::Button, QAccessible::Button},
    {"TRadioGroup", true, QAccessible::NoRole, QAccessible::Grouping},
    {"TTabbedNotebook", true, QAccessible::Client, QAccessible::Client},
    {"TTabPage", true, QAccessible::PageTab, QAccessible::PageTab},
    {"TColorDialog", false, QAccessible::NoRole, QAccessible::NoRole},
    {"TZelGrad", true, QAccessible::Graphic, QAccessible::Graphic},
    {"TZelVertLabel", true, QAccessible::StaticText, QAccessible::StaticText},
};

// One object a screen reader meets, for messages.
QString Described(QAccessibleInterface* face)
{
    // The role is turned into its enumerator name, such as Button, so that a failure message can
    // be read without looking up numbers.
    return QStringLiteral("%1 '%2'").arg(
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(face->role())),
        face->text(QAccessible::Name));
}

// Every object a screen reader meets below an interface, walking the children as a reader does;
// a child that does not name its parent back, or that its parent cannot find, goes to broken.
void CollectTree(QAccessibleInterface* face, QList<QAccessibleInterface*>& tree,
                 QStringList& broken)
{
    // The parent is added before its children, so the first entry of the finished list is the
    // interface the walk started from. Tests rely on this when they take tree.front() as the
    // window.
    tree << face;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        // A missing child is recorded and skipped; the walk goes on with its siblings, so one run
        // reports all the breaks it can reach.
        if (!child) {
            broken << QStringLiteral("no child %1 of %2").arg(i).arg(Described(face));
            continue;
        }
        // The link is checked in both directions: the child must name this parent, and the parent
        // must find the child at the very index it was fetched from. The walk still descends into
        // a child that fails.
        if (child->parent() != face || face->indexOfChild(child) != i)
            broken << QStringLiteral("%1 and its parent %2 disagree")
                          .arg(Described(child), Described(face));
        CollectTree(child, tree, broken);
    }
}

QList<QAccessibleInterface*> TreeOf(QWidget* window, QStringList& broken)
{
    QList<QAccessibleInterface*> tree;
    // Problems are added to broken rather than reported here, because a failing QVERIFY returns
    // only from the function it stands in. The calling test checks the list itself.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window))
        CollectTree(face, tree, broken);
    return tree;
}

QList<QAccessibleInterface*> Matching(const QList<QAccessibleInterface*>& tree,
                                      const std::function<bool(QAccessibleInterface*)>& test)
{
    // The matches keep the order of the tree, so the first one is the first a reader would reach
    // when walking down.
    QList<QAccessibleInterface*> found;
    std::copy_if(tree.begin(), tree.end(), std::back_inserter(found), test);
    return found;
}

std::unique_ptr<TForm> OpenWindow(const QString& which)
{
    // Any other text opens the order form, so a misspelled window name in a data row would not be
    // noticed here. The forms have no owner; the unique_ptr alone destroys them.
    if (which == QLatin1String("main window"))
        return std::make_unique<TForm1>(nullptr);
    return std::make_unique<TfrmOrder>(nullptr);
}

// The contrast of black text on a colour, as accessibility guidelines reckon it: 21:1 on white,
// 1:1 on black.
qreal ContrastWithBlack(QRgb colour)
{
    const auto linear = [](int channel) {
        const qreal c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
                            + 0.0722 * linear(qBlue(colour));
    return (luminance + 0.05) / 0.05;
}

// The colour that covers most of an area of a picture: what a control's text stands on.
QRgb MostCommonColour(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels = QRect(area.topLeft() * ratio, area.size() * ratio) & picture.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            common = it.key();
            most = it.value();
        }
    return common;
}

}  // namespace

// Lets the enumeration be the type of a test data column and be fetched back with QFETCH.
Q_DECLARE_METATYPE(ScrollAttempt)

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before any window is made: the palette the desktop gives the program, every colour
        // of it set, so that setting it again sets those colours.
        const QPalette desktops = QApplication::palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                m_desktopPalette.setColor(
                    QPalette::ColorGroup(group), QPalette::ColorRole(role),
                    desktops.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
        InitDemo();
        // Registered under the class's name, so that the stored form creates the counting
        // gradient control in place of the plain one.
        ReplaceComponentClass(QStringLiteral("TZelGrad"), [](TComponent* owner) -> TComponent* {
            return new CountingGrad(owner);
        });
    }

    void everyControlHasItsOwnerAndParent_data()
    {
        // The parent column takes three kinds of value: a component's name, "page 0" or "page 1"
        // for a notebook page, which the test gets through the notebook and not by name, and an
        // empty text for a component that is not a control and so has no parent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::newRow("left label") << "ZelVertLabel1"
                                    << "zel::TZelVertLabel"
                                    << "Form1";
        QTest::newRow("right label") << "ZelVertLabel2"
                                     << "zel::TZelVertLabel"
                                     << "Form1";
        QTest::newRow("notebook") << "TabbedNotebook1"
                                  << "zel::TTabbedNotebook"
                                  << "Form1";
        QTest::newRow("demo area") << "GroupBox1"
                                   << "zel::TGroupBox"
                                   << "page 0";
        // The class name stays zel::TZelGrad although the object is a CountingGrad: the
        // meta-object reports the nearest class that has one of its own.
        QTest::newRow("gradient") << "ZelGrad"
                                  << "zel::TZelGrad"
                                  << "GroupBox1";
        QTest::newRow("styles") << "rgbStyle"
                                << "zel::TRadioGroup"
                                << "page 0";
        QTest::newRow("exit") << "Button1"
                              << "zel::TButton"
                              << "page 0";
        QTest::newRow("colors") << "GroupBox2"
                                << "zel::TGroupBox"
                                << "page 0";
        QTest::newRow("from label") << "Label1"
                                    << "zel::TLabel"
                                    << "GroupBox2";
        QTest::newRow("to label") << "Label2"
                                  << "zel::TLabel"
                                  << "GroupBox2";
        QTest::newRow("from panel") << "pnlfrmColor"
                                    << "zel::TPanel"
                                    << "GroupBox2";
        QTest::newRow("to panel") << "pnlToColor"
                                  << "zel::TPanel"
                                  << "GroupBox2";
        QTest::newRow("info") << "memInfo"
                              << "zel::TMemo"
                              << "page 1";
        QTest::newRow("order button") << "Button2"
                                      << "zel::TButton"
                                      << "page 1";
        QTest::newRow("from dialog") << "cdgFromColor"
                                     << "zel::TColorDialog"
                                     << "";
        QTest::newRow("to dialog") << "cdgToColor"
                                   << "zel::TColorDialog"
                                   << "";
    }

    void everyControlHasItsOwnerAndParent()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        TForm1 form(nullptr);
        TComponent* component = form.FindComponent(name);
        QVERIFY(component);
        // The class name compared below cannot tell the counting control from the plain one, so
        // the C++ type is checked here. Without it the cast in Grad would rest on nothing.
        if (name == QLatin1String("ZelGrad"))
            QVERIFY(dynamic_cast<CountingGrad*>(component));
        // The owner is the form for every row, however deeply the control is nested; only the
        // parent follows the visible containment.
        QCOMPARE(component->Owner(), &form);
        QCOMPARE(QString::fromLatin1(component->metaObject()->className()), className);
        // The published field of that name refers to it.
        QCOMPARE(form.property(name.toLatin1().constData()).value<QObject*>(), component);
        auto* control = qobject_cast<TControl*>(component);
        // An empty parent marks a dialog component. It must not be a control at all, and there is
        // nothing further to compare.
        if (parent.isEmpty()) {
            QVERIFY(!control);
            return;
        }
        QVERIFY(control);
        // The form is not one of its own components, so "Form1" is answered with the form itself
        // instead of a lookup. The pages are reached by index through the notebook for the same
        // kind of reason.
        TControl* expected = parent == QLatin1String("page 0")   ? form.TabbedNotebook1->Page(0)
                             : parent == QLatin1String("page 1") ? form.TabbedNotebook1->Page(1)
                             : parent == QLatin1String("Form1")
                                 ? static_cast<TControl*>(&form)
                                 : qobject_cast<TControl*>(form.FindComponent(parent));
        QCOMPARE(static_cast<TControl*>(control->Parent()), expected);
    }

    void windowGeometryAndTexts()
    {
        TForm1 form(nullptr);
        QCOMPARE(form.Name(), QStringLiteral("Form1"));
        QCOMPARE(form.Caption(), QStringLiteral("Zel Grad Component - Demo Application"));
        // The expected value is given the property's own type, since QCOMPARE wants both sides to
        // be of the same type.
        QCOMPARE(form.Width(), int16_t(444));
        QCOMPARE(form.Height(), int16_t(374));
        QCOMPARE(form.Position(), poScreenCenter);
        QVERIFY(!form.HorzScrollBar()->Visible());
        QVERIFY(!form.VertScrollBar()->Visible());
        QCOMPARE(form.Font()->Name(), QStringLiteral("System"));
        QCOMPARE(form.Font()->Height(), -13);
        // The four numbers are left, top, right and bottom, not a width and height: this notebook
        // is 397 - 40 = 357 wide and 349 high.
        QCOMPARE(form.TabbedNotebook1->BoundsRect(), (TRect{40, 0, 397, 349}));
        QCOMPARE(form.TabbedNotebook1->PageCount(), 2);
        QCOMPARE(form.TabbedNotebook1->Page(0)->Caption(), QStringLiteral("&Demo"));
        QCOMPARE(form.TabbedNotebook1->Page(1)->Caption(), QStringLiteral("&Ordering"));
        QCOMPARE(form.TabbedNotebook1->PageIndex(), 0);
        QCOMPARE(form.TabbedNotebook1->TabFont()->Name(), QStringLiteral("MS Sans Serif"));
        // Controls inside the notebook use the notebook's font.
        QCOMPARE(form.rgbStyle->Font()->Name(), QStringLiteral("Arial"));
        QCOMPARE(form.GroupBox1->BoundsRect(), (TRect{0, 0, 347, 137}));
        // The gradient fills what its group box leaves free. The box is 347 by 137, so a margin of
        // 2 gives a right edge of 347 - 2 = 345 and a bottom edge of 137 - 2 = 135; the 17 at the
        // top leaves room for the caption.
        QCOMPARE(form.ZelGrad->BoundsRect(), (TRect{2, 17, 345, 135}));
        QCOMPARE(form.rgbStyle->BoundsRect(), (TRect{8, 140, 169, 313}));
        QCOMPARE(form.Button1->Caption(), QStringLiteral("&Exit Demo"));
        QCOMPARE(form.Button2->Caption(), QStringLiteral("&Show Order.txt"));
        QCOMPARE(form.GroupBox1->Caption(), QStringLiteral("Demo Area"));
        QCOMPARE(form.GroupBox2->Caption(), QStringLiteral("Colors"));
        QCOMPARE(form.rgbStyle->Caption(), QStringLiteral("Gradient Style"));
        QCOMPARE(form.Label1->Caption(), QStringLiteral("From:"));
        QCOMPARE(form.Label2->Caption(), QStringLiteral("To:"));
        // The order matters, not just the set: the index of an item is the numeric value of the
        // gradient direction it selects. For example item 6 is gdDiag1Middle and item 8 is
        // gdEllipse, as the tests of the style choice show.
        QCOMPARE(form.rgbStyle->Items(),
                 (QStringList{"gdUpDown", "gdRightLeft", "gdUpLeftDownRight", "gdUpRightDownLeft",
                              "gdHorizMiddle", "gdVertMiddle", "gdDiag1Middle", "gdDiag2Middle",
                              "gdEllipse"}));
        const QStringList info = form.memInfo->Lines();
        QCOMPARE(info.size(), 15);
        QCOMPARE(info[0], QStringLiteral("Ordering:"));
        // The two trailing spaces belong to the stored line and must survive reading; the
        // comparison would fail if lines were trimmed.
        QCOMPARE(info[2], QStringLiteral("Please print and fill out the file \"order.txt\".  "));
        QCOMPARE(info[9], QStringLiteral("Questions:"));
        QCOMPARE(info[11], QStringLiteral("Any questions/suggestions/etc., please "));
        QCOMPARE(info[12], QStringLiteral("contact me at:"));
        // Only the start and the end of this line are fixed by the test, so the part between them
        // may change freely.
        QVERIFY(info[13].startsWith(QStringLiteral("Internet:  "))
                && info[13].endsWith(QStringLiteral("@example.com")));
        QVERIFY(form.memInfo->ReadOnly());
        // Both labels share these settings; what differs between them, direction and position, is
        // compared after the loop.
        for (TZelVertLabel* label : {form.ZelVertLabel1, form.ZelVertLabel2}) {
            QCOMPARE(label->Caption(), QStringLiteral("Zel GRAD"));
            QCOMPARE(label->Font()->Name(), QStringLiteral("Bookman Old Style"));
            QCOMPARE(label->Font()->Height(), -24);
            QCOMPARE(label->Font()->Style(), TFontStyles(fsBold));
            // The labels have a font of their own. With ParentFont set they would follow the
            // form's System font instead of the one checked above.
            QVERIFY(!label->ParentFont());
            QVERIFY(label->Transparent());
            QVERIFY(label->Autosize());
            QVERIFY(label->ZelShadow());
            QCOMPARE(label->ZelShadowColor(), clRed);
        }
        QCOMPARE(form.ZelVertLabel1->ZelDirection(), drDown);
        QCOMPARE(form.ZelVertLabel2->ZelDirection(), drUp);
        // A rectangle is used just to compare left and top in one go, with zeros in the other
        // places. The size is left out because the labels size themselves to their text, which
        // depends on the fonts; labelsKeepTheStoredSizeAndFit covers it.
        QCOMPARE((TRect{form.ZelVertLabel1->Left(), form.ZelVertLabel1->Top(), 0, 0}),
                 (TRect{4, 8, 0, 0}));
        QCOMPARE((TRect{form.ZelVertLabel2->Left(), form.ZelVertLabel2->Top(), 0, 0}),
                 (TRect{404, 116, 0, 0}));
    }

    // With the machine's own fonts (substitutes for every face the form names) the labels take
    // the size the stored form holds and both stand whole inside the window.
    void labelsKeepTheStoredSizeAndFit()
    {
        // The labels' widths are those of the forms' Bookman as its alias draws it.
        ZEL_REQUIRE_FACES(test::kBookmanDemi);
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        for (TZelVertLabel* label : {form.ZelVertLabel1, form.ZelVertLabel2}) {
            QTRY_COMPARE(int(label->Width()), 29);
            QTRY_COMPARE(int(label->Height()), 229);
            QVERIFY(label->Left() + label->Width() <= form.ClientWidth());
            QVERIFY(label->Top() + label->Height() <= form.ClientHeight());
        }
        // The right label reads upward: its "Z" is the last line, drawn near its bottom, inside
        // the window.
        const QImage window = ClientWidgetOf(form)->grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        const TZelVertLabel& right = *form.ZelVertLabel2;
        const auto inked = [&](int top, int bottom) {
            for (int y = int(top * ratio); y < int(bottom * ratio); ++y)
                for (int x = int(right.Left() * ratio);
                     x < int((right.Left() + right.Width()) * ratio); ++x)
                    if (qGray(window.pixel(x, y)) < 64)
                        return true;
            return false;
        };
        const int lastLine = right.Top() + 1 + 7 * 26;
        QVERIFY(inked(lastLine, lastLine + 28));
        QVERIFY(!inked(lastLine + 28 + 3, form.ClientHeight()));
    }

    // Each window opens with the focus on the first control in its stored tab order that takes
    // it; Tab and Shift+Tab then visit exactly the controls that take the focus, in that order,
    // round and round. The main window's second page is hidden, so its controls are not visited.
    void partsTakeTheStoredFont_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main window";
        QTest::newRow("order form") << "order form";
    }

    // The widgets a control's peer is made of (the radio buttons of a group, the notebook's
    // tabs and their scroll buttons, the frames and scroll bars of an edit) draw in the font the
    // stored form gives the control; the tabs and what belongs to them in the notebook's TabFont.
    void partsTakeTheStoredFont()
    {
        QFETCH(QString, window);
        const std::unique_ptr<TForm> form = OpenWindow(window);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(*form)));
        // Mismatches are collected and reported together at the end, so one run names all the
        // parts with a wrong font and not just the first.
        QStringList wrong;
        int parts = 0;
        for (TComponent* component : form->Components()) {
            auto* control = qobject_cast<TControl*>(component);
            // Components without a widget, such as the colour dialogs, have no parts to look at.
            if (!control || !PeerOf(control))
                continue;
            const auto* notebook = qobject_cast<TTabbedNotebook*>(control);
            // Null for most controls. It is used further down only when the control is a notebook,
            // which the test of notebook guards.
            const QWidget* tabs = PeerOf(control)->findChild<QTabBar*>();
            // findChildren goes down through all levels, so the notebook also yields the widgets
            // of the controls on its pages. The search for the nearest peer below sorts those out:
            // a radio button of rgbStyle is passed over here and counted when the loop reaches
            // rgbStyle itself.
            for (QWidget* part : PeerOf(control)->findChildren<QWidget*>()) {
                // A part belongs to the nearest peer around it.
                const QWidget* owner = part->parentWidget();
                while (owner && !ControlOf(owner))
                    owner = owner->parentWidget();
                // A part that is itself the peer of a control is skipped as well, since it is
                // examined as a control and not as a part.
                if (ControlOf(part) || owner != PeerOf(control))
                    continue;
                ++parts;
                // True for the tab bar and for what lies inside it, such as its scroll buttons.
                // Other parts of the notebook are held to its ordinary font.
                const bool tab = notebook && (part == tabs || tabs->isAncestorOf(part));
                const QFont expected = (tab ? notebook->TabFont() : control->Font())->ToQFont();
                const QFont shown = part->font();
                // Just the four attributes that a stored font determines are compared. Comparing
                // whole QFont objects would also take in settings that have nothing to do with the
                // form.
                if (shown.family() != expected.family() || shown.pixelSize() != expected.pixelSize()
                    || shown.bold() != expected.bold() || shown.italic() != expected.italic())
                    wrong << QStringLiteral("%1 in %2: %3 %4")
                                 .arg(QLatin1String(part->metaObject()->className()),
                                      control->Name(), shown.family())
                                 .arg(shown.pixelSize());
            }
        }
        // Without this the test would pass when no part was found at all, for example if the
        // search for owners stopped matching.
        QVERIFY(parts > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void focusFollowsStoredTabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The memo and the button of the second page are missing on purpose: that page is hidden
        // at the start, so Tab must pass them by. The labels, the group boxes and the gradient do
        // not take the focus.
        QTest::newRow("main window")
            << "main window"
            << QStringList{"TabbedNotebook1", "rgbStyle", "Button1", "pnlfrmColor", "pnlToColor"};
        QTest::newRow("order form")
            << "order form" << QStringList{"memOrder", "Button2", "Button1"};
    }

    void focusFollowsStoredTabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        const std::unique_ptr<TForm> form = OpenWindow(window);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(*form)));
        // The real keyboard focus and the form's own idea of its active control are checked
        // separately, since one could be right without the other.
        QCOMPARE(FocusedName(*form, order), order.first());
        QCOMPARE(form->ActiveControl(), form->FindComponent(order.first()));
        QStringList forward;
        // As many presses as there are stops make one full round. Starting on the first stop, the
        // list begins with the second and ends with the first again, which is why the expected
        // order is the stored one rotated by one.
        for (int i = 0; i < order.size(); ++i) {
            // The focus widget is fetched anew for each press, because the press before has moved
            // it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << FocusedName(*form, order);
        }
        QCOMPARE(forward, order.mid(1) + order.mid(0, 1));
        QStringList backward;
        for (int i = 0; i < order.size(); ++i) {
            // Qt delivers Shift+Tab as the key Backtab with the Shift modifier, so the test sends
            // that pair.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << FocusedName(*form, order);
        }
        // The forward round has come back to the first stop, so the first step backward wraps to
        // the last one. The steps then give exactly the stored order reversed, ending on the first
        // stop once more.
        QStringList reversed(order.crbegin(), order.crend());
        QCOMPARE(backward, reversed);
    }

    // After a one-pixel resize and back, and again in a window smaller than its content, nothing
    // scrolls the main window, whose scroll bars are hidden: its notebook stays where it is.
    void hiddenScrollBarsNeverScroll_data()
    {
        QTest::addColumn<ScrollAttempt>("attempt");
        QTest::newRow("PageDown") << ScrollAttempt::PageDown;
        QTest::newRow("arrow down") << ScrollAttempt::ArrowDown;
        QTest::newRow("wheel") << ScrollAttempt::Wheel;
        QTest::newRow("wheel sideways") << ScrollAttempt::WheelLeft;
        QTest::newRow("focus to every control") << ScrollAttempt::TabToEveryControl;
    }

    void hiddenScrollBarsNeverScroll()
    {
        QFETCH(ScrollAttempt, attempt);
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(form)));
        QWidget* window = PeerOf(form);
        QScrollArea* area = ScrollAreaOf(form);
        QVERIFY(area);
        // Taken before any resize and measured from the window, so a shift in any layer between
        // the window and the notebook would show up, not just a scroll of the client widget.
        const QPoint notebookAt = PeerOf(form.TabbedNotebook1)->mapTo(window, QPoint());
        const auto attemptScrolling = [&] {
            switch (attempt) {
            case ScrollAttempt::PageDown: QTest::keyClick(area, Qt::Key_PageDown); break;
            case ScrollAttempt::ArrowDown: QTest::keyClick(area, Qt::Key_Down); break;
            case ScrollAttempt::Wheel:
            case ScrollAttempt::WheelLeft: {
                // Over the window's background, between the notebook and the right label.
                const QPoint at(400, 40);
                // One notch of an ordinary wheel is 120 units. The negative sign asks for the
                // content further down, or further right for the sideways attempt.
                const QPoint delta =
                    attempt == ScrollAttempt::Wheel ? QPoint(0, -120) : QPoint(-120, 0);
                QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                // Sent straight to the viewport, which is where a scroll area receives its wheel
                // events.
                QApplication::sendEvent(area->viewport(), &wheel);
                break;
            }
            case ScrollAttempt::TabToEveryControl:
                // Six presses are one more than the five stops of the main window, so each stop
                // gets the focus and the wrap back to the start is covered too.
                for (int i = 0; i < 6; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                break;
            }
            // Scrolling that is only queued by the attempt has to happen before the positions are
            // compared, or it would go unnoticed.
            QApplication::processEvents();
        };
        // The list is built before the first resize, so its second entry is the size the window
        // opened with. A window of 444 by 374 would go to 443 by 373, back to 444 by 374, and then
        // to 300 by 200, where the content no longer fits.
        for (const QSize size : {window->size() - QSize(1, 1), window->size(), QSize(300, 200)}) {
            window->resize(size);
            QApplication::processEvents();
            attemptScrolling();
            // The client widget moves within the viewport when a scroll area scrolls, so a
            // position other than the origin means that something scrolled.
            QCOMPARE(ClientWidgetOf(form)->pos(), QPoint(0, 0));
            QCOMPARE(PeerOf(form.TabbedNotebook1)->mapTo(window, QPoint()), notebookAt);
        }
    }

    // The colour panels from the keyboard: Tab reaches the start colour's panel, Space opens its
    // dialog as a click does, Enter likewise on the end colour's.
    void panelsByKeyboard()
    {
        ScriptedChooser chooser;
        // The first answer goes to the start colour's dialog and the second to the end colour's,
        // in the order the keys below open them.
        chooser.Answers = {clYellow, clRed};
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(form)));
        // The focus starts on the notebook, so three steps lead over rgbStyle and Button1 to
        // pnlfrmColor.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), PeerOf(form.pnlfrmColor));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(chooser.Preselected, QList<TColor>{clBlue});
        QCOMPARE(form.pnlfrmColor->Color(), clYellow);
        QCOMPARE(form.ZelGrad->ZelFromColor(), clYellow);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), PeerOf(form.pnlToColor));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The whole list is compared again: it shows that the second dialog opened on the end
        // colour, and that the first key press opened no more than one dialog.
        QCOMPARE(chooser.Preselected, (QList<TColor>{clBlue, clBlack}));
        QCOMPARE(form.ZelGrad->ZelToColor(), clRed);
    }

    void everyRegisteredClassHasItsRole_data()
    {
        QTest::addColumn<QString>("className");
        // The rows come from the registry at run time, so a newly registered class is tested
        // without touching this function. Sorting gives the rows a steady order whatever order the
        // registry returns.
        QStringList names = RegisteredComponentClasses();
        names.sort();
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Each class the program registers, made as a stored form makes it and shown on a window,
    // has the role its row gives, both its own and the one a screen reader meets.
    void everyRegisteredClassHasItsRole()
    {
        QFETCH(QString, className);
        const auto known =
            std::find_if(std::begin(kClassRoles), std::end(kClassRoles), [&](const ClassRole& row) {
                return className.compare(QLatin1String(row.ClassName), Qt::CaseInsensitive) == 0;
            });
        QVERIFY2(known != std::end(kClassRoles), qPrintable(className + " has no row"));
        TForm host(nullptr);
        // The lookup gives the function that creates the class, called here with the host as
        // owner, just as reading a stored form would. The host therefore also destroys the object.
        TComponent* made = FindComponentClass(className)(&host);
        auto* control = qobject_cast<TControl*>(made);
        QCOMPARE(control != nullptr, known->Control);
        if (!control)
            return;
        // The role a class gives itself is read before the control has a parent or a visible
        // window, so it cannot depend on either.
        QCOMPARE(int(control->AccessibleRole()), int(known->Own));
        // A form is a window in its own right and is shown by itself. Any other control is placed
        // on the host, since its peer needs a window around it to be shown.
        auto* window = qobject_cast<TForm*>(control);
        if (!window) {
            control->SetParent(&host);
            window = &host;
        }
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(*window)));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PeerOf(control));
        QVERIFY(face && face->isValid());
        // Where the class has no role of its own, this is the role the Qt widget behind it
        // reports. A TButton, for example, has NoRole of its own but is met as a Button.
        QCOMPARE(int(face->role()), int(known->Reader));
    }

    // What a screen reader finds of every control of both windows, through QAccessible: its
    // role and name, the gradient's description, a panel's press action, a label's text.
    void screenReaderSeesEveryControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("press");
        QTest::addColumn<QString>("text");
        // The defaults describe a plain control: no description, no press action, and no text to
        // compare. A row spells out just what goes beyond that.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const char* name, const char* description = "", bool press = false,
                            const char* text = "") {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role)
                << QString::fromLatin1(name) << QString::fromLatin1(description) << press
                << QString::fromLatin1(text);
        };
        row("main window", "Form1", QAccessible::Window, "Zel Grad Component - Demo Application");
        row("main window", "ZelVertLabel1", QAccessible::StaticText, "Zel GRAD", "", false,
            "Zel GRAD");
        row("main window", "ZelVertLabel2", QAccessible::StaticText, "Zel GRAD", "", false,
            "Zel GRAD");
        row("main window", "TabbedNotebook1", QAccessible::Client, "");
        row("main window", "GroupBox1", QAccessible::Grouping, "Demo Area");
        // The gradient has no caption and goes by the name of the group box around it. Its
        // description is made from the style and the two colours, and here shows the start values,
        // blue to black.
        row("main window", "ZelGrad", QAccessible::Graphic, "Demo Area",
            "horizontal bands from #0000ff to #000000");
        row("main window", "rgbStyle", QAccessible::Grouping, "Gradient Style");
        // The caption is "&Exit Demo"; the ampersand marks the shortcut key and must not reach the
        // reader's name.
        row("main window", "Button1", QAccessible::Button, "Exit Demo", "", true);
        row("main window", "GroupBox2", QAccessible::Grouping, "Colors");
        row("main window", "Label1", QAccessible::StaticText, "From:", "", false, "From:");
        row("main window", "Label2", QAccessible::StaticText, "To:", "", false, "To:");
        // A panel is named by the label beside it, and its description is the colour it shows. The
        // name alone would not tell the user which colour is set.
        row("main window", "pnlfrmColor", QAccessible::Button, "From:", "#0000ff", true);
        row("main window", "pnlToColor", QAccessible::Button, "To:", "#000000", true);
        row("main window", "memInfo", QAccessible::EditableText, "Ordering information");
        row("main window", "Button2", QAccessible::Button, "Show Order.txt", "", true);
        row("order form", "frmOrder", QAccessible::Window, "Order.txt");
        row("order form", "memOrder", QAccessible::EditableText, "Order form text");
        row("order form", "Button2", QAccessible::Button, "Print", "", true);
        row("order form", "Button1", QAccessible::Button, "Close", "", true);
    }

    void screenReaderSeesEveryControl()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, press);
        QFETCH(QString, text);
        const std::unique_ptr<TForm> form = OpenWindow(window);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(*form)));
        // A form is not found among its own components, so the row for the window itself is
        // recognised by the form's name.
        auto* target = qobject_cast<TControl*>(
            form->Name() == control ? form.get() : form->FindComponent(control));
        QVERIFY(target);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PeerOf(target));
        QVERIFY(face && face->isValid());
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
        QAccessibleActionInterface* actions = face->actionInterface();
        // Both outcomes are tested: a row with false requires that no press action is offered, and
        // a control without any action interface counts as offering none.
        QCOMPARE(actions
                     && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 press);
        QAccessibleTextInterface* content = face->textInterface();
        // An empty text in the row means that the content is not compared, not that it must be
        // empty. The memos have such rows.
        if (!text.isEmpty()) {
            QVERIFY(content);
            QCOMPARE(content->text(0, content->characterCount()), text);
        }
    }

    // What a screen reader is told follows the controls: a new style or colour changes the
    // gradient's description, a new colour the panel's; the press action opens the panel's
    // dialog once.
    void screenReaderFollowsChanges()
    {
        ScriptedChooser chooser;
        chooser.Answers = {RGB(0x12, 0x34, 0x56)};
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        // The interface is fetched once, before the changes, and asked again after them, as a
        // reader that stays on the object would do.
        QAccessibleInterface* grad = QAccessible::queryAccessibleInterface(PeerOf(form.ZelGrad));
        QVERIFY(grad);
        ClickRadio(form.rgbStyle->Button(8));
        QCOMPARE(grad->text(QAccessible::Description),
                 QStringLiteral("concentric ellipses from #0000ff to #000000"));
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(PeerOf(form.pnlfrmColor));
        QVERIFY(panel && panel->actionInterface());
        panel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action need not open the dialog before it returns, so the test waits for it.
        // Processing the remaining events afterwards gives a second, unwanted dialog the chance to
        // appear before the count is compared again.
        QTRY_COMPARE(chooser.Preselected.size(), 1);
        QApplication::processEvents();
        QCOMPARE(chooser.Preselected.size(), 1);
        // One colour choice has to reach two objects: the gradient's description, which keeps the
        // style chosen before, and the panel's own.
        QCOMPARE(grad->text(QAccessible::Description),
                 QStringLiteral("concentric ellipses from #123456 to #000000"));
        QCOMPARE(panel->text(QAccessible::Description), QStringLiteral("#123456"));
    }

    void screenReaderMeetsTheWindowAsItShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");       // the notebook's page, -1 for a window without one
        QTest::addColumn<QString>("focus");  // the control given the focus, empty: the first
        QTest::addColumn<int>("focusedRole");
        QTest::addColumn<QString>("focusedName");
        // With the first page showing, the focus starts on the tabs, so the focused object is the
        // tab list, which carries no name.
        QTest::newRow("main window, Demo page")
            << "main window" << 0 << "" << int(QAccessible::PageTabList) << "";
        QTest::newRow("main window, Ordering page, its text focused")
            << "main window" << 1 << "memInfo" << int(QAccessible::EditableText)
            << "Ordering information";
        QTest::newRow("order form")
            << "order form" << -1 << "" << int(QAccessible::EditableText) << "Order form text";
    }

    // The tree a screen reader walks: each child names its parent back; only the object with
    // the keyboard focus says it is focused; nothing that could take the focus is hidden; the
    // layers of the window around its controls are fillers without a name, and no unnamed
    // window stands inside it; a notebook is one tab list whose tabs are its pages, each named
    // once, the active one selected and alone holding controls.
    void screenReaderMeetsTheWindowAsItShows()
    {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, focusedRole);
        QFETCH(QString, focusedName);
        const std::unique_ptr<TForm> form = OpenWindow(window);
        auto* notebook = qobject_cast<TTabbedNotebook*>(form->FindComponent("TabbedNotebook1"));
        // The page is set before the window is shown, so the tree is read from a window that
        // opened on that page.
        if (notebook)
            notebook->SetPageIndex(page);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(*form)));
        if (!focus.isEmpty())
            PeerOf(qobject_cast<TControl*>(form->FindComponent(focus)))->setFocus();
        // The change of focus and what follows from it must have been handled before the tree is
        // read.
        QApplication::processEvents();

        QStringList broken;
        const QList<QAccessibleInterface*> tree = TreeOf(PeerOf(*form), broken);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
        const auto focused = Matching(tree, [](auto* f) { return f->state().focused; });
        // Two objects claiming the focus would be as wrong as none: a wrapper and the widget
        // inside it could both report it.
        QCOMPARE(focused.size(), 1);
        QCOMPARE(focused.front()->object(), QApplication::focusWidget());
        QCOMPARE(int(focused.front()->role()), focusedRole);
        QCOMPARE(focused.front()->text(QAccessible::Name), focusedName);
        // The controls of the page not showing are the likely candidates here. An object that is
        // focusable but invisible would offer the reader a place the user cannot go to.
        const auto hidden =
            Matching(tree, [](auto* f) { return f->state().focusable && f->state().invisible; });
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.isEmpty() ? "" : Described(hidden.front())));
        const auto windows =
            Matching(tree, [](auto* f) { return f->role() == QAccessible::Window; });
        // The tree lists parents first, so its first entry is the window itself. Requiring it to
        // be the only match rules out a layer inside that also presents itself as a window.
        QCOMPARE(windows, QList<QAccessibleInterface*>{tree.front()});
        // The scroll area, its viewport and the client area between the window and its controls.
        QAccessibleInterface* layer = tree.front();
        for (int depth = 0; depth < 3; ++depth) {
            QCOMPARE(layer->childCount(), 1);
            layer = layer->child(0);
            QCOMPARE(int(layer->role()), int(QAccessible::Client));
            QCOMPARE(layer->text(QAccessible::Name), QString());
            QVERIFY(!layer->state().focusable);
        }

        const auto lists =
            Matching(tree, [](auto* f) { return f->role() == QAccessible::PageTabList; });
        QCOMPARE(lists.size(), notebook ? 1 : 0);
        if (!notebook)
            return;
        QStringList tabs;
        for (int i = 0; i < lists.front()->childCount(); ++i) {
            QAccessibleInterface* tab = lists.front()->child(i);
            QCOMPARE(int(tab->role()), int(QAccessible::PageTab));
            // The selected state and the presence of children must both single out the page
            // showing. On page 1, for instance, tab 0 must be unselected and have no children, so
            // its hidden controls are not met.
            QCOMPARE(tab->state().selected, i == page);
            QCOMPARE(tab->childCount() > 0, i == page);
            tabs << tab->text(QAccessible::Name);
        }
        QCOMPARE(tabs, (QStringList{"Demo", "Ordering"}));
        // The count runs over the whole tree, not just the tab list. A page that appeared once as
        // a tab and again as a pane of the same name would give two.
        for (const QString& name : tabs)
            QCOMPARE(
                Matching(tree, [&](auto* f) { return f->text(QAccessible::Name) == name; }).size(),
                1);
    }

    void screenReaderTellsTheDialogsApart_data()
    {
        QTest::addColumn<QString>("panel");  // empty: the error box
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("description");
        QTest::newRow("start color") << "pnlfrmColor" << int(QAccessible::Dialog)
                                     << "Chooses the start color of the gradient";
        QTest::newRow("end color")
            << "pnlToColor" << int(QAccessible::Dialog) << "Chooses the end color of the gradient";
        QTest::newRow("error box") << "" << int(QAccessible::AlertMessage) << "";
    }

    // The system's colour chooser, opened from either panel, and the default error box, as a
    // screen reader meets them: the two choosers say in their description which colour they
    // choose; one object is focused; every object a button says it controls has a name.
    void screenReaderTellsTheDialogsApart()
    {
        QFETCH(QString, panel);
        QFETCH(int, role);
        QFETCH(QString, description);
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(form)));
        // An empty presenter selects the default message box, which is what this test wants to
        // look at. The one before is kept and put back once the dialog has closed.
        const TMessagePresenter presenter = SetMessagePresenter({});
        // These start values match no expected result, so the comparisons at the end fail if the
        // timer never got to look at a dialog.
        int seenRole = -1;
        QString seenDescription;
        qsizetype focused = -1;
        QStringList unnamed;
        bool settled = false;
        // Opening the dialog does not return until it is closed, so the test cannot examine it in
        // a straight line. The timer fires inside the dialog's own event loop, looks at it there
        // and closes it.
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // With no dialog up yet, or one not yet active, the function just returns and the
            // timer tries again 10 milliseconds later.
            if (!dialog || !QTest::qWaitForWindowActive(dialog))
                return;
            // Stopped before the wait below, which handles events itself and would otherwise let
            // the timer start a second look in the middle of this one.
            look.stop();
            // A reader looks once the dialog has settled: the window is active before its focus
            // widget is, and in between nothing in it reports the focus.
            settled = QTest::qWaitFor(
                [dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); });
            QStringList broken;
            const QList<QAccessibleInterface*> tree = TreeOf(dialog, broken);
            seenRole = tree.front()->role();
            seenDescription = tree.front()->text(QAccessible::Description);
            focused = Matching(tree, [](auto* f) { return f->state().focused; }).size();
            // A button may point to other objects through its relations. A target without a name
            // would leave the reader with nothing to announce, so each such pair is noted with
            // both ends described.
            for (QAccessibleInterface* face : tree)
                for (const auto& [target, relation] : face->relations())
                    if (face->role() == QAccessible::Button
                        && target->text(QAccessible::Name).isEmpty())
                        unnamed << Described(face) + " -> " + Described(target);
            // Ends the dialog's event loop, so that the call that opened it returns; without this
            // the test would hang. The findings are only stored above and compared after that
            // return, since a failed check in here would leave the lambda with the dialog still
            // open.
            dialog->reject();
        });
        look.start();
        if (panel.isEmpty())
            ShowMessageBox({QStringLiteral("zeldemo"),
                            QStringLiteral("Printer selected is not valid."), TMessageIcon::Stop});
        else
            qobject_cast<TPanel*>(form.FindComponent(panel))->Click();
        SetMessagePresenter(presenter);
        QVERIFY2(settled, "the focus never reached the dialog");
        QCOMPARE(seenRole, role);
        QCOMPARE(seenDescription, description);
        QCOMPARE(focused, 1);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // The program's command line, run as a person would run it: --help and --version answer
    // without a window and without a display; an unknown argument is ignored with a warning;
    // without a display the program says so in one line and ends with exit code 1.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitCode");  // -1: still running, as it should be
        QTest::addColumn<QString>("out");   // a pattern
        QTest::addColumn<QString>("err");   // a pattern
        const QString noDisplay = QStringLiteral("^zeldemo: cannot open a window: no display could "
                                                 "be reached \\(is DISPLAY set\\?\\)\n$");
        QTest::newRow("--help") << QStringList{"--help"} << false << 0
                                << "^Usage: \\S*zeldemo \\[options\\]\n(.*\n)*  -v, --version .*\n$"
                                << "^$";
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "^Usage: "
                            << "^$";
        QTest::newRow("--version")
            << QStringList{"--version"} << false << 0 << "^zeldemo 1\\.0\\.0\n$"
            << "^$";
        QTest::newRow("no display") << QStringList{} << false << 1 << "^$" << noDisplay;
        QTest::newRow("unknown argument, no display")
            << QStringList{"--frobnicate"} << false << 1 << "^$" << noDisplay;
        QTest::newRow("unknown arguments")
            << QStringList{"--frobnicate", "-z", "file.txt"} << true << -1 << "^$"
            << "(^|\n)zeldemo: ignoring --frobnicate -z file\\.txt \\(see zeldemo --help\\)\n";
        // Qt's own options are Qt's, with their values: never read as the program's one-letter
        // options (-reverse is no -r -e -v ...), never warned of as ignored.
        const QString onlyFrobnicate =
            QStringLiteral("(^|\n)zeldemo: ignoring --frobnicate \\(see zeldemo --help\\)\n");
        QTest::newRow("-reverse") << QStringList{"-reverse", "--frobnicate"} << true << -1 << "^$"
                                  << onlyFrobnicate;
        QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "/dev/null", "--frobnicate"}
                                     << true << -1 << "^$" << onlyFrobnicate;
        QTest::newRow("-platformtheme")
            << QStringList{"-platformtheme", "zel-no-such-theme", "--frobnicate"} << true << -1
            << "^$" << onlyFrobnicate;
        QTest::newRow("-platformpluginpath")
            << QStringList{"-platformpluginpath", "/nonexistent", "--frobnicate"} << true << -1
            << "^$" << onlyFrobnicate;
        QTest::newRow("--style=") << QStringList{"--style=fusion", "--frobnicate"} << true << -1
                                  << "^$" << onlyFrobnicate;
        QTest::newRow("a value that looks like an option")
            << QStringList{"-qwindowtitle", "-v", "--frobnicate"} << true << -1 << "^$"
            << onlyFrobnicate;
        // An option of the X11 platform is the offscreen platform's to ignore, not the version.
        QTest::newRow("-visual, offscreen")
            << QStringList{"-visual", "--frobnicate"} << true << -1 << "^$"
            << "(^|\n)zeldemo: ignoring -visual --frobnicate \\(see zeldemo --help\\)\n";
        QTest::newRow("-reverse, no display")
            << QStringList{"-reverse"} << false << 1 << "^$" << noDisplay;
        QTest::newRow("-version") << QStringList{"-version"} << false << 0
                                  << "^zeldemo 1\\.0\\.0\n$"
                                  << "^$";
    }

    void commandLine()
    {
#ifndef ZEL_DEMO_PATH
        // Without a path to the program there is nothing to run; the rows are reported as skipped,
        // not as passed.
        QSKIP("the program is not built");
#else
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Whatever display the test itself runs on must not leak into the program, so the
        // variables that would lead Qt to one are taken out first. Rows with a display then get
        // the offscreen platform, which opens windows without a screen.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // This matters only where the program is built with the leak sanitizer, which reads its
        // list of known system leaks from here. The other builds pay no attention to it.
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=%1/tests/support/lsan-system.supp")
                               .arg(qEnvironmentVariable("ZEL_SOURCE_DIR")));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZEL_DEMO_PATH), arguments);
        QVERIFY(program.waitForStarted());
        if (exitCode < 0) {
            // Running with its window: the warning comes, and the program stays.
            QByteArray errors;
            // Each read empties the pipe, so the pieces are added up inside the condition, which
            // the macro evaluates again and again until the warning is there or 20 seconds are
            // over.
            QTRY_VERIFY_WITH_TIMEOUT(
                (errors += program.readAllStandardError()).contains("ignoring"), 20000);
            // The wait is expected to run out: if the program ended within that second, it did not
            // stay open with its window.
            QVERIFY(!program.waitForFinished(1000));
            // The program is not going to end by itself. Waiting after the kill makes sure that it
            // is gone, and that the last of its output can be read, before the QProcess is
            // destroyed.
            program.kill();
            program.waitForFinished();
            errors += program.readAllStandardError();
            QVERIFY2(QRegularExpression(err).match(QString::fromLocal8Bit(errors)).hasMatch(),
                     errors.constData());
            return;
        }
        QVERIFY(program.waitForFinished(60000));
        // Checked before the exit code, which means nothing for a program that crashed.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(QRegularExpression(out).match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(QRegularExpression(err).match(errors).hasMatch(), qPrintable(errors));
#endif
    }

    // On a machine without any face every text would be empty boxes, the error boxes' too: the
    // program says so on the terminal at start, with what to install; where there is a face it
    // says nothing of fonts.
    void saysWhenNoFontIsInstalled_data()
    {
        QTest::addColumn<bool>("fonts");
        QTest::newRow("no font") << false;
        QTest::newRow("the machine's fonts") << true;
    }

    void saysWhenNoFontIsInstalled()
    {
#ifndef ZEL_DEMO_PATH
        QSKIP("the program is not built");
#else
        QFETCH(bool, fonts);
        if (fonts)
            ZEL_REQUIRE_FACES(test::kAnyFace);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=%1/tests/support/lsan-system.supp")
                               .arg(qEnvironmentVariable("ZEL_SOURCE_DIR")));
        if (!fonts) {
            // A font configuration that offers no folder of faces.
            const QString configuration = folder.filePath(QStringLiteral("fonts.conf"));
            QFile file(configuration);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir>"
                                      "</fontconfig>\n")
                           .arg(folder.filePath(QStringLiteral("cache")))
                           .toUtf8());
            file.close();
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        // The warning about the argument comes once the windowing system is open.
        program.start(QStringLiteral(ZEL_DEMO_PATH), {QStringLiteral("--frobnicate")});
        QVERIFY(program.waitForStarted());
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError()).contains("ignoring"),
                                 20000);
        program.kill();
        program.waitForFinished();
        const QRegularExpression warning(
            QStringLiteral("(^|\n)zeldemo: No font is installed: every text will show as empty "
                           "boxes\\. Install the faces the windows are drawn with: sudo apt-get "
                           "install fonts-urw-base35 fonts-liberation fonts-dejavu-core\n"));
        QVERIFY2(warning.match(QString::fromLocal8Bit(errors)).hasMatch() == !fonts,
                 errors.constData());
        QCOMPARE(errors.contains("font"), !fonts);
#endif
    }

    void eventsAreBoundByName()
    {
        TForm1 form(nullptr);
        // The bindings are read back by method name, which is how the stored form refers to them.
        // A handler that was renamed without changing the form would show up here.
        QCOMPARE(form.rgbStyle->OnClick.MethodName(), QByteArray("rgbStyleClick"));
        QCOMPARE(form.pnlfrmColor->OnClick.MethodName(), QByteArray("pnlfrmColorClick"));
        QCOMPARE(form.pnlToColor->OnClick.MethodName(), QByteArray("pnlToColorClick"));
        QCOMPARE(form.Button1->OnClick.MethodName(), QByteArray("Button1Click"));
        QCOMPARE(form.Button2->OnClick.MethodName(), QByteArray("Button2Click"));
        QCOMPARE(form.rgbStyle->OnClick.Receiver(), &form);
    }

    void startValuesAgreeWithoutAnyHandler()
    {
        // In place before the form is built, so that a handler run during loading would be
        // recorded and not open a real dialog.
        ScriptedChooser chooser;
        TForm1 form(nullptr);
        QCOMPARE(form.rgbStyle->ItemIndex(), 0);
        QCOMPARE(form.pnlfrmColor->Color(), clBlue);
        QCOMPARE(form.pnlToColor->Color(), clBlack);
        // The start colour is stored in three places, panel, dialog and gradient, and so is the
        // end colour. Nothing brings them into line while loading, so the values themselves have
        // to agree.
        QCOMPARE(form.cdgFromColor->Color(), clBlue);
        QCOMPARE(form.cdgToColor->Color(), clBlack);
        QCOMPARE(form.ZelGrad->ZelFromColor(), clBlue);
        QCOMPARE(form.ZelGrad->ZelToColor(), clBlack);
        QCOMPARE(form.ZelGrad->ZelGradDir(), gdUpDown);
        QCOMPARE(form.ZelGrad->Align(), alClient);
        QVERIFY(chooser.Preselected.isEmpty());  // no colour handler ran
    }

    void styleChoiceSetsTheGradient_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i <= 8; ++i)
            QTest::addRow("%d", i) << i;
    }

    void styleChoiceSetsTheGradient()
    {
        QFETCH(int, index);
        TForm1 form(nullptr);
        form.Show();
        // Showing the form can already cause requests, so the count is taken afterwards and only
        // the difference is compared.
        const int before = Grad(form).Requests;
        // The handler is called directly, so the test does not depend on whether setting the index
        // by code raises a click.
        form.rgbStyle->SetItemIndex(index);
        form.rgbStyleClick(form.rgbStyle);
        QCOMPARE(int(form.ZelGrad->ZelGradDir()), index);
        // Index 0 is the style the form starts with. Setting it again changes nothing and must
        // cause no request; each of the other eight causes one.
        QCOMPARE(Grad(form).Requests - before, index == 0 ? 0 : 1);
    }

    void userSelectionRunsTheHandlerOnce()
    {
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        const int before = Grad(form).Requests;
        // Goes through the radio button as a user would, so the event binding is tested together
        // with the handler.
        ClickRadio(form.rgbStyle->Button(6));
        QCOMPARE(form.rgbStyle->ItemIndex(), 6);
        QCOMPARE(form.ZelGrad->ZelGradDir(), gdDiag1Middle);
        QCOMPARE(Grad(form).Requests - before, 1);
        // The selected item again: no click, nothing changes.
        ClickRadio(form.rgbStyle->Button(6));
        QCOMPARE(Grad(form).Requests - before, 1);
    }

    // What the user does reaches the screen: a click on a panel runs the dialog and the new
    // colour is painted, a new style likewise.
    void userChoicesRepaintTheGradient()
    {
        ScriptedChooser chooser;
        chooser.Answers = {clYellow};
        TForm1 form(nullptr);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        // The first paint has to be over before the baseline is taken, or it could be mistaken for
        // the repaint the click causes.
        QTRY_VERIFY(Grad(form).Paints > 0);
        int before = Grad(form).Paints;
        QTest::mouseClick(PeerOf(form.pnlfrmColor), Qt::LeftButton);
        QCOMPARE(chooser.Preselected, QList<TColor>{clBlue});
        QCOMPARE(form.ZelGrad->ZelFromColor(), clYellow);
        // Painting follows later from the event loop, so the count is waited for. The test asks
        // for more paints than before and not for an exact number, since the window system may add
        // some of its own.
        QTRY_VERIFY(Grad(form).Paints > before);
        before = Grad(form).Paints;
        ClickRadio(form.rgbStyle->Button(8));
        QCOMPARE(form.ZelGrad->ZelGradDir(), gdEllipse);
        QTRY_VERIFY(Grad(form).Paints > before);
        // Grabbing renders the control once more, so it comes after the last comparison of paint
        // counts.
        const QImage image = PeerOf(form.ZelGrad)->grab().toImage();
        // Near the centre the ellipses come close to black, at the edge they are yellow.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        const QColor edge = image.pixelColor(2, image.height() / 2);
        QVERIFY2(centre.red() < 16 && centre.green() < 16, qPrintable(centre.name()));
        QVERIFY2(edge.red() > 200 && edge.green() > 200 && edge.blue() == 0,
                 qPrintable(edge.name()));
    }

    void noSelectionLeavesTheGradient()
    {
        TForm1 form(nullptr);
        // A direction other than the starting one is set first, so that a handler falling back to
        // the first style would be noticed.
        form.ZelGrad->SetZelGradDir(gdEllipse);
        // The index -1 means that no item is selected. The handler must not turn it into a
        // direction, as no style has that value.
        form.rgbStyle->SetItemIndex(-1);
        form.rgbStyleClick(form.rgbStyle);
        QCOMPARE(form.ZelGrad->ZelGradDir(), gdEllipse);
    }

    void confirmedColoursGoToPanelsAndGradient_data()
    {
        QTest::addColumn<TColor>("from");
        QTest::addColumn<TColor>("to");
        QTest::addColumn<int>("requests");
        // Two colours change, and each one makes its own request.
        QTest::newRow("new colours") << RGB(10, 20, 30) << RGB(200, 100, 0) << 2;
        // The colours already shown, confirmed: nothing changes, nothing is repainted.
        QTest::newRow("the colours shown") << clBlue << clBlack << 0;
    }

    // Each panel's dialog opens on the colour shown; the colour confirmed goes to the panel, the
    // gradient and the dialog, and the gradient is repainted once for each colour that changed.
    void confirmedColoursGoToPanelsAndGradient()
    {
        QFETCH(TColor, from);
        QFETCH(TColor, to);
        QFETCH(int, requests);
        ScriptedChooser chooser;
        // Both answers are queued at the start; the order of the handler calls below decides which
        // dialog gets which.
        chooser.Answers = {from, to};
        TForm1 form(nullptr);
        form.Show();
        const int before = Grad(form).Requests;
        form.pnlfrmColorClick(form.pnlfrmColor);
        form.pnlToColorClick(form.pnlToColor);
        QCOMPARE(chooser.Preselected, (QList<TColor>{clBlue, clBlack}));
        QCOMPARE(form.pnlfrmColor->Color(), from);
        QCOMPARE(form.ZelGrad->ZelFromColor(), from);
        // The dialog keeps the confirmed colour as well, so all three places still agree after a
        // choice, as they do when the form is loaded.
        QCOMPARE(form.cdgFromColor->Color(), from);
        QCOMPARE(form.pnlToColor->Color(), to);
        QCOMPARE(form.ZelGrad->ZelToColor(), to);
        QCOMPARE(form.cdgToColor->Color(), to);
        QCOMPARE(Grad(form).Requests - before, requests);
    }

    void cancelKeepsTheEarlierChoice()
    {
        ScriptedChooser chooser;
        // The first dialog is confirmed with red and the second cancelled, so the test can tell
        // keeping the last choice from falling back to the stored black.
        chooser.Answers = {clRed, std::nullopt};
        TForm1 form(nullptr);
        form.pnlToColorClick(form.pnlToColor);
        form.pnlToColorClick(form.pnlToColor);
        // The second dialog opens on red, which shows that the confirmed colour is the next
        // starting point.
        QCOMPARE(chooser.Preselected, (QList<TColor>{clBlack, clRed}));
        QCOMPARE(form.pnlToColor->Color(), clRed);
        QCOMPARE(form.cdgToColor->Color(), clRed);
        QCOMPARE(form.ZelGrad->ZelToColor(), clRed);
    }

    void exitClosesTheMainWindow()
    {
        test::ProgramApplication program;
        TApplication& application = program.Application;
        TForm1* form = nullptr;
        // The form is created through the application, as the program does it, because closing a
        // form ends the run only when it is the application's main form.
        application.CreateForm(form);
        form->Show();
        form->Button1Click(form->Button1);
        // Both effects are required: the application is told to end and the window disappears.
        QVERIFY(application.Terminated());
        QVERIFY(!PeerOf(form)->isVisible());
    }

    void storedComponentsReadBack()
    {
        TForm1 form(nullptr);
        const QString text = WriteComponent(form);
        // The gradient keeps only its bounds and alignment; the labels their settings.
        const qsizetype grad = text.indexOf(QLatin1String("object ZelGrad: TZelGrad"));
        QVERIFY(grad >= 0);
        // The block runs from the object line to the next "end". That is enough because the
        // gradient contains no objects of its own, whose "end" would come first.
        const QString gradBlock = text.mid(grad, text.indexOf(QLatin1String("end"), grad) - grad);
        // The colours and the direction still have their start values and are left out of the
        // text. Finding them here would mean that the control no longer takes those values as its
        // defaults.
        QVERIFY(!gradBlock.contains(QLatin1String("ZelFromColor")));
        QVERIFY(!gradBlock.contains(QLatin1String("ZelGradDir")));
        TForm1 again(nullptr);
        // A second form, built from the same stored data, must produce the same text to the
        // letter, so writing may not depend on anything that varies between two objects.
        QCOMPARE(WriteComponent(again), text);
    }

    void brokenMainFormEndsWithApplicationError()
    {
        test::ProgramApplication program;
        TApplication& application = program.Application;
        QList<TMessageBox> boxes;
        // The boxes are collected instead of shown; a real one would wait for a person to close
        // it. The earlier presenter is put back before the first comparison, because a failed one
        // leaves the function at once.
        const TMessagePresenter previous =
            SetMessagePresenter([&](const TMessageBox& box) { boxes << box; });
        const int code = RunDemo(application, QStringLiteral("TBROKENFORM1"));
        SetMessagePresenter(previous);
        QCOMPARE(code, 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Caption, QStringLiteral("Application Error"));
        // Only the beginning is compared, as the module name that follows depends on the program
        // running the test.
        QVERIFY2(boxes[0].Text.startsWith(QStringLiteral("Exception EReadError in module ")),
                 qPrintable(boxes[0].Text));
        // The message has to name the stored form, the line and the class, which is what someone
        // needs to find the faulty entry.
        QVERIFY2(boxes[0].Text.contains(
                     QStringLiteral("TBROKENFORM1, line 3: unknown class TNoSuchControl")),
                 qPrintable(boxes[0].Text));
    }

    // The forms fix their texts' colour to black and stand them on the system colours: those
    // come from the light palette the forms were designed on, also on a desktop whose palette is
    // dark, so that every stored text keeps its contrast (some 18:1 on the light faces, 2:1 on a
    // dark desktop's greys). With a dark palette given to the program before its windows are
    // made, and with the desktop's own (CTest runs this with a platform theme's dark palette).
    void storedTextsKeepTheirContrastOnADarkDesktop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<bool>("desktops");  // the desktop's palette, else one the program is given
        const QStringList demoPage{"TabbedNotebook1", "GroupBox1",     "rgbStyle",
                                   "Button1",         "GroupBox2",     "Label1",
                                   "Label2",          "ZelVertLabel1", "ZelVertLabel2"};
        const QStringList orderingPage{"TabbedNotebook1", "memInfo", "Button2"};
        const QStringList orderForm{"memOrder", "Button1", "Button2"};
        for (const bool desktops : {false, true}) {
            const char* palette = desktops ? "desktop's palette" : "palette given";
            QTest::addRow("main window, demo page, %s", palette)
                << "main window" << 0 << demoPage << desktops;
            QTest::addRow("main window, ordering page, %s", palette)
                << "main window" << 1 << orderingPage << desktops;
            QTest::addRow("order form, %s", palette) << "order form" << 0 << orderForm << desktops;
        }
    }

    void storedTextsKeepTheirContrastOnADarkDesktop()
    {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QStringList, controls);
        QFETCH(bool, desktops);
        const auto dark = [](const QPalette& palette) {
            return qGray(palette.color(QPalette::Window).rgb()) < 128;
        };
        const QPalette darkPalette =
            desktops ? m_desktopPalette : QPalette(QColor(0x42, 0x42, 0x45));
        if (desktops && !dark(darkPalette)) {
            if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
                QFAIL("the platform theme gave no dark palette: is it installed?");
            QSKIP("the desktop's palette is light here; a dark one is run through ctest");
        }
        QVERIFY(dark(darkPalette));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        const std::unique_ptr<TForm> form = OpenWindow(window);
        if (auto* notebook = qobject_cast<TTabbedNotebook*>(form->FindComponent("TabbedNotebook1")))
            notebook->SetPageIndex(page);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(*form)));
        QWidget* client = ClientWidgetOf(*form);
        const QImage picture = client->grab().toImage();
        QStringList faint;
        for (const QString& name : controls) {
            auto* control = qobject_cast<TControl*>(form->FindComponent(name));
            QVERIFY2(control, qPrintable(name));
            QWidget* widget = qobject_cast<TTabbedNotebook*>(control)
                                  ? PeerOf(*control)->findChild<QTabBar*>()
                                  : PeerOf(*control);
            const QRect area(widget->mapTo(client, QPoint(0, 0)), widget->size());
            const QRgb ground = MostCommonColour(picture, area);
            const qreal contrast = ContrastWithBlack(ground);
            if (contrast < 7)
                faint << QStringLiteral("%1 on %2 at %3:1")
                             .arg(name, QColor(ground).name())
                             .arg(contrast, 0, 'f', 1);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    // The program's windows carry its icon resource, one 32 x 32 picture; it is set before the
    // main form is read, so a broken form ends the run right after.
    void windowsCarryTheProgramsIcon()
    {
        test::ProgramApplication program;
        // The icon belongs to the whole application, so an earlier run could have left one behind.
        // Clearing it makes sure that the icon found below was set by this run.
        QApplication::setWindowIcon(QIcon());
        // Swallows the error box that the broken form leads to, which would otherwise stop the
        // test and wait for an answer.
        const TMessagePresenter previous = SetMessagePresenter([](const TMessageBox&) {});
        RunDemo(program.Application, QStringLiteral("TBROKENFORM1"));
        SetMessagePresenter(previous);
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage expected = QImage(QStringLiteral(":/MAINICON"));
        QVERIFY(!expected.isNull());
        // Both pictures are brought to the same pixel format first, since images with equal pixels
        // can differ in format and would then not compare as intended.
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

private:
    QPalette m_desktopPalette;
};

// Supplies a main function that creates a QApplication, which the widgets need, and runs the test
// slots. The include after it brings in the meta-object code for the class, needed here because
// the class is declared in a source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
