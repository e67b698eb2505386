#include "dialogs.h"

#include <zel/graphics.h>

#include <QApplication>
#include <QColorDialog>

#include <utility>

namespace zel {

namespace {

// Empty while the system's chooser is in force.
TColorDialog::TChooser& ReplacedChooser()
{
    static TColorDialog::TChooser chooser;
    return chooser;
}

TColor PlainColor(const QColor& rgb)
{
    return RGB(static_cast<uint8_t>(rgb.red()), static_cast<uint8_t>(rgb.green()),
               static_cast<uint8_t>(rgb.blue()));
}

std::optional<TColor> AskSystemChooser(TColor initial, QWidget* parent)
{
    QColorDialog dialog(ColorToQColor(initial), parent);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PlainColor(dialog.selectedColor());
}

}  // namespace

TColorDialog::TColorDialog(TComponent* owner) : TComponent(owner) {}

bool TColorDialog::Execute()
{
    QWidget* parent = QApplication::activeWindow();
    const TChooser& chooser = ReplacedChooser();
    const std::optional<TColor> choice =
        chooser ? chooser(FColor, parent) : AskSystemChooser(FColor, parent);
    if (!choice)
        return false;
    // Stored as a plain RGB value (high byte 0), also when a chooser answers a system colour.
    FColor = PlainColor(ColorToQColor(*choice));
    return true;
}

TColorDialog::TChooser TColorDialog::SetChooser(TChooser chooser)
{
    return std::exchange(ReplacedChooser(), std::move(chooser));
}

}  // namespace zel
