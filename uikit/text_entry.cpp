/*
 * Asks the modal hook first and opens the dialog only when the hook gives no answer.
 */
#include "uikit/text_entry.h"

#include "foundation/modal_hook.h"
#include "uikit/wx_string.h"

#include <wx/textdlg.h>

std::optional<std::string> zvkGetTextFromUser(wxWindow* parent, const std::string& message, const std::string& title,
                                              const std::string& defaultText)
{
    if (const auto answer = zvkAskModalHook({zvkTextEntryKind, title, defaultText})) {
        // Any button but wxID_OK counts as Cancel; an empty text with OK is still returned, so
        // callers can tell the two apart.
        if (answer->button != wxID_OK)
            return std::nullopt;
        return answer->text;
    }
    wxTextEntryDialog dialog(parent, zvkToWxString(message), zvkToWxString(title), zvkToWxString(defaultText),
                             wxTextEntryDialogStyle | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return zvkToStdString(dialog.GetValue());
}
