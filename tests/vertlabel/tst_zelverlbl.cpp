// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "declareddefaults.h"
#include "labelpainting.h"
#include "onepointthree.h"
#include "picturediff.h"
#include "recordingcanvas.h"
#include "requiredfaces.h"
#include "textrows.h"
#include <zel/Zelverlbl.h>
#include <zel/form.h>
#include <zel/paintercanvas.h>
#include <zel/private/controlpeer_p.h>
#include <zel/private/formvalues_p.h>
#include <zel/sysutils.h>
#include <zel/wincontrol.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace zel;
using zel::test::ColorHex;
using zel::test::Described;
using zel::test::Out;
using zel::test::PaintedInk;
using zel::test::PixelFontValue;
using zel::test::RecordingCanvas;
using zel::test::RoomRect;
using zel::test::UseExampleMetrics;

namespace {

// The caption of the demonstration's labels, which the example metrics measure.
const QString kCaption = QStringLiteral("Zel GRAD");

QString SolidOut(int x, int y, TColor color, const QString& text, TColor brush)
{
    // The suffix marks an output whose cell is filled with the brush colour. An output without it
    // leaves what lies behind the glyphs as it was.
    return Out(x, y, color, text) + QStringLiteral(" solid ") + ColorHex(brush);
}

// Counts repaint requests, notes whether drawing was pending at each, and logs size changes.
class ObservedLabel : public TZelVertLabel {
public:
    using TZelVertLabel::TZelVertLabel;

    int Repaints = 0;
    // One entry for each repaint request, in order: whether a background fill had already been
    // recorded on the control's canvas when the request came.
    std::vector<bool> PendingAtRepaint;
    // The width and height asked for by each SetBounds call that changes either; pure moves are
    // left out.
    std::vector<std::pair<int, int>> Sizes;
    int Paints = 0;

    void RequestRepaint() override
    {
        // The state is noted before the base class acts, so the entry shows what the setter had
        // done up to its request.
        ++Repaints;
        PendingAtRepaint.push_back(ControlCanvas().HasPendingDrawing());
        TZelVertLabel::RequestRepaint();
    }
    void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height) override
    {
        // Compared before the base call, while Width() and Height() still return the old size.
        // Afterwards there would be no difference to see.
        if (width != Width() || height != Height())
            Sizes.emplace_back(width, height);
        TZelVertLabel::SetBounds(left, top, width, height);
    }
    // Called after a label is set up, because its setters request repaints and change sizes too
    // and would otherwise be counted with the step under test.
    void ResetCounts()
    {
        Repaints = 0;
        PendingAtRepaint.clear();
        Sizes.clear();
        Paints = 0;
    }

protected:
    void PaintContent() override
    {
        // Counts paints that reach the label's own drawing, whether they come from a window or
        // from PaintWith.
        ++Paints;
        TZelVertLabel::PaintContent();
    }
};

// A label in the example's set-up: black font, caption "Zel GRAD", transparent.
std::unique_ptr<ObservedLabel> ExampleLabel()
{
    // The label has no owner, so the returned pointer is what keeps it alive. It has no parent
    // either; a test that needs one sets it.
    auto label = std::make_unique<ObservedLabel>(nullptr);
    label->SetName(QStringLiteral("Label"));
    label->Font()->SetColor(clBlack);
    label->SetCaption(kCaption);
    return label;
}

// The example label captioned "Ab" in blue, with a red shadow where asked, for the tables of
// its passes.
std::unique_ptr<ObservedLabel> PassesLabel(bool shadow, TZel3DEffect effect, qint16 blur)
{
    auto label = ExampleLabel();
    label->SetCaption(QStringLiteral("Ab"));
    label->Font()->SetColor(clBlue);
    label->SetZelShadowBlur(blur);
    label->SetZelShadow(shadow);
    label->SetZelShadowColor(clRed);
    label->SetZel3DEffect(effect);
    return label;
}

QStringList PaintRecorded(TZelVertLabel& label, RecordingCanvas& canvas)
{
    // Painting also resizes the label, so callers can check Width() and Height() after this call.
    label.PaintWith(canvas);
    return canvas.Calls;
}

QStringList PaintRecorded(TZelVertLabel& label)
{
    // A new canvas for each call, so the result holds the outputs of this one paint.
    RecordingCanvas canvas;
    UseExampleMetrics(canvas);
    return PaintRecorded(label, canvas);
}

QMetaProperty PropertyOf(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    // For an unknown name the index is -1 and the property returned is invalid; reading it gives
    // an invalid value and writing it returns false.
    return meta->property(meta->indexOfProperty(name));
}

// What a stored form keeps of the property: its written text, or nothing when it is left out.
std::optional<QString> WrittenValue(TZelVertLabel& label, const char* name)
{
    // Asks the two questions in turn: does the stored condition hold, and does the text differ
    // from the declared default? Transparent set to True gives nothing, since "True" is its
    // default; set to False it gives "False".
    const QMetaProperty property = PropertyOf(label, name);
    if (!StoredConditionHolds(&label, property))
        return std::nullopt;
    const QString text = FormatValue(property.read(&label), property);
    if (text == DeclaredDefault(label.metaObject(), name))
        return std::nullopt;
    return text;
}

