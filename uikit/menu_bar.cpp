/*
 * Shows a row of buttons that open popup menus. AddMenu ties a button and a menu to one id, by
 * which later lookups find either. A click reaches OnButton, which resets an auto-reset menu, lets
 * the parent fill it through zvkEVT_MENU_OPENING, tidies it and pops it up at the button's lower
 * edge. Adding, showing or hiding a button ends in fitToRow, so the panel keeps the size its shown
 * buttons need.
 */
#include "uikit/menu_bar.h"

#include "uikit/advanced_button.h"
#include "uikit/fonts.h"
#include "uikit/menu.h"
#include "uikit/text_extent.h"
#include "uikit/work_area.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>

#include <algorithm>

wxDEFINE_EVENT(zvkEVT_MENU_OPENING, wxCommandEvent);

namespace {

constexpr unsigned menuButtonStyle = zvkAdvancedButtonHoverMode | zvkAdvancedButtonToggle | zvkAdvancedButtonNoFocus;

// An estimate of the menu's width: its widest label with room for the
// check mark and the accelerator.
int widestItem(const zvkMenu* menu)
{
    const wxFont font = zvkGetDefaultFont();
    int widest = 0;
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (!item->IsSeparator())
            widest = std::max(widest, zvkGetTextWidth(zvkToStdString(item->GetItemLabel()) + "WWWWWWWW", font));
    }
    return widest;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkMenuBar, zvkPanel)
    EVT_BUTTON(wxID_ANY, zvkMenuBar::OnButton)
wxEND_EVENT_TABLE()

zvkMenuBar::zvkMenuBar(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel"),
      m_sizer(new wxBoxSizer(wxHORIZONTAL))
{
    // The window owns the sizer from here on and deletes it.
    SetSizer(m_sizer);
}

// Defined where zvkMenu is a complete type, which the unique_ptrs in m_ownedMenus need to delete
// the menus.
zvkMenuBar::~zvkMenuBar() = default;

bool zvkMenuBar::AddMenu(int id, const std::string& label, zvkMenu* menu)
{
    auto* button = new zvkAdvancedButton(this, id, label, wxNullBitmap, menuButtonStyle);
    button->SetBitmapMargins(5, 0);
    button->SetFont(zvkGetBoldFont());
    // Invisible until the button is highlighted.
    button->SetBorder(1, GetBackgroundColour());
    button->hoverBorderColour = highlightFrameColour;
    button->hoverBrush = wxBrush(highlightFaceColour, wxBRUSHSTYLE_SOLID);
    button->SetLabelColour(GetForegroundColour());
    m_buttons.push_back(button);
    m_sizer->Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    fitToRow();

    m_menus.emplace(id, menu);
    // One menu may be added under several ids but is owned once, as a second unique_ptr would
    // delete it again.
    const bool owned = std::any_of(m_ownedMenus.begin(), m_ownedMenus.end(),
                                   [menu](const std::unique_ptr<zvkMenu>& held) { return held.get() == menu; });
    if (menu && !owned)
        m_ownedMenus.emplace_back(menu);
    return true;
}

zvkMenu* zvkMenuBar::FindMenu(int id) const
{
    const auto found = m_menus.find(id);
    return found == m_menus.end() ? nullptr : found->second;
}

int zvkMenuBar::GetMenuId(const zvkMenu* menu) const
{
    for (const auto& [id, recorded] : m_menus) {
        if (recorded == menu)
            return id;
    }
    return -1;
}

zvkAdvancedButton* zvkMenuBar::findButton(int id) const
{
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [id](const zvkAdvancedButton* button) { return button->GetId() == id; });
    return found == m_buttons.end() ? nullptr : *found;
}

void zvkMenuBar::ShowMenu(int id, bool show)
{
    if (zvkAdvancedButton* button = findButton(id)) {
        // Hiding through the sizer also gives up the button's room in the row.
        m_sizer->Show(button, show);
        fitToRow();
    }
}

bool zvkMenuBar::IsMenuShown(int id) const
{
    const zvkAdvancedButton* button = findButton(id);
    return button && button->IsShown();
}

bool zvkMenuBar::SetBackgroundColour(const wxColour& colour)
{
    for (zvkAdvancedButton* button : m_buttons)
        button->SetBackgroundColour(colour);
    return zvkPanel::SetBackgroundColour(colour);
}

bool zvkMenuBar::SetForegroundColour(const wxColour& colour)
{
    for (zvkAdvancedButton* button : m_buttons)
        button->SetLabelColour(colour);
    return zvkPanel::SetForegroundColour(colour);
}

void zvkMenuBar::fitToRow()
{
    Layout();
    Fit();
}

void zvkMenuBar::PopupMenuAt(zvkMenu* menu, const wxPoint& position)
{
    PopupMenu(menu, position);
}

wxPoint zvkMenuBar::popupPosition(const zvkAdvancedButton* button, const zvkMenu* menu) const
{
    // The position is in client coordinates, as PopupMenu expects; only the test against the work
    // area uses screen ones. A button at x 100, y 0, 60 wide and 24 high gives (101, 22), or x 158
    // when the menu would not fit.
    const wxRect bounds = button->GetRect();
    wxPoint position(bounds.x + 1, bounds.y + bounds.height - 2);
    // A menu that would run off the work area opens leftwards from the
    // button's right edge instead.
    const wxRect workArea = zvkGetWorkAreaRect();
    if (ClientToScreen(position).x + widestItem(menu) > workArea.x + workArea.width - 1)
        position.x = bounds.x + bounds.width - 2;
    return position;
}

void zvkMenuBar::OnButton(wxCommandEvent& event)
{
    auto* button = dynamic_cast<zvkAdvancedButton*>(FindWindow(event.GetId()));
    zvkMenu* menu = FindMenu(event.GetId());
    // The event table takes button events of any id, so one without a button or a menu here ends
    // at this test.
    if (!button || !menu)
        return;
    if (menu->IsAutoReset())
        menu->Reset();

    wxCommandEvent opening(zvkEVT_MENU_OPENING, GetId());
    opening.SetInt(event.GetId());
    // ProcessEvent runs the handlers before it returns, so what they append is in the menu when it
    // is tidied and counted.
    GetParent()->GetEventHandler()->ProcessEvent(opening);

    if (menu->IsAutoReset())
        menu->TidySeparators();
    // A menu that nobody filled is not popped up, but its button must not stay toggled.
    if (menu->GetMenuItemCount() == 0) {
        button->SetToggled(false);
        return;
    }
    PopupMenuAt(menu, popupPosition(button, menu));
    // PopupMenu returns once the menu is closed, so the button is released only then.
    button->SetToggled(false);
    button->ResetHover();
}
