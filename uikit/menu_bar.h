#pragma once
// A row of flat buttons, one per menu. A click announces the menu to the
// bar's parent with zvkEVT_MENU_OPENING, so that the owner can fill it, then
// pops it up under the button. The bar owns the menus given to it.
#include "uikit/panel.h"

#include <wx/colour.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class wxBoxSizer;
class zvkAdvancedButton;
class zvkMenu;

// Sent to the bar's parent before a menu opens: the id is the bar's, the
// integer the menu's (its button's id).
wxDECLARE_EVENT(zvkEVT_MENU_OPENING, wxCommandEvent);

class zvkMenuBar : public zvkPanel {
public:
    explicit zvkMenuBar(wxWindow* parent);
    ~zvkMenuBar() override;

    // Adds a button for the menu at the end of the row and fits the bar to
    // the row. An id already recorded keeps its first menu. True.
    bool AddMenu(int id, const std::string& label, zvkMenu* menu);
    zvkMenu* FindMenu(int id) const;
    // -1 for a menu not recorded.
    int GetMenuId(const zvkMenu* menu) const;
    // Shows or hides the menu's button and fits the bar again.
    void ShowMenu(int id, bool show);
    bool IsMenuShown(int id) const;

    // Of every menu button, then of the bar.
    bool SetBackgroundColour(const wxColour& colour) override;
    // The label colour of every menu button, then the bar's own colour.
    bool SetForegroundColour(const wxColour& colour) override;

    // Frame and face of a button under the pointer or pressed; buttons take
    // them when they are added.
    wxColour highlightFrameColour{255, 255, 255};
    wxColour highlightFaceColour{0, 0, 255};

protected:
    // Runs the menu at the point of the bar's client area until it closes.
    virtual void PopupMenuAt(zvkMenu* menu, const wxPoint& position);

private:
    zvkAdvancedButton* findButton(int id) const;
    wxPoint popupPosition(const zvkAdvancedButton* button, const zvkMenu* menu) const;
    void fitToRow();
    void OnButton(wxCommandEvent& event);

    std::map<int, zvkMenu*> m_menus;
    // Every menu given, once, even one whose id was taken.
    std::vector<std::unique_ptr<zvkMenu>> m_ownedMenus;
    std::vector<zvkAdvancedButton*> m_buttons;
    wxBoxSizer* m_sizer;

    wxDECLARE_EVENT_TABLE();
};