// Runs posted events for enough rounds that a paint, and any paint it leads to, has run (paints
// come as posted update requests).
void Settle()
{
    // The number of rounds is fixed, so a label that kept repainting could not hang the test. It
    // would show up as paints counted during a later Settle.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// A real canvas that also logs what it draws in the renderer's trace format.
class LoggingPainterCanvas : public TPainterCanvas {
public:
    using TPainterCanvas::TPainterCanvas;
    QStringList Calls;

    void Draw(const TCanvasOperation& operation) override
    {
        Calls << TraceLine(*this, operation);
        TPainterCanvas::Draw(operation);
    }
};

struct RunResult {
    // Stays -1 when the program could not be started or crashed, so that no comparison with an
    // expected exit code succeeds by chance.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

#ifdef ZEL_RENDER_PATH
RunResult RunRenderer(const QStringList& arguments)
{
    QProcess process;
    // The mode comes first on the command line, ahead of the arguments of the test.
    process.start(QStringLiteral(ZEL_RENDER_PATH),
                  QStringList{QStringLiteral("label")} + arguments);
    // Waits without a time limit. The wait fails for a program that did not start, and a crash is
    // told apart by the exit status; both give the default result.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
#endif

// A look with its shadow in red, the cells behind its first pass yellow unless transparent.
TZelVertLabelLook ShadowedLook(const QString& caption, TZelDirection direction,
                               TZelShadowDirection side, int offset, TZel3DEffect effect,
                               bool transparent = true)
{
    // The colour is set in either case, but it matters just for an opaque look. The offset is
    // narrowed to 16 bits, so callers keep it within that range.
    return {.Caption = caption,
            .Direction = direction,
            .Shadow = true,
            .ShadowOffset = int16_t(offset),
            .ShadowColor = clRed,
            .Effect = effect,
            .ShadowDirection = side,
            .Transparent = transparent,
            .Color = clYellow};
}

// A row of upright capitals, whose ink lies inside their cells.
TZelVertLabelLook ShiftedRow(TZelShadowDirection side, int offset, TZel3DEffect effect)
{
    return ShadowedLook(QStringLiteral("HIH"), drForward, side, offset, effect);
}

TZelVertLabelExtent MeasuredExtent(const TFontValue& font, const TZelVertLabelLook& look)
{
    // This canvas has no painter: it serves for measuring alone. The font has to be set before the
    // extent is asked for, since widths and line height come from it.
    TPainterCanvas canvas;
    canvas.Font() = font;
    return ZelVertLabelExtent(canvas, look.Caption, look.Direction);
}

// The texts the painter draws, in order, on a canvas of the example's metrics.
class TextsCanvas : public RecordingCanvas {
public:
    QStringList Texts;
    QList<int> Ys;
    void Draw(const TCanvasOperation& operation) override
    {
        if (const auto* text = std::get_if<TTextOut>(&operation)) {
            Texts << text->Text;
            Ys << text->Y;
        }
        RecordingCanvas::Draw(operation);
    }
};

// Emoji: a thumb with a skin tone, and a family of three joined by zero-width joiners.
const QString kThumbWithTone = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
const QString kFamily =
    QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");

}  // namespace

// Makes the look known to the meta-type system, so that a test table can hold it in a column and
// QFETCH can take it out.
Q_DECLARE_METATYPE(zel::TZelVertLabelLook)

class TestZelVertLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The class: construction, published interface, setters and the immediate background fill.
    void newLabel();
    void publishedProperties();
    void declaredDefaults_data();
    void declaredDefaults();
    void flagsReadBack_data();
    void flagsReadBack();
    void setterRepaints_data();
    void setterRepaints();
    void backgroundFillCoversClientArea();
    void parentlessOpaqueLabel_data();
    void parentlessOpaqueLabel();

    // Painting, call by call on a recording canvas.
    void columnExample_data();
    void columnExample();
    void rows_data();
    void rows();
    void passOffsets_data();
    void passOffsets();
    void opaqueSolidPass_data();
    void opaqueSolidPass();
    void emptyCaption_data();
    void emptyCaption();
    void ampersand_data();
    void ampersand();
    void squeeze_data();
    void squeeze();
    void canvasFontIsACopy();

    // Sizing.
    void scaling_data();
    void scaling();
    void columnHeightIsClamped();
    void widthIsSetBeforeHeight();
    void settledSizeRequestsNothing_data();
    void settledSizeRequestsNothing();
    void resizingPaintLeadsToOneMorePaint();
    void alignedSidesAreLeftToTheParent_data();
    void alignedSidesAreLeftToTheParent();
    void alignedLabelStopsRepainting_data();
    void alignedLabelStopsRepainting();
    void storedSizeWithTheMachinesFonts_data();
    void storedSizeWithTheMachinesFonts();
    void passRoomOfShiftedRows_data();
    void passRoomOfShiftedRows();
    void passRoomHoldsEveryPass_data();
    void passRoomHoldsEveryPass();

    // Text as people write it: grapheme cells, characters without ink, the 16-bit range.
    void cellsAreUserPerceivedCharacters_data();
    void cellsAreUserPerceivedCharacters();
    void charactersWithoutInkTakeNoRoom_data();
    void charactersWithoutInkTakeNoRoom();
    void accentsAndEmojiTakeTheRoomOfTheirInk_data();
    void accentsAndEmojiTakeTheRoomOfTheirInk();
    void roomStaysWithin16Bits_data();
    void roomStaysWithin16Bits();
    void fittingCaptionEndsBeforeLinesWrap_data();
    void fittingCaptionEndsBeforeLinesWrap();
    void drawnFontIsAtMostTheLargest_data();
    void drawnFontIsAtMostTheLargest();

    // The real canvas the label relies on.
    void realCanvasFillsTextCell_data();
    void realCanvasFillsTextCell();
    void realCanvasDrawsAmpersands();

    // The renderer's label mode.
    void rendererDrawsTheLabel_data();
    void rendererDrawsTheLabel();
    void rendererRejectsBadArguments_data();
    void rendererRejectsBadArguments();
    void textAtEveryPixelRatio_data();
    void textAtEveryPixelRatio();
};

void TestZelVertLabel::newLabel()
{
    TZelVertLabel label(nullptr);
    QVERIFY(label.Transparent());
    QCOMPARE(label.Width(), 65);
    QCOMPARE(label.Height(), 17);
    QCOMPARE(label.ZelDirection(), drForward);
    QCOMPARE(label.ZelSqueeze(), 2);
    QCOMPARE(label.ZelShadow(), false);
    QCOMPARE(label.ZelShadowOffset(), 3);
    QCOMPARE(label.ZelShadowColor(), clGray);
    QCOMPARE(label.Zel3DEffect(), efNormal);
    QCOMPARE(label.ZelShadowDirection(), sdRight);
    QVERIFY(label.Autosize());
    QVERIFY(label.Caption().isEmpty());
    QVERIFY(label.About().isEmpty());
}

void TestZelVertLabel::publishedProperties()
{
    const QStringList expected = {
        // inherited
        "Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint",
        // the base's, published again
        "Align", "Autosize", "Caption", "Color", "DragCursor", "Dragmode", "Enabled", "Font",
        "ParentColor", "ParentFont", "ParentShowHint", "Transparent", "ShowHint", "Visible",
        "WordWrap", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
        "OnMouseMove", "OnMouseUp",
        // the label's own
        "About", "ZelDirection", "ZelSqueeze", "ZelShadow", "ZelShadowOffset", "ZelShadowColor",
        "Zel3DEffect", "ZelShadowDirection"};
    const QMetaObject& meta = TZelVertLabel::staticMetaObject;
    QStringList names;
    for (int i = TComponent::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    QCOMPARE(names, expected);

    // Stored forms name enumeration values by their identifiers, so the meta-object must find the
    // enumeration of every enumerated property.
    const std::pair<const char*, const char*> enums[] = {{"ZelDirection", "drDown"},
                                                         {"Zel3DEffect", "efLowered"},
                                                         {"ZelShadowDirection", "sdLeft"},
                                                         {"Align", "alClient"},
                                                         {"Dragmode", "dmAutomatic"}};
    for (const auto& [name, key] : enums) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        QVERIFY2(property.isEnumType(), name);
        QVERIFY2(property.enumerator().keyToValue(key) >= 0, name);
        QCOMPARE(property.metaType().sizeOf(), 1);
    }
    QCOMPARE(meta.property(meta.indexOfProperty("ZelSqueeze")).metaType(),
             QMetaType::fromType<qint16>());
    QCOMPARE(meta.property(meta.indexOfProperty("ZelShadowOffset")).metaType(),
             QMetaType::fromType<qint16>());
}

void TestZelVertLabel::declaredDefaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("declared");

    const std::pair<const char*, const char*> defaults[] = {{"Align", "alNone"},
                                                            {"Autosize", "True"},
                                                            {"Color", "clWindow"},
                                                            {"DragCursor", "crDrag"},
                                                            {"Dragmode", "dmManual"},
                                                            {"Enabled", "True"},
                                                            {"ParentColor", "True"},
                                                            {"ParentFont", "True"},
                                                            {"ParentShowHint", "True"},
                                                            {"Transparent", "True"},
                                                            {"Visible", "True"},
                                                            {"WordWrap", "False"},
                                                            {"ZelDirection", "drForward"},
                                                            {"ZelSqueeze", "2"},
                                                            {"ZelShadow", "False"},
                                                            {"ZelShadowOffset", "3"},
                                                            {"ZelShadowColor", "clGray"},
                                                            {"Zel3DEffect", "efNormal"},
                                                            {"ZelShadowDirection", "sdRight"}};
    for (const auto& [property, declared] : defaults)
        QTest::newRow(property) << QString::fromLatin1(property) << QString::fromLatin1(declared);
}

// Every declared default is what a new label holds, so a new label writes none of them.
void TestZelVertLabel::declaredDefaults()
{
    QFETCH(QString, property);
    QFETCH(QString, declared);
    const QByteArray name = property.toLatin1();
    TZelVertLabel label(nullptr);
    QCOMPARE(DeclaredDefault(label.metaObject(), name.constData()), declared);
    const test::DeclaredDefaults defaults = test::CompareDeclaredDefaults(label);
    QVERIFY(defaults.Checked.contains(property));
    QVERIFY2(defaults.Mismatches.isEmpty(),
             qPrintable(defaults.Mismatches.join(QStringLiteral("; "))));
}

void TestZelVertLabel::flagsReadBack_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("value");

    QTest::newRow("Autosize False") << "Autosize" << false;
    QTest::newRow("Autosize True") << "Autosize" << true;
    QTest::newRow("Transparent False") << "Transparent" << false;
    QTest::newRow("Transparent True") << "Transparent" << true;
}

// A value written to a stored form (or left out of it) reads back unchanged into a new label.
void TestZelVertLabel::flagsReadBack()
{
    QFETCH(QString, property);
    QFETCH(bool, value);
    const QByteArray name = property.toLatin1();

    TZelVertLabel written(nullptr);
    QVERIFY(PropertyOf(written, name.constData()).write(&written, value));
    const std::optional<QString> text = WrittenValue(written, name.constData());

    TZelVertLabel read(nullptr);
    if (text)
        QVERIFY(PropertyOf(read, name.constData()).write(&read, *text == QLatin1String("True")));
    QCOMPARE(PropertyOf(read, name.constData()).read(&read).toBool(), value);
}

void TestZelVertLabel::setterRepaints_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<bool>("fills");

    QTest::newRow("ZelDirection") << "ZelDirection" << QVariant::fromValue(drDown) << true;
    QTest::newRow("ZelSqueeze") << "ZelSqueeze" << QVariant::fromValue<qint16>(-7) << true;
    QTest::newRow("ZelShadow") << "ZelShadow" << QVariant(true) << false;
    QTest::newRow("ZelShadowOffset")
        << "ZelShadowOffset" << QVariant::fromValue<qint16>(40) << false;
    QTest::newRow("ZelShadowColor") << "ZelShadowColor" << QVariant::fromValue(clRed) << false;
    QTest::newRow("Zel3DEffect") << "Zel3DEffect" << QVariant::fromValue(efRaised) << false;
    QTest::newRow("ZelShadowDirection")
        << "ZelShadowDirection" << QVariant::fromValue(sdLeft) << false;
}

// The current value changes nothing; a new one is stored and asks for one repaint, which for
// direction and squeeze of an opaque label comes after the background fill.
void TestZelVertLabel::setterRepaints()
{
    QFETCH(QString, property);
    QFETCH(QVariant, newValue);
    QFETCH(bool, fills);
    const QByteArray name = property.toLatin1();

    for (const bool transparent : {true, false}) {
        TWinControl parent(nullptr);
        ObservedLabel label(nullptr);
        label.SetParent(&parent);
        label.SetTransparent(transparent);
        label.ResetCounts();
        const QMetaProperty meta = PropertyOf(label, name.constData());

        QVERIFY(meta.write(&label, meta.read(&label)));
        QCOMPARE(label.Repaints, 0);
        QVERIFY(!label.ControlCanvas().HasPendingDrawing());

        QVERIFY(meta.write(&label, newValue));
        QCOMPARE(meta.read(&label), newValue);
        QCOMPARE(label.Repaints, 1);
        QCOMPARE(label.PendingAtRepaint.front(), fills && !transparent);

        QVERIFY(meta.write(&label, newValue));
        QCOMPARE(label.Repaints, 1);
    }
}

void TestZelVertLabel::backgroundFillCoversClientArea()
{
    TWinControl parent(nullptr);
    TZelVertLabel label(nullptr);
    label.SetParent(&parent);
    label.SetTransparent(false);
    label.SetColor(clYellow);
    label.SetBounds(0, 0, 30, 12);
    label.SetZelSqueeze(5);
    QVERIFY(label.ControlCanvas().HasPendingDrawing());

    // The recorded fill is drawn at the start of the next paint; replay it onto an image.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        label.ControlCanvas().BeginPaint(&painter);
        label.ControlCanvas().EndPaint();
    }
    QVERIFY(!label.ControlCanvas().HasPendingDrawing());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = x < 30 && y < 12 ? QColor(Qt::yellow) : QColor(Qt::white);
            QCOMPARE(image.pixelColor(x, y), expected);
        }
}

void TestZelVertLabel::parentlessOpaqueLabel_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("newValue");

    QTest::newRow("ZelDirection") << "ZelDirection" << QVariant::fromValue(drUp);
    QTest::newRow("ZelSqueeze") << "ZelSqueeze" << QVariant::fromValue<qint16>(9);
}

