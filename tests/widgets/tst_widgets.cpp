// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The Qt widgets against the components they show: the same pictures, the same sizes, Qt-style
// properties that signal and repaint, and a place in ordinary layouts.

#include "labelpainting.h"
#include "peakmemory.h"
#include "picturediff.h"
#include "requiredfaces.h"
#include <zel/Zelverlbl.h>
#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelgradpainter.h>
#include <zel/zelgradsvg.h>
#include <zel/zelverticallabel.h>

#include <QAccessible>
#include <QBackingStore>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>

using namespace zel;
using zel::test::ExtremeLabel;

namespace {

// Fully opaque, so an unpainted pixel keeps exactly this value; several tests compare a finished
// picture with a bare backdrop to prove that something was drawn at all.
constexpr QRgb kBackdrop = 0xff30c050;  // what lies behind the widgets in every picture

struct LabelCase {
    QString Caption;
    TZelDirection Direction = drForward;
    bool Shadow = false;
    int ShadowOffset = 3;
    TColor ShadowColor = clGray;
    TZel3DEffect Effect = efNormal;
    TZelShadowDirection ShadowDirection = sdRight;
    int Squeeze = 2;
    QString Family = QStringLiteral("DejaVu Sans");
    int PixelSize = 20;
    bool Bold = false;
    bool Italic = false;
    TZelTextOrientation TextOrientation = toUpright;
    int ShadowBlur = 0;
};

}  // namespace

// Needed for QTest::addColumn and QFETCH to carry a LabelCase in a QVariant. The macro specialises
// a template of Qt's and has to stand at global scope, so the unnamed namespace is closed before
// it and opened again after.
Q_DECLARE_METATYPE(LabelCase)

namespace {

// Takes a size in logical pixels and makes an image with the matching number of device pixels.
QImage Backdrop(QSize logical, qreal ratio)
{
    // toSize() rounds to the nearest whole pixel: 61 x 37 at ratio 1.5 is 91.5 x 55.5 and becomes
    // 92 x 56. Both sides of a comparison come through here, so they round alike.
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.fill(kBackdrop);
    // With the ratio set, a painter on the image works in logical coordinates and scales by
    // itself.
    image.setDevicePixelRatio(ratio);
    return image;
}

// The widget's own paint over the backdrop, at the given pixel ratio.
QImage WidgetPicture(QWidget& widget, qreal ratio)
{
    QImage image = Backdrop(widget.size(), ratio);
    // DrawWindowBackground, on by default, is left out so that the backdrop stays wherever the
    // widget paints nothing itself. The empty region means the whole widget.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What the window shows, in device pixels: its backing store's image, which its widgets paint
// on. (The offscreen platform's screen grab keeps only the window's logical size in device
// pixels on a scaled screen.)
QImage WindowPixels(QWidget& window)
{
    QPaintDevice* store = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!store || store->devType() != QInternal::Image)
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
}

// The component's paint, through the canvas a paint binds, over the backdrop.
QImage ComponentPicture(TGraphicControl& control, qreal ratio)
{
    // The image is sized before the paint. A control that sizes itself while painting therefore
    // needs an earlier paint for its picture to have the right size, which is what LabelComponent
    // sees to.
    QImage image = Backdrop(QSize(control.Width(), control.Height()), ratio);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);  // flushed before the painter ends
        control.PaintWith(canvas);
    }
    return image;
}

TZelGradLook LookOf(TZelGradDirection style, TColor from, TColor to,
                    TZelGradColorSpace space = csSrgb, int bands = 0)
{
    return {from, to, style, space, bands};
}

std::unique_ptr<ZelGradientWidget> GradientWidget(const TZelGradLook& look, QSize size)
{
    auto widget = std::make_unique<ZelGradientWidget>();
    widget->setGradientStyle(ZelGradientWidget::Style(look.Style));
    widget->setColorSpace(ZelGradientWidget::ColorSpace(look.ColorSpace));
    widget->setBands(look.Bands);
    widget->setFromColor(ColorToQColor(look.FromColor));
    widget->setToColor(ColorToQColor(look.ToColor));
    widget->resize(size);
    return widget;
}

std::unique_ptr<ZelGradientWidget> GradientWidget(TZelGradDirection style, TColor from, TColor to,
                                                  QSize size)
{
    return GradientWidget(LookOf(style, from, to), size);
}

std::unique_ptr<TZelGrad> GradientComponent(const TZelGradLook& look, QSize size)
{
    auto grad = std::make_unique<TZelGrad>(nullptr);
    grad->SetAlign(alNone);
    grad->SetLook(look);
    grad->SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    return grad;
}

std::unique_ptr<TZelGrad> GradientComponent(TZelGradDirection style, TColor from, TColor to,
                                            QSize size)
{
    return GradientComponent(LookOf(style, from, to), size);
}

// The text colour of both sides: the widget gets it as its palette's WindowText, the component as
// its font's colour.
constexpr TColor kFaceColor = TColor(0x202080);

// Has to describe the font that LabelComponent sets on its own side: a pixel size of 20 here is a
// height of -20 there.
QFont FontOf(const LabelCase& c)
{
    QFont font(c.Family);
    font.setPixelSize(c.PixelSize);
    font.setBold(c.Bold);
    font.setItalic(c.Italic);
    return font;
}

std::unique_ptr<ZelVerticalLabel> LabelWidget(const LabelCase& c)
{
    auto label = std::make_unique<ZelVerticalLabel>(c.Caption);
    label->setDirection(ZelVerticalLabel::Direction(c.Direction));
    label->setShadow(c.Shadow);
    label->setShadowOffset(c.ShadowOffset);
    label->setShadowColor(ColorToQColor(c.ShadowColor));
    label->setEffect(ZelVerticalLabel::Effect(c.Effect));
    label->setShadowDirection(ZelVerticalLabel::ShadowDirection(c.ShadowDirection));
    label->setSqueeze(c.Squeeze);
    label->setTextOrientation(ZelVerticalLabel::TextOrientation(c.TextOrientation));
    label->setShadowBlur(c.ShadowBlur);
    label->setFont(FontOf(c));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(kFaceColor));
    label->setPalette(palette);
    label->resize(label->sizeHint());
    return label;
}

// A transparent label with the same properties, already sized by a first paint.
std::unique_ptr<TZelVertLabel> LabelComponent(const LabelCase& c)
{
    auto label = std::make_unique<TZelVertLabel>(nullptr);
    label->SetCaption(c.Caption);
    label->SetZelDirection(c.Direction);
    label->SetZelShadow(c.Shadow);
    label->SetZelShadowOffset(int16_t(c.ShadowOffset));
    label->SetZelShadowColor(c.ShadowColor);
    label->SetZel3DEffect(c.Effect);
    label->SetZelShadowDirection(c.ShadowDirection);
    label->SetZelSqueeze(int16_t(c.Squeeze));
    label->SetZelTextOrientation(c.TextOrientation);
    label->SetZelShadowBlur(int16_t(c.ShadowBlur));
    label->Font()->SetName(c.Family);
    label->Font()->SetHeight(-c.PixelSize);
    TFontStyles style;
    style.setFlag(fsBold, c.Bold);
    style.setFlag(fsItalic, c.Italic);
    label->Font()->SetStyle(style);
    label->Font()->SetColor(kFaceColor);
    ComponentPicture(*label, 1);
    return label;
}

