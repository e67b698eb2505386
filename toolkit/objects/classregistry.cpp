// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "classregistry.h"

#include "guithread_p.h"

#include <QHash>

namespace zel {

namespace {
// Keeps one table from class names to the factories that create components. The functions reach it
// through Registry() and assert that they run on the GUI thread. Those that take a name lower-case
// it first, so "TZelGrad" and "TZELGRAD" meet in one entry.
QHash<QString, TComponentFactory>& Registry()
{
    static QHash<QString, TComponentFactory> registry;
    return registry;
}
}  // namespace

void RegisterComponentClass(const QString& className, TComponentFactory factory)
{
    Q_ASSERT(OnGuiThread());
    Q_ASSERT_X(!Registry().contains(className.toLower()), "RegisterComponentClass",
               qPrintable(QStringLiteral("%1 is registered twice").arg(className)));
    Registry().insert(className.toLower(), std::move(factory));
}

TComponentFactory ReplaceComponentClass(const QString& className, TComponentFactory factory)
{
    Q_ASSERT(OnGuiThread());
    Q_ASSERT_X(Registry().contains(className.toLower()), "ReplaceComponentClass",
               qPrintable(QStringLiteral("%1 is not registered").arg(className)));
    // take removes the entry as it hands the factory over, so the insert below finds the key free.
    TComponentFactory previous = Registry().take(className.toLower());
    Registry().insert(className.toLower(), std::move(factory));
    return previous;
}

TComponentFactory FindComponentClass(const QString& className)
{
    Q_ASSERT(OnGuiThread());
    // An unknown name gives an empty std::function, which throws when called, so test the result
    // first.
    return Registry().value(className.toLower());
}

QStringList RegisteredComponentClasses()
{
    Q_ASSERT(OnGuiThread());
    return Registry().keys();
}

}  // namespace zel
