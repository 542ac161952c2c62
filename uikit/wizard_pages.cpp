// The wizard's pages: the list, the page buttons, changing the current page
// and the bottom bar with Back and Next.
#include "uikit/wizard.h"

#include "foundation/translated_string.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/fonts.h"
#include "uikit/menu_bar.h"
#include "uikit/panel.h"
#include "uikit/static_text.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wizard_page.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr unsigned pageButtonStyle = zvkAdvancedButtonBitmapLeft | zvkAdvancedButtonHoverMode |
    zvkAdvancedButtonToggle | zvkAdvancedButtonPressedFace;

// A button may be retired from inside its own click (Next destroys the bar
// it sits in): it leaves the bar and its id at once and is deleted when the
// event loop is next idle.
void retire(zvkAdvancedButton* button)
{
    button->Hide();
    // A rebuilt bar may hold a new button with the same id under the same parent, so the old one
    // gives up its id while it waits for deletion.
    button->SetId(wxID_ANY);
    wxTheApp->ScheduleForDestruction(button);
}

} // namespace

// ---- Hooks ----

bool zvkWizard::CanClose(bool)
{
    return true;
}

bool zvkWizard::GoNext()
{
    return GoToNeighbourPage(+1);
}

bool zvkWizard::GoBack()
{
    return GoToNeighbourPage(-1);
}

// No page counts as one that cannot be shown. The Next and Back checks rely on this when
// GetNeighbourPage returns nullptr.
bool zvkWizard::CanShowPage(zvkWizardPage* page)
{
    return page && page->CanShow();
}

bool zvkWizard::CanGoNext(zvkWizardPage* page)
{
    return page && page->CanGoNext();
}

bool zvkWizard::CanGoBack(zvkWizardPage* page)
{
    return page && page->CanGoBack();
}

bool zvkWizard::CanSelectPage(zvkWizardPage*)
{
    return true;
}

void zvkWizard::OnPageEnter(zvkWizardPage* page)
{
    if (page)
        page->OnEnter();
}

void zvkWizard::OnPageShown(zvkWizardPage* page)
{
    if (page)
        page->OnShown();
}

void zvkWizard::OnPageLeave(zvkWizardPage* page)
{
    if (page)
        page->OnLeave();
}

bool zvkWizard::CanLeavePage(zvkWizardPage* page)
{
    // With no current page there is nothing to ask, so leaving is allowed.
    return !page || page->CanLeave();
}

// ---- The page list ----

