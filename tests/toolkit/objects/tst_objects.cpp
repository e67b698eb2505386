// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The object model and the application: ownership whichever of owner and parent goes first,
// alignment of children, the paint path of graphic controls with origin and clip, repaint
// requests and modal forms. The error boxes have tests of their own (tst_errors).

#include "place.h"
#include "programapplication.h"
#include "recordingcanvas.h"
#include "textrows.h"
#include <zel/application.h>
#include <zel/controlcanvas.h>
#include <zel/customlabel.h>
#include <zel/dialogs.h>
#include <zel/extctrls.h>
#include <zel/form.h>
#include <zel/graphiccontrol.h>
#include <zel/messagebox.h>
#include <zel/private/controlpeer_p.h>
#include <zel/stdctrls.h>
#include <zel/sysutils.h>

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <utility>
#include <vector>

using namespace zel;
using zel::test::Place;

namespace {

// Paints a rectangle far larger than itself, and counts paints and repaint requests.
class TPainted : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Paints = 0;
    int Requests = 0;
    TColor Fill = clRed;
    void RequestRepaint() override
    {
        ++Requests;
        TGraphicControl::RequestRepaint();
    }

protected:
    void PaintContent() override
    {
        ++Paints;
        Canvas().Brush().SetColor(Fill);
        Canvas().FillRectangle({-1000, -1000, 1000, 1000});
        Canvas().Brush().SetColor(clBlue);
        Canvas().FillRectangle({0, 0, 1, 1});  // marks the origin
    }
};

// A control whose paint always fails.
class TFailing : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void PaintContent() override { throw EOverflow(); }
};

// Counts caption changes; fails once in its layout or in following its parent's font when
// told to.
class TTroubled : public TPainted {
public:
    using TPainted::TPainted;
    int CaptionChanges = 0;
    bool FailBounds = false;
    bool FailFont = false;

protected:
    void CaptionChanged() override { ++CaptionChanges; }
    void BoundsChanged() override
    {
        if (std::exchange(FailBounds, false))
            throw EInvalidOperation(QStringLiteral("bounds"));
    }
    void FontChanged() override
    {
        if (std::exchange(FailFont, false))
            throw EInvalidOperation(QStringLiteral("font"));
        TPainted::FontChanged();
    }
};

// Records mouse presses.
class MouseLog : public QObject {
    Q_OBJECT

public:
    QStringList Calls;
    Q_INVOKABLE void Down(zel::TObject*, zel::TMouseButton, zel::TShiftState, int x, int y)
    {
        Calls << QStringLiteral("down %1 %2").arg(x).arg(y);
    }
};

// Records drag events; accepts or refuses what is dragged over.
class DragLog : public QObject {
    Q_OBJECT

public:
    bool Accept = true;
    QStringList Calls;
    Q_INVOKABLE void Over(zel::TObject*, zel::TObject*, int x, int y, zel::TDragState state,
                          bool* accept)
    {
        Calls << QStringLiteral("over %1 %2 %3")
                     .arg(state == dsDragEnter  ? "enter"
                          : state == dsDragMove ? "move"
                                                : "leave")
                     .arg(x)
                     .arg(y);
        *accept = Accept;
    }
    Q_INVOKABLE void Drop(zel::TObject*, zel::TObject* source, int x, int y)
    {
        QVERIFY(source);
        Calls << QStringLiteral("drop %1 %2").arg(x).arg(y);
    }
    Q_INVOKABLE void End(zel::TObject*, zel::TObject* target, int x, int y)
    {
        Calls << QStringLiteral("end %1 %2 %3").arg(target ? "target" : "none").arg(x).arg(y);
    }
};

QImage Grab(TForm& form)
{
    QCoreApplication::processEvents();
    return ClientWidgetOf(form)->grab().toImage();
}

}  // namespace

class TestObjects : public QObject {
    Q_OBJECT

private slots:
    void ownerDestroysWhatItOwns()
    {
        auto form = std::make_unique<TForm>(nullptr);
        auto* label = new TLabel(form.get());
        label->SetParent(form.get());
        QPointer<TLabel> watched(label);
        QPointer<QWidget> peer(PeerOf(label));
        QCOMPARE(form->Components(), std::vector<TComponent*>{label});
        form.reset();
        QVERIFY(watched.isNull());
        QVERIFY(peer.isNull());
    }

