// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// widgets-in-layout: a window with a vertical label above a gradient in a QVBoxLayout; a spin box
// drives the label's shadow offset through a slot. Given a file name, it saves the window's
// picture there instead of waiting to be closed, and, given a second one, writes there where each
// widget lies ("class x y width height", one a line).

#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QApplication>
#include <QFile>
#include <QSpinBox>
#include <QTextStream>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zel widgets in a layout"));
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
    font.setPixelSize(20);
    font.setBold(true);
    label->setFont(font);

    auto* gradient = new ZelGradientWidget;
    gradient->setGradientStyle(ZelGradientWidget::Diagonal1Middle);
    gradient->setFromColor(Qt::yellow);
    gradient->setToColor(Qt::red);

    // Setters are slots: the offset follows the spin box, and the layout the label's new size.
    auto* offset = new QSpinBox;
    offset->setRange(0, 20);
    offset->setValue(label->shadowOffset());
    QObject::connect(offset, &QSpinBox::valueChanged, label, &ZelVerticalLabel::setShadowOffset);

    layout->addWidget(label);
    layout->addWidget(gradient);
    layout->addWidget(offset);
    window.resize(160, 400);
    window.show();
    if (argc < 2)
        return application.exec();

    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc < 3)
        return 0;
    QFile places(QString::fromLocal8Bit(argv[2]));
    if (!places.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&places);
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(gradient)}) {
        const QRect r = widget->geometry();
        out << widget->metaObject()->className() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width()
            << ' ' << r.height() << '\n';
    }
    return 0;
}
