// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "accessiblewidgets_p.h"
#include "zelgradientwidget.h"
#include "zelverticallabel.h"
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>

#include <QAccessible>
#include <QAccessibleWidget>

namespace zel {

namespace {

// A component's widget as a screen reader meets it: a role, and for one kind of text the
// component's own words unless the application gave the widget words of its own.
class AccessibleComponent : public QAccessibleWidget {
public:
    using Words = QString (*)(const QWidget&);

    AccessibleComponent(QWidget* widget, QAccessible::Role role, QAccessible::Text kind,
                        Words words)
        : QAccessibleWidget(widget, role), FKind(kind), FWords(words)
    {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == FKind && text.isEmpty())
            text = FWords(*widget());
        return text;
    }

private:
    QAccessible::Text FKind;
    Words FWords;
};

// The gradient is a picture, described in words of its style and colours.
QString GradientWords(const QWidget& widget)
{
    const auto& gradient = static_cast<const ZelGradientWidget&>(widget);
    return ZelGradientDescription(TZelGradDirection(gradient.gradientStyle()),
                                  ColorOf(gradient.fromColor()), ColorOf(gradient.toColor()));
}

// The label is static text, named by its text.
QString LabelWords(const QWidget& widget)
{
    return static_cast<const ZelVerticalLabel&>(widget).text();
}

QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("ZelGradientWidget"))
        return new AccessibleComponent(widget, QAccessible::Graphic, QAccessible::Description,
                                       GradientWords);
    if (className == QLatin1String("ZelVerticalLabel"))
        return new AccessibleComponent(widget, QAccessible::StaticText, QAccessible::Name,
                                       LabelWords);
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets()
{
    static const bool installed = (QAccessible::installFactory(AccessibleInterfaceFor), true);
    Q_UNUSED(installed);
}

}  // namespace zel
