#include "accessibility_p.h"
#include "customlabel.h"
#include "tabnotebook.h"
#include <zel/private/controlpeer_p.h>

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTabBar>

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

// --- the notebook -----------------------------------------------------------------------------
// A reader meets a notebook as one tab list, its tab bar, whose tabs are the pages; the active
// page holds its controls, the others none. The notebook's frame, its pages' own places and the
// tab bar's scroll buttons are left out.

QTabBar* TabBarOf(const TTabbedNotebook* notebook)
{
    QWidget* peer = PeerOf(notebook);
    return peer ? peer->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QAccessibleInterface* InterfaceOfWidget(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The notebook itself: a layer around its tab list, without a name of its own.
class NotebookInterface : public ControlInterface {
public:
    NotebookInterface(QWidget* peer, TTabbedNotebook& notebook)
        : ControlInterface(peer, notebook, notebook.AccessibleRole()), FNotebook(&notebook)
    {}

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? QString() : ControlInterface::text(which);
    }

    int childCount() const override { return TabBarOf(FNotebook) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? InterfaceOfWidget(TabBarOf(FNotebook)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == TabBarOf(FNotebook) ? 0 : -1;
    }

private:
    QPointer<TTabbedNotebook> FNotebook;
};

// The tab bar of a notebook: the tab list, whose children are the pages.
class TabListInterface : public QAccessibleWidget {
public:
    TabListInterface(QTabBar* tabBar, TTabbedNotebook& notebook)
        : QAccessibleWidget(tabBar, QAccessible::PageTabList), FNotebook(&notebook)
    {}

    int childCount() const override { return FNotebook ? FNotebook->PageCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return FNotebook ? InterfaceOfWidget(PeerOf(FNotebook->Page(index))) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; child && FNotebook && i < FNotebook->PageCount(); ++i)
            if (child->object() == PeerOf(FNotebook->Page(i)))
                return i;
        return -1;
    }

private:
    QPointer<TTabbedNotebook> FNotebook;
};

// A page: a tab of the tab list, selected while active, where it holds the page's controls. A
// press activates it, as a click on its tab does.
class PageInterface : public ControlInterface {
public:
    PageInterface(QWidget* peer, TTabPage& page)
        : ControlInterface(peer, page, page.AccessibleRole()), FPage(&page)
    {}

    QAccessibleInterface* parent() const override
    {
        QTabBar* tabBar = FPage ? TabBarOf(FPage->Notebook()) : nullptr;
        return tabBar ? InterfaceOfWidget(tabBar) : ControlInterface::parent();
    }
    int childCount() const override { return Active() ? ControlInterface::childCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return Active() ? ControlInterface::child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return Active() ? ControlInterface::indexOfChild(child) : -1;
    }

    // Where its tab is, shown while the tab bar is, whichever page is active.
    QRect rect() const override
    {
        QTabBar* tabBar = FPage ? TabBarOf(FPage->Notebook()) : nullptr;
        const int index = Index();
        if (!tabBar || index < 0)
            return ControlInterface::rect();
        const QRect tab = tabBar->tabRect(index);
        return {tabBar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = ControlInterface::state();
        const QTabBar* tabBar = FPage ? TabBarOf(FPage->Notebook()) : nullptr;
        state.invisible = !tabBar || !tabBar->isVisible();
        state.offscreen = state.invisible;
        state.selectable = true;
        state.selected = Active();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && FPage && FPage->Notebook())
            FPage->Notebook()->SetPageIndex(Index());
    }

private:
    int Index() const
    {
        const TTabbedNotebook* notebook = FPage ? FPage->Notebook() : nullptr;
        for (int i = 0; notebook && i < notebook->PageCount(); ++i)
            if (notebook->Page(i) == FPage)
                return i;
        return -1;
    }
    bool Active() const
    {
        return FPage && FPage->Notebook() && FPage->Notebook()->PageIndex() == Index();
    }

    QPointer<TTabPage> FPage;
};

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

QAccessibleInterface* InterfaceOfControl(QWidget* peer, TControl& control)
{
    const QAccessible::Role role = control.AccessibleRole();
    if (role == QAccessible::NoRole)
        return nullptr;
    // The notebook's tree is its own.
    if (auto* notebook = qobject_cast<TTabbedNotebook*>(&control))
        return new NotebookInterface(peer, *notebook);
    if (auto* page = qobject_cast<TTabPage*>(&control))
        return new PageInterface(peer, *page);
    return new ControlInterface(peer, control, role);
}

QAccessibleInterface* InterfaceOfPart(QWidget* widget)
{
    if (auto* tabBar = qobject_cast<QTabBar*>(widget))
        if (auto* notebook = qobject_cast<TTabbedNotebook*>(ControlOf(widget->parentWidget())))
            return new TabListInterface(tabBar, *notebook);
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
    if (TControl* control = ControlOf(widget))
        return InterfaceOfControl(widget, *control);
    return InterfaceOfPart(widget);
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

void AnnounceStateChange(const TControl& control, QAccessible::State changed)
{
    QWidget* peer = PeerOf(control);
    if (!peer || !QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(peer, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zel