// The demo's column: "Zel GRAD" reading down in bold Bookman, with a red shadow.
LabelCase DemoColumn()
{
    // The effect, shadow side and squeeze are not given and keep LabelCase's defaults.
    LabelCase down{QStringLiteral("Zel GRAD"), drDown, true, 3, clRed};
    down.Family = QStringLiteral("Bookman Old Style");
    down.PixelSize = 24;
    down.Bold = true;
    return down;
}

void AddLabelCases()
{
    const LabelCase down = DemoColumn();
    QTest::newRow("demo column, down") << down << QSize(0, 0);
    LabelCase up = down;
    up.Direction = drUp;
    QTest::newRow("demo column, up") << up << QSize(0, 0);
    QTest::newRow("row, raised")
        << LabelCase{QStringLiteral("Raised & row"), drForward, false, 3, clGray, efRaised}
        << QSize(0, 0);
    // The shadow begins 4 - 1 pixels left of the component.
    QTest::newRow("row backward, lowered, shadow left")
        << LabelCase{QStringLiteral("Lowered"), drBackward, true, 4, clBlue, efLowered, sdLeft}
        << QSize(3, 0);
    LabelCase squeezed{QStringLiteral("Squeeze"), drDown};
    squeezed.Squeeze = 9;
    squeezed.Italic = true;
    squeezed.Family = QStringLiteral("Arial");
    QTest::newRow("column, squeezed, italic") << squeezed << QSize(0, 0);
    QTest::newRow("empty column") << LabelCase{QString(), drDown} << QSize(0, 0);
    QTest::newRow("empty row") << LabelCase{QString(), drForward} << QSize(0, 0);
    // Sideways, the row's room is turned: the shadow left of the row lies above a row turned
    // clockwise, below one turned counter-clockwise.
    QTest::newRow("sideways down, raised")
        << LabelCase{QStringLiteral("Raised & row"), drSidewaysDown, false, 3, clGray, efRaised}
        << QSize(0, 0);
    QTest::newRow("sideways down, lowered, shadow left")
        << LabelCase{QStringLiteral("Lowered"), drSidewaysDown, true, 4, clBlue, efLowered, sdLeft}
        << QSize(0, 3);
    QTest::newRow("sideways up, lowered, shadow left")
        << LabelCase{QStringLiteral("Lowered"), drSidewaysUp, true, 4, clBlue, efLowered, sdLeft}
        << QSize(0, 3);
    LabelCase mixed{QStringLiteral("第12回Qt会議"), drDown};
    mixed.Family = QStringLiteral("Noto Sans CJK JP");
    mixed.TextOrientation = toMixed;
    QTest::newRow("mixed column") << mixed << QSize(0, 0);
}

// Every property of both widgets, with a value other than a new widget's.
void AddPropertyChanges()
{
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("fromColor") << true << QByteArray("fromColor") << QVariant(QColor(Qt::yellow));
    QTest::newRow("toColor") << true << QByteArray("toColor") << QVariant(QColor(10, 20, 30));
    QTest::newRow("gradientStyle")
        << true << QByteArray("gradientStyle") << QVariant::fromValue(ZelGradientWidget::Ellipse);
    QTest::newRow("colorSpace") << true << QByteArray("colorSpace")
                                << QVariant::fromValue(ZelGradientWidget::LinearLight);
    QTest::newRow("bands") << true << QByteArray("bands") << QVariant(17);
    QTest::newRow("text") << false << QByteArray("text") << QVariant(QStringLiteral("Zel"));
    QTest::newRow("direction") << false << QByteArray("direction")
                               << QVariant::fromValue(ZelVerticalLabel::Up);
    QTest::newRow("squeeze") << false << QByteArray("squeeze") << QVariant(-4);
    QTest::newRow("shadow") << false << QByteArray("shadow") << QVariant(true);
    QTest::newRow("shadowOffset") << false << QByteArray("shadowOffset") << QVariant(7);
    QTest::newRow("shadowColor") << false << QByteArray("shadowColor") << QVariant(QColor(Qt::red));
    QTest::newRow("shadowDirection") << false << QByteArray("shadowDirection")
                                     << QVariant::fromValue(ZelVerticalLabel::ShadowLeft);
    QTest::newRow("effect") << false << QByteArray("effect")
                            << QVariant::fromValue(ZelVerticalLabel::Lowered);
    QTest::newRow("textOrientation")
        << false << QByteArray("textOrientation") << QVariant::fromValue(ZelVerticalLabel::Mixed);
    QTest::newRow("shadowBlur") << false << QByteArray("shadowBlur") << QVariant(3);
    QTest::newRow("alignment") << false << QByteArray("alignment")
                               << QVariant::fromValue(
                                      Qt::Alignment(Qt::AlignRight | Qt::AlignBottom));
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    // Set back to zero by the test between its two phases.
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        // False lets the event go on to the widget; true would swallow the paint that is being
        // counted.
        return false;
    }
};

// Captions as people paste them, in every direction.
void AddRealCaptions()
{
    const QMetaEnum directions = QMetaEnum::fromType<ZelVerticalLabel::Direction>();
    for (const test::PastedCaption& caption : test::PastedCaptions())
        for (int d = 0; d < directions.keyCount(); ++d)
            QTest::addRow("%s, %s", caption.Name, directions.key(d))
                << LabelCase{caption.Text, TZelDirection(directions.value(d))};
}

// The pixels of the picture that are not the backdrop's, in its logical pixels.
QRect InkOf(const QImage& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect ink = test::PixelsOtherThan(picture, kBackdrop);
    if (ink.isNull())
        return ink;
    return QRect(QPoint(int(ink.left() / ratio), int(ink.top() / ratio)),
                 QPoint(int(ink.right() / ratio), int(ink.bottom() / ratio)));
}

using test::Described;

// A font of the size, as large as the label ever draws one.
QFont DrawnFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::min(pixels, 1024));
    return font;
}

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void gradientPictureIsTheComponents_data();
    void gradientPictureIsTheComponents();
    void labelPictureIsTheComponents_data();
    void labelPictureIsTheComponents();
    void shownWidgetsShowTheComponentsPictures();
    void labelSizeHintIsTheComponentsExtent_data();
    void labelSizeHintIsTheComponentsExtent();
    void propertyChangesSignalOnceAndRepaint_data();
    void propertyChangesSignalOnceAndRepaint();
    void layoutsGiveTheLabelItsSize();
    void labelReadsAsItsText();
    void gradientReadsAsItsStyleAndColours();
    void gradientSvgIsThePaintersOfItsContents();
    void styleSheetBackgroundAndBorderAreOnScreenAsInGrab_data();
    void styleSheetBackgroundAndBorderAreOnScreenAsInGrab();
    void frameAndMarginsSurroundTheContents_data();
    void frameAndMarginsSurroundTheContents();
    void noPassOfTheLabelIsCut_data();
    void noPassOfTheLabelIsCut();
    void settersAndResetsAreSlots_data();
    void settersAndResetsAreSlots();
    void resetGoesBackToTheDefault_data();
    void resetGoesBackToTheDefault();
    void stateLivesInThePrivateClass();
    void realCaptionsTakeTheRoomTheirInkNeeds_data();
    void realCaptionsTakeTheRoomTheirInkNeeds();
    void shiftsAreClampedToTheirRange_data();
    void shiftsAreClampedToTheirRange();
    void largeFontsAreDrawnAtTheLargestSize_data();
    void largeFontsAreDrawnAtTheLargestSize();
    void extremeLabelsTakeTheMemoryOfWhatIsShown_data();
    void extremeLabelsTakeTheMemoryOfWhatIsShown();
    void unknownEnumerationValuesAreRefused_data();
    void unknownEnumerationValuesAreRefused();
    void sidewaysLabelIsTheForwardLabelTurned_data();
    void sidewaysLabelIsTheForwardLabelTurned();
    void alignmentPlacesTheTextInALargerLabel_data();
    void alignmentPlacesTheTextInALargerLabel();
};

