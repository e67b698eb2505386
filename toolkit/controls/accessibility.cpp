#include "accessibility_p.h"
#include "customlabel.h"
#include <zel/private/controlpeer_p.h>

#include <QAccessibleWidget>
#include <QPointer>

#include <cstdlib>
#include <limits>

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

// The interface of a control the toolkit describes: role, name and description from the control
// at the moment they are asked for. A panel adds the press action; a label offers its caption as
// read-only text.
class ControlInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ControlInterface(QWidget* peer, TControl& control, QAccessible::Role role)
        : QAccessibleWidget(peer, role), FControl(&control)
    {}

    QString text(QAccessible::Text which) const override
    {
        if (!FControl)
            return {};
        switch (which) {
        case QAccessible::Name: return AccessibleNameOf(*FControl);
        case QAccessible::Description: return FControl->AccessibleDescription();
        default: return QAccessibleWidget::text(which);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && role() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (role() != QAccessible::Button || name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Later, from the event loop, as a click would come: the handler may open a dialog and
        // the screen reader's request must not wait for it.
        QMetaObject::invokeMethod(
            FControl.data(),
            [control = FControl] {
                if (control)
                    control->Click();
            },
            Qt::QueuedConnection);
    }

    // The caption as text.
    QString text(int startOffset, int endOffset) const override
    {
        return Content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Content().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString Content() const { return FControl ? FControl->AccessibleName() : QString(); }

    QPointer<TControl> FControl;
};

QAccessibleInterface* ControlInterfaceFactory(const QString&, QObject* object)
{
    auto* peer = qobject_cast<QWidget*>(object);
    if (!peer)
        return nullptr;
    TControl* control = ControlOf(peer);
    if (!control)
        return nullptr;
    const QAccessible::Role role = control->AccessibleRole();
    return role == QAccessible::NoRole ? nullptr : new ControlInterface(peer, *control, role);
}

}  // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ControlInterfaceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

const TControl* NamingLabel(const TControl& control)
{
    const TWinControl* parent = control.Parent();
    if (!parent || qobject_cast<const TLabel*>(&control))
        return nullptr;
    const TControl* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const TControl* sibling : parent->Controls()) {
        if (!qobject_cast<const TLabel*>(sibling) || !sibling->Visible())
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

void Announce(const TControl& control, QAccessible::Event what)
{
    QWidget* peer = PeerOf(control);
    if (!peer || !QAccessible::isActive())
        return;
    QAccessibleEvent event(peer, what);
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
        Announce(control, QAccessible::NameChanged);
}

void AnnounceDescriptionChange(const TControl& control)
{
    Announce(control, QAccessible::DescriptionChanged);
}

}  // namespace zel
