// The subjects panel's editing of a subject's personal data and of a
// capture, through the subject data dialog, and the check that no other
// program of the family holds the subject.
#include "foundation/translated_string.h"
#include "shell/human_personal_data.h"
#include "shell/list_client_data.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/qzr_wizard.h"
#include "shell/subject_data_dialog.h"
#include "shell/subjects_panel.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/listctrl.h>

#include <memory>

namespace {

std::string panelText(const std::string& key)
{
    return zvkTranslate("tr_SubjectPanel", key);
}

// Sets row to the first selected index, or to -1 with a null return when nothing is selected, so
// callers test the pointer before they use the row.
const zvkCaptureStorageClientData* selectedRowData(const wxListView* list, long& row)
{
    row = list->GetFirstSelected();
    return row < 0 ? nullptr : zvkListRowData<const zvkCaptureStorageClientData>(list, row);
}

// Destroys the dialog however the edit ends; it stops listening at once.
struct DialogCloser {
    void operator()(zvkSubjectDataDialog* dialog) const
    {
        // In wxWidgets, Destroy() on a top-level window only queues the deletion, so the dialog
        // object outlives this call for a while and is cut off from the main window first.
        dialog->SetMainWindow(nullptr);
        dialog->Destroy();
    }
};
using DialogHandle = std::unique_ptr<zvkSubjectDataDialog, DialogCloser>;

} // namespace

// Returns true without a message when the storage names no holders. Otherwise refuse selects
// between a warning that ends in false and a question whose answer decides. The storage is
// dereferenced untested, so callers check it for null first.
bool zvkSubjectsPanel::CheckNotOpenElsewhere(const std::shared_ptr<zvkQZRCaptureStorage>& storage, bool refuse)
{
    const std::vector<std::string> holders = storage->GetHolderPrograms();
    if (holders.empty())
        return true;
    // Program names come from other programs: markup only through escaping.
    std::string programList;
    for (const std::string& holder : holders) {
        programList += "~t(8)~";
        programList += zvkMarkupEscape(holder);
        programList += '\n';
    }
    // The list goes in as it stands because its names are escaped already and its tags must
    // survive as markup, while the subject's name is escaped here.
    const std::string message = zvkTranslatedString("tr_SubjectPanel",
                                                    refuse ? "MsgDataLoadedInSeveralProgramsOperationNotAllowed"
                                                           : "MsgDataLoadedInSeveralProgramsContinue")
                                    .SetArg("subject_name", zvkMarkupEscape(storage->GetName()))
                                    .SetArg("prog_list", programList)
                                    .GetText();
    if (refuse) {
        zvkAppMessageBox(message, zvkICON_WARNING);
        return false;
    }
    return zvkMessageBoxYesNo(zvkGetDialogParent(this), message, zvkICON_QUESTION | zvkDEFAULT_YES) == zvkID_YES;
}

// Fills the dialog from the selected subject and, only after OK, writes the values back through
// personal, patches the row's cells and reports the edit.
void zvkSubjectsPanel::EditSubjectData()
{
    if (m_busy || !m_storageArray)
        return;
    // ShowModal runs an event loop, so another edit command can arrive before this one ends; the
    // flag turns it away. Each way out below has to clear it, or the panel would refuse edits from
    // then on.
    m_busy = true;
    long row = -1;
    const zvkCaptureStorageClientData* data = selectedRowData(m_subjectList, row);
    const std::string key = data ? data->storageName : std::string();
    // The key is a copy and the storage a shared pointer, so both stay valid through the dialog
    // whatever becomes of the row's data or the array's entry.
    const std::shared_ptr<zvkQZRCaptureStorage> storage = data ? m_storageArray->GetStorage(key) : nullptr;
    if (!storage || !CheckNotOpenElsewhere(storage, false)) {
        m_busy = false;
        return;
    }
    zvkHumanPersonalData personal(storage);
    DialogHandle dialog(new zvkSubjectDataDialog(m_ownerWindow, nullptr));
    dialog->SetMainWindow(dynamic_cast<zvkQZRWizard*>(m_ownerWindow));
    dialog->ShowCaptureSection(false);
    dialog->SetSubjectFilePath(key);
    dialog->SetSubjectName(personal.GetName());
    dialog->SetSex(personal.GetSex());
    dialog->SetBirthDay(personal.GetBirthDay());
    dialog->SetRemark(personal.GetComment());
    if (dialog->ShowModal() == wxID_OK) {
        const std::string name = dialog->GetSubjectName();
        const int sex = dialog->GetSex();
        const std::string remark = dialog->GetRemark();
        personal.SetBirthDay(dialog->GetBirthDay());
        personal.SetSex(sex);
        personal.SetName(name);
        personal.SetComment(remark);
        m_subjectList->SetItem(row, 1, zvkToWxString(name));
        m_subjectList->SetItem(row, 2, zvkToWxString(panelText(sex == 0 ? "Male" : "Female")));
        // Read after SetBirthDay, so that the age belongs to the birth day just entered.
        m_subjectList->SetItem(row, 3, zvkToWxString(std::to_string(personal.GetAge())));
        m_subjectList->SetItem(row, 5, zvkToWxString(remark));
        SendSubjectDataEdited(key);
    }
    m_busy = false;
}

// Follows the same course as EditSubjectData, but other holders mean a refusal here, and the
// storage itself is read and written, with captureName as the key throughout.
void zvkSubjectsPanel::EditCaptureData()
{
    if (m_busy || !m_storageArray)
        return;
    m_busy = true;
    long row = -1;
    const zvkCaptureStorageClientData* data = selectedRowData(m_captureList, row);
    const std::string key = data ? data->storageName : std::string();
    const std::string captureName = data ? data->captureName : std::string();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = data ? m_storageArray->GetStorage(key) : nullptr;
    if (!storage || !CheckNotOpenElsewhere(storage, true)) {
        m_busy = false;
        return;
    }
    DialogHandle dialog(new zvkSubjectDataDialog(m_ownerWindow, storage));
    dialog->SetMainWindow(dynamic_cast<zvkQZRWizard*>(m_ownerWindow));
    dialog->ShowSubjectSection(false);
    dialog->SetSubjectFilePath(key);
    dialog->SetCaptureName(storage->GetCaptureLabel(captureName));
    dialog->SetCaptureSlotName(captureName);
    dialog->SetCaptureDate(storage->GetCaptureDateTime(captureName));
    for (int fileSet : {zvkSubjectDataDialog::WithoutFilter, zvkSubjectDataDialog::WithFilter})
        dialog->SetFileSetFiles(fileSet, storage->GetFileNames(captureName, zvkSlotPath(fileSet)));
    dialog->SetCaptureRemark(storage->GetCapture(captureName).GetRemark());
    if (dialog->ShowModal() == wxID_OK) {
        const std::string label = dialog->GetCaptureName();
        // An emptied name field keeps the old label, while an emptied remark is stored as it is.
        if (!label.empty())
            storage->SetCaptureLabel(captureName, label);
        storage->SetRemark(captureName, dialog->GetCaptureRemark());
        for (int fileSet : {zvkSubjectDataDialog::WithoutFilter, zvkSubjectDataDialog::WithFilter})
            storage->SetFileNames(captureName, zvkSlotPath(fileSet), dialog->GetFileSetFiles(fileSet));
        // FillCaptureRow gets the row number and none of the new values, so the storage must be up
        // to date before this call.
        FillCaptureRow(row);
        UpdateControls();
        SendSubjectDataEdited(key);
    }
    m_busy = false;
}
