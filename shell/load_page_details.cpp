// The load page's tabs filled from the selected subject.
#include "foundation/date_time.h"
#include "foundation/file.h"
#include "shell/capture_results_probe.h"
#include "shell/category_ctrl.h"
#include "shell/human_personal_data.h"
#include "shell/list_client_data.h"
#include "shell/load_page.h"
#include "shell/load_page_tabs.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/subject_image_names.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/date_time_ctrl.h"
#include "uikit/fitting_panel.h"
#include "uikit/static_text.h"
#include "uikit/text_ctrl.h"
#include "uikit/wx_string.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// The information tab's fields, in the order of zvkLoadPage::GetInformationFields.
constexpr const char* informationSlots[] = {
    "AdditionalData>Address",        "AdditionalData>HomePhone",
    "AdditionalData>MobilePhone",    "AdditionalData>WorkPhone",
    "AdditionalData>Email",          "AdditionalData>Profession",
    "AdditionalData>Allergy",        "AdditionalData>RelativesDisease",
    "AdditionalData>CarriedDisease",
};

} // namespace

// Clearing comes first, so each early return below leaves empty tabs instead of the former
// subject's data. The capture rows are filled after the personal data, the information fields and
// the photo, and the selection of the current capture then fills the processed-data list.
void zvkLoadPage::ShowSelectedSubject()
{
    ClearSubjectDetails();
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    if (!array || array->GetCount() == 0)
        return;
    const std::shared_ptr<zvkQZRCaptureStorage> storage = array->GetSelected();
    if (!storage)
        return;

    NotebookPage1& personal = *m_personalDataTab;
    const zvkHumanPersonalData data(storage);
    const zvkFrame& document = storage->GetDocument();
    personal.nameField->SetValue(zvkToWxString(data.GetName()));
    // Item 0 stands for a stored value of 0; every other value selects item 1.
    personal.sexChoice->SetSelection(data.GetSex() != 0 ? 1 : 0);
    personal.birthDateCtrl->SetValue(data.GetBirthDay());
    personal.remarkField->SetValue(zvkToWxString(data.GetComment()));

    const std::string category = document.GetString("AdditionalData>Category", "");
    const int categoryItem = personal.FindCategory(category);
    if (categoryItem != wxNOT_FOUND)
        personal.categoryCtrl->SetSelection(categoryItem);
    else
        personal.categoryCtrl->Append(zvkToWxString(category));

    // Fields and slots are paired by index alone, so a field added to the tab needs its slot at
    // the same position. With more fields than slots this loop would read past the array.
    for (std::size_t field = 0; field < m_informationFields.size(); ++field)
        m_informationFields[field]->SetValue(zvkToWxString(document.GetString(informationSlots[field], "")));

    // Named as the images are: relative to the subject file taken as a
    // folder, with the family's separators.
    const std::string photo = document.GetString("MeridaneData>PhotoFilename", "");
    // An empty name is passed on unresolved, so that ShowPhoto sees an empty path and shows the
    // no-photo text.
    ShowPhoto(photo.empty() ? photo : zvkResolveSubjectImageName(storage->GetSubjectFilePath(), photo));

    NotebookPage2& captures = *m_capturesTab;
    captures.DeleteCaptureRows();
    captures.processedDataList->Clear();
    const std::string& key = array->GetCurrentKey();
    // Stays -1 when no capture bears the current name; SelectCaptureRow then does nothing and the
    // processed-data list stays empty.
    long currentRow = -1;
    for (const std::string& name : storage->GetCaptureNames()) {
        // The count before the insertion is the index of the new last row: the first capture gets
        // row 0 and shows the number 1.
        const long row = captures.captureList->GetItemCount();
        captures.captureList->InsertItem(row, zvkToWxString(std::to_string(row + 1)));
        captures.captureList->SetItem(row, 1, zvkToWxString(storage->GetCaptureLabel(name)));
        captures.captureList->SetItem(row, 2, zvkToWxString(zvkDateTimeToText(storage->GetCaptureDateTime(name))));
        captures.captureList->SetItem(row, 3, zvkToWxString(storage->GetCapture(name).GetRemark()));
        // The list control stores the pointer as a plain number and never frees it, so whatever
        // removes a row has to take care of its object.
        captures.captureList->SetItemPtrData(row,
                                             reinterpret_cast<wxUIntPtr>(new zvkCaptureStorageClientData(key, name)));
        if (name == storage->GetCurrentCaptureName())
            currentRow = row;
    }
    SelectCaptureRow(currentRow);

    UpdateLoadedFilesNumber();
}