void TestZelVertLabel::parentlessOpaqueLabel()
{
    QFETCH(QString, property);
    QFETCH(QVariant, newValue);
    const QByteArray name = property.toLatin1();

    ObservedLabel label(nullptr);
    label.SetName(QStringLiteral("ZelVertLabel1"));
    label.SetTransparent(false);
    label.ResetCounts();
    const QMetaProperty meta = PropertyOf(label, name.constData());
    const QVariant oldValue = meta.read(&label);
    try {
        // Called directly: the meta-object's write would not let the exception through.
        if (property == QLatin1String("ZelDirection"))
            label.SetZelDirection(newValue.value<TZelDirection>());
        else
            label.SetZelSqueeze(newValue.value<qint16>());
        QFAIL("no error raised");
    } catch (const EInvalidOperation& error) {
        QCOMPARE(error.Message(), QStringLiteral("Control 'ZelVertLabel1' has no parent window"));
    }
    QCOMPARE(meta.read(&label), newValue);
    QCOMPARE(label.Repaints, 0);

    // A transparent label without a parent fills nothing, so nothing can fail.
    label.SetTransparent(true);
    label.ResetCounts();
    QVERIFY(meta.write(&label, oldValue));
    QCOMPARE(meta.read(&label), oldValue);
    QCOMPARE(label.Repaints, 1);
}

void TestZelVertLabel::columnExample_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("expected");

    // x = 11 - (width div 2), shadow 3 to the right and down; lines 28 - 2 apart.
    const TColor red = clRed;
    const TColor black = clBlack;
    QTest::newRow("drDown") << drDown
                            << QStringList{Out(7, 4, red, "Z"),     Out(8, 30, red, "e"),
                                           Out(12, 56, red, "l"),   Out(11, 82, red, " "),
                                           Out(6, 108, red, "G"),   Out(7, 134, red, "R"),
                                           Out(6, 160, red, "A"),   Out(6, 186, red, "D"),
                                           Out(4, 1, black, "Z"),   Out(5, 27, black, "e"),
                                           Out(9, 53, black, "l"),  Out(8, 79, black, " "),
                                           Out(3, 105, black, "G"), Out(4, 131, black, "R"),
                                           Out(3, 157, black, "A"), Out(3, 183, black, "D")};
    QTest::newRow("drUp") << drUp << QStringList{Out(6, 4, red, "D"),     Out(6, 30, red, "A"),
                                                 Out(7, 56, red, "R"),    Out(6, 82, red, "G"),
                                                 Out(11, 108, red, " "),  Out(12, 134, red, "l"),
                                                 Out(8, 160, red, "e"),   Out(7, 186, red, "Z"),
                                                 Out(3, 1, black, "D"),   Out(3, 27, black, "A"),
                                                 Out(4, 53, black, "R"),  Out(3, 79, black, "G"),
                                                 Out(8, 105, black, " "), Out(9, 131, black, "l"),
                                                 Out(5, 157, black, "e"), Out(4, 183, black, "Z")};
}

void TestZelVertLabel::columnExample()
{
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, expected);
    auto label = ExampleLabel();
    label->SetZelDirection(direction);
    label->SetZelShadow(true);
    label->SetZelShadowColor(clRed);

    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(label->Width(), 29);
    QCOMPARE(label->Height(), 229);
}

void TestZelVertLabel::rows_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QSize>("size");

    // 101 × 1.3 = 131.3 and 28 × 1.3 = 36.4, both truncated.
    QTest::newRow("drForward") << drForward << QStringList{Out(1, 1, clBlack, "Zel GRAD")}
                               << QSize(131, 36);
    QTest::newRow("drBackward") << drBackward << QStringList{Out(1, 1, clBlack, "DARG leZ")}
                                << QSize(131, 36);
    // Sideways, the forward row in a layer turned about (36, 0) or (0, 131), and its size turned.
    QTest::newRow("drSidewaysDown")
        << drSidewaysDown
        << QStringList{"BeginLayer 36 0 clockwise 0", Out(1, 1, clBlack, "Zel GRAD"), "EndLayer"}
        << QSize(36, 131);
    QTest::newRow("drSidewaysUp") << drSidewaysUp
                                  << QStringList{"BeginLayer 0 131 counterclockwise 0",
                                                 Out(1, 1, clBlack, "Zel GRAD"), "EndLayer"}
                                  << QSize(36, 131);
}

void TestZelVertLabel::rows()
{
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, expected);
    QFETCH(QSize, size);
    auto label = ExampleLabel();
    label->SetZelDirection(direction);

    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(QSize(label->Width(), label->Height()), size);
}

void TestZelVertLabel::passOffsets_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<qint16>("shadowOffset");
    QTest::addColumn<TZel3DEffect>("effect");
    QTest::addColumn<TZelShadowDirection>("side");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint16>("blur");

    const TColor dark = clBlack;
    const TColor light = clWhite;
    const TColor face = clBlue;
    const TColor shadow = clRed;
    QTest::newRow("raised right") << drForward << false << qint16(3) << efRaised << sdRight
                                  << QStringList{Out(2, 2, dark, "Ab"), Out(0, 0, light, "Ab"),
                                                 Out(1, 1, face, "Ab")}
                                  << qint16(0);
    QTest::newRow("lowered right")
        << drForward << false << qint16(3) << efLowered << sdRight
        << QStringList{Out(0, 0, dark, "Ab"), Out(2, 2, light, "Ab"), Out(1, 1, face, "Ab")}
        << qint16(0);
    QTest::newRow("raised left") << drForward << false << qint16(3) << efRaised << sdLeft
                                 << QStringList{Out(0, 2, dark, "Ab"), Out(2, 0, light, "Ab"),
                                                Out(1, 1, face, "Ab")}
                                 << qint16(0);
    QTest::newRow("lowered left") << drForward << false << qint16(3) << efLowered << sdLeft
                                  << QStringList{Out(2, 0, dark, "Ab"), Out(0, 2, light, "Ab"),
                                                 Out(1, 1, face, "Ab")}
                                  << qint16(0);
    QTest::newRow("shadow right") << drForward << true << qint16(3) << efNormal << sdRight
                                  << QStringList{Out(4, 4, shadow, "Ab"), Out(1, 1, face, "Ab")}
                                  << qint16(0);
    QTest::newRow("shadow left") << drForward << true << qint16(3) << efNormal << sdLeft
                                 << QStringList{Out(-2, 4, shadow, "Ab"), Out(1, 1, face, "Ab")}
                                 << qint16(0);
    QTest::newRow("negative shadow right")
        << drForward << true << qint16(-3) << efNormal << sdRight
        << QStringList{Out(-2, -2, shadow, "Ab"), Out(1, 1, face, "Ab")} << qint16(0);
    QTest::newRow("negative shadow left")
        << drForward << true << qint16(-3) << efNormal << sdLeft
        << QStringList{Out(4, -2, shadow, "Ab"), Out(1, 1, face, "Ab")} << qint16(0);
    QTest::newRow("shadow under raised")
        << drForward << true << qint16(3) << efRaised << sdRight
        << QStringList{Out(4, 4, shadow, "Ab"), Out(2, 2, dark, "Ab"), Out(0, 0, light, "Ab"),
                       Out(1, 1, face, "Ab")}
        << qint16(0);
    // A column centres "A" (16 wide) at x 3 and "b" (10 wide) at x 6 in a column 23 wide.
    QTest::newRow("raised column")
        << drDown << false << qint16(3) << efRaised << sdRight
        << QStringList{Out(4, 2, dark, "A"),   Out(7, 28, dark, "b"), Out(2, 0, light, "A"),
                       Out(5, 26, light, "b"), Out(3, 1, face, "A"),  Out(6, 27, face, "b")}
        << qint16(0);
    QTest::newRow("lowered column left")
        << drDown << false << qint16(3) << efLowered << sdLeft
        << QStringList{Out(4, 0, dark, "A"),   Out(7, 26, dark, "b"), Out(2, 2, light, "A"),
                       Out(5, 28, light, "b"), Out(3, 1, face, "A"),  Out(6, 27, face, "b")}
        << qint16(0);
    // The outline is the text at each of the eight pixels around it in the shadow's colour.
    QStringList outline;
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(2, 1),
                            QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)})
        outline << Out(at.x(), at.y(), shadow, "Ab");
    QTest::newRow("outline") << drForward << false << qint16(3) << efOutline << sdRight
                             << outline + QStringList{Out(1, 1, face, "Ab")} << qint16(0);
    // A blurred shadow is its pass in a layer of its own; without a blur it is drawn as ever.
    QTest::newRow("blurred shadow") << drForward << true << qint16(3) << efNormal << sdRight
                                    << QStringList{"BeginLayer 0 0 none 3", Out(4, 4, shadow, "Ab"),
                                                   "EndLayer", Out(1, 1, face, "Ab")}
                                    << qint16(3);
    QTest::newRow("blurred shadow under a raised column")
        << drDown << true << qint16(2) << efRaised << sdLeft
        << QStringList{"BeginLayer 0 0 none 5", Out(1, 3, shadow, "A"),
                       Out(4, 29, shadow, "b"), "EndLayer",
                       Out(2, 2, dark, "A"),    Out(5, 28, dark, "b"),
                       Out(4, 0, light, "A"),   Out(7, 26, light, "b"),
                       Out(3, 1, face, "A"),    Out(6, 27, face, "b")}
        << qint16(5);
}

