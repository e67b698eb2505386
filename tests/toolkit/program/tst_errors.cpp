// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Failures on their way to the user: every toolkit exception is a std::exception, and whatever
// a handler or a paint throws ends in the default error box, never in the windowing system.

#include "capturedboxes.h"
#include "place.h"
#include "requiredfaces.h"
#include "textrows.h"
#include <zel/application.h>
#include <zel/form.h>
#include <zel/graphiccontrol.h>
#include <zel/messagebox.h>
#include <zel/private/controlpeer_p.h>
#include <zel/private/formlexer_p.h>
#include <zel/stdctrls.h>
#include <zel/sysutils.h>

#include <QApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include <unistd.h>

namespace zel {

// Throws what a test names: a toolkit exception ("toolkit", "overflow"), another std::exception
// ("standard"), a failed allocation ("memory") or something that is no exception at all.
[[noreturn]] void Raise(const QString& kind)
{
    if (kind == u"toolkit")
        throw EPrinter(QStringLiteral("Printing in progress"));
    if (kind == u"overflow")
        throw EOverflow();
    if (kind == u"standard")
        throw std::runtime_error("vector too long");
    if (kind == u"memory")
        throw std::bad_alloc();
    throw 42;
}

// Throws what it is told to from its click handler.
class TThrower : public QObject {
    Q_OBJECT

public:
    QString Kind;
    int Calls = 0;
    Q_INVOKABLE void Throw(zel::TObject*)
    {
        ++Calls;
        Raise(Kind);
    }
};

// A graphic control whose paint throws what it is told to.
class TThrowingPaint : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    QString Kind;
    int Paints = 0;
    bool Painting = false;

protected:
    void PaintContent() override
    {
        ++Paints;
        Painting = true;
        const auto done = qScopeGuard([this] { Painting = false; });
        Raise(Kind);
    }
};

// A graphic control that draws at once, outside a paint: the drawing is recorded and replayed
// at the next paint. When armed, its canvas fails as it is about to draw on the window, which
// only the replay does.
class TRecorder : public TGraphicControl {
public:
    explicit TRecorder(TComponent* owner) : TGraphicControl(owner)
    {
        ControlCanvas().OnChanging = [this](TPainterCanvas&) {
            if (Armed)
                throw 42;
        };
    }
    bool Armed = false;
    int Paints = 0;

    void DrawNow()
    {
        ControlCanvas().Font().Color = clRed;
        ControlCanvas().TextOut(0, 0, QStringLiteral("x"));
        ControlCanvas().Font().Color = clBlack;
    }

protected:
    void PaintContent() override { ++Paints; }
};

}  // namespace zel

using namespace zel;
using zel::test::Place;

namespace {

char gProgram[] = "zeldemo";
char* gArgv[] = {gProgram, nullptr};
int gArgc = 1;

// Each kind of failure a handler or a paint can raise, with the text its default error box shows.
void AddFailures()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    test::AddTextRows({
        {"toolkit exception", "toolkit", "Printing in progress."},
        {"toolkit overflow", "overflow", "Floating point overflow."},
        {"other std::exception", "standard", "vector too long."},
        {"throw 42", "int", "An unexpected error occurred."},
        // The library's own text for it ("std::bad_alloc") tells a user nothing.
        {"out of memory", "memory", "Not enough memory."},
    });
}

// Empty when the boxes shown are the one default error box with the text: the program's title
// as caption and the stop icon; else what is wrong, for QVERIFY2.
QString DefaultErrorBoxFault(const test::CapturedBoxes& captured, const QString& text)
{
    if (captured.Boxes.size() != 1)
        return QStringLiteral("%1 boxes shown").arg(captured.Boxes.size());
    const TMessageBox& box = captured.Boxes[0];
    if (box.Caption != u"zeldemo" || box.Text != text || box.Icon != TMessageIcon::Stop)
        return QStringLiteral("box \"%1\": \"%2\", icon %3")
            .arg(box.Caption, box.Text)
            .arg(int(box.Icon));
    return {};
}

}  // namespace

