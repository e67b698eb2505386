// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "form.h"

#include "activation_p.h"
#include "designedpalette_p.h"
#include <zel/formreader.h>
#include <zel/private/accessibility_p.h>
#include <zel/private/controlpeer_p.h>
#include <zel/private/storeifnew_p.h>
#include <zel/sysutils.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace zel {

void TControlScrollBar::SetVisible(bool value)
{
    if (detail::StoreIfNew(FVisible, value))
        Q_EMIT Changed();
}

// The top-level window of a form: the close box and the user's resizing reach the form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form) : FForm(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        FForm.WindowClosed();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        FForm.UserResized(event->size().width(), event->size().height());
    }
    // Every Tab and Shift+Tab inside the window ends up here.
    bool focusNextPrevChild(bool next) override { return FForm.MoveFocus(next); }
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        FForm.EndModalShowIfDone();
    }

private:
    TForm& FForm;
};

TForm::TForm(TComponent* owner)
    : TWinControl(owner),
      FHorzScrollBar(new TControlScrollBar(this)),
      FVertScrollBar(new TControlScrollBar(this))
{
    // The system colours the form's controls take, from its first property on, are those of
    // the palette it was designed on.
    UseDesignedPalette();
    SetVisible(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    auto* window = new FormWindow(*this);
    FScrollArea = new QScrollArea(window);
    FScrollArea->setFrameShape(QFrame::NoFrame);
    FScrollArea->setWidgetResizable(false);
    // The area is no control of the form: it never takes the focus itself.
    FScrollArea->setFocusPolicy(Qt::NoFocus);
    FClient = new QWidget;
    FClient->setAutoFillBackground(true);
    FScrollArea->setWidget(FClient);
    AttachPeer(window, true);
    connect(FHorzScrollBar, &TControlScrollBar::Changed, this, &TForm::UpdateScrollBars);
    connect(FVertScrollBar, &TControlScrollBar::Changed, this, &TForm::UpdateScrollBars);
    UpdateScrollBars();
    // A constructor reaches the functions of the classes built so far, never a derived form's
    // overrides: these are TForm's own, and so named. A derived form sets up its part in its
    // own constructor, or in Loaded once its stored form is read.
    TForm::ColorChanged();
    TForm::SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    // The window refers back to this form: it goes first, with every control's peer in it.
    delete Peer();
}

QWidget* TForm::ClientWidget() const { return FClient; }

TRect TForm::AlignRect() const
{
    return {0, 0, std::max<int>(0, ClientWidth()), std::max<int>(0, ClientHeight())};
}

void TForm::ReadFormResource(const QString& resourceName)
{
    QFile file(QStringLiteral(":/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(
            resourceName, 0,
            QCoreApplication::translate("toolkit/controls", "the form description is missing"));
    ReadComponent(QString::fromUtf8(file.readAll()), resourceName, *this);
}

void TForm::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    TWinControl::SetBounds(left, top, width, height);
    PlaceWindow();
}

void TForm::PlaceWindow()
{
    QWidget* window = Peer();
    if (!window || FPlacing)
        return;
    const QScopedValueRollback placing(FPlacing, true);
    const QSize client(std::max(0, int(ClientWidth())), std::max(0, int(ClientHeight())));
    if (window->size() != client)
        window->resize(client);
    FScrollArea->setGeometry(0, 0, client.width(), client.height());
    // The client widget holds every control: as large as the window, or, in a direction whose
    // scroll bar may show, as its content. Where the bar is hidden it is never larger than the
    // window, so nothing (key, wheel, focus, resize) can scroll that way; what lies beyond the
    // window's edge is cut off.
    int right = client.width();
    int bottom = client.height();
    for (TControl* child : Controls()) {
        if (child->Align() != alNone || !child->Visible())
            continue;
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    if (!FHorzScrollBar->Visible())
        right = client.width();
    if (!FVertScrollBar->Visible())
        bottom = client.height();
    FClient->resize(right, bottom);
    if (FPosition != poScreenCenter || !window->isVisible())
        window->move(Left(), Top());
}

void TForm::UpdateScrollBars()
{
    FScrollArea->setHorizontalScrollBarPolicy(FHorzScrollBar->Visible() ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    FScrollArea->setVerticalScrollBarPolicy(FVertScrollBar->Visible() ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    PlaceWindow();
}

void TForm::UserResized(int clientWidth, int clientHeight)
{
    if (FPlacing)
        return;
    TWinControl::SetBounds(Left(), Top(), static_cast<int16_t>(clientWidth + kFrameWidth),
                           static_cast<int16_t>(clientHeight + kFrameHeight));
    PlaceWindow();
}

void TForm::CaptionChanged()
{
    if (Peer())
        Peer()->setWindowTitle(Caption());
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    if (!FClient)
        return;
    QPalette palette = FClient->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color()));
    FClient->setPalette(palette);
}

void TForm::Show()
{
    QWidget* window = Peer();
    const bool opening = !window->isVisible();
    if (FPosition == poScreenCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const int left = area.left() + (area.width() - Width()) / 2;
            const int top = area.top() + (area.height() - Height()) / 2;
            TWinControl::SetBounds(static_cast<int16_t>(left), static_cast<int16_t>(top), Width(),
                                   Height());
            window->move(left, top);
        }
    }
    PlaceWindow();
    {
        const QScopedValueRollback showing(FShowing, true);
        SetVisible(true);
    }
    NameQtPeers(*this);
    window->show();
    if (opening)
        FocusFirst();
    window->raise();
    window->activateWindow();
}

void TForm::CollectFocusOrder(const TWinControl& parent, const QWidget* window,
                              std::vector<TControl*>& order)
{
    for (TControl* child : parent.TabOrderedControls()) {
        if (!child->Visible() || !child->Enabled())
            continue;
        if (const QWidget* stop = child->FocusStop();
            stop && stop->isEnabled() && stop->isVisibleTo(window))
            order.push_back(child);
        if (const auto* win = qobject_cast<const TWinControl*>(child))
            CollectFocusOrder(*win, window, order);
    }
}

std::vector<TControl*> TForm::FocusOrder() const
{
    std::vector<TControl*> order;
    CollectFocusOrder(*this, Peer(), order);
    return order;
}

TControl* TForm::ActiveControl() const
{
    for (QWidget* widget = Peer()->focusWidget(); widget && widget != Peer();
         widget = widget->parentWidget())
        if (TControl* control = ControlOf(widget))
            return control;
    return nullptr;
}

bool TForm::MoveFocus(bool forward)
{
    const std::vector<TControl*> order = FocusOrder();
    if (order.empty())
        return true;
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), ActiveControl()) - order.begin();
    // From outside the order, Tab starts at the first control and Shift+Tab at the last.
    const std::ptrdiff_t next = at == n ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    order[static_cast<size_t>(next)]->FocusStop()->setFocus(forward ? Qt::TabFocusReason
                                                                    : Qt::BacktabFocusReason);
    return true;
}

