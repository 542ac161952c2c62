/*
 * Builds a small modal dialog that shows the current folder read-only above a field for the new
 * name, and makes the folder with mkdir. The OK button and the modal hook's answer both end in
 * createFolder, so the same checks on the name hold with and without a window.
 */
#include "container/gui/create_folder_dialog.h"

#include "container/gui/file_dialog_ids.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

namespace {

constexpr const char* dictionary = "tr_QZRFileDialog";
// The name field holds at most this many characters.
constexpr int longestName = 255;

wxString text(const char* key)
{
    return zvkToWxString(zvkTranslate(dictionary, key));
}

} // namespace

zvkCreateFolderDialog::zvkCreateFolderDialog(wxWindow* parent, const std::string& folder)
    : wxDialog(parent, wxID_ANY, text("CreateNewFolderDlgTitle")), m_folder(folder)
{
    // Positions and sizes in dialog units.
    const auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    const auto size = [this](int width, int height) { return ConvertDialogToPixels(wxSize(width, height)); };
    new wxStaticText(this, zvkID_FILE_DIALOG_CURRENT_FOLDER_LABEL, text("LblCurrFolder"), at(5, 5), size(200, 12));
    // Filled only afterwards, because the shortening needs the finished control's font and client
    // width.
    auto* current = new wxTextCtrl(this, zvkID_FILE_DIALOG_CURRENT_FOLDER, wxString(), at(5, 18), size(200, 12),
                                   wxTE_READONLY);
    // Shortened in the middle so that both ends of a long folder show.
    current->ChangeValue(wxControl::Ellipsize(zvkToWxString(folder), wxClientDC(current), wxELLIPSIZE_MIDDLE,
                                              current->GetClientSize().x - 8));
    new wxStaticText(this, zvkID_FILE_DIALOG_NEW_FOLDER_LABEL, text("LblNewFolder"), at(5, 34), size(200, 12));
    m_name = new wxTextCtrl(this, zvkID_FILE_DIALOG_NEW_FOLDER, wxString(), at(5, 48), size(200, 12));
    m_name->SetMaxLength(longestName);
    auto* ok = new wxButton(this, wxID_OK, text("BtnOk"), at(99, 66), size(50, 14));
    new wxButton(this, wxID_CANCEL, text("BtnCancel"), at(155, 66), size(50, 14));
    ok->SetDefault();
    // The lower right button ends at 155 + 50 = 205 and 66 + 14 = 80, so 211 by 85 leaves a margin
    // of 6 and 5 units.
    SetClientSize(size(211, 85));
    CentreOnParent();
    m_name->SetFocus();
    // The event is not skipped: wxDialog's own handling of wxID_OK would close the dialog even
    // when no folder was made.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            if (CreateFolder())
                EndModal(wxID_OK);
        },
        wxID_OK);
}

int zvkCreateFolderDialog::ShowModal()
{
    const std::optional<zvkModalAnswer> answer = zvkAskModalHook(
        {"create folder dialog", zvkToStdString(GetTitle()), m_folder});
    if (!answer)
        return wxDialog::ShowModal();
    // The hook gets no second try as the user does: a name that cannot be made comes back as
    // Cancel.
    return answer->button == wxID_OK && createFolder(answer->text) ? wxID_OK : wxID_CANCEL;
}

bool zvkCreateFolderDialog::CreateFolder()
{
    return createFolder(zvkToStdString(m_name->GetValue()));
}

bool zvkCreateFolderDialog::createFolder(const std::string& name)
{
    // The name must be a single path component, or the result would not be a new child of
    // m_folder. The test for an empty m_folder also protects the call of back() below.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos || m_folder.empty())
        return false;
    // "/data" and "/data/" with the name "new" both give "/data/new".
    const std::string path = m_folder + (m_folder.back() == '/' ? "" : "/") + name;
    // mkdir makes one level only and fails on an existing entry, so true means that the folder is
    // new. The process's umask still takes bits off 0777.
    return ::mkdir(path.c_str(), 0777) == 0;
}
