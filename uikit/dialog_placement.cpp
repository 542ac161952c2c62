/*
 * Places a dialog right away and again after each time it is shown, the second time only when the
 * show event is done.
 */
#include "uikit/dialog_placement.h"

#include <wx/dialog.h>

void zvkPlaceWhenShown(wxDialog& dialog, const std::function<void(wxDialog&)>& place)
{
    place(dialog);
    dialog.Bind(wxEVT_SHOW, [&dialog, place](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            dialog.CallAfter([&dialog, place] { place(dialog); });
    });
}

void zvkCentreOnParentWhenShown(wxDialog& dialog)
{
    zvkPlaceWhenShown(dialog, [](wxDialog& shown) { shown.CentreOnParent(); });
}