void TForm::FocusFirst()
{
    const std::vector<TControl*> order = FocusOrder();
    if (!order.empty())
        order.front()->FocusStop()->setFocus(Qt::OtherFocusReason);
}

void TForm::VisibleChanged()
{
    if (!Peer() || FShowing || Loading())
        return;
    if (Visible())
        Show();
    else
        Peer()->hide();
}

TModalResult TForm::ShowModal()
{
    if (FModal || Peer()->isVisible())
        throw EInvalidOperation(
            QCoreApplication::translate("toolkit/controls", "Cannot make a visible window modal"));
    FModal = true;
    FModalResult = mrNone;
    Peer()->setWindowModality(Qt::ApplicationModal);
    // However the show ends, the form is hidden and no longer modal afterwards, and then the
    // window that was active before it is active again.
    const TActivationReturn activation;
    const auto restore = qScopeGuard([this] {
        Hide();
        Peer()->setWindowModality(Qt::NonModal);
        FModal = false;
    });
    // The loop runs until a modal result, the window's hiding or the program's end stops it. The
    // program ends through QCoreApplication::exit, which ends every event loop, and also one
    // that starts after it, until the program's own loop returns: an ended program is never
    // waited for.
    QEventLoop loop;
    const QScopedValueRollback running(FModalLoop, &loop);
    Show();
    if (!ModalShowDone())
        loop.exec();
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

bool TForm::ModalShowDone() const { return FModalResult != mrNone || !Peer()->isVisible(); }

void TForm::EndModalShowIfDone()
{
    if (FModalLoop && ModalShowDone())
        FModalLoop->quit();
}

void TForm::SetModalResult(TModalResult value)
{
    FModalResult = value;
    EndModalShowIfDone();
}

void TForm::Close()
{
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    Q_EMIT Closed();
}

void TForm::WindowClosed()
{
    Dispatch([this] { Close(); });
}

}  // namespace zel
