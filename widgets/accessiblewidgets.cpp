#include "accessiblewidgets_p.h"
#include "zelgradientwidget.h"
#include "zelverticallabel.h"
#include <zel/qtvalues.h>
#include <zel/zelgradpainter.h>

#include <QAccessible>
#include <QAccessibleWidget>

namespace zel {

namespace {

// The gradient is a picture: named by its accessibleName, described in words unless it was
// given a description of its own.
class AccessibleGradient : public QAccessibleWidget {
public:
    explicit AccessibleGradient(ZelGradientWidget* gradient)
        : QAccessibleWidget(gradient, QAccessible::Graphic)
    {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Description && text.isEmpty()) {
            const auto* gradient = static_cast<const ZelGradientWidget*>(widget());
            text = ZelGradientDescription(TZelGradDirection(gradient->gradientStyle()),
                                          ColorOf(gradient->fromColor()),
                                          ColorOf(gradient->toColor()));
        }
        return text;
    }
};

// The label is static text, named by its text unless it was given another name.
class AccessibleVerticalLabel : public QAccessibleWidget {
public:
    explicit AccessibleVerticalLabel(ZelVerticalLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = static_cast<const ZelVerticalLabel*>(widget())->text();
        return text;
    }
};

QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ZelGradientWidget"))
        return new AccessibleGradient(static_cast<ZelGradientWidget*>(object));
    if (className == QLatin1String("ZelVerticalLabel"))
        return new AccessibleVerticalLabel(static_cast<ZelVerticalLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets()
{
    static const bool installed = (QAccessible::installFactory(AccessibleInterfaceFor), true);
    Q_UNUSED(installed);
}

}  // namespace zel