void TestZelVertLabel::passOffsets()
{
    QFETCH(TZelDirection, direction);
    QFETCH(bool, shadow);
    QFETCH(qint16, shadowOffset);
    QFETCH(TZel3DEffect, effect);
    QFETCH(TZelShadowDirection, side);
    QFETCH(QStringList, expected);
    QFETCH(qint16, blur);
    auto label = PassesLabel(shadow, effect, blur);
    label->SetZelDirection(direction);
    label->SetZelShadowOffset(shadowOffset);
    label->SetZelShadowDirection(side);

    QCOMPARE(PaintRecorded(*label), expected);
}

void TestZelVertLabel::opaqueSolidPass_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<TZel3DEffect>("effect");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint16>("blur");

    const TColor back = clYellow;
    QTest::newRow("face only") << false << efNormal
                               << QStringList{SolidOut(1, 1, clBlue, "Ab", back)} << qint16(0);
    QTest::newRow("shadow") << true << efNormal
                            << QStringList{SolidOut(4, 4, clRed, "Ab", back),
                                           Out(1, 1, clBlue, "Ab")}
                            << qint16(0);
    QTest::newRow("raised") << false << efRaised
                            << QStringList{SolidOut(2, 2, clBlack, "Ab", back),
                                           Out(0, 0, clWhite, "Ab"), Out(1, 1, clBlue, "Ab")}
                            << qint16(0);
    QTest::newRow("shadow and lowered")
        << true << efLowered
        << QStringList{SolidOut(4, 4, clRed, "Ab", back), Out(0, 0, clBlack, "Ab"),
                       Out(2, 2, clWhite, "Ab"), Out(1, 1, clBlue, "Ab")}
        << qint16(0);
    // A blurred shadow fills its cells first, with glyphs in their own colour, then blurs its
    // pass over them.
    QTest::newRow("blurred shadow")
        << true << efNormal
        << QStringList{SolidOut(4, 4, back, "Ab", back), "BeginLayer 0 0 none 2",
                       Out(4, 4, clRed, "Ab"), "EndLayer", Out(1, 1, clBlue, "Ab")}
        << qint16(2);
}

// An opaque label paints its colour only behind the cells of the first pass; nothing fills the
// rest of its area.
void TestZelVertLabel::opaqueSolidPass()
{
    QFETCH(bool, shadow);
    QFETCH(TZel3DEffect, effect);
    QFETCH(QStringList, expected);
    QFETCH(qint16, blur);
    auto label = PassesLabel(shadow, effect, blur);
    label->SetTransparent(false);
    label->SetColor(clYellow);

    QCOMPARE(PaintRecorded(*label), expected);
}

void TestZelVertLabel::emptyCaption_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // A column has no lines to draw; a row draws its one (empty) text per pass, which leaves no
    // mark. Columns are "W" scaled wide and the margin high; rows nothing wide and a line high.
    const QStringList emptyPasses = {Out(4, 4, clGray, ""), Out(2, 2, clBlack, ""),
                                     Out(0, 0, clWhite, ""), Out(1, 1, clBlack, "")};
    QTest::newRow("drDown") << drDown << QStringList() << 29 << 5;
    QTest::newRow("drUp") << drUp << QStringList() << 29 << 5;
    QTest::newRow("drForward") << drForward << emptyPasses << 0 << 36;
    QTest::newRow("drBackward") << drBackward << emptyPasses << 0 << 36;
}

void TestZelVertLabel::emptyCaption()
{
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, expected);
    QFETCH(int, width);
    QFETCH(int, height);
    auto label = ExampleLabel();
    label->SetCaption(QString());
    label->SetZelDirection(direction);
    label->SetZelShadow(true);
    label->SetZel3DEffect(efRaised);

    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(label->Width(), width);
    QCOMPARE(label->Height(), height);
}

void TestZelVertLabel::ampersand_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("height");

    QTest::newRow("column") << drDown
                            << QStringList{Out(3, 1, clBlack, "A"), Out(6, 27, clBlack, "&"),
                                           Out(6, 53, clBlack, "B")}
                            << 3 * 28 + 5;
    QTest::newRow("row") << drForward << QStringList{Out(1, 1, clBlack, "A&B")} << 36;
}

// An ampersand is a character like any other: it has its line in a column and its place in a row.
void TestZelVertLabel::ampersand()
{
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, expected);
    QFETCH(int, height);
    auto label = ExampleLabel();
    label->SetCaption(QStringLiteral("A&B"));
    label->SetZelDirection(direction);

    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(label->Height(), height);
}

void TestZelVertLabel::squeeze_data()
{
    QTest::addColumn<qint16>("squeeze");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("line height") << qint16(28)
                                 << QStringList{Out(4, 1, clBlack, "Z"), Out(5, 1, clBlack, "e"),
                                                Out(9, 1, clBlack, "l")};
    QTest::newRow("negative") << qint16(-4)
                              << QStringList{Out(4, 1, clBlack, "Z"), Out(5, 33, clBlack, "e"),
                                             Out(9, 65, clBlack, "l")};
    // 1 + 28 + 32768 does not fit in 16 bits and wraps round.
    QTest::newRow("most negative")
        << qint16(-32768)
        << QStringList{Out(4, 1, clBlack, "Z"), Out(5, -32739, clBlack, "e"),
                       Out(9, 57, clBlack, "l")};
}

// Squeeze moves the lines of a column but never the label's height.
void TestZelVertLabel::squeeze()
{
    QFETCH(qint16, squeeze);
    QFETCH(QStringList, expected);
    auto label = ExampleLabel();
    label->SetCaption(QStringLiteral("Zel"));
    label->SetZelDirection(drDown);
    label->SetZelSqueeze(squeeze);

    QCOMPARE(PaintRecorded(*label), expected);
    QCOMPARE(label->Height(), 3 * 28 + 5);
}

void TestZelVertLabel::canvasFontIsACopy()
{
    auto label = ExampleLabel();
    label->Font()->SetName(QStringLiteral("Nimbus Sans"));
    label->Font()->SetHeight(-24);
    label->Font()->SetColor(clBlue);
    label->SetZelShadow(true);
    label->SetZel3DEffect(efLowered);

    RecordingCanvas canvas;
    UseExampleMetrics(canvas);
    canvas.Font().Color = clLime;
    PaintRecorded(*label, canvas);
    QCOMPARE(label->Font()->Color(), clBlue);
    QCOMPARE(canvas.Font().Name, QStringLiteral("Nimbus Sans"));
    QCOMPARE(canvas.Font().Height, -24);
    QCOMPARE(canvas.Calls.last(), Out(1, 1, clBlue, kCaption));
}

void TestZelVertLabel::scaling_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<int>("scaled");

    QTest::newRow("0") << 0 << 0;
    for (const auto& [measured, scaled] : zel::test::kScaledByOnePointThree)
        QTest::addRow("%d", measured) << measured << scaled;
    // Sizes past the 16-bit range are clamped, not wrapped.
    QTest::newRow("25205") << 25205 << 32766;
    QTest::newRow("30000") << 30000 << 32767;
    QTest::newRow("100000") << 100000 << 32767;
}

// A row label is its caption's width and height, each scaled by 1.3.
void TestZelVertLabel::scaling()
{
    QFETCH(int, measured);
    QFETCH(int, scaled);
    auto label = ExampleLabel();
    label->SetCaption(QStringLiteral("x"));
    RecordingCanvas canvas;
    canvas.Widths = {{"x", measured}};
    canvas.LineHeight = measured;

    PaintRecorded(*label, canvas);
    QCOMPARE(int(label->Width()), scaled);
    QCOMPARE(int(label->Height()), scaled);
}

void TestZelVertLabel::columnHeightIsClamped()
{
    auto label = ExampleLabel();
    label->SetCaption(QString(255, u'x'));
    label->SetZelDirection(drDown);
    RecordingCanvas canvas;
    UseExampleMetrics(canvas);
    canvas.LineHeight = 200;  // 255 lines of 200 pixels: far beyond 16 bits

    PaintRecorded(*label, canvas);
    QCOMPARE(int(label->Height()), 32767);
}

void TestZelVertLabel::widthIsSetBeforeHeight()
{
    auto label = ExampleLabel();
    label->SetZelDirection(drDown);
    label->SetBounds(0, 0, 65, 17);
    label->ResetCounts();

    PaintRecorded(*label);
    const std::vector<std::pair<int, int>> expected = {{29, 17}, {29, 229}};
    QCOMPARE(label->Sizes, expected);
}

void TestZelVertLabel::settledSizeRequestsNothing_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<bool>("autosize");

    QTest::newRow("column") << drDown << true;
    QTest::newRow("row") << drBackward << true;
    QTest::newRow("column, Autosize off") << drUp << false;
}

// The first paint sizes the label whatever Autosize says; a second one finds the size right and
// neither resizes nor asks for a repaint.
void TestZelVertLabel::settledSizeRequestsNothing()
{
    QFETCH(TZelDirection, direction);
    QFETCH(bool, autosize);
    TWinControl parent(nullptr);
    auto label = ExampleLabel();
    label->SetParent(&parent);
    label->SetAutosize(autosize);
    label->SetZelDirection(direction);
    label->SetBounds(0, 0, 65, 17);
    label->ResetCounts();

    PaintRecorded(*label);
    QCOMPARE(label->Sizes.size(), size_t(2));
    label->ResetCounts();
    PaintRecorded(*label);
    QVERIFY(label->Sizes.empty());
    QCOMPARE(label->Repaints, 0);
}

void TestZelVertLabel::resizingPaintLeadsToOneMorePaint()
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 400);
    auto* label = new ObservedLabel(&form);
    label->Font()->SetName(QStringLiteral("DejaVu Sans"));
    label->Font()->SetHeight(-20);
    label->SetCaption(kCaption);
    label->SetBounds(10, 10, 65, 17);
    label->SetParent(&form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)->window()));
    Settle();
    QVERIFY(label->Paints > 0);
    const int settledWidth = label->Width();

    // A column changes the size at its first paint; the paint after that finds it right.
    label->ResetCounts();
    label->SetZelDirection(drDown);
    Settle();
    QCOMPARE(label->Paints, 2);
    QCOMPARE(label->Sizes.size(), size_t(2));
    QVERIFY(label->Width() != settledWidth);

    // Nothing is left to do afterwards.
    label->ResetCounts();
    Settle();
    QCOMPARE(label->Paints, 0);
}

