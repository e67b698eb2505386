// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// designer-form: the window drawn in colourwindow.ui, with a combo box of the gradient's styles
// wired to it. Given a file name, it saves the window's picture there and prints the gradient's
// style and the label's size instead of waiting to be closed.

#include "ui_colourwindow.h"

#include <QApplication>
#include <QMetaEnum>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    Ui::ColourWindow ui;
    ui.setupUi(&window);

    const QMetaEnum styles = QMetaEnum::fromType<ZelGradientWidget::Style>();
    for (int i = 0; i < styles.keyCount(); ++i)
        ui.style->addItem(QString::fromLatin1(styles.key(i)), styles.value(i));
    ui.style->setCurrentIndex(ui.style->findData(int(ui.gradient->gradientStyle())));
    QObject::connect(ui.style, &QComboBox::currentIndexChanged, ui.gradient, [&](int index) {
        ui.gradient->setGradientStyle(ZelGradientWidget::Style(ui.style->itemData(index).toInt()));
    });

    window.show();
    if (argc < 2)
        return application.exec();

    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    std::printf("style %s label %d %d\n", styles.valueToKey(ui.gradient->gradientStyle()),
                ui.caption->width(), ui.caption->height());
    return 0;
}
