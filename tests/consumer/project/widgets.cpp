// widgets-in-layout PICTURE LAYOUT: shows both widgets in a vertical layout, saves the window's
// picture to PICTURE and the widgets' places to LAYOUT, one "name x y width height" a line.

#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    // QApplication takes the options it knows, such as -platform offscreen, out of argc and argv,
    // so the count below sees only the program's own arguments.
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;

    QWidget window;
    // Child widgets inherit these colours from the window.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xe0, 0xe8, 0xf0));
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x80));
    window.setPalette(palette);
    auto* layout = new QVBoxLayout(&window);

    auto* label = new ZelVerticalLabel(QStringLiteral("Zel GRAD"));
    label->setDirection(ZelVerticalLabel::Down);
    label->setShadow(true);
    label->setShadowColor(Qt::red);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, doesn't vary with the screen's resolution.
    font.setPixelSize(20);
    font.setBold(true);
    label->setFont(font);

    auto* gradient = new ZelGradientWidget;
    gradient->setGradientStyle(ZelGradientWidget::Diagonal1Middle);
    gradient->setFromColor(Qt::yellow);
    gradient->setToColor(Qt::red);

    // The layout makes the window the parent of both widgets, so they are deleted with it.
    layout->addWidget(label);
    layout->addWidget(gradient);
    window.resize(160, 360);
    window.show();
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    QFile places(QString::fromLocal8Bit(argv[2]));
    if (!places.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&places);
    // The casts give the list one element type.
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(gradient)}) {
        // Relative to the window, so the rectangle also locates the widget in the saved picture.
        const QRect r = widget->geometry();
        out << widget->metaObject()->className() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width()
            << ' ' << r.height() << '\n';
    }
    // The stream, declared after the file, is destroyed first and flushes while the file is open.
    return 0;
}