void TestWidgets::gradientPictureIsTheComponents_data()
{
    QTest::addColumn<TZelGradLook>("look");
    QTest::addColumn<qreal>("ratio");
    const QMetaEnum styles = QMetaEnum::fromType<ZelGradientWidget::Style>();
    const auto look = [](int style, TZelGradColorSpace space = csSrgb, int bands = 0) {
        return LookOf(TZelGradDirection(style), clYellow, RGB(0, 0, 90), space, bands);
    };
    for (qreal ratio : {1.0, 1.5, 2.0})
        for (int i = 0; i < styles.keyCount(); ++i)
            QTest::addRow("%s at %g", styles.key(i), ratio) << look(styles.value(i)) << ratio;
    // The colour spaces and chosen band counts.
    QTest::newRow("Oklab bands at 1.5") << look(gdUpDown, csOklab) << 1.5;
    QTest::newRow("linear-light diamonds at 2") << look(gdDiamond, csLinearLight) << 2.0;
    QTest::newRow("7 sectors at 1") << look(gdConic, csSrgb, 7) << 1.0;
    QTest::newRow("3 middle strips in Oklab at 1.5") << look(gdDiag1Middle, csOklab, 3) << 1.5;
    QTest::newRow("256 rectangles at 2") << look(gdRectangle, csSrgb, 256) << 2.0;
}

