// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The registry of component classes by name, through which a stored form description creates
// its components. A class is registered once, by its class name ("TZelGrad"); names are
// compared without regard to case, as the reader compares them. Used on the application's thread.

#include "component.h"
#include <zel/zeltoolkit_export.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace zel {

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Registers a class under a name not registered before.
ZEL_TOOLKIT_EXPORT void RegisterComponentClass(const QString& className, TComponentFactory factory);
// Makes a registered name create another class from now on (a subclass that counts or
// observes, say); returns the factory it replaces.
ZEL_TOOLKIT_EXPORT TComponentFactory ReplaceComponentClass(const QString& className,
                                                           TComponentFactory factory);
// The factory for a class name, or an empty function when the class is unknown.
ZEL_TOOLKIT_EXPORT TComponentFactory FindComponentClass(const QString& className);
// Every registered name, in lower case as names are compared, in no particular order.
ZEL_TOOLKIT_EXPORT QStringList RegisteredComponentClasses();

template <typename T>
void RegisterComponentClass()
{
    // The meta-object names the class with its namespace; stored forms use the bare name.
    QString name = QString::fromLatin1(T::staticMetaObject.className());
    name = name.mid(name.lastIndexOf(u':') + 1);
    RegisterComponentClass(name, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

// Registers every class of the library that a stored form can name (forms, labels, standard
// controls, the notebook, dialogs); may be called any number of times.
ZEL_TOOLKIT_EXPORT void RegisterStandardClasses();

}  // namespace zel
