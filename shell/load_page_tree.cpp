// The load page's folder tree: making a new folder in it, renaming its files
// and folders in place, which asks first and keeps the subject list in step,
// and selecting what it holds with its listings read afresh.
#include "foundation/translated_string.h"
#include "shell/load_page.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "uikit/folder_creation.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"
#include "uikit/text_entry.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// The toolkit's own texts of the tree's renaming, in the program's language.
std::string toolkitText(const char* text)
{
    return zvkMarkupEscape(zvkToStdString(wxGetTranslation(text)));
}

// Whether a folder on the way to path is hidden (its name starts with a dot).
bool passesHiddenFolder(const std::string& path)
{
    for (const std::filesystem::path& part : std::filesystem::path(path))
        if (const std::string name = part.string(); name.size() > 1 && name[0] == '.' && name != "..")
            return true;
    return false;
}

// The data folder lies under ~/.local/share unless the machine names
// another; a tree that hides dot folders could never open the samples.
void showHiddenFoldersOnTheWayTo(wxGenericDirCtrl& tree, const std::string& path)
{
    if (passesHiddenFolder(path) && !tree.GetShowHidden())
        tree.ShowHidden(true);
}

bool holdsPath(const std::string& folder, const std::string& path)
{
    const std::string prefix = folder.empty() || folder.back() != '/' ? folder + '/' : folder;
    return path.compare(0, prefix.size(), prefix) == 0;
}

// Drops what the tree read of the folder's item, so that opening it reads
// the folder again.
void forgetListing(wxGenericDirCtrl& tree, const wxTreeItemId& item)
{
    auto* data = dynamic_cast<wxDirItemData*>(tree.GetTreeCtrl()->GetItemData(item));
    if (!data || !data->m_isDir || !data->m_isExpanded)
        return;
    wxTreeCtrl* items = tree.GetTreeCtrl();
    items->Collapse(item);
    items->DeleteChildren(item);
    items->SetItemHasChildren(item, true);
    data->m_isExpanded = false;
}

// The tree's item of the path, the folders on the way opened (and read when
// they were not); invalid when the tree holds no such item.
wxTreeItemId treeItemOf(wxGenericDirCtrl& tree, const std::string& path)
{
    bool found = false;
    wxTreeItemId item = tree.FindChild(tree.GetRootId(), zvkToWxString(path), found);
    while (item.IsOk() && !found) {
        tree.GetTreeCtrl()->Expand(item);
        item = tree.FindChild(item, zvkToWxString(path), found);
    }
    return found ? item : wxTreeItemId();
}

// Where the tree's horizontal view should start, in pixels, for a label
// from left to right in the tree's scrolled area when the view starts at
// start and is width wide: unchanged while the label shows whole; otherwise
// so that as much of it shows as can, never past its first letter, with
// room for the item's picture before it.
int labelViewStart(int left, int right, int start, int width, int pictureRoom)
{
    if (left >= start && right <= start + width)
        return start;
    return std::max(0, std::min(left - pictureRoom, std::max(start, right - width)));
}

} // namespace

void zvkLoadPage::OnCreateFolder(wxCommandEvent&)
{
    const std::string parent = GetSelectedTreeFolder();
    if (parent.empty())
        return;
    wxWindow* dialogParent = zvkGetDialogParent(this);
    std::string name;
    // A refused name is offered again for mending.
    while (const std::optional<std::string> entered =
               zvkGetTextFromUser(dialogParent, zvkTranslate("tr_QZRFileDialog", "LblNewFolder"),
                                  zvkTranslate("tr_ILoadPage", "BtnFolder"), name)) {
        name = *entered;
        const char* refusal = nullptr;
        switch (zvkMakeNewFolder(parent, name)) {
        case zvkNewFolderResult::Made:
            SelectInTree((std::filesystem::path(parent) / name).string());
            return;
        case zvkNewFolderResult::IllegalName:
            refusal = "Illegal directory name.";
            break;
        case zvkNewFolderResult::NameTaken:
            refusal = "File name exists already.";
            break;
        case zvkNewFolderResult::Failed:
            refusal = "Operation not permitted.";
            break;
        }
        zvkMessageBox(dialogParent, toolkitText(refusal), zvkICON_ERROR);
    }
}

void zvkLoadPage::ShowFolderInTree(const std::string& folder)
{
    showHiddenFoldersOnTheWayTo(*m_folderTree, folder);
    m_folderTree->SetPath(zvkToWxString(folder));
}

void zvkLoadPage::SelectInTree(const std::string& path)
{
    showHiddenFoldersOnTheWayTo(*m_folderTree, path);
    const wxTreeItemId folder = treeItemOf(*m_folderTree, std::filesystem::path(path).parent_path().string());
    if (!folder.IsOk())
        return;
    forgetListing(*m_folderTree, folder);
    m_folderTree->GetTreeCtrl()->Expand(folder);
    m_folderTree->SelectPath(zvkToWxString(path));
}

void zvkLoadPage::KeepTreeSelectionInView()
{
    wxTreeCtrl* tree = m_folderTree->GetTreeCtrl();
    const wxTreeItemId item = tree->GetSelection();
    wxRect label;
    if (!item.IsOk() || !tree->GetBoundingRect(item, label, true))
        return;
    int unitX = 0;
    int unitY = 0;
    tree->GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitX <= 0)
        return;
    int startX = 0;
    int startY = 0;
    tree->GetViewStart(&startX, &startY);
    // The label's place in the scrolled area, from its place in the window.
    const int left = label.x + startX * unitX;
    const int pictureRoom = tree->GetImageList() ? tree->GetImageList()->GetSize().x + 4 : 0;
    const int start = labelViewStart(left, left + label.width, startX * unitX, tree->GetClientSize().x, pictureRoom);
    if (start != startX * unitX)
        tree->Scroll(start / unitX, -1);
}

void zvkLoadPage::OnTreeItemActivated(wxTreeEvent& event)
{
    // The tree opens a folder on a double-click: with what it holds now.
    event.Skip();
    if (!m_folderTree->GetTreeCtrl()->IsExpanded(event.GetItem()))
        forgetListing(*m_folderTree, event.GetItem());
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
    if (!zvkIsSingleName(newName)) {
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
    // Its shown contents still carry the old paths: read them afresh when
    // the folder is opened again.
    forgetListing(*m_folderTree, event.GetItem());
    if (!item->m_isDir)
        FollowRenamedFile(oldPath.string(), newPath.string());
    // Once the tree has taken the new label: the folder read again puts the
    // item in its place among the others.
    CallAfter([this, renamed = newPath.string()] { SelectInTree(renamed); });
}

void zvkLoadPage::FollowRenamedFile(const std::string& from, const std::string& to)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    bool followed = false;
    for (long row = 0; row < m_subjectList->GetItemCount(); ++row) {
        const zvkYEBFileListClientData* data = m_subjectList->GetRow(row);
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
        m_subjectList->SetRowPath(row, to);
        followed = true;
    }
    if (followed)
        SortSubjectList();
}