void TestWidgets::gradientPictureIsTheComponents()
{
    QFETCH(TZelGradLook, look);
    QFETCH(qreal, ratio);
    const QSize size(61, 37);  // odd, so that fractional ratios split pixels
    auto widget = GradientWidget(look, size);
    auto grad = GradientComponent(look, size);
    const QImage expected = ComponentPicture(*grad, ratio);
    QVERIFY(expected != Backdrop(size, ratio));
    const QString difference = test::FirstDifference(WidgetPicture(*widget, ratio), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::labelPictureIsTheComponents_data()
{
    QTest::addColumn<LabelCase>("look");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<qreal>("ratio");
    const auto add = [](const char* name, const LabelCase& c, QPoint shift = QPoint()) {
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", name, ratio) << c << shift << ratio;
    };
    add("demo column", DemoColumn());
    add("row, raised", {QStringLiteral("Raised & row"), drForward, false, 3, clGray, efRaised});
    // The shadow 4 pixels to the left of the text's 1-pixel inset begins 3 pixels left of the
    // component: the widget shows all of it, everything moved right by 3.
    add("row backward, lowered, shadow left",
        {QStringLiteral("Lowered"), drBackward, true, 4, clBlue, efLowered, sdLeft}, QPoint(3, 0));
    LabelCase up{QStringLiteral("Upward"), drUp, true, 2, clWhite, efRaised};
    up.Squeeze = 6;
    add("column up, squeezed, raised", up);
    add("sideways up, outlined",
        {QStringLiteral("Outlined"), drSidewaysUp, false, 3, clNavy, efOutline});
    LabelCase soft{QStringLiteral("Soft"), drSidewaysDown, true, 3, clRed};
    soft.ShadowBlur = 2;
    add("sideways down, blurred shadow", soft);
    LabelCase mixed{QStringLiteral("「第12回」Qt会議"), drUp, true, 2, clRed};
    mixed.Family = QStringLiteral("Noto Sans CJK JP");
    mixed.TextOrientation = toMixed;
    add("mixed column up", mixed);
}

void TestWidgets::labelPictureIsTheComponents()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    QFETCH(LabelCase, look);
    QFETCH(QPoint, shift);
    QFETCH(qreal, ratio);
    auto widget = LabelWidget(look);
    auto label = LabelComponent(look);
    QCOMPARE(widget->size(), QSize(label->Width() + shift.x(), label->Height() + shift.y()));
    QImage expected = Backdrop(widget->size(), ratio);
    {
        QPainter painter(&expected);
        painter.translate(shift);
        TPainterCanvas canvas(&painter);
        label->PaintWith(canvas);
    }
    QVERIFY(expected != Backdrop(widget->size(), ratio));
    const QString difference = test::FirstDifference(WidgetPicture(*widget, ratio), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::shownWidgetsShowTheComponentsPictures()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    // Both widgets in a window on the screen, as a person sees them: each one's picture, with its
    // window's background behind it, at the screen's own pixel ratio.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const LabelCase look = DemoColumn();
    ZelVerticalLabel* label = LabelWidget(look).release();
    ZelGradientWidget* gradient =
        GradientWidget(gdDiag1Middle, clYellow, clRed, QSize(1, 1)).release();
    layout->addWidget(label);
    layout->addWidget(gradient);
    window.resize(180, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatio();

    const QRgb background = window.palette().color(QPalette::Window).rgb();
    const auto onBackground = [&](TGraphicControl& control) {
        QImage image = Backdrop(QSize(control.Width(), control.Height()), ratio);
        image.fill(background);
        {
            QPainter painter(&image);
            TPainterCanvas canvas(&painter);
            control.PaintWith(canvas);
        }
        return image;
    };
    auto labelComponent = LabelComponent(look);
    QCOMPARE(label->size().height(), labelComponent->Height());
    labelComponent->SetAlign(alNone);
    labelComponent->SetBounds(0, 0, int16_t(label->width()), int16_t(label->height()));
    // The component sizes itself again at its paint; the widget keeps the width its layout gave.
    const QImage labelExpected =
        onBackground(*labelComponent)
            .copy(0, 0, qRound(label->width() * ratio), qRound(label->height() * ratio));
    QImage labelShown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QString difference = test::FirstDifference(labelShown, labelExpected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QSize gradientSize = gradient->size();
    auto grad = GradientComponent(gdDiag1Middle, clYellow, clRed, gradientSize);
    QImage gradientShown = gradient->grab().toImage().convertToFormat(QImage::Format_RGB32);
    difference = test::FirstDifference(gradientShown, onBackground(*grad));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::labelSizeHintIsTheComponentsExtent_data()
{
    QTest::addColumn<LabelCase>("look");
    QTest::addColumn<QSize>("growth");
    AddLabelCases();
}

void TestWidgets::labelSizeHintIsTheComponentsExtent()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    // The component's own extent, grown only where a pass reaches beyond it.
    QFETCH(LabelCase, look);
    QFETCH(QSize, growth);
    auto widget = LabelWidget(look);
    auto label = LabelComponent(look);
    QCOMPARE(widget->sizeHint(), QSize(label->Width(), label->Height()) + growth);
    QCOMPARE(widget->minimumSizeHint(), widget->sizeHint());
}

void TestWidgets::propertyChangesSignalOnceAndRepaint_data() { AddPropertyChanges(); }

void TestWidgets::propertyChangesSignalOnceAndRepaint()
{
    QFETCH(bool, gradient);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The branches have different pointer types with neither a base of the other, so one is cast
    // to QWidget* and the other converts to it.
    QWidget* widget = gradient ? static_cast<QWidget*>(new ZelGradientWidget)
                               : new ZelVerticalLabel(QStringLiteral("Label"));
    layout->addWidget(widget);
    window.resize(120, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QMetaObject* meta = widget->metaObject();
    // Looked up by name, so a misspelt or removed property gives an invalid QMetaProperty and
    // stops at the next check.
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.isValid());
    QVERIFY(metaProperty.hasNotifySignal());
    // The signal comes from the property's own NOTIFY entry, so the test also proves that the
    // entry names the signal the setter emits.
    QSignalSpy spy(widget, metaProperty.notifySignal());
    // Installed only after the window is exposed, to leave out its first paints. The counter is
    // destroyed before the window, and Qt drops a destroyed event filter by itself.
    PaintCounter counter;
    widget->installEventFilter(&counter);
    // If the value were already the current one, the setter would rightly do nothing and the
    // checks below would fail for the wrong reason.
    QVERIFY(widget->property(property) != value);

    QVERIFY(widget->setProperty(property, value));
    QCOMPARE(widget->property(property), value);
    QCOMPARE(spy.count(), 1);
    // The signal has to carry the new value as its first argument.
    QCOMPARE(spy.at(0).at(0), metaProperty.read(widget));
    // A paint event arrives through the event loop, not inside setProperty, so this waits for it
    // instead of looking once.
    QTRY_VERIFY(counter.Paints > 0);

    // The same value again: no signal, no paint.
    counter.Paints = 0;
    QVERIFY(widget->setProperty(property, value));
    // Lets the event loop run for 50 ms, so that an unwanted paint has time to arrive; without the
    // wait the zero below would prove nothing.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(counter.Paints, 0);
}

void TestWidgets::layoutsGiveTheLabelItsSize()
{
    // In a plain vertical layout the label takes the height of its text and the gradient the
    // rest; a longer text takes more at once, without a paint in between.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins and spacing the two heights add up to the window's 400 exactly, which the
    // checks below rely on: a label of 90 would leave 310 for the gradient.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new ZelVerticalLabel(QStringLiteral("Zel"));
    label->setDirection(ZelVerticalLabel::Down);
    auto* gradient = new ZelGradientWidget;
    layout->addWidget(label);
    layout->addWidget(gradient);
    window.resize(100, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->height(), label->sizeHint().height());
    QCOMPARE(gradient->height(), 400 - label->height());

    const int shortHeight = label->height();
    label->setText(QStringLiteral("Zel GRAD"));
    // Checked before the event loop runs: the hint has to be new as soon as the text is set. The
    // label's actual height follows when the layout is next activated, hence the QTRY below.
    QVERIFY(label->sizeHint().height() > shortHeight);
    QTRY_COMPARE(label->height(), label->sizeHint().height());
    QCOMPARE(gradient->height(), 400 - label->height());

    // A larger font is a larger label too.
    const int textHeight = label->height();
    QFont font = label->font();
    // pixelSize() is -1 for a font whose size is set in points, and doubling that would give no
    // valid size; 30 is used then.
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
    label->setFont(font);
    QTRY_VERIFY(label->height() > textHeight);
    QCOMPARE(label->height(), label->sizeHint().height());
    // The larger hint has to reach the window's own minimum too, or the window could still be made
    // too small for the label.
    QVERIFY(window.minimumSizeHint().height() >= label->sizeHint().height());
}

void TestWidgets::labelReadsAsItsText()
{
    ZelVerticalLabel label(QStringLiteral("Zel GRAD"));
    label.show();
    // The interface belongs to Qt and is not deleted here. The same one is asked again after each
    // change, so an answer kept from the first call would be noticed.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Zel GRAD"));
    label.setText(QStringLiteral("Other"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Other"));
    // A name given for screen readers goes before the text.
    label.setAccessibleName(QStringLiteral("Heading"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Heading"));
}

void TestWidgets::gradientReadsAsItsStyleAndColours()
{
    ZelGradientWidget gradient;
    gradient.setAccessibleName(QStringLiteral("Preview"));
    gradient.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&gradient);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Preview"));
    // A new widget's own style and colours, in words: bands from blue to black.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("horizontal bands from #0000ff to #000000"));
    // Every change is read anew.
    gradient.setGradientStyle(ZelGradientWidget::Ellipse);
    gradient.setFromColor(QColor(0xff, 0xff, 0));
    gradient.setToColor(QColor(0x12, 0x34, 0x56));
    // The expected words come from the library's own function, so this proves only that the widget
    // uses it with its current values.
    QCOMPARE(accessible->text(QAccessible::Description),
             ZelGradientDescription(gdEllipse, clYellow, RGB(0x12, 0x34, 0x56)));
    // A fixed text beside the computed one: red and blue exchanged would read #563412, which the
    // comparison above might not reveal if both sides did it.
    QVERIFY(accessible->text(QAccessible::Description).contains(QStringLiteral("#123456")));
    // A description of the application's own goes before the words of the gradient.
    gradient.setAccessibleDescription(QStringLiteral("The colours chosen"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("The colours chosen"));
}

void TestWidgets::gradientSvgIsThePaintersOfItsContents()
{
    // The SVG is the painting core's of the look and of the contents rectangle: the frame and
    // the margins are the widget's, not the gradient's.
    const TZelGradLook look = LookOf(gdConic, clYellow, clRed, csOklab, 9);
    auto widget = GradientWidget(look, QSize(70, 50));
    QCOMPARE(widget->toSvg(), ZelGradientSvg(look, 70, 50));
    widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    widget->setLineWidth(3);
    const QRect contents = widget->contentsRect();
    QCOMPARE(contents.size(), QSize(70 - 6, 50 - 6));
    const QByteArray svg = widget->toSvg();
    QCOMPARE(svg, ZelGradientSvg(look, int16_t(contents.width()), int16_t(contents.height())));
    QVERIFY(svg.contains(QByteArrayLiteral("width=\"64\" height=\"44\"")));
    QCOMPARE(svg.count("<polygon "), 9);
}

void TestWidgets::styleSheetBackgroundAndBorderAreOnScreenAsInGrab_data()
{
    QTest::addColumn<bool>("gradient");
    QTest::newRow("gradient") << true;
    QTest::newRow("label") << false;
}

void TestWidgets::styleSheetBackgroundAndBorderAreOnScreenAsInGrab()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    // A border and a padding of 4 pixels each: the contents begin 8 pixels in. The window's
    // margins, the border and the padding are whole device pixels at the usual ratios (1.25,
    // 1.5, 2), so that the widget's pixels on screen are the ones it paints on its own.
    QFETCH(bool, gradient);
    const QRgb green = qRgb(0, 0xff, 0);
    const QRgb red = qRgb(0xff, 0, 0);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(8, 8, 8, 8);
    LabelCase look{QStringLiteral("Zel GRAD"), drDown, true, 3, clBlue};
    std::unique_ptr<QWidget> made;
    if (gradient)
        made = GradientWidget(gdEllipse, clYellow, clRed, QSize(1, 1));
    else
        made = LabelWidget(look);
    QWidget* widget = made.release();
    const QSize plainHint = widget->sizeHint();
    widget->setStyleSheet(
        QStringLiteral("background-color: #00ff00; border: 4px solid #ff0000; padding: 4px;"));
    QCOMPARE(widget->sizeHint(), plainHint + QSize(16, 16));
    layout->addWidget(widget);
    window.resize(160, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(widget->contentsRect(), widget->rect().adjusted(8, 8, -8, -8));

    // The screen's pixels are device pixels; the widget's places are logical ones.
    const qreal ratio = window.devicePixelRatio();
    const auto device = [ratio](const QRect& logical) {
        return QRect((QPointF(logical.topLeft()) * ratio).toPoint(),
                     (QSizeF(logical.size()) * ratio).toSize());
    };
    const QImage grabbed = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen =
        WindowPixels(window).copy(QRect(device(widget->geometry()).topLeft(), grabbed.size()));
    QString difference = test::FirstDifference(screen, grabbed);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("screen and grab: ") + difference));

    // Each logical pixel read at its centre.
    const auto shown = [&](int x, int y) {
        return screen.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
    };
    const int middle = widget->height() / 2;
    for (int x : {0, 3, widget->width() - 4, widget->width() - 1})
        QCOMPARE(shown(x, middle), red);
    for (int x : {4, 7, widget->width() - 8, widget->width() - 5})
        QCOMPARE(shown(x, middle), green);

    // Inside the padding, the component's own picture over the style sheet's background.
    const QRect contents = widget->contentsRect();
    QImage expected = Backdrop(contents.size(), ratio);
    expected.fill(green);
    std::unique_ptr<TGraphicControl> component;
    if (gradient)
        component = GradientComponent(gdEllipse, clYellow, clRed, contents.size());
    else
        component = LabelComponent(look);
    {
        QPainter painter(&expected);
        TPainterCanvas canvas(&painter);
        component->PaintWith(canvas);
    }
    difference = test::FirstDifference(screen.copy(device(contents)), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("contents: ") + difference));
}

void TestWidgets::frameAndMarginsSurroundTheContents_data()
{
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QMargins>("margins");
    // Whole device pixels at the usual ratios (1.25, 1.5, 2), as the frame's line is.
    for (bool gradient : {true, false}) {
        const char* name = gradient ? "gradient" : "label";
        QTest::addRow("%s in a 4-pixel box", name) << gradient << true << QMargins(4, 4, 4, 4);
        QTest::addRow("%s with margins", name) << gradient << false << QMargins(4, 8, 12, 16);
    }
}

void TestWidgets::frameAndMarginsSurroundTheContents()
{
    // The size hint grows by a frame or by contents margins, and inside them the widget shows
    // what it shows without.
    QFETCH(bool, gradient);
    QFETCH(bool, box);
    QFETCH(QMargins, margins);
    LabelCase look{QStringLiteral("Zel"), drDown, true, 3, clRed};
    const auto make = [&]() -> std::unique_ptr<QFrame> {
        if (gradient)
            return GradientWidget(gdDiag1Middle, clYellow, clRed, QSize(60, 40));
        return LabelWidget(look);
    };
    const std::unique_ptr<QFrame> plain = make();
    const std::unique_ptr<QFrame> framed = make();
    if (box) {
        framed->setFrameStyle(QFrame::Box | QFrame::Plain);
        framed->setLineWidth(4);
    } else {
        framed->setContentsMargins(margins);
    }
    QCOMPARE(framed->sizeHint(), plain->sizeHint().grownBy(margins));
    framed->resize(plain->size().grownBy(margins));
    QCOMPARE(framed->contentsRect(), QRect(QPoint(margins.left(), margins.top()), plain->size()));
    // At the screen's ratio, as the style draws the frame there.
    const qreal ratio = framed->devicePixelRatio();
    const QImage picture = WidgetPicture(*framed, ratio);
    const QRect contents = framed->contentsRect();
    const QImage inside = picture.copy(QRect((QPointF(contents.topLeft()) * ratio).toPoint(),
                                             (QSizeF(contents.size()) * ratio).toSize()));
    const QString difference = test::FirstDifference(inside, WidgetPicture(*plain, ratio));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::noPassOfTheLabelIsCut_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("shadowDirection");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("blur");
    const QMetaEnum directions = QMetaEnum::fromType<ZelVerticalLabel::Direction>();
    const QMetaEnum sides = QMetaEnum::fromType<ZelVerticalLabel::ShadowDirection>();
    const QMetaEnum effects = QMetaEnum::fromType<ZelVerticalLabel::Effect>();
    for (int d = 0; d < directions.keyCount(); ++d)
        for (int s = 0; s < sides.keyCount(); ++s)
            for (int e = 0; e < effects.keyCount(); ++e)
                for (int offset = -2; offset <= 20; ++offset)
                    QTest::addRow("%s %s %s %d", directions.key(d), sides.key(s), effects.key(e),
                                  offset)
                        << directions.value(d) << sides.value(s) << effects.value(e) << offset << 0;
    // A blurred shadow spreads beyond the hard one, as far as its blur.
    for (int d = 0; d < directions.keyCount(); ++d)
        for (int s = 0; s < sides.keyCount(); ++s)
            for (const int offset : {-2, 3, 12})
                for (const int blur : {1, 4, 10})
                    QTest::addRow("%s %s %d, blur %d", directions.key(d), sides.key(s), offset,
                                  blur)
                        << directions.value(d) << sides.value(s) << int(ZelVerticalLabel::NoEffect)
                        << offset << blur;
}

void TestWidgets::noPassOfTheLabelIsCut()
{
    // Painted on a background of its own in room to spare, the label sets no pixel outside its
    // size hint; at its size hint it shows every one of them.
    QFETCH(int, direction);
    QFETCH(int, shadowDirection);
    QFETCH(int, effect);
    QFETCH(int, offset);
    QFETCH(int, blur);
    const QRgb background = qRgb(0x30, 0xc0, 0x50);
    const QColor shadow(0xff, 0, 0);
    ZelVerticalLabel label(QStringLiteral("fjWy"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setItalic(true);
    label.setFont(font);
    label.setDirection(ZelVerticalLabel::Direction(direction));
    label.setShadowDirection(ZelVerticalLabel::ShadowDirection(shadowDirection));
    label.setEffect(ZelVerticalLabel::Effect(effect));
    label.setShadow(true);
    label.setShadowOffset(offset);
    label.setShadowColor(shadow);
    label.setShadowBlur(blur);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(background));
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x80));
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    const QSize hint = label.sizeHint();
    label.resize(hint + QSize(40, 40));
    const QImage roomy = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture is in device pixels; a device pixel that begins beyond the hint lies outside.
    const qreal ratio = roomy.devicePixelRatio();
    bool shadowSeen = false;
    for (int y = 0; y < roomy.height(); ++y)
        for (int x = 0; x < roomy.width(); ++x) {
            if (x >= hint.width() * ratio || y >= hint.height() * ratio)
                QVERIFY2(roomy.pixel(x, y) == background,
                         qPrintable(QStringLiteral("(%1, %2) set outside %3 x %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(hint.width())
                                        .arg(hint.height())));
            // A blurred shadow is the shadow's colour faded into the background.
            const QRgb pixel = roomy.pixel(x, y);
            shadowSeen = shadowSeen || pixel == shadow.rgb()
                         || (blur > 0 && qRed(pixel) > qRed(background)
                             && qGreen(pixel) < qGreen(background));
        }
    // At no offset the text hides its shadow, and at one pixel the raised or lowered copies or
    // the outline do.
    const bool hidden = offset == 0 || (effect != ZelVerticalLabel::NoEffect && qAbs(offset) == 1);
    QVERIFY(shadowSeen || hidden);

    label.resize(hint);
    const QImage tight = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference =
        test::FirstDifference(tight, roomy.copy(QRect(QPoint(), tight.size())));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::settersAndResetsAreSlots_data()
{
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QByteArray>("slot");
    for (const char* slot : {"setFromColor(QColor)", "resetFromColor()", "setToColor(QColor)",
                             "resetToColor()", "setGradientStyle(ZelGradientWidget::Style)",
                             "resetGradientStyle()", "setColorSpace(ZelGradientWidget::ColorSpace)",
                             "resetColorSpace()", "setBands(int)", "resetBands()"})
        QTest::newRow(slot) << true << QByteArray(slot);
    for (const char* slot : {"setText(QString)",
                             "resetText()",
                             "setDirection(ZelVerticalLabel::Direction)",
                             "resetDirection()",
                             "setSqueeze(int)",
                             "resetSqueeze()",
                             "setShadow(bool)",
                             "resetShadow()",
                             "setShadowOffset(int)",
                             "resetShadowOffset()",
                             "setShadowColor(QColor)",
                             "resetShadowColor()",
                             "setShadowDirection(ZelVerticalLabel::ShadowDirection)",
                             "resetShadowDirection()",
                             "setEffect(ZelVerticalLabel::Effect)",
                             "resetEffect()",
                             "setTextOrientation(ZelVerticalLabel::TextOrientation)",
                             "resetTextOrientation()",
                             "setShadowBlur(int)",
                             "resetShadowBlur()",
                             "setAlignment(Qt::Alignment)",
                             "resetAlignment()"})
        QTest::newRow(slot) << false << QByteArray(slot);
}

void TestWidgets::settersAndResetsAreSlots()
{
    QFETCH(bool, gradient);
    QFETCH(QByteArray, slot);
    // Both operands are lvalues of the same type, so this binds to the class's own static
    // meta-object and copies nothing. No widget has to be made.
    const QMetaObject& meta =
        gradient ? ZelGradientWidget::staticMetaObject : ZelVerticalLabel::staticMetaObject;
    // indexOfSlot gives -1 for an unknown signature, and also for a method that exists but is not
    // declared as a slot.
    const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(slot));
    QVERIFY2(index >= 0, slot.constData());
    // Private or protected slots are found by the lookup too, so the access is checked apart.
    QCOMPARE(meta.method(index).access(), QMetaMethod::Public);
}

void TestWidgets::resetGoesBackToTheDefault_data() { AddPropertyChanges(); }

void TestWidgets::resetGoesBackToTheDefault()
{
    // Every property can be reset, to the value a new widget has, with its signal.
    QFETCH(bool, gradient);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    const auto make = [&]() -> std::unique_ptr<QWidget> {
        if (gradient)
            return std::make_unique<ZelGradientWidget>();
        return std::make_unique<ZelVerticalLabel>();
    };
    // Never changed: it supplies the default to compare with, so no default value is written down
    // in this test.
    const std::unique_ptr<QWidget> fresh = make();
    const std::unique_ptr<QWidget> widget = make();
    const QMetaProperty meta =
        widget->metaObject()->property(widget->metaObject()->indexOfProperty(property));
    QVERIFY(meta.isResettable());
    const QVariant initial = fresh->property(property);
    QVERIFY(initial != value);
    QVERIFY(widget->setProperty(property, value));
    // Made after the value is set, so the signal of that change is not counted and the one
    // expected below is the reset's.
    QSignalSpy spy(widget.get(), meta.notifySignal());
    // reset() runs the function the property names as its RESET, and returns false if there is
    // none.
    QVERIFY(meta.reset(widget.get()));
    QCOMPARE(widget->property(property), initial);
    QCOMPARE(spy.count(), 1);
}

void TestWidgets::stateLivesInThePrivateClass()
{
    // What a widget holds beyond its Qt base is one pointer: state added later changes neither
    // the size nor the layout that applications were compiled against.
    QCOMPARE(sizeof(ZelGradientWidget), sizeof(QFrame) + sizeof(void*));
    QCOMPARE(sizeof(ZelVerticalLabel), sizeof(QFrame) + sizeof(void*));
}

void TestWidgets::realCaptionsTakeTheRoomTheirInkNeeds_data()
{
    QTest::addColumn<LabelCase>("look");
    AddRealCaptions();
}

// A caption of real text sizes the label to what it shows: every pixel the widget paints lies
// within its size hint, and the hint is no larger than the component's own extent joined with
// the pixels the component paints about it, give or take a glyph's rounding and smoothed edge.
void TestWidgets::realCaptionsTakeTheRoomTheirInkNeeds()
{
    ZEL_REQUIRE_FACES(test::kAnyFace);
    QFETCH(LabelCase, look);
    auto widget = LabelWidget(look);
    const QSize hint = widget->sizeHint();
    QVERIFY2(hint.width() < 1000 && hint.height() < 1000, qPrintable(Described(hint)));
    widget->resize(hint + QSize(40, 40));
    const QRect ink = InkOf(WidgetPicture(*widget, 1));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(
        QRect(QPoint(), hint).contains(ink),
        qPrintable(
            QStringLiteral("ink %1 outside the hint %2").arg(Described(ink), Described(hint))));

    auto label = LabelComponent(look);
    constexpr int kSpare = 40;
    QImage around = Backdrop(QSize(label->Width(), label->Height()) + 2 * QSize(kSpare, kSpare), 1);
    {
        QPainter painter(&around);
        painter.translate(kSpare, kSpare);
        TPainterCanvas canvas(&painter);
        label->PaintWith(canvas);
    }
    // Qt's box of a glyph can be a pixel wider than its ink, and smoothing adds one more.
    const QRect needed = QRect(0, 0, label->Width(), label->Height())
                         | InkOf(around).translated(-kSpare, -kSpare).adjusted(-3, -3, 3, 3);
    QVERIFY2(
        hint.width() <= needed.width() && hint.height() <= needed.height(),
        qPrintable(
            QStringLiteral("hint %1 beyond %2").arg(Described(hint), Described(needed.size()))));
}

void TestWidgets::shiftsAreClampedToTheirRange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("range");
    const QString either = QStringLiteral("is beyond 1024 either way");
    for (const char* property : {"squeeze", "shadowOffset"}) {
        QTest::addRow("%s 1024", property) << QByteArray(property) << 1024 << 1024 << either;
        QTest::addRow("%s -1024", property) << QByteArray(property) << -1024 << -1024 << either;
        QTest::addRow("%s 1025", property) << QByteArray(property) << 1025 << 1024 << either;
        QTest::addRow("%s 20000", property) << QByteArray(property) << 20000 << 1024 << either;
        QTest::addRow("%s 32767", property) << QByteArray(property) << 32767 << 1024 << either;
        QTest::addRow("%s INT_MAX", property) << QByteArray(property) << INT_MAX << 1024 << either;
        QTest::addRow("%s INT_MIN", property) << QByteArray(property) << INT_MIN << -1024 << either;
    }
    const QString blurRange = QStringLiteral("is not within 0 to 64");
    const QByteArray blur("shadowBlur");
    QTest::newRow("shadowBlur 64") << blur << 64 << 64 << blurRange;
    QTest::newRow("shadowBlur 65") << blur << 65 << 64 << blurRange;
    QTest::newRow("shadowBlur -1") << blur << -1 << 0 << blurRange;
    QTest::newRow("shadowBlur INT_MAX") << blur << INT_MAX << 64 << blurRange;
    QTest::newRow("shadowBlur INT_MIN") << blur << INT_MIN << 0 << blurRange;
}

// Squeeze and shadow offset lie between -1024 and 1024 pixels, the shadow's blur between 0 and
// 64: a value beyond is stored clamped, with a warning, and the size hint follows the stored
// value.
void TestWidgets::shiftsAreClampedToTheirRange()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QString, range);
    ZelVerticalLabel label(QStringLiteral("Zel"));
    label.setDirection(ZelVerticalLabel::Down);
    label.setShadow(true);
    ZelVerticalLabel expected(QStringLiteral("Zel"));
    expected.setDirection(ZelVerticalLabel::Down);
    expected.setShadow(true);
    QVERIFY(expected.setProperty(property, stored));
    if (value != stored)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ZelVerticalLabel: %1 %2 %3; "
                                                                     "it is %4")
                                                          .arg(QString::fromLatin1(property))
                                                          .arg(value)
                                                          .arg(range)
                                                          .arg(stored)));
    QVERIFY(label.setProperty(property, value));
    QCOMPARE(label.property(property).toInt(), stored);
    QCOMPARE(label.sizeHint(), expected.sizeHint());
    QVERIFY(label.sizeHint().width() <= 32767 && label.sizeHint().height() <= 32767);
}

