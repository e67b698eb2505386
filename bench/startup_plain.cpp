// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// A plain Qt Widgets program with the demo's main window built by hand (a tab widget of two
// pages, group boxes, nine radio buttons, two colour panels, a button, a gradient area, a text
// edit and two labels), ended once its first frame is painted: what the demo's start-up is
// measured against.

#include "firstframe.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class GradientArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The gradient is rebuilt on each paint from the current height, so blue stays at the top edge
    // and black at the bottom whatever the size.
    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, Qt::blue);
        gradient.setColorAt(1, Qt::black);
        // The temporary painter is destroyed at the end of this statement, so painting has
        // finished before the handler returns.
        QPainter(this).fillRect(rect(), gradient);
    }
};

// The parent owns the panel, so callers may drop the returned pointer; bounds are in the parent's
// coordinates.
QFrame* ColourPanel(QWidget* parent, QColor colour, QRect bounds)
{
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    // A child widget does not fill its background by default; without this the palette colour set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setGeometry(bounds);
    return panel;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any widget is created, and outlives the window because locals are
    // destroyed in reverse order.
    QApplication application(argc, argv);
    QuitAfterFirstFrame quit;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zel Grad Component - Demo Application"));
    window.resize(448, 350);
    // Child widgets inherit the window's font, so setting bold once here covers them.
    QFont bold = window.font();
    bold.setBold(true);
    window.setFont(bold);

    auto* left = new QLabel(QStringLiteral("Z\ne\nl\n\nG\nR\nA\nD"), &window);
    left->setGeometry(8, 8, 29, 285);
    auto* right = new QLabel(QStringLiteral("D\nA\nR\nG\n\nl\ne\nZ"), &window);
    right->setGeometry(411, 100, 29, 285);

    auto* book = new QTabWidget(&window);
    book->setGeometry(44, 0, 357, 349);
    // Created without a parent: addTab hands the page to the tab widget, which then owns it.
    auto* demo = new QWidget;
    book->addTab(demo, QStringLiteral("&Demo"));
    auto* area = new QGroupBox(QStringLiteral("Demo Area"), demo);
    // The gradient area inside leaves a 2-pixel margin at the right (347 - 2 - 343) and bottom
    // (137 - 17 - 118).
    area->setGeometry(5, 0, 347, 137);
    (new GradientArea(area))->setGeometry(2, 17, 343, 118);
    auto* styles = new QGroupBox(QStringLiteral("Gradient Style"), demo);
    styles->setGeometry(15, 145, 160, 170);
    // The layout makes the buttons children of the group box, and sharing that parent makes them
    // mutually exclusive.
    auto* column = new QVBoxLayout(styles);
    for (const char* name :
         {"gdUpDown", "gdRightLeft", "gdUpLeftDownRight", "gdUpRightDownLeft", "gdHorizMiddle",
          "gdVertMiddle", "gdDiag1Middle", "gdDiag2Middle", "gdEllipse"})
        column->addWidget(new QRadioButton(QString::fromLatin1(name)));
    auto* colours = new QGroupBox(QStringLiteral("Colors"), demo);
    colours->setGeometry(190, 145, 130, 120);
    ColourPanel(colours, Qt::blue, QRect(10, 35, 110, 30));
    ColourPanel(colours, Qt::black, QRect(10, 85, 110, 30));
    (new QPushButton(QStringLiteral("&Exit Demo"), demo))->setGeometry(190, 270, 130, 40);
    auto* ordering = new QWidget;
    // The first page added stays current, so this one is built but hidden at start-up.
    book->addTab(ordering, QStringLiteral("&Ordering"));
    (new QTextEdit(QStringLiteral("Ordering information"), ordering))->setGeometry(5, 5, 340, 260);
    (new QPushButton(QStringLiteral("&Show Order.txt"), ordering))->setGeometry(5, 275, 150, 30);

    window.show();
    return application.exec();
}
