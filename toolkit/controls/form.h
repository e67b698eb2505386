// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TForm: a top-level window. Width and Height are its outer size, frame included; the client
// area is what the frame leaves. It is built from its stored form description, can be shown
// modally, and closing the application's main form ends the program.

#include <zel/published.h>
#include <zel/wincontrol.h>
#include <zel/zeltoolkit_export.h>

class QEventLoop;
class QScrollArea;

namespace zel {

// The scroll bars of a form's client area; only whether they may appear is kept.
class ZEL_TOOLKIT_EXPORT TControlScrollBar : public QObject {
    Q_OBJECT
    ZEL_PUBLISHED_VISIBLE

public:
    using QObject::QObject;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

Q_SIGNALS:
    void Changed();

private:
    bool FVisible = true;
};

class ZEL_TOOLKIT_EXPORT TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(qint16 ClientWidth READ ClientWidth WRITE SetClientWidth STORED false)
    Q_PROPERTY(qint16 ClientHeight READ ClientHeight WRITE SetClientHeight STORED false)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TColor, Color, "clBtnFace")
    Q_PROPERTY(zel::TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(zel::TControlScrollBar* HorzScrollBar READ HorzScrollBar)
    Q_PROPERTY(zel::TControlScrollBar* VertScrollBar READ VertScrollBar)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    ZEL_PUBLISHED_WITH_DEFAULT(zel::TPosition, Position, "poDesigned")
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    ZEL_PUBLISHED_WITH_DEFAULT(bool, Visible, "False")

public:
    // A new, empty form (nothing read); derived forms read their stored description.
    Q_INVOKABLE explicit TForm(zel::TComponent* owner);
    ~TForm() override;

    // The frame that Width and Height include beyond the client area: 8 pixels across (the
    // borders left and right) and 24 down (the caption bar and the borders). Taken as fixed
    // whatever the window manager draws, so that the client area, and with it every control's
    // stored place, is the same on every desktop and offscreen.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 24;

    int16_t ClientWidth() const { return static_cast<int16_t>(Width() - kFrameWidth); }
    void SetClientWidth(int16_t value) { SetWidth(static_cast<int16_t>(value + kFrameWidth)); }
    int16_t ClientHeight() const { return static_cast<int16_t>(Height() - kFrameHeight); }
    void SetClientHeight(int16_t value) { SetHeight(static_cast<int16_t>(value + kFrameHeight)); }

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar; }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    TModalResult ModalResult() const { return FModalResult; }
    // Setting a result other than mrNone ends a modal show.
    void SetModalResult(TModalResult value);

    void Show();
    void Hide() { SetVisible(false); }
    // Shows the form application-modally and runs events until ModalResult is set, the form is
    // hidden or the application terminates; the form is hidden again and ModalResult returned
    // (mrCancel when none was set).
    TModalResult ShowModal();
    bool Modal() const { return FModal; }
    // Closes the form: a modal one ends its modal show with mrCancel, any other is hidden and
    // announces it (Closed), so the application ends the program when its main form closes.
    void Close();

    // The control that holds the keyboard focus inside this form (the one the window gives it
    // back to when it is active again), or nullptr.
    TControl* ActiveControl() const;
    // The controls that Tab visits, in order: the form's controls in tab order, each followed
    // by its own children, leaving out what is hidden or disabled and what takes no focus.
    std::vector<TControl*> FocusOrder() const;

    TRect AlignRect() const override;
    void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::Window; }

Q_SIGNALS:
    // The form was closed by Close (not a modal show's end, not a plain Hide).
    void Closed();

protected:
    QWidget* ClientWidget() const override;
    // Reads the stored form description compiled in under that resource name into this form.
    void ReadFormResource(const QString& resourceName);
    void CaptionChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override;

private:
    friend class FormWindow;
    void PlaceWindow();
    void UpdateScrollBars();
    // The windowing system closed the window (close box, system menu).
    void WindowClosed();
    void UserResized(int clientWidth, int clientHeight);
    // Tab and Shift+Tab: the next or previous control in FocusOrder takes the focus.
    bool MoveFocus(bool forward);
    void FocusFirst();
    static void CollectFocusOrder(const TWinControl& parent, const QWidget* window,
                                  std::vector<TControl*>& order);
    bool ModalShowDone() const;
    void EndModalShowIfDone();

    TControlScrollBar* FHorzScrollBar;
    TControlScrollBar* FVertScrollBar;
    QScrollArea* FScrollArea = nullptr;
    QWidget* FClient = nullptr;
    TPosition FPosition = poDesigned;
    int FPixelsPerInch = 96;
    int FTextHeight = 16;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    QEventLoop* FModalLoop = nullptr;
    bool FPlacing = false;
    bool FShowing = false;
};

}  // namespace zel