void TestWidgets::largeFontsAreDrawnAtTheLargestSize_data()
{
    QTest::addColumn<int>("pixels");
    for (int pixels : {1024, 1025, 8000, 32767, 100000})
        QTest::addRow("%d pixels", pixels) << pixels;
}

// A font of more than 1024 pixels is drawn at 1024, with a warning; Qt's own font is left as it
// was set. Before, a font too large for Qt to load drew the text at one pixel, unseen.
void TestWidgets::largeFontsAreDrawnAtTheLargestSize()
{
    QFETCH(int, pixels);
    ZelVerticalLabel label(QStringLiteral("Zel"));
    label.setDirection(ZelVerticalLabel::Down);
    ZelVerticalLabel drawn(QStringLiteral("Zel"));
    drawn.setDirection(ZelVerticalLabel::Down);
    drawn.setFont(DrawnFont(pixels));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    if (pixels > 1024)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ZelVerticalLabel: the font "
                                                               "DejaVu Sans,-1,%1,.* is drawn at "
                                                               "1024 pixels$")
                                                    .arg(pixels)));
    label.setFont(font);
    QCOMPARE(label.font().pixelSize(), pixels);
    QCOMPARE(label.sizeHint(), drawn.sizeHint());
    QVERIFY(label.sizeHint().height() > 3 * 1024);
}

