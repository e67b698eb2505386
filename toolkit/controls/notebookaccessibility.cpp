// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "notebookaccessibility_p.h"
#include "tabnotebook.h"
#include <zel/private/accessibility_p.h>
#include <zel/private/controlpeer_p.h>

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

namespace zel {

namespace {

// Presents a notebook to assistive technology as a tree of notebook, tab bar, pages and, under the
// active page, its controls. The maker at the end picks one of three interface classes from the
// widget it is given. The links between levels are not stored: each interface holds a guarded
// pointer to its control and looks up peers, tab bar and page positions again on every query.
// Parent, child and index answers must therefore agree across the classes, or a reader walking
// down the tree could not walk back up.
QTabBar* TabBarOf(const TTabbedNotebook* notebook)
{
    QWidget* peer = PeerOf(notebook);
    // Only direct children count, so the tab bar of another notebook placed on a page is not
    // mistaken for this one's.
    return peer ? peer->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Passes a null widget through as nullptr, so callers can hand over a lookup's result unchecked.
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
        // Compares the widgets behind the interfaces, matching what child(0) hands out.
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
        // A null child or a destroyed notebook ends the loop before its first pass, which gives
        // -1.
        for (int i = 0; child && FNotebook && i < FNotebook->PageCount(); ++i)
            if (child->object() == PeerOf(FNotebook->Page(i)))
                return i;
        return -1;
    }

private:
    // Turns null when the notebook is destroyed; the list then reports no children.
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
        // The parent is the tab bar, mirroring TabListInterface::child; the base class answers
        // only when no tab bar is found.
        QTabBar* tabBar = FPage ? TabBarOf(FPage->Notebook()) : nullptr;
        return tabBar ? InterfaceOfWidget(tabBar) : ControlInterface::parent();
    }
    // This and the next two methods share the Active test, so an inactive page consistently shows
    // no controls.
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
        // tabRect is relative to the tab bar, so only the corner is mapped: a 50 by 20 tab at (60,
        // 0) in a bar at screen position (200, 100) gives (260, 100), still 50 by 20.
        const QRect tab = tabBar->tabRect(index);
        return {tabBar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = ControlInterface::state();
        const QTabBar* tabBar = FPage ? TabBarOf(FPage->Notebook()) : nullptr;
        // Overwrites the base state's value, so a page that is not active still counts as visible
        // while its tab bar is.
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
    // Searched on each call, so the position stays right when pages are added or removed; -1 when
    // the page is gone or has no notebook.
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

// The notebook, its pages and its tab bar.
QAccessibleInterface* NotebookInterfaceMaker(QWidget* widget)
{
    // A tab bar is recognised by the control its parent widget belongs to; one outside a notebook
    // gets no interface here.
    if (auto* tabBar = qobject_cast<QTabBar*>(widget)) {
        if (auto* notebook = qobject_cast<TTabbedNotebook*>(ControlOf(widget->parentWidget())))
            return new TabListInterface(tabBar, *notebook);
        return nullptr;
    }
    TControl* control = ControlOf(widget);
    if (auto* notebook = qobject_cast<TTabbedNotebook*>(control))
        return new NotebookInterface(widget, *notebook);
    if (auto* page = qobject_cast<TTabPage*>(control))
        return new PageInterface(widget, *page);
    return nullptr;
}

}  // namespace

void InstallNotebookAccessibility() { AddAccessibleMaker(&NotebookInterfaceMaker); }

}  // namespace zel
