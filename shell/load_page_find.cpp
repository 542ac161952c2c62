// The subject search of the load page.
#include "foundation/translated_string.h"
#include "shell/category_ctrl.h"
#include "shell/dir_traverser_cancelable.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/sample_folder.h"
#include "shell/subject_load_sink.h"
#include "shell/subject_search.h"
#include "uikit/message_boxes.h"
#include "uikit/progress_dialog.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/listctrl.h>
#include <wx/log.h>

#include <memory>

namespace {

// The search's loading: the gauge counts the files read, Cancel stops before
// the next file, a match that is listed already is warned about and a file
// that cannot be read is passed over in silence.
class SearchLoading : public zvkSubjectLoadSink {
public:
    SearchLoading(wxWindow* page, zvkProgressDialog& progress) : m_page(page), m_progress(progress) { }

    bool IsCancelled() override { return m_progress.IsCancelled(); }
    void Progress(std::size_t, std::size_t read) override { m_progress.SetLastGauge(static_cast<unsigned>(read)); }
    void AlreadyLoaded(const std::string& path) override
    {
        zvkMessageBox(m_page, zvkFileAlreadyLoadedText(path), zvkICON_WARNING);
    }

private:
    wxWindow* m_page;
    zvkProgressDialog& m_progress;
};

} // namespace

void zvkLoadPage::OnFind(wxCommandEvent&)
{
    std::vector<std::string> categories;
    for (const wxString& category : m_personalDataTab->categoryCtrl->GetStrings())
        categories.push_back(zvkToStdString(category));
    wxWindow* parent = wxGetTopLevelParent(this);
    if (!parent)
        parent = wxTheApp->GetTopWindow();

    zvkFindYEBDialog dialog(parent, zvkGetSampleFolder(), categories);
    if (dialog.ShowModal() != wxID_OK) {
        dialog.Hide();
        return;
    }

    // The search's progress dialog stays until the loading is done.
    std::vector<std::string> paths;
    wxDirTraverserCancelable traverser(this, paths);
    {
        // A folder that cannot be opened gives no paths, without a box.
        const wxLogNull quiet;
        wxDir folder(zvkToWxString(dialog.GetFolder()));
        if (folder.IsOpened())
            folder.Traverse(traverser, wxEmptyString, wxDIR_DEFAULT);
    }

    zvkProgressDialog loading(this, 0, 0);
    loading.AddText(zvkTranslate("tr_SubjectPanel", "LoadingSubjects"), false, 0);
    loading.AddPleaseWait(0);
    loading.AddGauge(static_cast<unsigned>(paths.size()), "", 0);
    loading.AddCancelButton("");
    loading.Show(true);

    const zvkSubjectSearchCriteria criteria = dialog.GetCriteria();
    SearchLoading sink(this, loading);
    LoadSubjectFiles(paths, sink, [&criteria](const std::shared_ptr<zvkQZRCaptureStorage>& storage) {
        return zvkSubjectMatches(storage, criteria);
    });

    // The subject shown is the last one in sort order.
    SelectSubjectRow(m_subjectList->GetItemCount() - 1);
    SortSubjectList();
    SelectSubjectRow(m_subjectList->GetItemCount() - 1);

    loading.Close();
    dialog.Hide();
}