void TestZelVertLabel::alignedSidesAreLeftToTheParent_data()
{
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // The parent's client area is 200 x 300; the column's own size is 29 x 229.
    QTest::newRow("alNone") << alNone << 29 << 229;
    QTest::newRow("alTop") << alTop << 200 << 229;
    QTest::newRow("alBottom") << alBottom << 200 << 229;
    QTest::newRow("alLeft") << alLeft << 29 << 300;
    QTest::newRow("alRight") << alRight << 29 << 300;
    QTest::newRow("alClient") << alClient << 200 << 300;
}

// The label sizes the sides its alignment leaves free and keeps the ones the parent gives it.
void TestZelVertLabel::alignedSidesAreLeftToTheParent()
{
    QFETCH(TAlign, align);
    QFETCH(int, width);
    QFETCH(int, height);
    TWinControl parent(nullptr);
    parent.SetBounds(0, 0, 200, 300);
    auto label = ExampleLabel();
    label->SetZelDirection(drDown);
    label->SetParent(&parent);
    label->SetAlign(align);

    PaintRecorded(*label);
    QCOMPARE(int(label->Width()), width);
    QCOMPARE(int(label->Height()), height);
    label->ResetCounts();
    PaintRecorded(*label);
    QVERIFY(label->Sizes.empty());
}

void TestZelVertLabel::alignedLabelStopsRepainting_data()
{
    QTest::addColumn<TAlign>("align");

    QTest::newRow("alTop") << alTop;
    QTest::newRow("alLeft") << alLeft;
    QTest::newRow("alClient") << alClient;
}

// With the parent deciding a side, painting still comes to rest on a shown form.
void TestZelVertLabel::alignedLabelStopsRepainting()
{
    QFETCH(TAlign, align);
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 400);
    auto* label = new ObservedLabel(&form);
    label->Font()->SetName(QStringLiteral("DejaVu Sans"));
    label->Font()->SetHeight(-20);
    label->SetCaption(kCaption);
    label->SetZelDirection(drDown);
    label->SetParent(&form);
    label->SetAlign(align);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)->window()));
    Settle();
    QVERIFY(label->Paints > 0);

    label->ResetCounts();
    Settle();
    QCOMPARE(label->Paints, 0);
}

void TestZelVertLabel::storedSizeWithTheMachinesFonts_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<qreal>("ratio");

    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QByteArray scale = " at " + QByteArray::number(ratio);
        QTest::newRow("drDown" + scale) << drDown << ratio;
        QTest::newRow("drUp" + scale) << drUp << ratio;
    }
}

// The demonstration's labels, painted on the real canvas with whatever face stands in for
// "Bookman Old Style" here, come out at the 29 x 229 their stored form holds, on every scale.
void TestZelVertLabel::storedSizeWithTheMachinesFonts()
{
    ZEL_REQUIRE_FACES(test::kBookmanDemi);
    QFETCH(TZelDirection, direction);
    QFETCH(qreal, ratio);
    TZelVertLabel label(nullptr);
    label.Font()->SetName(QStringLiteral("Bookman Old Style"));
    label.Font()->SetHeight(-24);
    label.Font()->SetColor(clBlack);
    label.Font()->SetStyle(fsBold);
    label.SetCaption(kCaption);
    label.SetZelDirection(direction);
    label.SetZelShadow(true);
    label.SetZelShadowColor(clRed);
    QImage image(QSize(40, 240) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        label.PaintWith(canvas);
    }
    QCOMPARE(int(label.Width()), 29);
    QCOMPARE(int(label.Height()), 229);
    // The last line (with its shadow) ends inside the label: nothing is drawn below it.
    const int lastLineEnd = 1 + 7 * 26 + 28 + 3;
    QVERIFY(lastLineEnd <= label.Height());
    int lowestInk = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                lowestInk = y;
    QVERIFY(lowestInk >= 0);
    QVERIFY2(lowestInk / ratio < lastLineEnd, qPrintable(QString::number(lowestInk / ratio)));
}

void TestZelVertLabel::passRoomOfShiftedRows_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QSize>("growth");

    // Every pass of a row is drawn one pixel in from its displacement, and the upright "H" has
    // its ink inside its cell: the room grows by exactly what a pass reaches left of or above the
    // label. A small displacement right and down stays inside the label's slack.
    const QPoint none;
    const QSize same(0, 0);
    QTest::newRow("no shadow to speak of") << ShiftedRow(sdRight, 0, efNormal) << none << same;
    QTest::newRow("shadow right and down") << ShiftedRow(sdRight, 3, efNormal) << none << same;
    QTest::newRow("raised, left") << ShiftedRow(sdLeft, 0, efRaised) << none << same;
    QTest::newRow("lowered, right") << ShiftedRow(sdRight, 0, efLowered) << none << same;
    QTest::newRow("shadow left") << ShiftedRow(sdLeft, 4, efNormal) << QPoint(3, 0) << QSize(3, 0);
    QTest::newRow("shadow left, lowered")
        << ShiftedRow(sdLeft, 4, efLowered) << QPoint(3, 0) << QSize(3, 0);
    QTest::newRow("shadow up and left")
        << ShiftedRow(sdRight, -4, efNormal) << QPoint(3, 3) << QSize(3, 3);
    QTest::newRow("shadow up and right")
        << ShiftedRow(sdLeft, -4, efNormal) << QPoint(0, 3) << QSize(0, 3);
    // As far down: the shadow's cells end 20 + 1 + 24 pixels down, the label 31.
    QTest::newRow("shadow far left and down")
        << ShiftedRow(sdLeft, 20, efRaised) << QPoint(19, 0) << QSize(19, 14);
}

// The origin moves right and down by what the passes reach beyond (0, 0), and the room is the
// label's extent grown by as much, whether or not the label fills its cells.
void TestZelVertLabel::passRoomOfShiftedRows()
{
    ZEL_REQUIRE_FACES(test::kDejaVuSans);
    QFETCH(TZelVertLabelLook, look);
    QFETCH(QPoint, origin);
    QFETCH(QSize, growth);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 20);
    const TZelVertLabelExtent extent = MeasuredExtent(font, look);
    for (const bool transparent : {true, false}) {
        look.Transparent = transparent;
        const TZelVertLabelRoom room = ZelVertLabelRoom(font, look);
        QCOMPARE(room.Origin, origin);
        QCOMPARE(room.Size, QSize(extent.Width, extent.Height) + growth);
    }
}

void TestZelVertLabel::passRoomHoldsEveryPass_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    const QMetaEnum directions = QMetaEnum::fromType<TZelDirection>();
    const QMetaEnum sides = QMetaEnum::fromType<TZelShadowDirection>();
    const QMetaEnum effects = QMetaEnum::fromType<TZel3DEffect>();
    for (int d = 0; d < directions.keyCount(); ++d)
        for (int s = 0; s < sides.keyCount(); ++s)
            for (int e = 0; e < effects.keyCount(); ++e)
                for (const int offset : {-5, 0, 1, 3, 12})
                    for (const bool transparent : {true, false})
                        QTest::addRow("%s %s %s %d%s", directions.key(d), sides.key(s),
                                      effects.key(e), offset, transparent ? "" : " opaque")
                            << ShadowedLook(QStringLiteral("fjWy"),
                                            TZelDirection(directions.value(d)),
                                            TZelShadowDirection(sides.value(s)), offset,
                                            TZel3DEffect(effects.value(e)), transparent);
}

// Painted from the origin in room to spare, no pass sets a pixel outside the room. An opaque
// label fills the cells of its first pass, the shadow: where the room reaches beyond the
// label's own extent, its passes reach the room's edge too, but for the pixel of a glyph's
// smoothed edge and the pixel of its ink's rounding.
void TestZelVertLabel::passRoomHoldsEveryPass()
{
    ZEL_REQUIRE_FACES(test::kDejaVuSansOblique);
    QFETCH(TZelVertLabelLook, look);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 18, fsItalic);
    const TZelVertLabelRoom room = ZelVertLabelRoom(font, look);
    const TZelVertLabelExtent extent = MeasuredExtent(font, look);
    QVERIFY(room.Origin.x() >= 0 && room.Origin.y() >= 0);
    QVERIFY(room.Size.width() >= room.Origin.x() + extent.Width);
    QVERIFY(room.Size.height() >= room.Origin.y() + extent.Height);

    // In the room's own pixels, from its top left.
    const QRect ink = PaintedInk(font, look).translated(room.Origin);
    QVERIFY(!ink.isEmpty());
    const QRect held(QPoint(), room.Size);
    QVERIFY2(
        held.contains(ink),
        qPrintable(QStringLiteral("ink %1 outside %2").arg(Described(ink), Described(room.Size))));
    if (look.Transparent)
        return;
    // The pixels between the ink and the room's edge, on the left, top, right and bottom, and
    // how many of them a row's smoothed edges and ink rounding leave there: one on the left and
    // on top, two on the right and at the bottom. A sideways row has them where its sides turn.
    const int spare[] = {ink.left(), ink.top(), room.Size.width() - 1 - ink.right(),
                         room.Size.height() - 1 - ink.bottom()};
    int slack[] = {1, 1, 2, 2};
    if (look.Direction == drSidewaysDown)
        std::rotate(std::begin(slack), std::begin(slack) + 3, std::end(slack));
    if (look.Direction == drSidewaysUp)
        std::rotate(std::begin(slack), std::begin(slack) + 1, std::end(slack));
    const bool grown[] = {room.Origin.x() > 0, room.Origin.y() > 0,
                          room.Size.width() > room.Origin.x() + extent.Width,
                          room.Size.height() > room.Origin.y() + extent.Height};
    for (int side = 0; side < 4; ++side)
        if (grown[side])
            QVERIFY2(spare[side] <= slack[side], qPrintable(QString::number(side)));
}

