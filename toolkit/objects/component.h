// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TComponent: the root of the object model. A component belongs to its owner (its QObject
// parent), which destroys it; its Name is the object name; owned components keep creation order.

#include "published.h"
#include <zel/zeltoolkit_export.h>

#include <QObject>
#include <QString>

#include <vector>

namespace zel {

using TObject = QObject;

class ZEL_TOOLKIT_EXPORT TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    ZEL_PUBLISHED_WITH_DEFAULT(int, Tag, "0")

public:
    Q_INVOKABLE explicit TComponent(zel::TComponent* owner);
    ~TComponent() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& value);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    TComponent* Owner() const;
    // The components this one owns, in creation order.
    std::vector<TComponent*> Components() const;
    TComponent* FindComponent(const QString& name) const;

    // True while a stored form description is being read into this component.
    bool Loading() const { return FLoading; }
    void SetLoading(bool value) { FLoading = value; }
    // Called once the stored form has been read completely.
    virtual void Loaded() {}
    // True once reading a stored form put a translation in place of one of this component's
    // stored texts (its caption, say), which the stored size was not made for.
    bool TextTranslated() const { return FTextTranslated; }
    void SetTextTranslated() { FTextTranslated = true; }

private:
    int FTag = 0;
    bool FLoading = false;
    bool FTextTranslated = false;
};

}  // namespace zel