void TestWidgets::extremeLabelsTakeTheMemoryOfWhatIsShown_data()
{
    test::AddExtremeLabels();
    QTest::newRow("squeeze -20000") << ExtremeLabel{.Squeeze = -20000};
    QTest::newRow("column of 1024-pixel characters in a scroll area")
        << ExtremeLabel{.PixelSize = 1024, .Caption = QString(40, u'W'), .Scrolled = true};
}

// However extreme its values, a label in a window takes no more memory than the window's
// pixels need (a backing store, and as much again for what Qt paints through), its size hint
// stays within 32767 pixels, and its text is drawn. Measured as the peak of the memory the
// process holds, from before the window is made until it has been painted.
void TestWidgets::extremeLabelsTakeTheMemoryOfWhatIsShown()
{
    QFETCH(ExtremeLabel, label);
    if (!test::MarkPeakResident())
        QSKIP("the kernel does not let this process reset its peak resident size");
    const qint64 before = test::ResidentBytes();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* widget = new ZelVerticalLabel(label.Caption);
    widget->setDirection(ZelVerticalLabel::Down);
    widget->setShadow(true);
    // The clamped values warn; the warnings are told apart in the tests of the ranges.
    widget->setShadowOffset(label.ShadowOffset);
    widget->setSqueeze(label.Squeeze);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(label.PixelSize);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(kFaceColor));
    widget->setPalette(palette);
    if (label.Scrolled) {
        auto* scroll = new QScrollArea;
        scroll->setWidget(widget);
        layout->addWidget(scroll);
        window.resize(300, 300);
    } else {
        layout->addWidget(widget);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QImage shown = WindowPixels(window);
    const qint64 peak = test::PeakResidentBytes() - before;

    const QSize hint = widget->sizeHint();
    QVERIFY2(hint.width() <= 32767 && hint.height() <= 32767, qPrintable(Described(hint)));
    const qint64 windowBytes = qint64(shown.width()) * shown.height() * 4;
    const qint64 kSlack = (qint64(160) << 20) + test::kHeldBySanitizer;
    QVERIFY2(peak <= 2 * windowBytes + kSlack,
             qPrintable(QStringLiteral("%1 MB at the peak for a window of %2 device pixels")
                            .arg(peak >> 20)
                            .arg(Described(shown.size()))));
    qInfo("%s: %lld MB at the peak (%lld before), hint %s, window %s", QTest::currentDataTag(),
          peak >> 20, before >> 20, qPrintable(Described(hint)),
          qPrintable(Described(window.size())));
    // The text is there: pixels of its colour, or near it where a thin stroke is smoothed.
    const QRgb face = ColorToQColor(kFaceColor).rgb();
    bool seen = false;
    for (int y = 0; y < shown.height() && !seen; ++y)
        for (int x = 0; x < shown.width() && !seen; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            seen = std::max({std::abs(qRed(pixel) - qRed(face)),
                             std::abs(qGreen(pixel) - qGreen(face)),
                             std::abs(qBlue(pixel) - qBlue(face))})
                   <= 48;
        }
    QVERIFY(seen);
}