void TestZelVertLabel::cellsAreUserPerceivedCharacters_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<QStringList>("drawn");

    const QString accented = QStringLiteral("e\u0301");
    const QString composed = QStringLiteral("\u00e9");
    QTest::newRow("combining accent")
        << QStringLiteral("Cafe\u0301") << drDown << QStringList{"C", "a", "f", accented};
    QTest::newRow("composed accent")
        << QStringLiteral("Caf\u00e9") << drDown << QStringList{"C", "a", "f", composed};
    QTest::newRow("combining accent upward")
        << QStringLiteral("Cafe\u0301") << drUp << QStringList{accented, "f", "a", "C"};
    QTest::newRow("two accents on one letter") << QStringLiteral("o\u0302\u0323k") << drDown
                                               << QStringList{QStringLiteral("o\u0302\u0323"), "k"};
    QTest::newRow("emoji with a skin tone")
        << QStringLiteral("a") + kThumbWithTone << drDown << QStringList{"a", kThumbWithTone};
    QTest::newRow("emoji joined by joiners")
        << kFamily + QStringLiteral("b") << drUp << QStringList{QStringLiteral("b"), kFamily};
    QTest::newRow("flag") << QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA") << drDown
                          << QStringList{QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA")};
    const QString scriptA = QString::fromUtf8("\xF0\x9D\x92\x9C");
    const QString scriptC = QString::fromUtf8("\xF0\x9D\x92\x9E");
    QTest::newRow("surrogate pairs upward")
        << scriptA + scriptC << drUp << QStringList{scriptC, scriptA};
    // Invisible format characters share the line of the character before them.
    QTest::newRow("zero-width space")
        << QStringLiteral("a\u200bb") << drDown << QStringList{QStringLiteral("a\u200b"), "b"};
    QTest::newRow("zero-width space upward")
        << QStringLiteral("a\u200bb") << drUp << QStringList{"b", QStringLiteral("a\u200b")};
    QTest::newRow("leading zero-width space")
        << QStringLiteral("\u200bab") << drDown << QStringList{QStringLiteral("\u200ba"), "b"};
    QTest::newRow("soft hyphen") << QStringLiteral("a\u00adb") << drDown
                                 << QStringList{QStringLiteral("a\u00ad"), "b"};
    QTest::newRow("zero-width joiner")
        << QStringLiteral("a\u200db") << drDown << QStringList{QStringLiteral("a\u200d"), "b"};
    QTest::newRow("direction mark")
        << QStringLiteral("a\u200fb") << drDown << QStringList{QStringLiteral("a\u200f"), "b"};
    QTest::newRow("only a zero-width space")
        << QStringLiteral("\u200b") << drDown << QStringList{QStringLiteral("\u200b")};
    // A number sign has ink: it is the first part of the number it stands before, and a line of
    // its own at the end.
    QTest::newRow("number sign") << QStringLiteral("\u06001\u0600") << drDown
                                 << QStringList{QStringLiteral("\u06001"),
                                                QStringLiteral("\u0600")};
    // Spaces, tabs and line breaks keep their lines, as a space between words does.
    QTest::newRow("tab") << QStringLiteral("a\tb") << drDown << QStringList{"a", "\t", "b"};
    QTest::newRow("line break") << QStringLiteral("a\r\nb") << drDown
                                << QStringList{"a", "\r\n", "b"};
    // A row reverses the same cells.
    QTest::newRow("row backward") << QStringLiteral("Cafe\u0301") + kThumbWithTone
                                         + QStringLiteral("\u200bx")
                                  << drBackward
                                  << QStringList{QStringLiteral("x") + kThumbWithTone
                                                 + QStringLiteral("\u200be\u0301faC")};
    QTest::newRow("row forward") << QStringLiteral("Cafe\u0301\u200b") << drForward
                                 << QStringList{QStringLiteral("Cafe\u0301\u200b")};
}

// A column draws one line for each user-perceived character, and is as high as those lines.
void TestZelVertLabel::cellsAreUserPerceivedCharacters()
{
    QFETCH(QString, caption);
    QFETCH(TZelDirection, direction);
    QFETCH(QStringList, drawn);
    auto label = ExampleLabel();
    label->SetCaption(caption);
    label->SetZelDirection(direction);
    TextsCanvas canvas;
    UseExampleMetrics(canvas);

    label->PaintWith(canvas);
    QCOMPARE(canvas.Texts, drawn);
    const bool column = direction == drUp || direction == drDown;
    QCOMPARE(int(label->Height()), column ? int(drawn.size()) * 28 + 5 : 36);
    if (column)
        for (int i = 0; i < canvas.Ys.size(); ++i)
            QCOMPARE(canvas.Ys.at(i), 1 + 26 * i);
}

namespace {

void AddDirections(const char* name, const QString& caption, const QString& reference,
                   std::initializer_list<TZelDirection> directions)
{
    const QMetaEnum names = QMetaEnum::fromType<TZelDirection>();
    for (const char* face : {"DejaVu Sans", "Liberation Serif"})
        for (const TZelDirection direction : directions)
            QTest::addRow("%s, %s, %s", name, names.valueToKey(direction), face)
                << QString::fromLatin1(face) << caption << reference << direction;
}

constexpr std::initializer_list<TZelDirection> kAllDirections = {drForward, drBackward, drUp,
                                                                 drDown};
constexpr std::initializer_list<TZelDirection> kColumns = {drUp, drDown};

// The face a row of these tables names, as the machine must hold it.
test::RequiredFace RequiredFaceOf(const QString& face)
{
    static const QHash<QString, test::RequiredFace> faces = {
        {QStringLiteral("DejaVu Sans"), test::kDejaVuSans},
        {QStringLiteral("Liberation Serif"), test::kLiberationSerif},
        {QStringLiteral("Bookman Old Style"), test::kBookmanDemi},
    };
    return faces.value(face, test::kAnyFace);
}

}  // namespace

void TestZelVertLabel::charactersWithoutInkTakeNoRoom_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<TZelDirection>("direction");

    const QString plain = QStringLiteral("Cafe");
    AddDirections("zero-width space", QStringLiteral("Caf\u200be"), plain, kAllDirections);
    AddDirections("leading zero-width space", QStringLiteral("\u200bCafe"), plain, kAllDirections);
    AddDirections("zero-width joiner", QStringLiteral("Ca\u200dfe"), plain, kAllDirections);
    AddDirections("soft hyphen", QStringLiteral("Ca\u00adfe"), plain, kAllDirections);
    AddDirections("word joiner", QStringLiteral("Cafe\u2060"), plain, kAllDirections);
    AddDirections("byte order mark", QStringLiteral("\ufeffCafe"), plain, kAllDirections);
    AddDirections("line break in a row", QStringLiteral("Ca\nfe"), plain, {drForward, drBackward});
    // In a column they are blank lines, as a space is.
    const QString spaced = QStringLiteral("Ca fe");
    AddDirections("tab in a column", QStringLiteral("Ca\tfe"), spaced, kColumns);
    AddDirections("line break in a column", QStringLiteral("Ca\nfe"), spaced, kColumns);
    AddDirections("two-part line break in a column", QStringLiteral("Ca\r\nfe"), spaced, kColumns);
}

// A character that shows nothing takes no room beyond its advance: the label's room is that of
// the same caption without it, or with a space for a blank line. An opaque label fills the cell
// of a tab, as wide as the tab's advance; the others have none.
void TestZelVertLabel::charactersWithoutInkTakeNoRoom()
{
    QFETCH(QString, face);
    QFETCH(QString, caption);
    QFETCH(QString, reference);
    QFETCH(TZelDirection, direction);
    const TFontValue font = PixelFontValue(face, 20);
    for (const bool transparent : {true, false}) {
        if (!transparent && caption.contains(u'\t'))
            continue;
        TZelVertLabelLook look =
            ShadowedLook(caption, direction, sdRight, 2, efRaised, transparent);
        TZelVertLabelLook without = look;
        without.Caption = reference;
        QCOMPARE(MeasuredExtent(font, look), MeasuredExtent(font, without));
        QCOMPARE(ZelVertLabelRoom(font, look), ZelVertLabelRoom(font, without));
    }
}

void TestZelVertLabel::accentsAndEmojiTakeTheRoomOfTheirInk_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<TZelDirection>("direction");

    AddDirections("combining accent", QStringLiteral("Cafe\u0301"), QStringLiteral("Cafe"),
                  kAllDirections);
    AddDirections("accented capital", QStringLiteral("CAFE\u0301"), QStringLiteral("CAFE"),
                  kAllDirections);
    // An accent without a letter is a character of its own, as the spacing accent is.
    AddDirections("lone accent", QStringLiteral("\u0301Cafe"), QStringLiteral("\u00b4Cafe"),
                  kAllDirections);
    AddDirections("emoji with a skin tone", kThumbWithTone, QStringLiteral("W"), kAllDirections);
    AddDirections("emoji joined by joiners", kFamily, QStringLiteral("W"), kAllDirections);
    // The demonstration's face, whose accents the font places on their letters.
    for (const TZelDirection direction : kAllDirections)
        QTest::addRow("accented capital, %s, Bookman Old Style",
                      QMetaEnum::fromType<TZelDirection>().valueToKey(direction))
            << QStringLiteral("Bookman Old Style") << QStringLiteral("CAFE\u0301")
            << QStringLiteral("CAFE") << direction;
}

