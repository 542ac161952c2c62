// The load page's commands that bring the user's own subject files into the
// register: File >, Folder >> and the double-clicks on the tree and the list.
#include "foundation/translated_string.h"
#include "shell/load_page.h"
#include "shell/sample_subjects_progress.h"
#include "shell/subject_file_listing.h"
#include "shell/subject_load_sink.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/dirctrl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <memory>

namespace {

// From this many files on, loading shows a progress dialog with Cancel:
// fewer take too short a time for a window to be worth its flicker.
constexpr std::size_t manyFiles = 100;

// The loading of files the user chose: the gauge counts the files tried,
// Cancel stops before the next file, and the failures are kept for one
// message at the end.
class ChosenFilesLoading : public zvkGatheringLoadSink {
public:
    ChosenFilesLoading(wxWindow* page, std::size_t count)
    {
        if (count < manyFiles)
            return;
        m_progress = std::make_unique<zvkProgressDialog>(page, 0, 0);
        m_progress->AddText(zvkTranslate("tr_SubjectPanel", "LoadingSubjects"), false, 0);
        m_progress->AddPleaseWait(0);
        m_progress->AddGauge(static_cast<unsigned>(count), "", 0);
        m_progress->AddCancelButton("");
        m_progress->Show(true);
    }

    bool IsCancelled() override { return m_progress && m_progress->IsCancelled(); }
    void Progress(std::size_t tried, std::size_t) override
    {
        if (m_progress)
            m_progress->SetLastGauge(static_cast<unsigned>(tried));
    }
    void Close()
    {
        if (m_progress)
            m_progress->Close();
    }

private:
    std::unique_ptr<zvkProgressDialog> m_progress;
};

} // namespace

std::string zvkLoadPage::GetSelectedTreeFolder() const
{
    const std::string selected = zvkToStdString(m_folderTree->GetPath());
    std::error_code error;
    if (selected.empty() || std::filesystem::is_directory(selected, error))
        return selected;
    return std::filesystem::path(selected).parent_path().string();
}

void zvkLoadPage::LoadChosenFiles(const std::vector<std::string>& paths, std::size_t unreadableFolders)
{
    if (!GetStorageArray())
        return;
    ChosenFilesLoading loading(this, paths.size());
    const std::size_t added = LoadSubjectFiles(paths, loading);
    loading.Close();

    if (added > 0) {
        // The batch appends its rows: the last row is the last subject added.
        const std::string lastAdded = m_subjectList->GetRow(m_subjectList->GetItemCount() - 1)->filePath;
        SortSubjectList();
        SelectSubjectRow(m_subjectList->FindRow(lastAdded));
    }

    std::string message = zvkSampleFailuresMessage(loading.GetFailures());
    if (unreadableFolders > 0) {
        if (!message.empty())
            message += '\n';
        message += zvkTranslatedString("tr_ILoadPage", "MsgUnreadableFolders")
                       .SetArg("count", static_cast<int>(unreadableFolders))
                       .GetText();
    }
    if (!message.empty())
        zvkMessageBox(this, message, zvkICON_ERROR);
}

void zvkLoadPage::OnOpenFile(wxCommandEvent&)
{
    zvkFileDialogRequest request;
    request.parent = zvkGetDialogParent(this);
    request.title = zvkTranslate("tr_SubjectDataDialog", "TitleOpenDataFile");
    request.style = zvkFD_OPEN | zvkFD_MULTIPLE | zvkFD_MUST_EXIST | zvkFD_CENTRE_ON_OWNER;
    request.filters = {{zvkTranslate("tr_SubjectDataDialog", "SubjectDataFile"), "*.yeb"}};
    request.directory = GetSelectedTreeFolder();
    const zvkFileDialogResult chosen = zvkRunFileDialog(request);
    if (chosen.answer != wxID_OK || chosen.paths.empty())
        return;
    LoadChosenFiles(chosen.paths, 0);
}

void zvkLoadPage::OnOpenFolder(wxCommandEvent&)
{
    const std::string folder = GetSelectedTreeFolder();
    if (folder.empty())
        return;
    std::size_t unreadableFolders = 0;
    const std::vector<std::string> paths = zvkListSubjectFiles(folder, &unreadableFolders);
    if (paths.empty() && unreadableFolders == 0) {
        zvkMessageBox(this,
                      zvkTranslatedString("tr_ILoadPage", "MsgNoSubjectFiles")
                          .SetArg("folder", zvkMarkupEscape(folder))
                          .GetText(),
                      zvkICON_INFORMATION);
        return;
    }
    LoadChosenFiles(paths, unreadableFolders);
}

void zvkLoadPage::OnTreeFileActivated(wxTreeEvent& event)
{
    const auto* item = dynamic_cast<const wxDirItemData*>(m_folderTree->GetTreeCtrl()->GetItemData(event.GetItem()));
    if (item && !item->m_isDir)
        LoadChosenFiles({zvkToStdString(item->m_path)}, 0);
}

void zvkLoadPage::OnSubjectActivated(wxListEvent& event)
{
    SelectSubjectRow(event.GetIndex());
    m_notebook->SetSelection(0);
}
