/*
 * Asks the modal hook first and opens the system's dialog only when the hook gives no answer.
 */
#include "charts/colour_chooser.h"

#include "foundation/modal_hook.h"
#include "uikit/wx_string.h"

#include <wx/colordlg.h>
#include <wx/defs.h>

std::optional<wxColour> zvkChooseColour(wxWindow* parent, const wxColour& start)
{
    const std::string startText = zvkToStdString(start.GetAsString(wxC2S_HTML_SYNTAX));
    if (const auto answer = zvkAskModalHook({zvkColourDialogKind, {}, startText})) {
        wxColour chosen;
        // Text that doesn't parse as a colour counts as a cancel.
        if (answer->button != wxID_OK || !chosen.Set(zvkToWxString(answer->text)))
            return std::nullopt;
        return chosen;
    }

    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(start);
    // Channel values run from 0 to 240 in steps of 16, so black is offered but pure white isn't.
    for (int k = 0; k < 16; ++k)
        data.SetCustomColour(k, wxColour(k * 16, k * 16, k * 16));
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetColourData().GetColour();
}
