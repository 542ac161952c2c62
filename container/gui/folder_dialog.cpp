/*
 * Asks for a folder, through the modal hook if it answers and otherwise through the toolkit's
 * dialog, and reports a cancelled choice as an empty optional.
 */
#include "container/gui/folder_dialog.h"

#include "foundation/modal_hook.h"
#include "uikit/wx_string.h"

#include <wx/dirdlg.h>

std::optional<std::string> zvkChooseFolder(wxWindow* parent, const std::string& caption, const std::string& folder)
{
    if (const std::optional<zvkModalAnswer> answer = zvkAskModalHook({zvkFolderDialogKind, caption, folder})) {
        // An OK with no text counts as cancelled, so the hook's path never yields an empty folder
        // name.
        if (answer->button != wxID_OK || answer->text.empty())
            return std::nullopt;
        return answer->text;
    }
    wxDirDialog dialog(parent, zvkToWxString(caption), zvkToWxString(folder), wxDD_DEFAULT_STYLE, wxDefaultPosition,
                       wxDefaultSize, "wxDirCtrl");
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return zvkToStdString(dialog.GetPath());
}
