/*
 * Keeps component factories in one hash keyed by the lower-cased class name, so lookups ignore
 * case.
 */
#include "classregistry.h"

#include <QHash>

namespace zel {

namespace {
QHash<QString, TComponentFactory>& Registry()
{
    static QHash<QString, TComponentFactory> registry;
    return registry;
}
}  // namespace

void RegisterComponentClass(const QString& className, TComponentFactory factory)
{
    // Registering a name again replaces its earlier factory.
    Registry().insert(className.toLower(), std::move(factory));
}

TComponentFactory FindComponentClass(const QString& className)
{
    return Registry().value(className.toLower());
}

}  // namespace zel
