#pragma once
// Gives the gallery's item area the keyboard focus, as a click would.
#include "container/gui/gallery_item_area.h"
#include "container/gui/qzr_container.h"
#include "tests/support/gui_test.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

// True once the area, or an item it handed the focus on to, has it. The
// pointer inside the frame gives the frame the keyboard without a window
// manager.
inline bool FocusItemArea(wxFrame& frame, zvkQZRContainer& container)
{
    wxUIActionSimulator().MouseMove(frame.GetScreenPosition() + wxPoint(300, 120));
    container.GetItemArea()->SetFocus();
    return WaitFor([&container] {
        for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent()) {
            if (window == container.GetItemArea())
                return true;
        }
        return false;
    });
}
