#pragma once
// The popup menus of the image views and of the containers that hold them:
// one grouped menu per opening, filled by the window and by everyone who
// hears its opening event.
#include <wx/event.h>

#include <memory>

class zvkMenu;

// Popup groups, in the order the menu lists them.
enum zvkPopupGroup : int {
    zvkPopupGroupCopy = 6,
    zvkPopupGroupOwner = 0,
    zvkPopupGroupSelection = 1,
    zvkPopupGroup2 = 2,
    zvkPopupGroup3 = 3,
    zvkPopupGroupSectors = 5,
    zvkPopupGroup4 = 4,
};

// A new menu, rebuilt at every opening, with the groups 6, 0, 1, 2, 3, 5, 4.
std::shared_ptr<zvkMenu> zvkCreatePopupMenu();

// Before a popup menu shows; the event's client data is the zvkMenu.
wxDECLARE_EVENT(zvkEVT_POPUP_MENU_OPENING, wxCommandEvent);
// After it closed.
wxDECLARE_EVENT(zvkEVT_POPUP_MENU_CLOSED, wxCommandEvent);
