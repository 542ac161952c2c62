/*
 * Defines the events around a popup menu and creates the menu with its groups already in place, so
 * later contributors need not care who adds first.
 */
#include "views/popup_menu.h"

#include "uikit/menu.h"

wxDEFINE_EVENT(zvkEVT_POPUP_MENU_OPENING, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_POPUP_MENU_CLOSED, wxCommandEvent);

std::shared_ptr<zvkMenu> zvkCreatePopupMenu()
{
    auto menu = std::make_shared<zvkMenu>(1);
    for (const int group : {zvkPopupGroupCopy, zvkPopupGroupOwner, zvkPopupGroupSelection, zvkPopupGroup2,
                            zvkPopupGroup3, zvkPopupGroupSectors, zvkPopupGroup4})
        menu->AddGroup(group, -1);
    return menu;
}
