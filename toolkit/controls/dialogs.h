// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TColorDialog: the system's colour chooser as a component. Execute opens it modally with Color
// preselected; a confirmed choice is stored in Color, a cancelled one changes nothing. The
// chooser's title is the system's own; AccessibleDescription tells a screen reader what the
// colour is for, so that two dialogs of one window can be told apart.

#include <zel/component.h>
#include <zel/published.h>
#include <zel/types.h>
#include <zel/zeltoolkit_export.h>

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace zel {

class ZEL_TOOLKIT_EXPORT TColorDialog : public TComponent {
    Q_OBJECT
    Q_PROPERTY(
        QString AccessibleDescription READ AccessibleDescription WRITE SetAccessibleDescription)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TColor, Color, "clBlack")

public:
    Q_INVOKABLE explicit TColorDialog(zel::TComponent* owner);

    QString AccessibleDescription() const { return FAccessibleDescription; }
    void SetAccessibleDescription(const QString& value) { FAccessibleDescription = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    // True when the user confirmed a colour.
    bool Execute();

    // What asks the user: gets the preselected colour, gives the choice or nothing on cancel.
    using TChooser = std::function<std::optional<TColor>(TColor initial, QWidget* parent)>;
    // Replaces the chooser for every dialog; returns the previous one. Empty restores the default.
    static TChooser SetChooser(TChooser chooser);

private:
    QString FAccessibleDescription;
    TColor FColor = clBlack;
};

}  // namespace zel