class TestErrors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FApplication = std::make_unique<TApplication>(gArgc, gArgv); }
    void cleanupTestCase() { FApplication.reset(); }

    // One catch of std::exception sees every failure the toolkit raises, with its message.
    void everyToolkitExceptionIsAStdException_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        const std::pair<const char*, const char*> messages[] = {
            {"EInOutError", "Disk full"},
            {"EPrinter", "Printing in progress"},
            {"EInvalidOperation", "Control 'a' has no parent window"},
            {"EOverflow", "Floating point overflow"},
            {"EReadError", "Error reading form F, line 3: unknown class TX"},
            {"EWriteError", "Cannot write property P of C: 9 is no value of E"},
            {"EParserError", "Line 2: unterminated string"}};
        for (const auto& [className, message] : messages)
            QTest::newRow(className)
                << QString::fromLatin1(className) << QString::fromLatin1(message);
    }

    void everyToolkitExceptionIsAStdException()
    {
        QFETCH(QString, className);
        QFETCH(QString, message);
        const auto raise = [&] {
            if (className == u"EInOutError")
                throw EInOutError(101);
            if (className == u"EPrinter")
                throw EPrinter(message);
            if (className == u"EInvalidOperation")
                throw EInvalidOperation(message);
            if (className == u"EOverflow")
                throw EOverflow();
            if (className == u"EReadError")
                throw EReadError("F", 3, "unknown class TX");
            if (className == u"EWriteError")
                throw EWriteError(message);
            throw EParserError(2, "unterminated string");
        };
        try {
            raise();
            QFAIL("nothing was raised");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
            const auto* toolkit = dynamic_cast<const Exception*>(&error);
            QVERIFY(toolkit);
            QCOMPARE(QString::fromLatin1(toolkit->ClassName()), className);
        }
    }

    // The lexer's error is the toolkit's parser error, with the line it was found on.
    void lexerRaisesTheParserError()
    {
        TFormLexer lexer(QStringLiteral("object A: TForm\n  Caption = 'open\n"));
        try {
            while (lexer.Next().TokenKind != TFormToken::End) {}
            QFAIL("the text was taken for tokens");
        } catch (const std::exception& error) {
            const auto* parser = dynamic_cast<const EParserError*>(&error);
            QVERIFY(parser);
            QCOMPARE(parser->Line(), 2);
            QCOMPARE(parser->Fault(), QStringLiteral("unterminated string"));
        }
    }

    // A handler run through the dispatch point, whatever it throws, gives the default error box.
    void dispatchedFailureGoesToTheDefaultErrorBox_data() { AddFailures(); }

    void dispatchedFailureGoesToTheDefaultErrorBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        test::CapturedBoxes captured;
        Dispatch([&] { Raise(kind); });
        const QString fault = DefaultErrorBoxFault(captured, text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A click whose handler throws, whatever it throws, gives one box and the window carries on.
    void handlerFailureGoesToTheErrorBox_data() { AddFailures(); }

    void handlerFailureGoesToTheErrorBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        TForm form(nullptr);
        form.SetBounds(0, 0, 200, 100);
        auto* button = Place<TButton>(form, 10, 10, 80, 25);
        TThrower thrower;
        thrower.Kind = kind;
        QVERIFY(button->OnClick.Bind(&thrower, "Throw"));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        test::CapturedBoxes captured;
        QTest::mouseClick(PeerOf(button), Qt::LeftButton);
        const QString fault = DefaultErrorBoxFault(captured, text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The program carries on: the next click runs the handler again.
        QTest::mouseClick(PeerOf(button), Qt::LeftButton);
        QCOMPARE(thrower.Calls, 2);
        QCOMPARE(captured.Boxes.size(), 2);
    }

    // A presenter that fails itself does not take the failure into the windowing system.
    void failingBoxStaysInside()
    {
        const TMessagePresenter previous = SetMessagePresenter([](const TMessageBox&) { throw 7; });
        bool escaped = false;
        try {
            Dispatch([] { throw EPrinter(QStringLiteral("x")); });
        } catch (...) {
            escaped = true;
        }
        SetMessagePresenter(previous);
        QVERIFY(!escaped);
    }

    // A failure escaping the start-up, whatever it is, gives the last-resort box naming its class
    // and message, and the program ends with exit code 1; a start-up that returns gives its code.
    void startupFailureShowsApplicationErrorAndExitCodeOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        QTest::newRow("toolkit exception") << "toolkit"
                                           << "Exception EInOutError in module "
                                           << "\nDisk full.";
        QTest::newRow("throw 42") << "int"
                                  << "Exception (unknown) in module "
                                  << "\nAn unexpected error occurred.";
    }

    void startupFailureShowsApplicationErrorAndExitCodeOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        test::CapturedBoxes captured;
        const int code = FApplication->RunStartup([&]() -> int {
            if (kind == u"toolkit")
                throw EInOutError(101);
            Raise(kind);
        });
        QCOMPARE(code, 1);
        QCOMPARE(captured.Boxes.size(), 1);
        QCOMPARE(captured.Boxes[0].Caption, QStringLiteral("Application Error"));
        QVERIFY2(captured.Boxes[0].Text.startsWith(opening), qPrintable(captured.Boxes[0].Text));
        QVERIFY2(captured.Boxes[0].Text.endsWith(ending), qPrintable(captured.Boxes[0].Text));
        QCOMPARE(captured.Boxes[0].Icon, TMessageIcon::Stop);
        QCOMPARE(FApplication->RunStartup([] { return 0; }), 0);
        QCOMPARE(captured.Boxes.size(), 1);
    }

    // A paint that throws, whatever it throws, is shown once, after the paint, and later paints
    // still run.
    void paintFailureShowsOneBoxAfterThePaint_data() { AddFailures(); }

    void paintFailureShowsOneBoxAfterThePaint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        TForm form(nullptr);
        form.SetBounds(0, 0, 100, 100);
        auto* control = Place<TThrowingPaint>(form, 0, 0, 20, 20);
        control->Kind = kind;
        QStringList shown;
        QList<bool> whilePainting;
        const TMessagePresenter previous = SetMessagePresenter([&](const TMessageBox& box) {
            shown << box.Text;
            whilePainting << control->Painting;
        });
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        QTRY_COMPARE(shown.size(), 1);
        control->RequestRepaint();
        QTRY_VERIFY(control->Paints >= 2);
        QCoreApplication::processEvents();
        SetMessagePresenter(previous);
        QCOMPARE(shown, QStringList{text});
        QCOMPARE(whilePainting, QList<bool>{false});
    }

    // Drawing recorded outside a paint is replayed inside the paint's guard: a failure there is
    // shown like any paint failure, and the control paints again afterwards.
    void failureReplayingRecordedDrawingIsCaught()
    {
        TForm form(nullptr);
        form.SetBounds(0, 0, 100, 100);
        auto* control = Place<TRecorder>(form, 0, 0, 20, 20);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        QTRY_VERIFY(control->Paints >= 1);
        test::CapturedBoxes captured;
        control->Armed = true;
        control->DrawNow();
        QVERIFY(control->ControlCanvas().HasPendingDrawing());
        QTRY_COMPARE(captured.Boxes.size(), 1);
        QCOMPARE(captured.Boxes[0].Text, QStringLiteral("An unexpected error occurred."));
        QVERIFY(!control->ControlCanvas().Painter());
        // The recorded font was the canvas's only while its drawing was replayed.
        QCOMPARE(control->ControlCanvas().Font().Color, clBlack);
        control->Armed = false;
        const int paints = control->Paints;
        control->RequestRepaint();
        QTRY_VERIFY(control->Paints > paints);
    }

    // The box itself, on a machine without any face, shows its text as empty boxes: then the
    // terminal has the caption and the text too, and only then (CTest runs this case again with
    // no font at all).
    void boxSaysItsTextOnTheTerminalWithoutFonts()
    {
        const bool fonts = test::MissingFaces({test::kAnyFace}).isEmpty();
        QTemporaryFile terminal;
        QVERIFY(terminal.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        dup2(terminal.handle(), STDERR_FILENO);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(10);
        ShowMessageBox({QStringLiteral("Zeldemo"), QStringLiteral("Printer selected is not valid."),
                        TMessageIcon::Stop});
        closer.stop();
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        terminal.seek(0);
        const QByteArray said = terminal.readAll();
        QVERIFY2(said.contains("Zeldemo: Printer selected is not valid.\n") == !fonts,
                 said.constData());
    }

private:
    std::unique_ptr<TApplication> FApplication;
};

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"
