// The Qt widgets against the components they show: the same pictures, the same sizes, Qt-style
// properties that signal and repaint, and a place in ordinary layouts.

#include "picturediff.h"
#include <zel/Zelverlbl.h>
#include <zel/paintercanvas.h>
#include <zel/zelgrad.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QAccessible>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace zel;

namespace {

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
};

}  // namespace

Q_DECLARE_METATYPE(LabelCase)

namespace {

QImage Backdrop(QSize logical, qreal ratio)
{
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.fill(kBackdrop);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The widget's own paint over the backdrop, at the given pixel ratio.
QImage WidgetPicture(QWidget& widget, qreal ratio)
{
    QImage image = Backdrop(widget.size(), ratio);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The component's paint, through the canvas a paint binds, over the backdrop.
QImage ComponentPicture(TGraphicControl& control, qreal ratio)
{
    QImage image = Backdrop(QSize(control.Width(), control.Height()), ratio);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(&painter);  // flushed before the painter ends
        control.PaintWith(canvas);
    }
    return image;
}

std::unique_ptr<ZelGradientWidget> GradientWidget(TZelGradDirection style, TColor from, TColor to,
                                                  QSize size)
{
    auto widget = std::make_unique<ZelGradientWidget>();
    widget->setGradientStyle(ZelGradientWidget::Style(style));
    widget->setFromColor(ColorToQColor(from));
    widget->setToColor(ColorToQColor(to));
    widget->resize(size);
    return widget;
}

std::unique_ptr<TZelGrad> GradientComponent(TZelGradDirection style, TColor from, TColor to,
                                            QSize size)
{
    auto grad = std::make_unique<TZelGrad>(nullptr);
    grad->SetAlign(alNone);
    grad->SetZelGradDir(style);
    grad->SetZelFromColor(from);
    grad->SetZelToColor(to);
    grad->SetBounds(0, 0, int16_t(size.width()), int16_t(size.height()));
    return grad;
}

constexpr TColor kFaceColor = TColor(0x202080);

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

void AddLabelCases()
{
    LabelCase down{QStringLiteral("Zel GRAD"), drDown, true, 3, clRed};
    down.Family = QStringLiteral("Bookman Old Style");
    down.PixelSize = 24;
    down.Bold = true;
    QTest::newRow("demo column, down") << down;
    LabelCase up = down;
    up.Direction = drUp;
    QTest::newRow("demo column, up") << up;
    QTest::newRow("row, raised") << LabelCase{
        QStringLiteral("Raised & row"), drForward, false, 3, clGray, efRaised};
    QTest::newRow("row backward, lowered, shadow left")
        << LabelCase{QStringLiteral("Lowered"), drBackward, true, 4, clBlue, efLowered, sdLeft};
    LabelCase squeezed{QStringLiteral("Squeeze"), drDown};
    squeezed.Squeeze = 9;
    squeezed.Italic = true;
    squeezed.Family = QStringLiteral("Arial");
    QTest::newRow("column, squeezed, italic") << squeezed;
    QTest::newRow("empty column") << LabelCase{QString(), drDown};
    QTest::newRow("empty row") << LabelCase{QString(), drForward};
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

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
};

void TestWidgets::gradientPictureIsTheComponents_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<qreal>("ratio");
    const QMetaEnum styles = QMetaEnum::fromType<ZelGradientWidget::Style>();
    for (qreal ratio : {1.0, 1.5, 2.0})
        for (int i = 0; i < styles.keyCount(); ++i)
            QTest::addRow("%s at %g", styles.key(i), ratio) << styles.value(i) << ratio;
}

void TestWidgets::gradientPictureIsTheComponents()
{
    QFETCH(int, style);
    QFETCH(qreal, ratio);
    const QSize size(61, 37);  // odd, so that fractional ratios split pixels
    const TZelGradDirection direction = TZelGradDirection(style);
    auto widget = GradientWidget(direction, clYellow, RGB(0, 0, 90), size);
    auto grad = GradientComponent(direction, clYellow, RGB(0, 0, 90), size);
    const QImage expected = ComponentPicture(*grad, ratio);
    QVERIFY(expected != Backdrop(size, ratio));
    const QString difference = test::FirstDifference(WidgetPicture(*widget, ratio), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::labelPictureIsTheComponents_data()
{
    QTest::addColumn<LabelCase>("look");
    QTest::addColumn<qreal>("ratio");
    const auto add = [](const char* name, const LabelCase& c) {
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", name, ratio) << c << ratio;
    };
    LabelCase down{QStringLiteral("Zel GRAD"), drDown, true, 3, clRed};
    down.Family = QStringLiteral("Bookman Old Style");
    down.PixelSize = 24;
    down.Bold = true;
    add("demo column", down);
    add("row, raised", {QStringLiteral("Raised & row"), drForward, false, 3, clGray, efRaised});
    add("row backward, lowered, shadow left",
        {QStringLiteral("Lowered"), drBackward, true, 4, clBlue, efLowered, sdLeft});
    LabelCase up{QStringLiteral("Upward"), drUp, true, 2, clWhite, efRaised};
    up.Squeeze = 6;
    add("column up, squeezed, raised", up);
}

void TestWidgets::labelPictureIsTheComponents()
{
    QFETCH(LabelCase, look);
    QFETCH(qreal, ratio);
    auto widget = LabelWidget(look);
    auto label = LabelComponent(look);
    QCOMPARE(widget->size(), QSize(label->Width(), label->Height()));
    const QImage expected = ComponentPicture(*label, ratio);
    QVERIFY(expected != Backdrop(widget->size(), ratio));
    const QString difference = test::FirstDifference(WidgetPicture(*widget, ratio), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWidgets::shownWidgetsShowTheComponentsPictures()
{
    // Both widgets in a window on the screen, as a person sees them: each one's picture, with its
    // window's background behind it, at the screen's own pixel ratio.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    LabelCase look{QStringLiteral("Zel GRAD"), drDown, true, 3, clRed};
    look.Family = QStringLiteral("Bookman Old Style");
    look.PixelSize = 24;
    look.Bold = true;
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
    AddLabelCases();
}

void TestWidgets::labelSizeHintIsTheComponentsExtent()
{
    QFETCH(LabelCase, look);
    auto widget = LabelWidget(look);
    auto label = LabelComponent(look);
    QCOMPARE(widget->sizeHint(), QSize(label->Width(), label->Height()));
    QCOMPARE(widget->minimumSizeHint(), widget->sizeHint());
}

void TestWidgets::propertyChangesSignalOnceAndRepaint_data()
{
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("fromColor") << true << QByteArray("fromColor") << QVariant(QColor(Qt::yellow));
    QTest::newRow("toColor") << true << QByteArray("toColor") << QVariant(QColor(10, 20, 30));
    QTest::newRow("gradientStyle")
        << true << QByteArray("gradientStyle") << QVariant::fromValue(ZelGradientWidget::Ellipse);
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
}

void TestWidgets::propertyChangesSignalOnceAndRepaint()
{
    QFETCH(bool, gradient);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* widget = gradient ? static_cast<QWidget*>(new ZelGradientWidget)
                               : new ZelVerticalLabel(QStringLiteral("Label"));
    layout->addWidget(widget);
    window.resize(120, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QMetaObject* meta = widget->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.isValid());
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy spy(widget, metaProperty.notifySignal());
    PaintCounter counter;
    widget->installEventFilter(&counter);
    QVERIFY(widget->property(property) != value);

    QVERIFY(widget->setProperty(property, value));
    QCOMPARE(widget->property(property), value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), metaProperty.read(widget));
    QTRY_VERIFY(counter.Paints > 0);

    // The same value again: no signal, no paint.
    counter.Paints = 0;
    QVERIFY(widget->setProperty(property, value));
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
    QVERIFY(label->sizeHint().height() > shortHeight);
    QTRY_COMPARE(label->height(), label->sizeHint().height());
    QCOMPARE(gradient->height(), 400 - label->height());

    // A larger font is a larger label too.
    const int textHeight = label->height();
    QFont font = label->font();
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
    label->setFont(font);
    QTRY_VERIFY(label->height() > textHeight);
    QCOMPARE(label->height(), label->sizeHint().height());
    QVERIFY(window.minimumSizeHint().height() >= label->sizeHint().height());
}

void TestWidgets::labelReadsAsItsText()
{
    ZelVerticalLabel label(QStringLiteral("Zel GRAD"));
    label.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Zel GRAD"));
    label.setText(QStringLiteral("Other"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Other"));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