    void parentMayGoBeforeTheOwner()
    {
        TForm owner(nullptr);
        auto* box = new TForm(&owner);  // any windowed control will do as a parent
        auto* label = new TLabel(&owner);
        label->SetParent(box);
        QPointer<QWidget> peer(PeerOf(label));
        delete box;
        // The label lost its parent and, with the parent's widget, its peer; it still belongs to
        // its owner, who deletes it once, with no double delete of the peer.
        QCOMPARE(label->Parent(), nullptr);
        QVERIFY(peer.isNull());
        QCOMPARE(owner.Components(), std::vector<TComponent*>{label});
    }

    void childMayGoBeforeTheParent()
    {
        TForm form(nullptr);
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        QPointer<QWidget> peer(PeerOf(label));
        delete label;
        QVERIFY(peer.isNull());
        QVERIFY(form.Controls().empty());
    }

    void alignmentSharesTheClientArea()
    {
        TForm form(nullptr);
        form.SetClientWidth(200);
        form.SetClientHeight(100);
        const auto make = [&form](TAlign align, int16_t w, int16_t h) {
            auto* c = new TPainted(&form);
            c->SetBounds(50, 50, w, h);
            c->SetAlign(align);
            c->SetParent(&form);
            return c;
        };
        TPainted* top = make(alTop, 10, 20);
        TPainted* bottom = make(alBottom, 10, 15);
        TPainted* left = make(alLeft, 30, 10);
        TPainted* right = make(alRight, 40, 10);
        TPainted* client = make(alClient, 1, 1);
        TPainted* none = make(alNone, 5, 5);
        QCOMPARE(top->BoundsRect(), (TRect{0, 0, 200, 20}));
        QCOMPARE(bottom->BoundsRect(), (TRect{0, 85, 200, 100}));
        QCOMPARE(left->BoundsRect(), (TRect{0, 20, 30, 85}));
        QCOMPARE(right->BoundsRect(), (TRect{160, 20, 200, 85}));
        QCOMPARE(client->BoundsRect(), (TRect{30, 20, 160, 85}));
        QCOMPARE(none->BoundsRect(), (TRect{50, 50, 55, 55}));
        // Growing the window lays the aligned children out again.
        form.SetClientWidth(300);
        QCOMPARE(client->BoundsRect(), (TRect{30, 20, 260, 85}));
    }

