// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// zel-grab-widget CLASS WIDTH HEIGHT OUTPUT [PROPERTY=VALUE]...: makes one of the widgets in C++,
// sets each property from its text as Qt converts it (a colour's name, an enumeration's key, a
// font's QFont::toString, true or false, a number), resizes it (to its size hint where WIDTH and
// HEIGHT are 0) and saves what QWidget::grab() gives, at the screen's device pixel ratio, to
// OUTPUT. It prints the widget's size ("size WIDTH HEIGHT").

#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QApplication>
#include <QMetaProperty>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QWidget> MakeWidget(const QString& className)
{
    if (className == QLatin1String("ZelGradientWidget"))
        return std::make_unique<ZelGradientWidget>();
    if (className == QLatin1String("ZelVerticalLabel"))
        return std::make_unique<ZelVerticalLabel>();
    return nullptr;
}

// Sets a property from "name=text"; false, saying why, where the widget refuses it.
bool SetProperty(QWidget& widget, const QString& assignment)
{
    const qsizetype equals = assignment.indexOf(u'=');
    const QByteArray name = assignment.left(equals).toLatin1();
    const int index = widget.metaObject()->indexOfProperty(name.constData());
    if (equals < 0 || index < 0) {
        std::fprintf(stderr, "no property %s\n", name.constData());
        return false;
    }
    const QMetaProperty property = widget.metaObject()->property(index);
    QVariant value(assignment.mid(equals + 1));
    // An enumeration takes its key as text; every other type is converted.
    if (!property.isEnumType() && !value.convert(property.metaType())) {
        std::fprintf(stderr, "%s: no %s from %s\n", name.constData(), property.typeName(),
                     qPrintable(assignment.mid(equals + 1)));
        return false;
    }
    if (!property.write(&widget, value)) {
        std::fprintf(stderr, "%s refuses %s\n", name.constData(), qPrintable(assignment));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr,
                     "usage: zel-grab-widget CLASS WIDTH HEIGHT OUTPUT [PROPERTY=VALUE]...\n");
        return 2;
    }
    const std::unique_ptr<QWidget> widget = MakeWidget(arguments.at(1));
    if (!widget) {
        std::fprintf(stderr, "no widget class %s\n", qPrintable(arguments.at(1)));
        return 2;
    }
    for (qsizetype i = 5; i < arguments.size(); ++i)
        if (!SetProperty(*widget, arguments.at(i)))
            return 1;
    const QSize size(arguments.at(2).toInt(), arguments.at(3).toInt());
    widget->resize(size.isEmpty() ? widget->sizeHint() : size);
    if (!widget->grab().save(arguments.at(4)))
        return 1;
    std::printf("size %d %d\n", widget->width(), widget->height());
    return 0;
}
