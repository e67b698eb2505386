// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// TTabbedNotebook: a row of tabs across the top over a framed page area, one TTabPage per tab,
// of which only the active one is shown. Tab captions may carry '&' accelerators.

#include <zel/published.h>
#include <zel/wincontrol.h>
#include <zel/zeltoolkit_export.h>

#include <QPointer>

#include <vector>

class QFrame;
class QTabBar;

namespace zel {

class TTabPage;

class ZEL_TOOLKIT_EXPORT TTabbedNotebook : public TWinControl {
    Q_OBJECT
    ZEL_PUBLISHED_ALIGN
    ZEL_PUBLISHED_FONT
    ZEL_PUBLISHED_WITH_DEFAULT(int, PageIndex, "0")
    Q_PROPERTY(zel::TFont* TabFont READ TabFont WRITE SetTabFont)
    ZEL_PUBLISHED_TAB_ORDER

public:
    Q_INVOKABLE explicit TTabbedNotebook(zel::TComponent* owner);
    ~TTabbedNotebook() override;

    // Pages sit this far inside the notebook's left, right and bottom edges, and this far down.
    static constexpr int kPageMargin = 5;
    static constexpr int kPageTop = 26;
    // Where every page is placed: (5, 26) with size (Width - 10, Height - 31).
    TRect PageRect() const;

    // The pages in the order they were given the notebook as parent.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabPage* Page(int index) const;

    // The active page. While a form is read any index is kept, since the pages follow;
    // otherwise an index that names no page is ignored.
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int value);
    // The active page's caption; setting a caption activates the first page that has it.
    QString ActivePage() const;
    void SetActivePage(const QString& caption);

    // To a screen reader the notebook is a layer around its tab list (notebookaccessibility_p.h):
    // its pages are the tabs, each named by its caption.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Client; }

    // The font of the tabs alone; the pages use Font.
    TFont* TabFont() const { return FTabFont; }
    void SetTabFont(TFont* value);

    void Loaded() override;

protected:
    // The tabs take the focus; the active page's controls follow them in tab order.
    QWidget* FocusStop() const override;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    void BoundsChanged() override;
    void FontChanged() override;

private:
    friend class TTabPage;
    void RemovePage(const TControl* control);
    void PageCaptionChanged(const TTabPage* page);
    void TabSelected(int index);
    void LayoutChrome();
    void PlacePage(TTabPage& page) const;
    void ShowActivePage();
    void ApplyTabFont();

    QPointer<QTabBar> FTabBar;
    QPointer<QFrame> FFrame;
    TFont* FTabFont;
    std::vector<TTabPage*> FPages;
    int FPageIndex = 0;
    // Set while tabs are added or removed, when the tab bar moves its current tab by itself.
    bool FSyncingTabs = false;
};

// One page of a tabbed notebook; its caption is the tab's text.
class ZEL_TOOLKIT_EXPORT TTabPage : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    Q_INVOKABLE explicit TTabPage(zel::TComponent* owner);
    ~TTabPage() override;

    TTabbedNotebook* Notebook() const;
    // A page of a notebook always fills the notebook's page area.
    void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height) override;
    QAccessible::Role AccessibleRole() const override { return QAccessible::PageTab; }

protected:
    void CaptionChanged() override;
};

}  // namespace zel