void zvkLoadPage::ClearSubjectDetails()
{
    m_capturesTab->DeleteCaptureRows();
    m_capturesTab->processedDataList->Clear();
    m_personalDataTab->ClearSubject();
    for (zvkTextCtrl* field : m_informationFields)
        field->SetValue("");
    ShowPhoto("");
    UpdateLoadedFilesNumber();
}

void zvkLoadPage::ShowPhoto(const std::string& path)
{
    NotebookPage1& tab = *m_personalDataTab;
    wxImage photo;
    {
        // A missing or broken photo is no error to report.
        const wxLogNull quiet;
        zvkBuffer<std::uint8_t> bytes;
        // An empty path is not read and an empty file is not decoded. Every failure ends the same
        // way, with an image that is not OK, so the one check below covers them all.
        if (!path.empty() && zvkReadRegularFile(path, bytes) && bytes.GetCount() > 0) {
            wxMemoryInputStream stream(bytes.GetData(), bytes.GetCount());
            photo.LoadFile(stream, wxBITMAP_TYPE_ANY);
        }
    }
    if (!photo.IsOk()) {
        tab.photoPanel->Hide();
        tab.noPhotoText->Show();
        tab.Layout();
        return;
    }
    // Stored before ShowScaledPhoto, which is given no image. The tab is laid out with the panel
    // visible, then the panel with its new ratio, and the scaling comes last.
    tab.photoImage = photo;
    tab.photoPanel->Show();
    tab.noPhotoText->Hide();
    tab.Layout();
    tab.photoPanel->SetAspectRatio(photo.GetWidth(), photo.GetHeight());
    tab.photoPanel->Layout();
    tab.ShowScaledPhoto();
}

// A row outside the list is ignored: with two captures, -1 and 2 both do nothing.
void zvkLoadPage::SelectCaptureRow(long row)
{
    wxListView* list = m_capturesTab->captureList;
    if (row < 0 || row >= list->GetItemCount())
        return;
    // Select may or may not run OnCaptureSelected before it returns, for instance when the row was
    // selected already. The flag is cleared just before and tested just after, so the results are
    // filled here only if the handler has not done it.
    m_captureSelectionHandled = false;
    list->Select(row);
    list->Focus(row);
    if (!m_captureSelectionHandled)
        ShowCaptureResults();
}

void zvkLoadPage::OnCaptureSelected(wxListEvent&)
{
    m_captureSelectionHandled = true;
    ShowCaptureResults();
}

// The list shows the results of the selected capture only; a selection that follows fills it
// again.
void zvkLoadPage::OnCaptureDeselected(wxListEvent&)
{
    m_capturesTab->processedDataList->Clear();
}

// Works from the selected rows of both lists, not from the array's current subject: without a
// selected subject row the results stay empty, even if a capture is selected.
void zvkLoadPage::ShowCaptureResults()
{
    wxListBox* results = m_capturesTab->processedDataList;
    results->Clear();
    const long subjectRow = m_subjectList->GetFirstSelected();
    const long captureRow = m_capturesTab->captureList->GetFirstSelected();
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    if (subjectRow < 0 || captureRow < 0 || !array)
        return;
    const zvkYEBFileListClientData* subject = m_subjectList->GetRow(subjectRow);
    const auto* capture = zvkListRowData<const zvkCaptureStorageClientData>(m_capturesTab->captureList, captureRow);
    if (!subject || !capture)
        return;
    // The row's file path is the key into the array; a path it has no storage for leaves the list
    // empty.
    const std::shared_ptr<zvkQZRCaptureStorage> storage = array->GetStorage(subject->filePath);
    if (!storage)
        return;
    for (const std::string& program : zvkProbeCaptureResults(storage, capture->captureName))
        results->Append(zvkToWxString(program));
}