// An accent or an emoji is drawn whole, and the room grows beyond that of a plain caption of as
// many characters by no more than the pixels its ink sets: every pixel painted lies in the room,
// and the room lies in the plain caption's room and the painted pixels, give or take the pixel of
// a glyph's smoothed edge.
void TestZelVertLabel::accentsAndEmojiTakeTheRoomOfTheirInk()
{
    QFETCH(QString, face);
    QFETCH(QString, caption);
    QFETCH(QString, reference);
    QFETCH(TZelDirection, direction);
    ZEL_REQUIRE_FACES(RequiredFaceOf(face));
    const TFontValue font =
        PixelFontValue(face, 24, face.startsWith(u'B') ? fsBold : TFontStyles());
    const TZelVertLabelLook look = ShadowedLook(caption, direction, sdRight, 2, efNormal);
    TZelVertLabelLook plain = look;
    plain.Caption = reference;
    const TZelVertLabelExtent extent = MeasuredExtent(font, look);
    const TZelVertLabelExtent plainExtent = MeasuredExtent(font, plain);
    if (direction == drUp || direction == drDown)
        QCOMPARE(extent, plainExtent);

    const QRect room = RoomRect(ZelVertLabelRoom(font, look));
    const QRect ink = PaintedInk(font, look);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(room.contains(ink),
             qPrintable(QStringLiteral("ink %1 outside %2").arg(Described(ink), Described(room))));
    const QRect needed = RoomRect(ZelVertLabelRoom(font, plain))
                         | QRect(0, 0, extent.Width, extent.Height) | ink.adjusted(-2, -2, 2, 2);
    QVERIFY2(
        needed.contains(room),
        qPrintable(QStringLiteral("room %1 beyond %2").arg(Described(room), Described(needed))));
}

void TestZelVertLabel::roomStaysWithin16Bits_data()
{
    QTest::addColumn<TZelVertLabelLook>("look");
    QTest::addColumn<int>("pixels");
    const QString longRow(2000, u'W');
    QTest::newRow("long row, shadow far up and left")
        << ShadowedLook(longRow, drForward, sdRight, -32768, efNormal) << 20;
    QTest::newRow("long row, shadow far down and right")
        << ShadowedLook(longRow, drForward, sdRight, 32767, efRaised) << 20;
    QTest::newRow("large font, shadow far left")
        << ShadowedLook(QStringLiteral("WW"), drForward, sdLeft, 32767, efNormal) << 16000;
    QTest::newRow("column squeezed upward")
        << TZelVertLabelLook{.Caption = QString(40, u'x'), .Direction = drDown, .Squeeze = 32767}
        << 20;
}

// However far the passes reach, neither side of the room nor its origin passes 32767: the
// largest size a face can take.
void TestZelVertLabel::roomStaysWithin16Bits()
{
    QFETCH(TZelVertLabelLook, look);
    QFETCH(int, pixels);
    const TZelVertLabelRoom room =
        ZelVertLabelRoom(PixelFontValue(QStringLiteral("DejaVu Sans"), pixels), look);
    QVERIFY2(room.Size.width() <= 32767 && room.Size.height() <= 32767,
             qPrintable(QStringLiteral("%1 x %2").arg(room.Size.width()).arg(room.Size.height())));
    QVERIFY(room.Origin.x() >= 0 && room.Origin.x() <= 32767);
    QVERIFY(room.Origin.y() >= 0 && room.Origin.y() <= 32767);
    QVERIFY(room.Size.width() > 0 && room.Size.height() > 0);
}

void TestZelVertLabel::fittingCaptionEndsBeforeLinesWrap_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<int>("squeeze");
    QTest::addColumn<int>("offset");
    QTest::addColumn<TZel3DEffect>("effect");
    for (const TZelDirection direction : kColumns) {
        const char* name = QMetaEnum::fromType<TZelDirection>().valueToKey(direction);
        QTest::addRow("%s", name) << direction << 2 << 3 << efNormal;
        QTest::addRow("%s, spread, shadow far down", name)
            << direction << -1024 << 1024 << efNormal;
        QTest::addRow("%s, squeezed upward, shadow up", name)
            << direction << 1024 << -1024 << efRaised;
    }
}

// A face that never wraps coordinates round shows a column as far as the painter's 16-bit
// coordinates reach: painted, its lines step evenly in every pass; one line more and a pass
// wraps round. Rows are kept whole.
void TestZelVertLabel::fittingCaptionEndsBeforeLinesWrap()
{
    QFETCH(TZelDirection, direction);
    QFETCH(int, squeeze);
    QFETCH(int, offset);
    QFETCH(TZel3DEffect, effect);
    const TFontValue font = PixelFontValue(QStringLiteral("DejaVu Sans"), 12);
    QString caption;
    for (int i = 0; i < 4000; ++i)
        caption += QChar(u'a' + i % 26);
    TZelVertLabelLook look = ShadowedLook(caption, direction, sdRight, offset, effect);
    look.Squeeze = int16_t(squeeze);

    const QString fitting = ZelVertLabelFittingCaption(font, look);
    QVERIFY(!fitting.isEmpty() && fitting.size() < caption.size());
    QCOMPARE(fitting,
             direction == drUp ? caption.right(fitting.size()) : caption.left(fitting.size()));
    // Whether some pass's lines do not step evenly down (or up) the column.
    const auto wraps = [&](const QString& shown) {
        TZelVertLabelLook painted = look;
        painted.Caption = shown;
        LoggingPainterCanvas canvas;
        PaintZelVertLabel(canvas, font, painted);
        QHash<QString, QList<int>> passes;
        for (const QString& call : std::as_const(canvas.Calls)) {
            const QStringList fields = call.split(u' ');
            passes[fields.at(3)] << fields.at(2).toInt();
        }
        for (const QList<int>& ys : std::as_const(passes))
            for (int i = 2; i < ys.size(); ++i)
                if (ys.at(i) - ys.at(i - 1) != ys.at(1) - ys.at(0))
                    return true;
        return false;
    };
    QVERIFY(!wraps(fitting));
    const qsizetype more = fitting.size() + 1;
    QVERIFY(wraps(direction == drUp ? caption.right(more) : caption.left(more)));

    look.Direction = drForward;
    QCOMPARE(ZelVertLabelFittingCaption(font, look), caption);
}

void TestZelVertLabel::drawnFontIsAtMostTheLargest_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("drawn");
    const auto pixels = [](int size) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(size);
        return font;
    };
    const auto points = [](qreal size) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(size);
        return font;
    };
    QTest::newRow("12 pixels") << pixels(12) << 12;
    QTest::newRow("the largest") << pixels(1024) << 1024;
    QTest::newRow("one more") << pixels(1025) << 1024;
    QTest::newRow("8000 pixels") << pixels(8000) << 1024;
    QTest::newRow("32767 pixels") << pixels(32767) << 1024;
    // Qt cannot load a face this large: it gives no size at all.
    QTest::newRow("100000 pixels") << pixels(100000) << 1024;
    QTest::newRow("10 points") << points(10) << -1;
    QTest::newRow("5000 points") << points(5000) << 1024;
    QTest::newRow("100000 points") << points(100000) << 1024;
}

// The Qt faces draw a font of more than the largest pixel size at that size, however its size
// is given; a font within the range stays as it is.
void TestZelVertLabel::drawnFontIsAtMostTheLargest()
{
    ZEL_REQUIRE_FACES(test::kDejaVuSans);
    QFETCH(QFont, font);
    QFETCH(int, drawn);
    const QFont shown = ZelVertLabelDrawnFont(font);
    if (drawn < 0) {
        QCOMPARE(shown, font);
        return;
    }
    QCOMPARE(shown.pixelSize(), drawn);
    QCOMPARE(QFontInfo(shown).pixelSize(), drawn);
    QCOMPARE(shown.family(), font.family());
}

void TestZelVertLabel::realCanvasFillsTextCell_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");

    test::AddTextRows({
        {"sans", "DejaVu Sans", "HIH"},
        {"serif", "Liberation Serif", "HH"},
        {"bookman", "URW Bookman", "NH"},
        {"substituted bookman", "Bookman Old Style", "NH"},
    });
}

// A solid-brush text output fills exactly the cell TextWidth × TextHeight at its position. With
// the glyphs in the brush colour, the whole cell and nothing else turns that colour.
void TestZelVertLabel::realCanvasFillsTextCell()
{
    QFETCH(QString, face);
    QFETCH(QString, text);
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    int width = 0;
    int height = 0;
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.Font().Name = face;
        canvas.Font().Height = -24;
        canvas.Font().Color = clRed;
        canvas.Brush().SetColor(clRed);
        canvas.Brush().SetStyle(bsSolid);
        canvas.TextOut(7, 5, text);
        width = canvas.TextWidth(text);
        height = canvas.TextHeight(text);
    }
    QVERIFY(width > 0 && height > 0);
    const QRect cell(7, 5, width, height);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = cell.contains(x, y) ? QColor(Qt::red) : QColor(Qt::white);
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixelColor(x, y).name())));
        }
}

