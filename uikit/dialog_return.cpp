/*
 * Catches keys at the dialog's character hook, before the focused control gets them as ordinary
 * key events, and turns Return into a click on the default item.
 */
#include "uikit/dialog_return.h"

#include "uikit/advanced_button.h"

#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace {

// Where Return means something else than the default button.
bool keepsReturn(const wxWindow* focus)
{
    if (!focus)
        return false;
    if (dynamic_cast<const zvkAdvancedButton*>(focus) || dynamic_cast<const wxAnyButton*>(focus))
        return true;
    const auto* text = dynamic_cast<const wxTextCtrl*>(focus);
    return text && text->IsMultiLine();
}

} // namespace

void zvkClickDefaultOnReturn(wxDialog& dialog)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Looked up at each key press, so a default item set after binding counts too.
        wxWindow* item = dialog.GetDefaultItem();
        if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || !item || !item->IsShown() || !item->IsEnabled() ||
            keepsReturn(wxWindow::FindFocus())) {
            // Skipping lets the key travel on to the focused control; without it the hook would
            // swallow typing.
            event.Skip();
            return;
        }
        if (auto* button = dynamic_cast<zvkAdvancedButton*>(item)) {
            button->Click();
        } else {
            // Carries the item's id and object, as a real click does.
            wxCommandEvent click(wxEVT_BUTTON, item->GetId());
            click.SetEventObject(item);
            item->GetEventHandler()->ProcessEvent(click);
        }
        // The modal loop may be waiting for an event.
        wxWakeUpIdle();
    });
}