int zvkWizard::pageIndex(const zvkWizardPage* page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

bool zvkWizard::ContainsPage(const zvkWizardPage* page) const
{
    return pageIndex(page) >= 0;
}

// Takes the next page in the list even when it is disabled, unlike GetNeighbourPage; the last page
// and an unlisted one give nullptr.
zvkWizardPage* zvkWizard::GetPageAfter(const zvkWizardPage* page) const
{
    const int index = pageIndex(page);
    if (index < 0 || index + 1 >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<size_t>(index) + 1];
}

// Keeps m_pages, m_pageButtons and the page sizer in the same order, since other methods use one
// index for both lists. A page already in the list is refused before a button is created for it.
bool zvkWizard::AddPage(zvkWizardPage* page, bool append)
{
    if (ContainsPage(page))
        return false;
    const int id = zvkIds.WizardPageButtons.GetId() + static_cast<int>(m_pageButtons.size());
    auto* button = new zvkAdvancedButton(m_outerPanel, id, page->GetTitle(), page->bitmap, pageButtonStyle);
    // Colours the owner left unset keep the button's own.
    if (pageButtonFaceColour.IsOk())
        button->SetBackgroundColour(pageButtonFaceColour);
    button->SetBorder(1, pageButtonBorderColour);
    if (m_pageBackgroundColour.IsOk()) {
        button->hoverBorderColour = m_pageBackgroundColour;
        // The current page's button stays pressed and so shows the page's own background colour.
        button->SetPressedFaceColour(m_pageBackgroundColour);
    }
    if (m_pageForegroundColour.IsOk())
        button->SetLabelColour(m_pageForegroundColour);
    button->pressedPenStep = 0;
    wxFont font = zvkGetBoldFont();
    font.SetPointSize(10);
    font.SetUnderlined(true);
    button->SetFont(font);
    button->SetBitmapMargins(10, 10);
    button->SetMinSize(wxSize(button->GetMinSize().x, 50));

    wxSizer* pages = m_pagePanel->GetSizer();
    // The button overlaps the column's right edge by one pixel.
    if (append) {
        m_pages.push_back(page);
        pages->Add(page, 1, wxEXPAND, 0);
        m_pageButtons.push_back(button);
        m_pageButtonColumn->Add(button, 0, wxEXPAND | wxRIGHT, -1);
    } else {
        m_pages.insert(m_pages.begin(), page);
        pages->Insert(0, page, 1, wxEXPAND, 0);
        m_pageButtons.insert(m_pageButtons.begin(), button);
        // After the column's width spacer.
        m_pageButtonColumn->Insert(1, button, 0, wxEXPAND | wxRIGHT, -1);
        // The current page keeps its place in the list.
        if (m_currentPage)
            ++m_currentIndex;
    }
    button->Show(m_pageButtonColumnShown);
    // A page added to an empty list is left as it is; later ones stay hidden until ShowPage.
    if (m_pages.size() > 1)
        page->Hide();
    return true;
}

// Takes the page and its button out of both lists at the same index. With the current page at
// index 2, removing index 0 moves m_currentIndex to 1. The page window is only detached from its
// sizer, not deleted, while its button is retired.
bool zvkWizard::RemovePage(zvkWizardPage* page)
{
    const int index = pageIndex(page);
    if (index < 0)
        return false;
    m_pages.erase(m_pages.begin() + index);
    // The current page keeps its place in the list.
    if (m_currentPage && index < m_currentIndex)
        --m_currentIndex;
    zvkAdvancedButton* button = m_pageButtons[static_cast<size_t>(index)];
    m_pageButtons.erase(m_pageButtons.begin() + index);
    m_pageButtonColumn->Detach(button);
    m_pagePanel->GetSizer()->Detach(page);
    retire(button);
    return true;
}

// Steps over disabled pages and does not wrap round. From index 1 of four pages with page 2
// disabled, +1 gives page 3 and -1 gives page 0. CanShow is not asked here, so an enabled page
// that refuses to be shown blocks the move instead of being skipped. A direction of 0 counts as
// forward.
zvkWizardPage* zvkWizard::GetNeighbourPage(int direction) const
{
    const int step = direction < 0 ? -1 : +1;
    for (int index = m_currentIndex + step; index >= 0 && index < static_cast<int>(m_pages.size()); index += step) {
        if (m_pages[static_cast<size_t>(index)]->enabled)
            return m_pages[static_cast<size_t>(index)];
    }
    return nullptr;
}

bool zvkWizard::GoToNeighbourPage(int direction)
{
    zvkWizardPage* page = GetNeighbourPage(direction);
    return page && ShowPage(page);
}

// Returns true when the page is current afterwards, also when it already was, in which case no
// hook runs. The new page's conditions are checked first and the current page is asked last, so
// CanLeave is not called for a move that would fail anyway. A refusal by either leaves the current
// page visible.
bool zvkWizard::ShowPage(zvkWizardPage* page)
{
    if (!page)
        return false;
    if (page == m_currentPage)
        return true;
    // Before the first page change no page is current, but the front page may still be visible
    // from AddPage.
    if (!m_currentPage && !m_pages.empty() && m_pages.front() != page)
        m_pages.front()->Hide();
    const int index = pageIndex(page);
    if (index < 0 || !page->enabled || !CanShowPage(page) || !CanSelectPage(page))
        return false;
    if (m_currentPage) {
        if (!CanLeavePage(m_currentPage))
            return false;
        m_currentPage->Hide();
        OnPageLeave(m_currentPage);
    }

    // Both members are set before OnPageEnter, so the hook already sees the new page as current.
    // It runs while the page has its size but before Show, which lets it fill the page unseen.
    m_currentPage = page;
    m_currentIndex = index;
    const wxSize area = m_pagePanel->GetClientSize();
    page->SetSize(0, 0, area.x, area.y, wxSIZE_AUTO);
    OnPageEnter(page);
    page->Show();
    m_pagePanel->Layout();
    // The title itself does not change; now that the page is current, the call puts it into the
    // title label.
    SetPageTitle(page, page->GetTitle());

    const int enabledPages = static_cast<int>(
        std::count_if(m_pages.begin(), m_pages.end(), [](const zvkWizardPage* p) { return p->enabled; }));
    // The page menu is offered only when there is a choice, so a single enabled page hides it. The
    // menu line is laid out again only when that changes.
    const bool showPageMenu = enabledPages > 1;
    if (m_menuBar->IsMenuShown(zvkIds.WizardMenuPage.GetId()) != showPageMenu) {
        m_menuBar->ShowMenu(zvkIds.WizardMenuPage.GetId(), showPageMenu);
        m_menuLine->Layout();
    }
    // The bar depends on m_currentPage and m_currentIndex, so it is rebuilt after both are set and
    // before the focus goes to one of its buttons.
    UpdateButtons();
    m_outerPanel->Layout();
    // While the wizard itself is still hidden, the page is entered but not reported as shown.
    if (IsShown())
        OnPageShown(page);
    zvkRedrawWindow(page, false);
    markCurrentPageButton();
    focusLastRightButton();
    return true;
}

void zvkWizard::markCurrentPageButton()
{
    for (size_t i = 0; i < m_pageButtons.size(); ++i)
        m_pageButtons[i]->SetToggled(m_currentPage && m_pages[i] == m_currentPage);
}

// Searches from the right for a button that can take the focus: with Back, OK and a disabled Next,
// OK gets it and becomes the default item. When none qualifies, as with a hidden bar, the title
// bar takes the focus.
void zvkWizard::focusLastRightButton()
{
    for (auto record = m_rightButtons.rbegin(); record != m_rightButtons.rend(); ++record) {
        zvkAdvancedButton* button = record->button;
        if (button->IsShown() && button->IsEnabled()) {
            button->SetFocus();
            SetDefaultItem(button);
            return;
        }
    }
    m_titleBar->SetFocus();
}

void zvkWizard::SetPageTitle(zvkWizardPage* page, const std::string& title)
{
    if (!page)
        return;
    page->SetTitleText(title);
    if (page == m_currentPage) {
        m_pageTitle->SetText(title, false);
        m_menuLine->Layout();
    }
}

void zvkWizard::SetPagesBackgroundColour(const wxColour& colour)
{
    // The colour is kept for pages created later, whose constructor reads it.
    m_pageBackgroundColour = colour;
    for (zvkWizardPage* page : m_pages)
        page->SetBackgroundColour(colour);
}

void zvkWizard::SetPagesForegroundColour(const wxColour& colour)
{
    m_pageForegroundColour = colour;
    for (zvkWizardPage* page : m_pages)
        page->SetForegroundColour(colour);
    for (zvkAdvancedButton* button : m_pageButtons) {
        button->SetLabelColour(colour);
        button->Refresh(false);
    }
}

// ---- The bottom bar ----

void zvkWizard::clearButtonBar()
{
    // The records and the default item point at the buttons, so they are dropped before the
    // buttons are retired. Clear(false) then empties the sizers without deleting the windows,
    // which ScheduleForDestruction already takes care of.
    m_leftButtons.clear();
    m_rightButtons.clear();
    SetDefaultItem(nullptr);
    for (wxBoxSizer* group : {m_leftGroup, m_rightGroup}) {
        for (wxSizerItem* item : group->GetChildren()) {
            if (auto* button = dynamic_cast<zvkAdvancedButton*>(item->GetWindow()))
                retire(button);
        }
        group->Clear(false);
    }
}

// Rebuilds the bar from nothing. The right group normally reads Back, the page's buttons, Next;
// with zvkWizardPageRightButtonsFirst it reads the page's buttons, Back, Next. Any state set
// through EnableButton is lost, because the buttons are new ones.
zvkWizardPage* zvkWizard::UpdateButtons()
{
    if (!m_currentPage)
        return nullptr;
    clearButtonBar();
    zvkWizardPage* page = m_currentPage;
    page->AddLeftButtons();
    const bool rightButtonsFirst = (page->flags & zvkWizardPageRightButtonsFirst) != 0;
    if (rightButtonsFirst)
        page->AddRightButtons();

    // The arrows stand in for a missing picture: a translation "Back" becomes "<< Back" only when
    // backBitmap is unset.
    const std::string backLabel = (backBitmap.IsOk() ? "" : "<< ") + zvkTranslate("tr_Wizard", "BtnBack");
    const std::string nextLabel = zvkTranslate("tr_Wizard", "BtnNext") + (nextBitmap.IsOk() ? "" : " >>");
    addNavigationButton(zvkIds.WizardBack.GetId(), CanGoBack(page) && CanShowPage(GetNeighbourPage(-1)), backLabel,
                        backBitmap, zvkAdvancedButtonBitmapLeft);
    if (!rightButtonsFirst)
        page->AddRightButtons();
    addNavigationButton(zvkIds.WizardNext.GetId(), CanGoNext(page) && CanShowPage(GetNeighbourPage(+1)), nextLabel,
                        nextBitmap, zvkAdvancedButtonBitmapRight);

    m_buttonBar->Layout();
    if (!m_rightButtons.empty())
        SetDefaultItem(m_rightButtons.back().button);
    // This does nothing unless the page's class overrides SetFocus, as zvkWizardPage leaves it
    // empty.
    page->SetFocus();
    // CanShow may answer differently by now, so the page buttons are checked again along with the
    // bar.
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pageButtons[i]->Enable(m_pages[i]->enabled && CanShowPage(m_pages[i]));
    return page;
}

// A button that is not allowed is left out, or added disabled when the page's flag asks for it.
// m_currentPage is used unchecked, since UpdateButtons returns early without one.
void zvkWizard::addNavigationButton(int id, bool allowed, const std::string& label, const wxBitmap& bitmap,
                                    unsigned style)
{
    if (allowed) {
        AddRightButton(id, label, bitmap, style);
    } else if (m_currentPage->flags & zvkWizardPageShowDisabledNavigation) {
        AddRightButton(id, label, bitmap, style)->Disable();
        // AddRightButton has just appended its record, so back() is this button's.
        m_rightButtons.back().allowed = false;
    }
}

zvkAdvancedButton* zvkWizard::AddLeftButton(int id, const std::string& label, const wxBitmap& bitmap, unsigned style)
{
    return addBarButton(m_leftButtons, m_leftGroup, id, label, bitmap, style);
}

zvkAdvancedButton* zvkWizard::AddRightButton(int id, const std::string& label, const wxBitmap& bitmap, unsigned style)
{
    return addBarButton(m_rightButtons, m_rightGroup, id, label, bitmap, style);
}

zvkAdvancedButton* zvkWizard::addBarButton(std::vector<BarButton>& buttons, wxBoxSizer* group, int id,
                                           const std::string& label, const wxBitmap& bitmap, unsigned style)
{
    // Off-screen until the layout places it.
    zvkAdvancedButton* button = zvkCreateAdvancedButton(m_outerPanel, id, label, bitmap, style, wxPoint(10000, 10000),
                                                        true);
    button->SetBitmapMargins(3, button->GetBitmapMargins().y);
    // The width only grows: a minimum of 80 with a best width of 95 becomes 95, while a minimum of
    // 100 stays.
    const int bestWidth = button->GetBestSize().x;
    if (button->GetMinWidth() < bestWidth) {
        button->SetSize(bestWidth, button->GetSize().y);
        button->SetMinSize(wxSize(bestWidth, button->GetMinHeight()));
    }
    if (!m_outerSizer->IsShown(m_buttonBar))
        button->Hide();
    // The first button of a group gets no gap, each later one 5 pixels to its left.
    group->Add(button, 0, wxEXPAND | wxLEFT, group->IsEmpty() ? 0 : 5);
    buttons.push_back({button, true});
    return button;
}

// Both groups are searched and the first match in each is switched; an unknown id changes nothing.
void zvkWizard::EnableButton(int id, bool enable)
{
    for (const std::vector<BarButton>* buttons : {&m_leftButtons, &m_rightButtons}) {
        const auto found = std::find_if(buttons->begin(), buttons->end(),
                                        [id](const BarButton& record) { return record.button->GetId() == id; });
        if (found != buttons->end())
            found->button->Enable(enable);
    }
}
