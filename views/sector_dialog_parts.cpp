/*
 * Gives the sector dialogs their translated texts, their OK and Cancel buttons and one common way
 * to end. The handlers bound here lead to endDialog, which records the answer and closes or hides
 * the dialog but never destroys it.
 */
#include "views/sector_dialog_parts.h"

#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

std::string zvkSectorsText(const char* key)
{
    return zvkTranslate("tr_SectorsDialog", key);
}

namespace {

// Also ends a dialog shown without a modal loop.
void endDialog(wxDialog& dialog, int answer)
{
    // EndModal is valid only while ShowModal is running.
    if (dialog.IsModal()) {
        dialog.EndModal(answer);
        return;
    }
    dialog.SetReturnCode(answer);
    dialog.Hide();
}

} // namespace

void zvkBindSectorDialogButtons(wxDialog& dialog)
{
    dialog.Bind(
        wxEVT_BUTTON, [&dialog](wxCommandEvent&) { endDialog(dialog, wxID_OK); }, wxID_OK);
    dialog.Bind(
        wxEVT_BUTTON, [&dialog](wxCommandEvent&) { endDialog(dialog, wxID_CANCEL); }, wxID_CANCEL);
    // The event is not skipped, so the default close handling of wxWidgets does not run.
    dialog.Bind(wxEVT_CLOSE_WINDOW, [&dialog](wxCloseEvent&) { endDialog(dialog, wxID_CANCEL); });
    zvkClickOnEscape(dialog, wxID_CANCEL);
}

// The row has no owner until the caller puts it into a sizer; ok must not be null.
wxSizer* zvkCreateSectorDialogButtonRow(wxDialog& dialog, wxButton** ok)
{
    *ok = zvkCreateButton(&dialog, wxID_OK, zvkSectorsText("BtnOk"));
    wxButton* cancel = zvkCreateButton(&dialog, wxID_CANCEL, zvkSectorsText("BtnCancel"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(*ok, 0, wxRIGHT, zvkGetBorderSize());
    row->Add(cancel);
    return row;
}
