// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "dialogs.h"

#include "activation_p.h"
#include <zel/graphics.h>

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QResizeEvent>
#include <QWindow>

#include <utility>

namespace zel {

namespace {

// The labels of Qt's colour dialog, worded anew in the program's catalogue: in some languages
// Qt's own translation gives two of them one accelerator. Qt looks them up itself, and finds the
// program's words first, its translator being installed after Qt's (programtranslations.h).
[[maybe_unused]] constexpr const char* kColorDialogLabels[] = {
    QT_TRANSLATE_NOOP("QColorDialog", "&Basic colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color"),
    QT_TRANSLATE_NOOP("QColorDialog", "Hu&e:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Sat:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Red:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Green:"),
    QT_TRANSLATE_NOOP("QColorDialog", "Bl&ue:"),
    QT_TRANSLATE_NOOP("QColorDialog", "A&lpha channel:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&HTML:"),
};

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

// Keeps a dialog at least as large as its layout needs. Qt's colour dialog fails when made
// smaller (its colour fields divide by their width), and while a window manager holds a window
// to the minimum size it is told of, a bare X server takes any size it is asked for. While its
// window is smaller, the window's resizes and moves are kept from the dialog, so that its
// widgets keep the room they had, and the window is asked to take the minimum size back.
class MinimumSizeKeeper : public QObject {
public:
    explicit MinimumSizeKeeper(QWidget& dialog) : FDialog(&dialog)
    {
        dialog.setMinimumSize(dialog.minimumSizeHint());
        dialog.winId();
        FWindow = dialog.windowHandle();
        FWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Resize && event->type() != QEvent::Move)
            return false;
        if (!FDialog || !FWindow)
            return false;
        // The window's geometry is already the new one when it announces it.
        const QSize size = FWindow->size();
        const QSize least = FDialog->minimumSize();
        if (size.width() >= least.width() && size.height() >= least.height())
            return false;
        // Not from inside the window's own change, which is still going on.
        QMetaObject::invokeMethod(
            this,
            [this, least] {
                if (FWindow)
                    FWindow->resize(FWindow->size().expandedTo(least));
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<QWidget> FDialog;
    QPointer<QWindow> FWindow;
};

std::optional<TColor> AskSystemChooser(TColor initial, QWidget* parent, const QString& description)
{
    const TActivationReturn activation;
    QColorDialog dialog(ColorToQColor(initial), parent);
    dialog.setAccessibleDescription(description);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    const MinimumSizeKeeper keeper(dialog);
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
        chooser ? chooser(FColor, parent)
                : AskSystemChooser(FColor, parent, FAccessibleDescription);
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
