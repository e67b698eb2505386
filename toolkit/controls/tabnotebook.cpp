// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "tabnotebook.h"

#include "notebookaccessibility_p.h"
#include "stdctrls.h"
#include <zel/private/accessibility_p.h>

#include <QFrame>
#include <QScopedValueRollback>
#include <QTabBar>

#include <algorithm>

namespace zel {

namespace {

// The tabs are one fixed height, whatever the style asks for, so that the page area's top
// edge stays where pages are placed.
constexpr int kTabBarHeight = 22;
// Left free on both sides of the tab bar, so LayoutChrome subtracts it twice from the width.
constexpr int kTabBarIndent = 2;

// Tab widths still come from the style; only the height is overridden.
class NotebookTabBar : public QTabBar {
public:
    NotebookTabBar()
    {
        setDrawBase(false);
        // Tabs keep their hinted width instead of stretching to fill the bar.
        setExpanding(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        return {QTabBar::tabSizeHint(index).width(), kTabBarHeight};
    }
};

}  // namespace

TTabbedNotebook::TTabbedNotebook(TComponent* owner) : TWinControl(owner), FTabFont(new TFont(this))
{
    InstallNotebookAccessibility();
    auto* peer = new QWidget;
    auto* frame = new QFrame(peer);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* tabBar = new NotebookTabBar;
    tabBar->setParent(peer);
    // Both pointers turn null when the peer and its children are destroyed, so later uses check
    // them first.
    FFrame = frame;
    FTabBar = tabBar;
    AttachPeer(peer);
    connect(tabBar, &QTabBar::currentChanged, this, [this](int index) { TabSelected(index); });
    connect(FTabFont, &TFont::Changed, this, [this] { ApplyTabFont(); });
    ApplyTabFont();
    SetBounds(Left(), Top(), 300, 250);
    ApplyTextColor(peer, Font()->Color());
}

TTabbedNotebook::~TTabbedNotebook()
{
    // The tab bar goes with the peer after this object is gone; it must not call back.
    if (FTabBar)
        FTabBar->disconnect(this);
}

TRect TTabbedNotebook::PageRect() const
{
    // The maxima keep the area from turning inside out: at Width 8, Right is max(5, 3) = 5, which
    // gives width 0 instead of -2.
    return {kPageMargin, kPageTop, std::max(kPageMargin, Width() - kPageMargin),
            std::max(kPageTop, Height() - kPageMargin)};
}

TTabPage* TTabbedNotebook::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return FPages[static_cast<size_t>(index)];
}

void TTabbedNotebook::SetPageIndex(int value)
{
    if (FPageIndex == value)
        return;
    // While loading, an index may arrive before its page does; Loaded() checks it once the pages
    // are there.
    if (!Loading() && !Page(value))
        return;
    FPageIndex = value;
    ShowActivePage();
}

QString TTabbedNotebook::ActivePage() const
{
    const TTabPage* page = Page(FPageIndex);
    return page ? page->Caption() : QString();
}

void TTabbedNotebook::SetActivePage(const QString& caption)
{
    // The match is exact, case included, and a caption that no page has leaves the active page as
    // it was.
    const auto found = std::find_if(FPages.begin(), FPages.end(), [&](const TTabPage* page) {
        return page->Caption() == caption;
    });
    if (found != FPages.end())
        SetPageIndex(static_cast<int>(found - FPages.begin()));
}

void TTabbedNotebook::SetTabFont(TFont* value)
{
    // Only the values are copied. FTabFont stays the same object, so its Changed connection holds
    // and refreshes the tabs.
    if (value && value != FTabFont)
        FTabFont->Assign(*value);
}

void TTabbedNotebook::Loaded()
{
    TWinControl::Loaded();
    // An index kept during loading may still name no page; the first page is shown then.
    if (!Page(FPageIndex))
        FPageIndex = 0;
    ShowActivePage();
}

QWidget* TTabbedNotebook::FocusStop() const { return FTabBar; }

void TTabbedNotebook::InsertControl(TControl* control)
{
    TWinControl::InsertControl(control);
    auto* page = qobject_cast<TTabPage*>(control);
    if (!page)
        return;
    // Pages and tabs are appended together, so an index means the same page in both.
    FPages.push_back(page);
    if (FTabBar) {
        // QTabBar makes its first tab current and emits currentChanged(0). Unguarded, that would
        // reset a PageIndex of 2 read from a form to 0.
        const QScopedValueRollback syncing(FSyncingTabs, true);
        FTabBar->addTab(page->Caption());
    }
    PlacePage(*page);
    ShowActivePage();
}

void TTabbedNotebook::RemoveControl(TControl* control)
{
    TWinControl::RemoveControl(control);
    RemovePage(control);
}

// With four pages and page 2 active, removing page 1 lowers the index to 1, still the same page;
// removing page 2 keeps index 2, now its successor. With three pages, removing active page 2 steps
// back to 1. Removing the only page leaves 0.
void TTabbedNotebook::RemovePage(const TControl* control)
{
    // The search goes by address and ignores a control it does not find, so a second call for a
    // page already taken out does no harm.
    const auto found = std::find(FPages.begin(), FPages.end(), control);
    if (found == FPages.end())
        return;
    const int index = static_cast<int>(found - FPages.begin());
    FPages.erase(found);
    if (FTabBar) {
        // removeTab may move the current tab; the guard keeps FPageIndex unchanged until it is
        // adjusted below.
        const QScopedValueRollback syncing(FSyncingTabs, true);
        FTabBar->removeTab(index);
    }
    // The page that was active stays active; when it was the one removed, its successor (or
    // the new last page) takes over.
    if (index < FPageIndex || FPageIndex >= PageCount())
        FPageIndex = std::max(0, FPageIndex - 1);
    ShowActivePage();
}

void TTabbedNotebook::PageCaptionChanged(const TTabPage* page)
{
    const auto found = std::find(FPages.begin(), FPages.end(), page);
    if (found != FPages.end() && FTabBar)
        FTabBar->setTabText(static_cast<int>(found - FPages.begin()), page->Caption());
}

void TTabbedNotebook::TabSelected(int index)
{
    // Only a change made outside the guarded sections, such as a user's click, selects a page
    // here.
    if (!FSyncingTabs)
        SetPageIndex(index);
}

void TTabbedNotebook::BoundsChanged()
{
    TWinControl::BoundsChanged();
    LayoutChrome();
    for (TTabPage* page : FPages)
        PlacePage(*page);
}

void TTabbedNotebook::PlacePage(TTabPage& page) const
{
    const TRect area = PageRect();
    page.SetBounds(static_cast<int16_t>(area.Left), static_cast<int16_t>(area.Top),
                   static_cast<int16_t>(area.Right - area.Left),
                   static_cast<int16_t>(area.Bottom - area.Top));
}

void TTabbedNotebook::LayoutChrome()
{
    // The frame starts at 26 - 5 = 21 and the tab bar at 21 + 1 - 22 = 0, so the bar's last pixel
    // row lies over the frame's top row.
    const int frameTop = kPageTop - kPageMargin;
    if (FTabBar)
        FTabBar->setGeometry(kTabBarIndent, frameTop + 1 - kTabBarHeight,
                             std::max(0, Width() - 2 * kTabBarIndent), kTabBarHeight);
    if (FFrame)
        FFrame->setGeometry(0, frameTop, Width(), std::max(0, Height() - frameTop));
}

void TTabbedNotebook::ShowActivePage()
{
    // This names the state that changed, not its new value, so it serves both the page shown and
    // the page hidden.
    QAccessible::State selection;
    selection.selected = true;
    for (int i = 0; i < PageCount(); ++i) {
        TTabPage& page = *FPages[static_cast<size_t>(i)];
        // Must be worked out before SetVisible, after which the old visibility is lost.
        const bool changed = page.Visible() != (i == FPageIndex);
        page.SetVisible(i == FPageIndex);
        // To a screen reader the page is a tab, selected while active.
        if (changed)
            AnnounceStateChange(page, selection);
    }
    // The tab bar is left alone while the index names no page, as can happen during loading.
    if (FTabBar && Page(FPageIndex) && FTabBar->currentIndex() != FPageIndex) {
        const QScopedValueRollback syncing(FSyncingTabs, true);
        FTabBar->setCurrentIndex(FPageIndex);
    }
}

void TTabbedNotebook::FontChanged()
{
    TWinControl::FontChanged();
    ApplyTextColor(Peer(), Font()->Color());
}

void TTabbedNotebook::ApplyTabFont()
{
    if (!FTabBar)
        return;
    FTabBar->setFont(FTabFont->ToQFont());
    ApplyTextColor(FTabBar, FTabFont->Color());
}

// ---------------------------------------------------------------------------------------------

TTabPage::TTabPage(TComponent* owner) : TWinControl(owner)
{
    // A page can be created without a notebook, so it does not rely on the notebook's constructor
    // for this.
    InstallNotebookAccessibility();
    AttachPeer(new QWidget);
}

TTabPage::~TTabPage()
{
    // Leave the notebook while still a page, so that it can drop the tab.
    if (TTabbedNotebook* notebook = Notebook())
        notebook->RemovePage(this);
}

// Null when the page has no parent or its parent is not a notebook.
TTabbedNotebook* TTabPage::Notebook() const { return qobject_cast<TTabbedNotebook*>(Parent()); }

void TTabPage::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    const TTabbedNotebook* notebook = Notebook();
    if (!notebook) {
        TWinControl::SetBounds(left, top, width, height);
        return;
    }
    // The arguments are ignored here: in a 300 by 250 notebook the page gets (5, 26) and size 290
    // by 219, whatever was asked for.
    const TRect area = notebook->PageRect();
    TWinControl::SetBounds(static_cast<int16_t>(area.Left), static_cast<int16_t>(area.Top),
                           static_cast<int16_t>(area.Right - area.Left),
                           static_cast<int16_t>(area.Bottom - area.Top));
}

// Without a notebook there is no tab to update; InsertControl reads the caption when the page
// joins one.
void TTabPage::CaptionChanged()
{
    if (TTabbedNotebook* notebook = Notebook())
        notebook->PageCaptionChanged(this);
}

}  // namespace zel
