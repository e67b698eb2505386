// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "extctrls.h"

#include <zel/private/storeifnew_p.h>

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace zel {

namespace {

// The panel's peer: the frame draws the bevel, the caption is drawn centred inside it. Tab
// reaches it (a click does not move the focus), and while it has the focus a dotted frame shows
// inside the bevel, in black or white, whichever stands out from the panel's colour.
class PanelFrame : public QFrame {
    Q_OBJECT

public:
    PanelFrame()
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(TPanel::kBevelWidth);
        setFocusPolicy(Qt::TabFocus);
    }

    void SetText(const QString& text)
    {
        FText = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        if (!FText.isEmpty()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, FText);
        }
        if (hasFocus()) {
            const bool dark = qGray(palette().color(QPalette::Window).rgb()) < 128;
            painter.setPen(QPen(dark ? Qt::white : Qt::black, 1, Qt::DotLine));
            painter.drawRect(FocusFrame());
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QFrame::focusOutEvent(event);
        update();
    }

public:
    // The focus frame's outline, two pixels inside the bevel.
    QRect FocusFrame() const { return contentsRect().adjusted(2, 2, -3, -3); }

private:
    QString FText;
};

bool IsLeftButton(const QEvent* event)
{
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    AttachPeer(new PanelFrame);
    SetBounds(Left(), Top(), 185, 41);
    SetColor(clBtnFace);
    ApplyTextColor(Peer(), Font()->Color());
}

TPanel::~TPanel() = default;

TRect TPanel::AlignRect() const
{
    return {kBevelWidth, kBevelWidth, std::max(kBevelWidth, Width() - kBevelWidth),
            std::max(kBevelWidth, Height() - kBevelWidth)};
}

void TPanel::CaptionChanged()
{
    if (auto* frame = qobject_cast<PanelFrame*>(Peer()))
        frame->SetText(Caption());
}

QString TPanel::AccessibleDescription() const { return ColorToHexName(Color()); }

void TPanel::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyBackgroundColor(Peer(), Color());
    AccessibleDescriptionChanged();
}

void TPanel::FontChanged()
{
    TWinControl::FontChanged();
    ApplyTextColor(Peer(), Font()->Color());
}

bool TPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool handled = TWinControl::eventFilter(watched, event);
    if (watched != Peer())
        return handled;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick double click is a click of its own as well.
    case QEvent::MouseButtonDblClick:
        if (IsLeftButton(event))
            FPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (IsLeftButton(event) && FPressed) {
            FPressed = false;
            const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
            if (Peer()->rect().contains(at))
                Click();
        }
        break;
    case QEvent::KeyPress: {
        // Space and Enter press the focused panel as a click does; a held key presses once.
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
                           || key->key() == Qt::Key_Enter;
        if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                Click();
            return true;
        }
        break;
    }
    default: break;
    }
    return handled;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Room left free below the buttons and beside them, inside the frame.
constexpr int kButtonLeft = 8;
constexpr int kBottomMargin = 4;

}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner), FGroup(new QButtonGroup(this))
{
    FGroup->setExclusive(true);
    // idClicked comes only from the user (mouse, space key, arrow keys, accelerator).
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int index) { UserSelected(index); });
}

TRadioGroup::~TRadioGroup() = default;

QRadioButton* TRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton*>(FGroup->button(index));
}

void TRadioGroup::UserSelected(int index)
{
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    Click();
}

int TRadioGroup::ClampedIndex(int value) const
{
    return value >= 0 && value < FItems.size() ? value : -1;
}

void TRadioGroup::SetItemIndex(int value)
{
    if (!Loading())
        value = ClampedIndex(value);
    if (detail::StoreIfNew(FItemIndex, value))
        ShowSelection();
}

void TRadioGroup::SetItems(const QStringList& value)
{
    if (!detail::StoreIfNew(FItems, value))
        return;
    if (!Loading())
        FItemIndex = ClampedIndex(FItemIndex);
    RebuildButtons();
}

void TRadioGroup::Loaded()
{
    TCustomGroupBox::Loaded();
    FItemIndex = ClampedIndex(FItemIndex);
    ShowSelection();
}

QWidget* TRadioGroup::FocusStop() const
{
    if (QAbstractButton* selected = FGroup->button(FItemIndex))
        return selected;
    return FGroup->button(0);
}

void TRadioGroup::RebuildButtons()
{
    qDeleteAll(FGroup->buttons());
    QWidget* box = Peer();
    if (!box)
        return;
    for (int i = 0; i < FItems.size(); ++i)
        FGroup->addButton(new QRadioButton(FItems.at(i), box), i);
    ShowButtonsInFont();
    ArrangeButtons();
    // Shown once placed, in their font: a button shown before it has a size first works out
    // the size its text asks for.
    for (QAbstractButton* button : FGroup->buttons())
        button->show();
    ShowSelection();
}

void TRadioGroup::ArrangeButtons()
{
    const QList<QAbstractButton*> buttons = FGroup->buttons();
    if (buttons.isEmpty())
        return;
    const int count = static_cast<int>(buttons.size());
    // The buttons share the height below the caption evenly; what does not divide goes half
    // above and half below them.
    const int top = TTextMetrics(Font()->ToQFont()).Height() + 1;
    const int room = std::max(0, Height() - top - kBottomMargin);
    const int rowHeight = room / count;
    const int first = top + (room % count) / 2;
    const int width = std::max(0, Width() - 2 * kButtonLeft);
    for (int i = 0; i < count; ++i)
        if (QAbstractButton* button = FGroup->button(i))
            button->setGeometry(kButtonLeft, first + i * rowHeight, width, rowHeight);
}

void TRadioGroup::ShowSelection()
{
    if (QAbstractButton* selected = FGroup->button(FItemIndex)) {
        selected->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it lifted for a moment.
    FGroup->setExclusive(false);
    for (QAbstractButton* button : FGroup->buttons())
        button->setChecked(false);
    FGroup->setExclusive(true);
}

void TRadioGroup::BoundsChanged()
{
    TCustomGroupBox::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::ShowButtonsInFont()
{
    // The frame's style sheet keeps Qt from handing the box's font down to the widgets inside
    // it, so the buttons are given the group's font and text colour themselves.
    const QFont font = Font()->ToQFont();
    for (QAbstractButton* button : FGroup->buttons()) {
        button->setFont(font);
        ApplyTextColor(button, Font()->Color());
    }
}

void TRadioGroup::FontChanged()
{
    TCustomGroupBox::FontChanged();
    ShowButtonsInFont();
    ArrangeButtons();
}

}  // namespace zel

#include "extctrls.moc"
