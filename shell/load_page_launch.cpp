// The load page hands its subjects to the family's programs: the
// "QZR Software" button to the sibling chosen beneath it, the "Meridane"
// button and the captures tab's Add to the capture program; the tab's Edit
// shows the selected capture's images.
#include "foundation/translated_string.h"
#include "shell/capture_images_dialog.h"
#include "shell/capture_request_events.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/qzr_wizard.h"
#include "shell/sibling_programs.h"
#include "uikit/choice_ctrl.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/listctrl.h>

namespace {

std::string loadPageText(const std::string& key)
{
    return zvkTranslate("tr_ILoadPage", key);
}

} // namespace

void zvkLoadPage::SetUpLaunchCommands()
{
    Bind(wxEVT_BUTTON, &zvkLoadPage::OnLoadIntoProgram, this, zvkIds.QzrSoftwareLogo.GetId());
    Bind(wxEVT_BUTTON, &zvkLoadPage::OnCaptureForSubject, this, zvkIds.MeridaneLogo.GetId());
    Bind(wxEVT_BUTTON, &zvkLoadPage::OnCaptureForSubject, this, zvkIds.CaptureAdd.GetId());
    Bind(wxEVT_BUTTON, &zvkLoadPage::OnShowCaptureImages, this, zvkIds.CaptureEdit.GetId());
    if (m_programChoice->IsEmpty())
        m_programChoice->SetToolTip(zvkToWxString(loadPageText("ToolTipNoProcessingProgram")));
}

std::string zvkLoadPage::SelectedSubjectPath() const
{
    const long row = m_subjectList->GetFirstSelected();
    const zvkYEBFileListClientData* data = m_subjectList->GetRow(row);
    return data ? data->filePath : std::string();
}

void zvkLoadPage::OnLoadIntoProgram(wxCommandEvent&)
{
    const int choice = m_programChoice->GetSelection();
    if (choice == wxNOT_FOUND) {
        const char* key = m_programChoice->IsEmpty() ? "ToolTipNoProcessingProgram" : "MsgChooseProcessingProgram";
        zvkMessageBox(zvkGetDialogParent(this), loadPageText(key), zvkICON_INFORMATION);
        return;
    }
    auto* mainWindow = dynamic_cast<zvkQZRWizard*>(GetWizard());
    if (!mainWindow)
        return;
    const std::string sibling = zvkToStdString(m_programChoice->GetString(static_cast<unsigned>(choice)));
    // The program listed is the program started: its file is sought as the
    // choice sought it, in the registry as it is now.
    mainWindow->StartSibling(sibling, zvkSiblingProgramFile(sibling));
}

void zvkLoadPage::OnCaptureForSubject(wxCommandEvent&)
{
    // The main window checks who else holds the subject and starts the
    // capture program; without a subject, the program starts for none.
    wxCommandEvent request(zvkEVT_CAPTURE_IMAGES, GetId());
    request.SetEventObject(this);
    request.SetString(zvkToWxString(SelectedSubjectPath()));
    GetEventHandler()->ProcessEvent(request);
}

void zvkLoadPage::OnShowCaptureImages(wxCommandEvent&)
{
    wxListView* captures = m_capturesTab->captureList;
    const long row = captures->GetFirstSelected();
    const auto* entry = row < 0 ? nullptr : zvkListRowData<const zvkCaptureStorageClientData>(captures, row);
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = entry && array ? array->GetStorage(entry->storageName)
                                                                         : nullptr;
    if (!storage) {
        zvkMessageBox(zvkGetDialogParent(this), loadPageText("MsgChooseCapture"), zvkICON_INFORMATION);
        return;
    }
    zvkCaptureImagesDialog viewer(zvkGetDialogParent(this), *storage, entry->captureName);
    if (!viewer.HasImages()) {
        const std::string text = zvkTranslatedString("tr_ILoadPage", "MsgCaptureWithoutImages")
                                     .SetArg("capture", zvkMarkupEscape(storage->GetCaptureLabel(entry->captureName)))
                                     .GetText();
        zvkMessageBox(zvkGetDialogParent(this), text, zvkICON_INFORMATION);
        return;
    }
    viewer.ShowModal();
}
