/*
 * Turns Escape into a button event that the dialog processes itself; the event carries just the
 * id, and no button object is looked up.
 */
#include "uikit/dialog_escape.h"

#include <wx/app.h>
#include <wx/dialog.h>

void zvkClickOnEscape(wxDialog& dialog, int buttonId)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, buttonId](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || !dialog.GetHandle()) {
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, buttonId);
        click.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(click);
        wxWakeUpIdle();
    });
}
