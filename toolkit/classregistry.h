#pragma once
// The registry of component classes by name, through which a stored form description creates
// its components. A class is registered once, by its class name ("TZelGrad").

#include "component.h"

#include <QString>

#include <functional>

namespace zel {

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(const QString& className, TComponentFactory factory);
// The factory for a class name, or an empty function when the class is unknown.
TComponentFactory FindComponentClass(const QString& className);

template <typename T>
void RegisterComponentClass()
{
    // The meta-object names the class with its namespace; stored forms use the bare name.
    QString name = QString::fromLatin1(T::staticMetaObject.className());
    name = name.mid(name.lastIndexOf(u':') + 1);
    RegisterComponentClass(name, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

// Registers the library's own classes (forms, standard controls, dialogs); idempotent.
void RegisterStandardClasses();

}  // namespace zel
