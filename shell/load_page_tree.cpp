// The load page's folder tree: choosing the folder it shows, and renaming
// its files and folders in place, which asks first and keeps the subject
// list in step.
#include "container/gui/folder_dialog.h"
#include "foundation/translated_string.h"
#include "shell/list_client_data.h"
#include "shell/load_page.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <system_error>

namespace {

// What the tree's own renaming refuses: names that are no single name.
bool isIllegalName(const std::string& name)
{
    return name.empty() || name == "." || name == ".." || name.find_first_of("/\\|") != std::string::npos;
}

// The toolkit's own texts of the tree's renaming, in the program's language.
std::string toolkitText(const char* text)
{
    return zvkMarkupEscape(zvkToStdString(wxGetTranslation(text)));
}

bool holdsPath(const std::string& folder, const std::string& path)
{
    const std::string prefix = folder.empty() || folder.back() != '/' ? folder + '/' : folder;
    return path.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

void zvkLoadPage::OnChooseFolder(wxCommandEvent&)
{
    const std::optional<std::string> folder = zvkChooseFolder(zvkGetDialogParent(this),
                                                              zvkTranslate("tr_ILoadPage", "TitleSelectFolder"),
                                                              GetSelectedTreeFolder());
    if (!folder)
        return;
    ShowFolderInTree(*folder);
    // The folder itself, not the first file in it.
    m_folderTree->SelectPath(zvkToWxString(*folder));
}

void zvkLoadPage::OnTreeLabelEdited(wxTreeEvent& event)
{
    // The tree's own handler never runs: every box of the renaming goes
    // through the program's message boxes.
    if (event.IsEditCancelled())
        return;
    wxTreeCtrl* tree = m_folderTree->GetTreeCtrl();
    auto* item = dynamic_cast<wxDirItemData*>(tree->GetItemData(event.GetItem()));
    const std::string newName = zvkToStdString(event.GetLabel());
    if (!item || newName == zvkToStdString(item->m_name)) {
        event.Veto();
        return;
    }
    wxWindow* parent = wxGetTopLevelParent(this);
    if (isIllegalName(newName)) {
        zvkMessageBox(parent, toolkitText("Illegal directory name."), zvkICON_ERROR);
        event.Veto();
        return;
    }
    const std::filesystem::path oldPath(zvkToStdString(item->m_path));
    const std::filesystem::path newPath = oldPath.parent_path() / newName;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(newPath, error))) {
        zvkMessageBox(parent, toolkitText("File name exists already."), zvkICON_ERROR);
        event.Veto();
        return;
    }
    if (item->m_isDir) {
        for (const std::string& listed : ListedPaths()) {
            if (holdsPath(oldPath.string(), listed)) {
                zvkMessageBox(parent,
                              zvkTranslatedString("tr_ILoadPage", "MsgFolderHoldsLoadedSubjects")
                                  .SetArg("folder", zvkMarkupEscape(oldPath.string()))
                                  .GetText(),
                              zvkICON_WARNING);
                event.Veto();
                return;
            }
        }
    }
    const std::string question = zvkTranslatedString("tr_ILoadPage", "MsgRenameFile")
                                     .SetArg("old", zvkMarkupEscape(oldPath.string()))
                                     .SetArg("new", zvkMarkupEscape(newPath.string()))
                                     .GetText();
    if (zvkMessageBoxYesNo(parent, question, zvkICON_QUESTION | zvkDEFAULT_YES) != zvkID_YES) {
        event.Veto();
        return;
    }
    std::filesystem::rename(oldPath, newPath, error);
    if (error) {
        zvkMessageBox(parent, toolkitText("Operation not permitted."), zvkICON_ERROR);
        event.Veto();
        return;
    }
    item->SetNewDirName(zvkToWxString(newPath.string()));
    if (item->m_isDir) {
        // Its shown contents still carry the old paths: read them afresh
        // when the folder is opened again.
        tree->Collapse(event.GetItem());
        tree->DeleteChildren(event.GetItem());
        tree->SetItemHasChildren(event.GetItem(), true);
        item->m_isExpanded = false;
    } else {
        FollowRenamedFile(oldPath.string(), newPath.string());
    }
}

void zvkLoadPage::FollowRenamedFile(const std::string& from, const std::string& to)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    bool followed = false;
    for (long row = 0; row < m_subjectList->GetItemCount(); ++row) {
        auto* data = zvkListRowData<zvkYEBFileListClientData>(m_subjectList, row);
        if (!data || data->filePath != from)
            continue;
        // The array knows its subjects by path: the subject goes out under
        // the old one and comes back, as it is in memory, under the new.
        if (const std::shared_ptr<zvkQZRCaptureStorage> storage = array ? array->GetStorage(from) : nullptr) {
            const std::string current = array->GetCurrentKey();
            if (array->Remove(from)) {
                storage->SetSubjectFilePath(to);
                array->Add(storage);
                array->Select(current == from ? to : current);
            }
        }
        data->filePath = to;
        m_subjectList->SetItem(row, 1, zvkToWxString(to));
        followed = true;
    }
    if (followed)
        SortSubjectList();
}