void TestWidgets::unknownEnumerationValuesAreRefused_data()
{
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("warning");
    QTest::newRow("gradientStyle 99")
        << true << QByteArray("gradientStyle") << 99
        << "ZelGradientWidget: 99 is no Style; gradientStyle stays UpDown";
    QTest::newRow("gradientStyle -1")
        << true << QByteArray("gradientStyle") << -1
        << "ZelGradientWidget: -1 is no Style; gradientStyle stays UpDown";
    QTest::newRow("colorSpace 3") << true << QByteArray("colorSpace") << 3
                                  << "ZelGradientWidget: 3 is no ColorSpace; colorSpace stays Srgb";
    QTest::newRow("bands 1") << true << QByteArray("bands") << 1
                             << "ZelGradientWidget: 1 is no band count (0, or 2 to 256); bands "
                                "stays 0";
    QTest::newRow("bands 257") << true << QByteArray("bands") << 257
                               << "ZelGradientWidget: 257 is no band count (0, or 2 to 256); "
                                  "bands stays 0";
    QTest::newRow("direction 77")
        << false << QByteArray("direction") << 77
        << "ZelVerticalLabel: 77 is no Direction; direction stays Forward";
    QTest::newRow("shadowDirection 2")
        << false << QByteArray("shadowDirection") << 2
        << "ZelVerticalLabel: 2 is no ShadowDirection; shadowDirection stays ShadowRight";
    QTest::newRow("effect -1") << false << QByteArray("effect") << -1
                               << "ZelVerticalLabel: -1 is no Effect; effect stays NoEffect";
    QTest::newRow("textOrientation 2")
        << false << QByteArray("textOrientation") << 2
        << "ZelVerticalLabel: 2 is no TextOrientation; textOrientation stays Upright";
}