    // A layout that fails part way leaves the parent able to lay its children out again.
    void alignmentRunsAgainAfterAFailure()
    {
        TForm form(nullptr);
        form.SetClientWidth(200);
        form.SetClientHeight(100);
        auto* client = new TTroubled(&form);
        client->SetAlign(alClient);
        client->SetParent(&form);
        client->FailBounds = true;
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, form.SetClientWidth(250));
        form.SetClientWidth(300);
        QCOMPARE(client->BoundsRect(), (TRect{0, 0, 300, 100}));
    }

    // Following the parent's font is no change of the control's own, even after a follow
    // failed: the user's next change of the font makes it the control's own.
    void ownFontChangeAfterAFailedFollow()
    {
        TForm form(nullptr);
        form.Font()->SetHeight(-20);
        auto* label = new TTroubled(&form);
        QVERIFY(label->ParentFont());
        label->FailFont = true;
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, label->SetParent(&form));
        QVERIFY(label->ParentFont());
        label->Font()->SetHeight(-9);
        QVERIFY(!label->ParentFont());
    }

    void captionIsCutBeforeItIsCompared_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kept");
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("short") << QStringLiteral("Zel GRAD") << QStringLiteral("Zel GRAD");
        QTest::newRow("255 characters") << QString(255, u'x') << QString(255, u'x');
        QTest::newRow("300 characters") << QString(300, u'x') << QString(255, u'x');
        QTest::newRow("255 emoji") << emoji.repeated(255) << emoji.repeated(255);
        QTest::newRow("300 emoji") << emoji.repeated(300) << emoji.repeated(255);
        QTest::newRow("an emoji at the cut")
            << QString(254, u'x') + emoji + emoji << QString(254, u'x') + emoji;
    }

    // The caption keeps 255 characters, an emoji counting once and never cut in half; setting
    // the same text again changes nothing.
    void captionIsCutBeforeItIsCompared()
    {
        QFETCH(QString, caption);
        QFETCH(QString, kept);
        TTroubled control(nullptr);
        control.SetCaption(caption);
        control.SetCaption(caption);
        QCOMPARE(control.Caption(), kept);
        QCOMPARE(control.CaptionChanges, 1);
    }

    // A paint on another canvas that fails leaves the control drawing on its own canvas.
    void failedPaintOnAnotherCanvasLeavesTheControlsOwn()
    {
        TFailing failing(nullptr);
        test::RecordingCanvas other;
        QVERIFY_THROWS_EXCEPTION(EOverflow, failing.PaintWith(other));
        QCOMPARE(&failing.Canvas(), static_cast<TCanvas*>(&failing.ControlCanvas()));
    }

    void crowdedEdgesLeaveNoNegativeSizes()
    {
        TForm form(nullptr);
        form.SetClientWidth(100);
        form.SetClientHeight(50);
        const auto make = [&form](TAlign align) {
            auto* c = new TPainted(&form);
            c->SetBounds(0, 0, 41, 41);
            c->SetAlign(align);
            c->SetParent(&form);
            return c;
        };
        make(alTop);
        make(alBottom);
        TPainted* left = make(alLeft);
        TPainted* client = make(alClient);
        QCOMPARE(left->Height(), int16_t(0));
        QCOMPARE(client->Height(), int16_t(0));
        QVERIFY(client->Width() >= 0);
    }

    void mouseEventsStayWithTheControlTheyReach()
    {
        TForm form(nullptr);
        form.SetClientWidth(100);
        form.SetClientHeight(80);
        auto* painted = Place<TPainted>(form, 10, 10, 30, 30);
        MouseLog controlLog;
        MouseLog formLog;
        QVERIFY(painted->OnMouseDown.Bind(&controlLog, "Down"));
        QVERIFY(form.OnMouseDown.Bind(&formLog, "Down"));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        QTest::mouseClick(PeerOf(painted), Qt::LeftButton, {}, QPoint(5, 6));
        QCOMPARE(controlLog.Calls, QStringList{"down 5 6"});
        QVERIFY(formLog.Calls.isEmpty());
    }

    void graphicControlPaintsAtItsOriginClipped()
    {
        TForm form(nullptr);
        form.SetClientWidth(100);
        form.SetClientHeight(80);
        form.SetColor(clWhite);
        auto* painted = Place<TPainted>(form, 10, 20, 30, 40);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        const QImage image = Grab(form);
        QVERIFY(painted->Paints >= 1);
        QCOMPARE(image.pixelColor(10, 20), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(39, 59), QColor(Qt::red));
        QCOMPARE(image.pixelColor(9, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(40, 59), QColor(Qt::white));
        QCOMPARE(image.pixelColor(39, 60), QColor(Qt::white));
    }

    void repaintRequestsNeedAVisibleControlOnAShownWindow()
    {
        TForm form(nullptr);
        auto* painted = new TPainted(&form);
        painted->SetBounds(0, 0, 10, 10);
        QVERIFY(!painted->CanRepaint());  // no parent
        painted->SetParent(&form);
        QVERIFY(!painted->CanRepaint());  // the window does not stand yet
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        QVERIFY(painted->CanRepaint());
        painted->SetVisible(false);
        QVERIFY(!painted->CanRepaint());
        painted->SetVisible(true);
        QCoreApplication::processEvents();
        const int before = painted->Paints;
        painted->RequestRepaint();
        QTRY_VERIFY(painted->Paints > before);
    }

    void drawingOutsideAPaintNeedsAParentWindow()
    {
        TPainted orphan(nullptr);
        orphan.SetName(QStringLiteral("Orphan"));
        try {
            orphan.ControlCanvas().FillRectangle({0, 0, 1, 1});
            QFAIL("no error");
        } catch (const EInvalidOperation& error) {
            QCOMPARE(error.Message(), QStringLiteral("Control 'Orphan' has no parent window"));
        }
        TForm form(nullptr);
        orphan.SetParent(&form);
        orphan.ControlCanvas().FillRectangle({0, 0, 1, 1});
        QVERIFY(orphan.ControlCanvas().HasPendingDrawing());
        // While the window does not stand, whole-control fills replace what they cover.
        orphan.SetBounds(0, 0, 10, 10);
        for (int i = 0; i < 5; ++i)
            orphan.ControlCanvas().FillRectangle(orphan.ClientRect());
        QCOMPARE(orphan.ControlCanvas().PendingDrawingCount(), size_t(1));
        orphan.SetParent(nullptr);
    }

    void recordedDrawingKeepsItsOwnAttributes()
    {
        TForm form(nullptr);
        TPainted control(nullptr);
        control.SetParent(&form);
        control.SetBounds(0, 0, 30, 10);
        TControlCanvas& canvas = control.ControlCanvas();
        // What the canvas is about to draw on a device, with the brush and font colours it uses.
        QList<QPair<TColor, TColor>> drawn;
        canvas.OnChanging = [&](TPainterCanvas& c) {
            drawn.append({c.Brush().Color(), c.Font().Color});
        };
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(clRed);
        std::vector<TPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        canvas.DrawPolygon(square);
        // The points are the caller's: the recording must not depend on them.
        square.assign(square.size(), TPoint{0, 0});
        canvas.Brush().SetColor(clBlue);
        canvas.FillRectangle({10, 0, 20, 10});
        canvas.Font().Color = clLime;
        canvas.Font().Height = -40;
        canvas.Brush().SetStyle(bsClear);
        canvas.TextOut(40, 40, QStringLiteral("x"));
        canvas.Brush().SetColor(clGreen);
        canvas.Pen().SetStyle(psSolid);
        canvas.Font().Color = clNavy;
        QCOMPARE(canvas.PendingDrawingCount(), size_t(3));
        QVERIFY(drawn.isEmpty());

        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            canvas.BeginPaint(&painter);
            canvas.EndPaint();
        }
        QVERIFY(!canvas.HasPendingDrawing());
        const QList<QPair<TColor, TColor>> replayed = {
            {clRed, clWindowText}, {clBlue, clWindowText}, {clBlue, clLime}};
        QCOMPARE(drawn, replayed);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(image.pixelColor(15, 5), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(25, 5), QColor(Qt::white));
        // The replay leaves the canvas with what was set after the drawing.
        QCOMPARE(canvas.Brush().Color(), clGreen);
        QCOMPARE(canvas.Brush().Style(), bsSolid);
        QCOMPARE(canvas.Pen().Style(), psSolid);
        QCOMPARE(canvas.Font().Color, clNavy);
        QCOMPARE(canvas.Font().Height, -40);
    }

    void titleFollowsTheProgramFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        test::AddTextRows({
            {"plain", "/usr/bin/zeldemo", "zeldemo"},
            {"upper case", "/opt/ZELDEMO.EXE", "Zeldemo"},
            {"mixed case", "MyProg", "Myprog"},
        });
    }

    void titleFollowsTheProgramFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::TitleFromPath(path), title);
    }

    void modalShowEndsWithCancelWhenClosed()
    {
        TForm form(nullptr);
        bool wasModal = false;
        QTimer::singleShot(0, &form, [&] {
            wasModal = form.Modal() && PeerOf(form)->isVisible();
            form.Close();
        });
        QCOMPARE(form.ShowModal(), mrCancel);
        QVERIFY(wasModal);
        QVERIFY(!PeerOf(form)->isVisible());
        QVERIFY(!form.Modal());
    }

    void closeBoxEndsAModalShow()
    {
        TForm form(nullptr);
        QTimer::singleShot(0, &form, [&] { PeerOf(form)->close(); });
        QCOMPARE(form.ShowModal(), mrCancel);
        // The window can be shown modally again.
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(mrOk); });
        QCOMPARE(form.ShowModal(), mrOk);
    }

    // Closing the application's main form ends the program; closing another form hides it.
    void closingTheMainFormEndsTheProgram()
    {
        test::ProgramApplication program;
        TApplication& application = program.Application;
        TForm* main = nullptr;
        TForm* other = nullptr;
        application.CreateForm(main);
        application.CreateForm(other);
        QCOMPARE(application.MainForm(), main);
        main->Show();
        other->Show();
        other->Close();
        QVERIFY(!PeerOf(*other)->isVisible());
        QVERIFY(!application.Terminated());
        main->Close();
        QVERIFY(!PeerOf(*main)->isVisible());
        QVERIFY(application.Terminated());
        // The program's own loop runs once, so that later tests wait for events as usual.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    void modalShowEndsWhenTheFormOrProgramGoes_data()
    {
        QTest::addColumn<bool>("terminate");
        QTest::addColumn<bool>("beforeTheShow");
        QTest::newRow("form hidden") << false << false;
        QTest::newRow("program terminated") << true << false;
        QTest::newRow("program terminated before the show") << true << true;
    }

    void modalShowEndsWhenTheFormOrProgramGoes()
    {
        QFETCH(bool, terminate);
        QFETCH(bool, beforeTheShow);
        test::ProgramApplication program;
        TApplication& application = program.Application;
        TForm form(nullptr);
        // A show that would never end by itself: a test that hangs here has failed.
        if (beforeTheShow)
            application.Terminate();
        else
            QTimer::singleShot(0, &form, [&] {
                if (terminate)
                    application.Terminate();
                else
                    form.Hide();
            });
        QCOMPARE(form.ShowModal(), mrCancel);
        QVERIFY(!PeerOf(form)->isVisible());
        QVERIFY(!form.Modal());
        if (terminate) {
            // Ending the program ends every event loop until the program's own loop runs
            // again: run it once, so that later tests wait for events as usual.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
    }

    // With no window manager to do it, the window that was active before a modal show gets the
    // activation back when the show ends, with the focus where it was, so the keyboard goes on
    // working there.
    void modalShowGivesActivationAndFocusBack()
    {
        TForm owner(nullptr);
        owner.SetClientWidth(200);
        owner.SetClientHeight(100);
        auto* first = Place<TButton>(owner, 10, 10, 80, 25);
        auto* second = Place<TButton>(owner, 10, 50, 80, 25);
        owner.Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(owner)));
        QCOMPARE(owner.ActiveControl(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(owner.ActiveControl(), second);

        TForm modal(&owner);
        // The modal window has a control of its own to take the focus.
        Place<TButton>(modal, 10, 10, 80, 25);
        bool modalWasActive = false;
        QTimer::singleShot(0, &modal, [&] {
            modalWasActive = QTest::qWaitForWindowActive(PeerOf(modal));
            modal.Close();
        });
        QCOMPARE(modal.ShowModal(), mrCancel);
        QVERIFY(modalWasActive);
        // The activation arrives as a window system event, as a window manager's would.
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(owner)));
        QCOMPARE(QApplication::activeWindow(), PeerOf(owner));
        QCOMPARE(QApplication::focusWidget(), PeerOf(second));
        QCOMPARE(owner.ActiveControl(), second);
        // Tab is the owner's again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(owner.ActiveControl(), first);
    }

    void modalWindowsGiveTheActivationBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("colour dialog confirmed") << "colour dialog" << true;
        QTest::newRow("colour dialog cancelled") << "colour dialog" << false;
        QTest::newRow("message box") << "message box" << true;
    }

    // A colour dialog and a message box, answered once they are active, leave the window that
    // was active before them active again, with the keyboard focus where it was.
    void modalWindowsGiveTheActivationBack()
    {
        QFETCH(QString, window);
        QFETCH(bool, confirm);
        TForm owner(nullptr);
        auto* button = Place<TButton>(owner, 10, 10, 80, 25);
        owner.Show();
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(owner)));
        const TColorDialog::TChooser chooser = TColorDialog::SetChooser({});
        const TMessagePresenter presenter = SetMessagePresenter({});
        bool modalWasActive = false;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            modalWasActive = QTest::qWaitForWindowActive(dialog);
            confirm ? dialog->accept() : dialog->reject();
        });
        answer.start();
        if (window == QLatin1String("colour dialog")) {
            TColorDialog colours(&owner);
            QCOMPARE(colours.Execute(), confirm);
        } else {
            ShowMessageBox({QStringLiteral("Title"), QStringLiteral("Text."), TMessageIcon::Stop});
        }
        TColorDialog::SetChooser(chooser);
        SetMessagePresenter(presenter);
        QVERIFY(modalWasActive);
        QVERIFY(QTest::qWaitForWindowActive(PeerOf(owner)));
        QCOMPARE(QApplication::activeWindow(), PeerOf(owner));
        QCOMPARE(owner.ActiveControl(), button);
    }

    void automaticDragDropsOnAnAcceptingControl_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void automaticDragDropsOnAnAcceptingControl()
    {
        QFETCH(bool, accept);
        TForm form(nullptr);
        form.SetClientWidth(200);
        form.SetClientHeight(100);
        auto* source = new TPainted(&form);
        source->SetBounds(0, 0, 50, 50);
        source->SetDragMode(dmAutomatic);
        source->SetParent(&form);
        auto* target = Place<TPainted>(form, 100, 0, 50, 50);
        DragLog log;
        log.Accept = accept;
        QVERIFY(target->OnDragOver.Bind(&log, "Over"));
        QVERIFY(target->OnDragDrop.Bind(&log, "Drop"));
        QVERIFY(source->OnEndDrag.Bind(&log, "End"));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));

        const auto send = [](QWidget* widget, QEvent::Type type, QPoint local,
                             Qt::MouseButtons buttons) {
            QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        };
        QWidget* peer = PeerOf(source);
        const QPoint overTarget = peer->mapFromGlobal(PeerOf(target)->mapToGlobal(QPoint(10, 20)));
        send(peer, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        QVERIFY(source->Dragging());
        send(peer, QEvent::MouseMove, overTarget, Qt::LeftButton);
        send(peer, QEvent::MouseButtonRelease, overTarget, Qt::NoButton);
        QVERIFY(!source->Dragging());
        const QStringList expected =
            accept ? QStringList{"over enter 10 20", "over move 10 20", "drop 10 20",
                                 "end target 10 20"}
                   : QStringList{"over enter 10 20", "over move 10 20", "end none 0 0"};
        QCOMPARE(log.Calls, expected);
    }

    void controlOfKnowsOnlyPeers_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("control");  // empty: none
        QTest::newRow("the form's window") << "window"
                                           << "Form";
        QTest::newRow("a label's peer") << "label peer"
                                        << "Label";
        QTest::newRow("a group box's peer") << "box peer"
                                            << "Box";
        QTest::newRow("the form's client area") << "client" << QString();
        QTest::newRow("a radio button inside a group") << "radio button" << QString();
        QTest::newRow("a widget of no control") << "stranger" << QString();
        QTest::newRow("no widget") << "none" << QString();
    }

    // The control whose peer a widget is; the parts a control's peer is made of, and other
    // widgets, belong to no control.
    void controlOfKnowsOnlyPeers()
    {
        QFETCH(QString, widget);
        QFETCH(QString, control);
        TForm form(nullptr);
        form.SetName("Form");
        auto* label = new TLabel(&form);
        label->SetName("Label");
        label->SetParent(&form);
        auto* box = new TRadioGroup(&form);
        box->SetName("Box");
        box->SetParent(&form);
        box->SetItems({"one", "two"});
        QWidget stranger;
        const QHash<QString, QWidget*> widgets{{"window", PeerOf(form)},
                                               {"label peer", PeerOf(label)},
                                               {"box peer", PeerOf(box)},
                                               {"client", ClientWidgetOf(form)},
                                               {"radio button", box->Button(0)},
                                               {"stranger", &stranger},
                                               {"none", nullptr}};
        QVERIFY(widgets.contains(widget));
        TControl* found = ControlOf(widgets.value(widget));
        QCOMPARE(found ? found->Name() : QString(), control);
    }

    void outerSizeIncludesTheFrame()
    {
        TForm form(nullptr);
        form.SetBounds(0, 0, 466, 344);
        QCOMPARE(form.ClientWidth(), int16_t(458));
        QCOMPARE(form.ClientHeight(), int16_t(320));
        QCOMPARE(PeerOf(form)->size(), QSize(458, 320));
    }
};

QTEST_MAIN(TestObjects)
#include "tst_objects.moc"
