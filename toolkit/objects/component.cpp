// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "component.h"

namespace zel {

// Builds ownership on QObject's parent tree. The owner given to the constructor becomes the
// parent, and Owner, Components and FindComponent read that tree back, passing over relatives that
// are not components.
TComponent::TComponent(TComponent* owner) : QObject(owner) {}
TComponent::~TComponent() = default;

void TComponent::SetName(const QString& value) { setObjectName(value); }

TComponent* TComponent::Owner() const { return qobject_cast<TComponent*>(parent()); }

std::vector<TComponent*> TComponent::Components() const
{
    std::vector<TComponent*> result;
    for (QObject* child : children())
        if (auto* component = qobject_cast<TComponent*>(child))
            result.push_back(component);
    return result;
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    // An unnamed component has an empty object name, so an empty search would match one of those.
    if (name.isEmpty())
        return nullptr;
    for (QObject* child : children())
        if (auto* component = qobject_cast<TComponent*>(child);
            component && component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

}  // namespace zel