// A number that is none of an enumeration's values (or of the band counts) is refused, whether
// it comes through the setter (a cast) or as a property: the value stays, nothing is signalled,
// and a warning names it.
void TestWidgets::unknownEnumerationValuesAreRefused()
{
    QFETCH(bool, gradient);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QString, warning);
    std::unique_ptr<QWidget> widget;
    if (gradient)
        widget = std::make_unique<ZelGradientWidget>();
    else
        widget = std::make_unique<ZelVerticalLabel>(QStringLiteral("Zel"));
    const QMetaProperty meta =
        widget->metaObject()->property(widget->metaObject()->indexOfProperty(property));
    const QVariant held = widget->property(property);
    const QSize hint = widget->sizeHint();
    QSignalSpy spy(widget.get(), meta.notifySignal());

    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    widget->setProperty(property, value);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (auto* label = qobject_cast<ZelVerticalLabel*>(widget.get())) {
        if (property == "direction")
            label->setDirection(ZelVerticalLabel::Direction(value));
        else if (property == "shadowDirection")
            label->setShadowDirection(ZelVerticalLabel::ShadowDirection(value));
        else if (property == "textOrientation")
            label->setTextOrientation(ZelVerticalLabel::TextOrientation(value));
        else
            label->setEffect(ZelVerticalLabel::Effect(value));
    } else {
        auto* gradient = static_cast<ZelGradientWidget*>(widget.get());
        if (property == "colorSpace")
            gradient->setColorSpace(ZelGradientWidget::ColorSpace(value));
        else if (property == "bands")
            gradient->setBands(value);
        else
            gradient->setGradientStyle(ZelGradientWidget::Style(value));
    }
    QCOMPARE(widget->property(property), held);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(widget->sizeHint(), hint);
}

void TestWidgets::sidewaysLabelIsTheForwardLabelTurned_data()
{
    QTest::addColumn<LabelCase>("look");
    QTest::addColumn<qreal>("ratio");
    LabelCase plain{QStringLiteral("Column header")};
    LabelCase shadowed{QStringLiteral("Lowered"), drForward, true, 4, clBlue, efLowered, sdLeft};
    LabelCase soft{QStringLiteral("Soft"), drForward, true, 3, clRed};
    soft.ShadowBlur = 3;
    soft.Italic = true;
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("plain at %g", ratio) << plain << ratio;
        QTest::addRow("lowered, shadow left at %g", ratio) << shadowed << ratio;
        QTest::addRow("italic, blurred shadow at %g", ratio) << soft << ratio;
    }
}

// A sideways label is the forward one turned: its size hint with the sides swapped, and on the
// screen the forward label's pixels turned, shadow and look with them.
void TestWidgets::sidewaysLabelIsTheForwardLabelTurned()
{
    QFETCH(LabelCase, look);
    QFETCH(qreal, ratio);
    auto forward = LabelWidget(look);
    const QImage picture = WidgetPicture(*forward, ratio);
    for (const auto& [direction, angle] :
         {std::pair{drSidewaysDown, 90}, std::pair{drSidewaysUp, -90}}) {
        LabelCase turned = look;
        turned.Direction = direction;
        auto sideways = LabelWidget(turned);
        QCOMPARE(sideways->sizeHint(), forward->sizeHint().transposed());
        QImage expected = picture.transformed(QTransform().rotate(angle));
        expected.setDevicePixelRatio(ratio);
        const QString difference = test::FirstDifference(WidgetPicture(*sideways, ratio), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestWidgets::alignmentPlacesTheTextInALargerLabel_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QPoint>("place");
    // The label is 36 pixels wider and 24 higher than its hint.
    const auto add = [](const char* name, Qt::Alignment alignment, QPoint ltr, QPoint rtl) {
        QTest::addRow("%s, left to right", name) << alignment << Qt::LeftToRight << ltr;
        QTest::addRow("%s, right to left", name) << alignment << Qt::RightToLeft << rtl;
    };
    add("left top", Qt::AlignLeft | Qt::AlignTop, QPoint(0, 0), QPoint(36, 0));
    add("right bottom", Qt::AlignRight | Qt::AlignBottom, QPoint(36, 24), QPoint(0, 24));
    add("centre", Qt::AlignCenter, QPoint(18, 12), QPoint(18, 12));
    add("absolute left", Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, QPoint(0, 12),
        QPoint(0, 12));
}

// In a label larger than its size hint the text stands where the alignment puts it, the leading
// side being the right in a right-to-left layout: the picture at the hint, moved there, with
// nothing else painted.
void TestWidgets::alignmentPlacesTheTextInALargerLabel()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QPoint, place);
    for (const TZelDirection reading : {drDown, drSidewaysUp}) {
        auto label = LabelWidget({QStringLiteral("Zel"), reading, true, 3, clRed});
        label->setLayoutDirection(direction);
        const QImage tight = WidgetPicture(*label, 1);
        label->setAlignment(alignment);
        label->resize(label->sizeHint() + QSize(36, 24));
        QImage expected = Backdrop(label->size(), 1);
        {
            QPainter painter(&expected);
            painter.drawImage(place, tight);
        }
        const QString difference = test::FirstDifference(WidgetPicture(*label, 1), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// Makes a main() with the QApplication that widgets need. The include below brings in the
// meta-object code, needed because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
