// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "accessibility_p.h"
#include "controlpeer_p.h"
#include "wincontrol.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace zel {

namespace {

// A label names a control it stands at most this far above or to the left of.
constexpr int kNamingGap = 8;

bool Overlap(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    return firstStart < secondEnd && secondStart < firstEnd;
}

// The gap from a label to the control when the label stands just above or just to its left,
// or -1.
int NamingDistance(const TControl& label, const TControl& control)
{
    const TRect l = label.BoundsRect();
    const TRect c = control.BoundsRect();
    if (l.Bottom <= c.Top && c.Top - l.Bottom <= kNamingGap
        && Overlap(l.Left, l.Right, c.Left, c.Right))
        return c.Top - l.Bottom;
    if (l.Right <= c.Left && c.Left - l.Right <= kNamingGap
        && Overlap(l.Top, l.Bottom, c.Top, c.Bottom))
        return c.Left - l.Right;
    return -1;
}

// --- parts that hand the focus on ------------------------------------------------------------
// The area inside an edit takes the focus only to pass it to the edit, and the row of a box's
// buttons to pass it to a button, so Qt reports them focused together with it: they report it
// no more. The row of buttons, which its buttons name as what they control, is named after its
// window ("Select Color").

bool IsInnerArea(const QWidget& widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget && ControlOf(area);
}

class FocusPassingInterface : public QAccessibleWidget {
public:
    FocusPassingInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {}

    QString text(QAccessible::Text which) const override
    {
        QString text = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && text.isEmpty() && role() == QAccessible::Grouping)
            text = widget()->window()->windowTitle();
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        state.focusable = false;
        return state;
    }
};

std::vector<TAccessibleMaker>& Makers()
{
    static std::vector<TAccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* InterfaceOfControl(QWidget* peer, TControl& control)
{
    const QAccessible::Role role = control.AccessibleRole();
    if (role == QAccessible::NoRole)
        return nullptr;
    return new ControlInterface(peer, control, role);
}

QAccessibleInterface* InterfaceOfPart(QWidget* widget)
{
    if (qobject_cast<QDialogButtonBox*>(widget))
        return new FocusPassingInterface(widget, QAccessible::Grouping);
    if (IsInnerArea(*widget))
        return new FocusPassingInterface(widget, QAccessible::Client);
    return nullptr;
}

QAccessibleInterface* ControlInterfaceFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    for (const TAccessibleMaker maker : Makers())
        if (QAccessibleInterface* made = maker(widget))
            return made;
    if (TControl* control = ControlOf(widget))
        return InterfaceOfControl(widget, *control);
    return InterfaceOfPart(widget);
}

}  // namespace

ControlInterface::ControlInterface(QWidget* peer, TControl& control, QAccessible::Role role)
    : QAccessibleWidget(peer, role), FControl(&control)
{}

QString ControlInterface::text(QAccessible::Text which) const
{
    if (!FControl)
        return {};
    switch (which) {
    case QAccessible::Name: return AccessibleNameOf(*FControl);
    case QAccessible::Description: return FControl->AccessibleDescription();
    default: return QAccessibleWidget::text(which);
    }
}

void* ControlInterface::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && role() == QAccessible::StaticText)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList ControlInterface::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Button)
        names.prepend(pressAction());
    return names;
}

void ControlInterface::doAction(const QString& name)
{
    if (role() != QAccessible::Button || name != pressAction()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    // Later, from the event loop, as a click would come: the handler may open a dialog and the
    // screen reader's request must not wait for it.
    QMetaObject::invokeMethod(
        FControl.data(),
        [control = FControl] {
            if (control)
                control->Click();
        },
        Qt::QueuedConnection);
}

QString ControlInterface::text(int startOffset, int endOffset) const
{
    return Content().mid(startOffset, endOffset - startOffset);
}

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ControlInterfaceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AddAccessibleMaker(TAccessibleMaker maker)
{
    InstallAccessibility();
    std::vector<TAccessibleMaker>& makers = Makers();
    if (std::find(makers.begin(), makers.end(), maker) == makers.end())
        makers.push_back(maker);
}

const TControl* NamingLabel(const TControl& control)
{
    const TWinControl* parent = control.Parent();
    if (!parent || control.NamesNeighbour())
        return nullptr;
    const TControl* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const TControl* sibling : parent->Controls()) {
        if (!sibling->NamesNeighbour() || !sibling->Visible())
            continue;
        const int distance = NamingDistance(*sibling, control);
        if (distance >= 0 && distance < best) {
            best = distance;
            nearest = sibling;
        }
    }
    return nearest;
}

QString AccessibleNameOf(const TControl& control)
{
    if (QString own = control.AccessibleName(); !own.isEmpty())
        return own;
    if (const TControl* label = NamingLabel(control))
        return label->AccessibleName();
    for (const TWinControl* around = control.Parent(); around; around = around->Parent())
        if (QString name = around->AccessibleName(); !name.isEmpty())
            return name;
    return {};
}

namespace {

// A Qt peer reads its caption itself; one without a caption is given its name.
bool NamedByToolkit(const TControl& control)
{
    return control.AccessibleRole() == QAccessible::NoRole && control.Caption().isEmpty();
}

// Tells screen readers what happened on the control's peer, when it has one and a screen reader
// listens: an Event (QAccessibleEvent, QAccessibleStateChangeEvent) made of the peer and what.
template <typename Event, typename What>
void Announce(const TControl& control, What what)
{
    QWidget* peer = PeerOf(control);
    if (!peer || !QAccessible::isActive())
        return;
    Event event(peer, what);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void NameQtPeers(const TWinControl& root)
{
    for (TControl* child : root.Controls()) {
        if (QWidget* peer = PeerOf(*child); peer && NamedByToolkit(*child))
            peer->setAccessibleName(AccessibleNameOf(*child));
        if (const auto* win = qobject_cast<const TWinControl*>(child))
            NameQtPeers(*win);
    }
}

void AnnounceNameChange(const TControl& control)
{
    // Qt announces a name set on its widget itself.
    if (QWidget* peer = PeerOf(control); peer && NamedByToolkit(control))
        peer->setAccessibleName(AccessibleNameOf(control));
    else
        Announce<QAccessibleEvent>(control, QAccessible::NameChanged);
}

void AnnounceDescriptionChange(const TControl& control)
{
    Announce<QAccessibleEvent>(control, QAccessible::DescriptionChanged);
}

void AnnounceStateChange(const TControl& control, QAccessible::State changed)
{
    Announce<QAccessibleStateChangeEvent>(control, changed);
}

}  // namespace zel
