// The subject search of the load page.
#include "foundation/translated_string.h"
#include "shell/category_ctrl.h"
#include "shell/dir_traverser_cancelable.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/sample_folder.h"
#include "shell/subject_search.h"
#include "uikit/progress_dialog.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/listctrl.h>
#include <wx/log.h>

#include <memory>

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
    unsigned read = 0;
    for (const std::string& path : paths) {
        if (loading.IsCancelled())
            break;
        auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        if (!storage->Load(""))
            continue;
        loading.SetLastGauge(++read);
        if (zvkSubjectMatches(storage, criteria))
            LoadSubjectFile(path);
    }

    // The subject shown is the last one in sort order.
    SelectSubjectRow(m_subjectList->GetItemCount() - 1);
    SortSubjectList();
    SelectSubjectRow(m_subjectList->GetItemCount() - 1);

    loading.Close();
    dialog.Hide();
}
