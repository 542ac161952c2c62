#pragma once
// The main window's action menu as the user would see it once it opened.
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/window_ids.h"
#include "uikit/wizard.h"
#include "uikit/wx_string.h"

#include <string>
#include <vector>

// The labels of the action menu once it was announced, disabled ones marked
// with "-", separators as "|".
inline std::vector<std::string> openActionMenu(zvkWizard* window)
{
    const int actionMenu = zvkIds.WizardMenuAction.GetId();
    zvkMenu* menu = window->GetPanelMenuBar()->FindMenu(actionMenu);
    menu->Reset();
    wxCommandEvent opening(zvkEVT_MENU_OPENING, window->GetPanelMenuBar()->GetId());
    opening.SetInt(actionMenu);
    opening.SetEventObject(window->GetPanelMenuBar());
    window->GetEventHandler()->ProcessEvent(opening);
    menu->TidySeparators();
    std::vector<std::string> labels;
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        // Built by appending: GCC 12 warns falsely on "literal" + string.
        std::string label = item->IsSeparator() ? "|" : (item->IsEnabled() ? "" : "-");
        if (!item->IsSeparator())
            label += zvkToStdString(item->GetItemLabelText());
        labels.push_back(label);
    }
    return labels;
}