// Text output shows an ampersand as itself: "&&" is two ampersands, the second one drawn beyond
// the advance of the first.
void TestZelVertLabel::realCanvasDrawsAmpersands()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    int width = 0;
    int first = 0;
    int height = 0;
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);
        canvas.Font().Name = QStringLiteral("DejaVu Sans");
        canvas.Font().Height = -24;
        canvas.Font().Color = clBlack;
        canvas.Brush().SetStyle(bsClear);
        canvas.TextOut(4, 4, QStringLiteral("&&"));
        width = canvas.TextWidth(QStringLiteral("&&"));
        height = canvas.TextHeight(QStringLiteral("&&"));
        first = canvas.TextWidth(QStringLiteral("&"));
    }
    const auto inked = [&](int left, int right) {
        for (int y = 4; y < 4 + height; ++y)
            for (int x = left; x < right; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    QVERIFY(first > 0 && width > first);
    QVERIFY(inked(4, 4 + first));
    QVERIFY(inked(4 + first + 1, 4 + width));
}

void TestZelVertLabel::rendererDrawsTheLabel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<TZel3DEffect>("effect");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<TZelTextOrientation>("orientation");
    QTest::addColumn<int>("blur");
    // Where the label stands in the picture, and how large that is (empty: the label's size).
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("picture");

    QTest::newRow("shadowed column")
        << QStringList{"--direction", "drDown", "--shadow"} << drDown << true << efNormal << false
        << toUpright << 0 << QPoint() << QSize();
    QTest::newRow("opaque raised row")
        << QStringList{"--direction=drBackward", "--effect", "efRaised", "--opaque", "clYellow"}
        << drBackward << false << efRaised << true << toUpright << 0 << QPoint() << QSize();
    QTest::newRow("sideways row, blurred shadow")
        << QStringList{"--direction", "drSidewaysUp", "--shadow", "--shadow-blur", "3"}
        << drSidewaysUp << true << efNormal << false << toUpright << 3 << QPoint() << QSize();
    QTest::newRow("mixed column, outlined")
        << QStringList{"--direction", "drDown",   "--text-orientation",
                       "toMixed",     "--effect", "efOutline"}
        << drDown << false << efOutline << false << toMixed << 0 << QPoint() << QSize();
    // A row of 133 x 31 pixels in a picture of 200 x 100: on the right, in the middle.
    QTest::newRow("placed in a larger picture")
        << QStringList{"--size", "200x100", "--alignment", "AlignLeft|AlignVCenter",
                       "--right-to-left"}
        << drForward << false << efNormal << false << toUpright << 0 << QPoint(-1, -1)
        << QSize(200, 100);
}

// The picture and the trace are those of the label painted at the size it gives itself.
void TestZelVertLabel::rendererDrawsTheLabel()
{
    ZEL_REQUIRE_FACES(test::kDejaVuSans);
#ifndef ZEL_RENDER_PATH
    QSKIP("zel-render is not built");
#else
    QFETCH(QStringList, arguments);
    QFETCH(TZelDirection, direction);
    QFETCH(bool, shadow);
    QFETCH(TZel3DEffect, effect);
    QFETCH(bool, opaque);
    QFETCH(TZelTextOrientation, orientation);
    QFETCH(int, blur);
    QFETCH(QPoint, place);
    QFETCH(QSize, picture);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString png = folder.filePath(QStringLiteral("label.png"));
    const RunResult run =
        RunRenderer(arguments
                    + QStringList{"--caption", "Zel GRAD", "--shadow-color", "clRed", "--font",
                                  "DejaVu Sans", "--font-height", "-20", "--trace", "-o", png});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QString());

    TZelVertLabel label(nullptr);
    label.Font()->SetName(QStringLiteral("DejaVu Sans"));
    label.Font()->SetHeight(-20);
    label.Font()->SetColor(clBlack);
    label.Font()->SetStyle(fsBold);
    label.SetCaption(kCaption);
    label.SetZelDirection(direction);
    label.SetZelShadow(shadow);
    label.SetZelShadowColor(clRed);
    label.SetZel3DEffect(effect);
    label.SetZelTextOrientation(orientation);
    label.SetZelShadowBlur(int16_t(blur));
    if (opaque) {
        label.SetTransparent(false);
        label.SetColor(clYellow);
    }
    QImage scratch(1, 1, QImage::Format_ARGB32);
    {
        QPainter painter(&scratch);
        TPainterCanvas canvas(&painter);
        label.PaintWith(canvas);
    }
    const QSize own(label.Width(), label.Height());
    if (picture.isEmpty())
        picture = own;
    // Placed right of the middle: the whole width beside the label, half the height above it.
    if (place == QPoint(-1, -1))
        place = QPoint(picture.width() - own.width(), picture.height() / 2 - own.height() / 2);
    QImage expected(picture, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QStringList calls;
    {
        QPainter painter(&expected);
        painter.translate(place);
        LoggingPainterCanvas canvas(&painter);
        label.PaintWith(canvas);
        calls = canvas.Calls;
    }
    if (!place.isNull())
        calls = QStringList{QStringLiteral("BeginLayer %1 %2 none 0").arg(place.x()).arg(place.y())}
                + calls + QStringList{QStringLiteral("EndLayer")};
    QCOMPARE(run.Out, calls.join(u'\n') + u'\n');
    const QImage shown(png);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected);
#endif
}

void TestZelVertLabel::rendererRejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("direction") << QStringList{"--direction", "drSideways", "--trace"}
                               << "--direction";
    QTest::newRow("effect") << QStringList{"--effect=efFlat", "--trace"} << "--effect";
    QTest::newRow("squeeze range") << QStringList{"--squeeze", "32768", "--trace"} << "--squeeze";
    QTest::newRow("offset") << QStringList{"--shadow-offset", "three", "--trace"}
                            << "--shadow-offset";
    QTest::newRow("colour") << QStringList{"--shadow-color", "clPlaid", "--trace"}
                            << "--shadow-color";
    QTest::newRow("missing value") << QStringList{"--trace", "--caption"} << "--caption";
    QTest::newRow("unknown") << QStringList{"--style", "gdEllipse", "--trace"} << "--style";
    QTest::newRow("long caption") << QStringList{"--caption", QString(256, u'x'), "--trace"}
                                  << "--caption";
    QTest::newRow("blur range") << QStringList{"--shadow-blur", "65", "--trace"} << "--shadow-blur";
    QTest::newRow("text orientation")
        << QStringList{"--text-orientation", "toSideways", "--trace"} << "--text-orientation";
    QTest::newRow("alignment") << QStringList{"--alignment", "AlignLeft|AlignMiddle", "--trace"}
                               << "--alignment";
    QTest::newRow("size") << QStringList{"--size", "10by10", "--trace"} << "--size";
    // An empty row is 0 pixels wide, and no picture can be.
    QTest::newRow("empty picture") << QStringList{"-o", "never.png"} << "--caption";
}

void TestZelVertLabel::rendererRejectsBadArguments()
{
#ifndef ZEL_RENDER_PATH
    QSKIP("zel-render is not built");
#else
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (QString& argument : arguments)
        if (argument.endsWith(QLatin1String(".png")))
            argument = folder.filePath(argument);
    const RunResult run = RunRenderer(arguments);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.Err.count(u'\n'), 1);
    QVERIFY2(run.Err.startsWith(QLatin1String("zel-render: ")), qPrintable(run.Err));
    QVERIFY2(run.Err.contains(named), qPrintable(run.Err));
    QVERIFY(QDir(folder.path()).isEmpty());
#endif
}

void TestZelVertLabel::textAtEveryPixelRatio_data()
{
    QTest::addColumn<TZelDirection>("direction");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        QTest::addRow("column at %g", ratio) << drDown << ratio;
        QTest::addRow("row at %g", ratio) << drForward << ratio;
    }
}

// On a surface of another pixel ratio, as a scaled screen has, the label draws its passes at
// its own logical size: the text covers the same part of the label, each pixel ratio x ratio
// device pixels, with the shadow and the face both there.
void TestZelVertLabel::textAtEveryPixelRatio()
{
    QFETCH(TZelDirection, direction);
    QFETCH(qreal, ratio);
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 400);
    auto* label = new TZelVertLabel(&form);
    label->Font()->SetName(QStringLiteral("DejaVu Sans"));
    label->Font()->SetHeight(-20);
    label->Font()->SetColor(clBlack);
    label->SetCaption(kCaption);
    label->SetZelDirection(direction);
    label->SetZelShadow(true);
    label->SetZelShadowColor(clRed);
    label->SetParent(&form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)->window()));
    Settle();

    struct Picture {
        QRect Painted;
        int Count = 0;
        bool Red = false;
        bool Black = false;
    };
    const auto paint = [&](qreal r) {
        constexpr QRgb sentinel = 0xFF123456;
        QImage image((QSizeF(label->Width(), label->Height()) * r).toSize(), QImage::Format_RGB32);
        image.fill(sentinel);
        image.setDevicePixelRatio(r);
        PeerOf(label)->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        Picture picture;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == sentinel)
                    continue;
                picture.Painted |= QRect(x, y, 1, 1);
                ++picture.Count;
                picture.Red |= pixel == qRgb(255, 0, 0);
                picture.Black |= pixel == qRgb(0, 0, 0);
            }
        }
        return picture;
    };
    const Picture one = paint(1);
    const Picture scaled = paint(ratio);
    QVERIFY(one.Count > 0 && one.Red && one.Black);
    QVERIFY(scaled.Red && scaled.Black);
    // The same part of the label, to within a logical pixel or so of glyph rounding.
    const qreal slack = 1.5 * ratio + 1;
    QVERIFY2(
        std::abs(scaled.Painted.left() - one.Painted.left() * ratio) <= slack
            && std::abs(scaled.Painted.top() - one.Painted.top() * ratio) <= slack
            && std::abs(scaled.Painted.right() + 1 - (one.Painted.right() + 1) * ratio) <= slack
            && std::abs(scaled.Painted.bottom() + 1 - (one.Painted.bottom() + 1) * ratio) <= slack,
        qPrintable(QStringLiteral("text at %1,%2 %3x%4 against %5,%6 %7x%8 at ratio 1")
                       .arg(scaled.Painted.x())
                       .arg(scaled.Painted.y())
                       .arg(scaled.Painted.width())
                       .arg(scaled.Painted.height())
                       .arg(one.Painted.x())
                       .arg(one.Painted.y())
                       .arg(one.Painted.width())
                       .arg(one.Painted.height())));
    const qreal area = scaled.Count / (one.Count * ratio * ratio);
    QVERIFY2(area > 0.7 && area < 1.4, qPrintable(QString::number(area)));
}

QTEST_MAIN(TestZelVertLabel)
#include "tst_zelverlbl.moc"
