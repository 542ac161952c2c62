#include "uikit/dialog_placement.h"

#include <wx/dialog.h>

void zvkCentreOnParentWhenShown(wxDialog& dialog)
{
    dialog.CentreOnParent();
    dialog.Bind(wxEVT_SHOW, [&dialog](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            dialog.CallAfter([&dialog] { dialog.CentreOnParent(); });
    });
}
