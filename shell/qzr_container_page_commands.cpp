// The container page's commands, its settings dialogs and the images it
// takes over from the capture program.
#include "container/gui/qzr_container.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "media/finger_code.h"
#include "shell/capture_request_events.h"
#include "shell/list_client_data.h"
#include "shell/qzr_capture.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/qzr_container_page.h"
#include "shell/qzr_container_page_settings.h"
#include "shell/qzr_wizard.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/message_boxes.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wizard.h"
#include "uikit/wx_string.h"

#include <wx/notebook.h>

// ProcessEvent runs the handlers before it returns, so whatever they read must be set before this
// call. Command events climb from the page to its parents, which can tell the sender by the id and
// object set here.
void zvkQZRContainerPage::send(wxEventType type, const std::string& text)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetString(zvkToWxString(text));
    GetEventHandler()->ProcessEvent(event);
}

// Turns the index into the slot path that the array takes. It needs a storage array and doesn't
// check for one, so callers first make sure that a capture is chosen.
void zvkQZRContainerPage::markFileSet(const zvkCaptureStorageClientData& entry, int index, bool processed)
{
    GetStorageArray()->SetProcessed(entry.storageName, entry.captureName, zvkSlotPath(static_cast<std::int32_t>(index)),
                                    processed);
}

// Counts the file sets in the subject document and not the tabs, so one without a tab is covered
// too: with two file sets and one tab, slots 0 and 1 are both marked. Without the storage nothing
// changes.
void zvkQZRContainerPage::markCapture(const std::string& storageName, const std::string& captureName)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = array ? array->GetStorage(storageName) : nullptr;
    if (!storage)
        return;
    const int fileSets = storage->GetCapture(captureName).GetFileSetCount();
    for (int index = 0; index < fileSets; ++index)
        array->SetProcessed(storageName, captureName, zvkSlotPath(static_cast<std::int32_t>(index)), false);
}

void zvkQZRContainerPage::OnCalibrationSaved()
{
    // The containers of the visible tabs stand first in m_containers, in tab order, which lets a
    // tab index serve as a container index. OnRemoveFileSet keeps that order.
    for (std::size_t tab = 0; tab < m_notebook->GetPageCount(); ++tab)
        m_containers[tab]->ApplyStoredCalibration();
    if (const zvkCaptureStorageClientData* entry = selectedEntry()) {
        markCapture(entry->storageName, entry->captureName);
        rebuildButtons();
    }
}

// Images from the capture program.

void zvkQZRContainerPage::OnCaptureProgramClosed(wxCommandEvent&)
{
    const zvkQZRWizard* window = mainWindow();
    if (!window)
        return;
    const std::vector<std::string> saved = window->GetSavedImageFiles();
    if (!saved.empty())
        TakeCapturedImages(saved);
}

// Checks its preconditions before touching the container, then loads the images, records them,
// updates tabs, sectors and mode, and tells the main window. A refused finger set leaves the old
// file set alone, while a failed SetFiles leaves it recorded as empty.
bool zvkQZRContainerPage::TakeCapturedImages(const std::vector<std::string>& paths)
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    zvkQZRContainer* container = GetCurrentContainer();
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = entry && array ? array->GetStorage(entry->storageName)
                                                                         : nullptr;
    if (paths.empty() || !entry || !container || !storage)
        return false;
    // Read before anything is stored, as it decides below whether these are the capture's first
    // images.
    const int mode = storage->GetMode(entry->captureName);

    std::vector<std::string> taken = paths;
    if (m_fixedProcessing && !zvkSelectFingerSet(taken)) {
        zvkMessageBox(zvkGetDialogParent(this), zvkTranslate("tr_ContainerPage", "WrongQZRImagesSelected"),
                      zvkICON_WARNING);
        return false;
    }
    if (!container->SetFiles(taken)) {
        StoreFileSetFiles({}, true);
        return false;
    }
    // The container's own list replaces the requested one, so the paths recorded are those it
    // holds.
    container->GetFileNames(taken, false);
    if (m_calibrationRequired && !container->AreAllItemsCalibrated())
        container->ApplyStoredCalibration();
    StoreFileSetFiles(taken, true);

    const int tab = currentTab();
    const int tabs = static_cast<int>(m_notebook->GetPageCount());
    const int fileSets = storage->GetCapture(entry->captureName).GetFileSetCount();
    // Filling the last tab opens the next file set if the capture has one and the limit allows it.
    // With two file sets and one tab, tab 0 is the last and 1 is below 2, so file set 1 is loaded;
    // with both tabs open, 2 is not below 2 and nothing is added.
    if (fileSets >= 2 && tab == tabs - 1 && tabs < fileSets &&
        tabs < static_cast<int>(zvkQZRCaptureStorage::MaxFileSets))
        LoadFileSet(entry->storageName, entry->captureName, tabs);
    markFileSet(*entry, tab, false);
    if (m_captureSectorMode)
        container->SetSectorSet(storage->GetSectors(entry->captureName));
    else
        AssignBuiltinSectors(*container);
    // Mode 0 stands for a capture without a mode: video makes it 2, anything else 1. The added
    // event goes out just in this case and ahead of the replaced event, which follows either way.
    if (mode == 0) {
        storage->SetMode(entry->captureName, container->GetOptions().videoMode ? 2 : 1);
        send(zvkEVT_FILESET_IMAGES_ADDED);
    }
    if (container->GetOptions().videoMode)
        UpdateFrameLimits();
    m_notebook->Refresh();
    send(zvkEVT_FILESET_IMAGES_REPLACED);
    rebuildButtons();
    return true;
}

// Writes to the file set of the current tab, so it must run while that tab is still selected. An
// empty list clears the record.
void zvkQZRContainerPage::StoreFileSetFiles(const std::vector<std::string>& paths, bool markNotProcessed)
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = entry && array ? array->GetStorage(entry->storageName)
                                                                         : nullptr;
    if (!storage)
        return;
    const int tab = currentTab();
    storage->SetFileNames(entry->captureName, storage->GetCapture(entry->captureName).GetFileSetName(tab), paths);
    if (markNotProcessed)
        markFileSet(*entry, tab, false);
}

// The capture, calibration and processing requests.

void zvkQZRContainerPage::OnCalibrate(wxCommandEvent&)
{
    send(zvkEVT_CALIBRATE);
}

void zvkQZRContainerPage::OnProcess(wxCommandEvent&)
{
    send(zvkEVT_PROCESS_CAPTURE);
}

void zvkQZRContainerPage::OnProcessAgain(wxCommandEvent&)
{
    // The reset has to come first, since the handlers run inside send. The event is the one
    // OnProcess sends; what differs is the processed state they find.
    if (zvkQZRCaptureStorageArray* array = GetStorageArray())
        array->ResetProcessed();
    send(zvkEVT_PROCESS_CAPTURE);
}

// Reads the subject document and not the container. A missing capture, storage or tab gives the
// same empty list as a file set without images.
std::vector<std::string> zvkQZRContainerPage::GetCurrentFileSetPaths() const
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    const int tab = currentTab();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = entry && array ? array->GetStorage(entry->storageName)
                                                                         : nullptr;
    if (!storage || tab == wxNOT_FOUND)
        return {};
    return storage->GetCapture(entry->captureName).GetFileSet(tab);
}

std::string zvkQZRContainerPage::GetCurrentFileSetFolder() const
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    const int tab = currentTab();
    const std::shared_ptr<zvkQZRCaptureStorage> storage = entry && array ? array->GetStorage(entry->storageName)
                                                                         : nullptr;
    if (!storage || tab == wxNOT_FOUND)
        return {};
    const std::vector<std::string> paths = GetCurrentFileSetPaths();
    // Without images there is no path to take a folder from, so the storage makes one for this
    // capture and tab. Otherwise the first path alone decides, even if the images lie in several
    // folders.
    if (paths.empty())
        return storage->MakeExportFolder(entry->captureName, "", tab);
    std::string folder;
    zvkSplitPath(paths.front(), &folder, nullptr, nullptr);
    return folder;
}

void zvkQZRContainerPage::OnCapture(wxCommandEvent&)
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    if (!entry)
        return;
    // The window gets paths, folder and title before the event goes out, because the handlers run
    // inside send and may need them.
    if (zvkQZRWizard* window = mainWindow()) {
        window->SetPendingImageFiles(GetCurrentFileSetPaths());
        window->SetCapturePath(GetCurrentFileSetFolder());
        const int tab = currentTab();
        window->SetCaptureTitle(tab == wxNOT_FOUND ? std::string() : zvkToStdString(m_notebook->GetPageText(tab)));
    }
    send(zvkEVT_CAPTURE_IMAGES, entry->storageName);
}

// The settings shared by the containers.

zvkQZRNoiseFilterParameters zvkQZRContainerPage::GetNoiseFilter() const
{
    if (const zvkQZRContainer* container = GetCurrentContainer())
        return container->GetNoiseFilter();
    if (!m_containers.empty())
        return m_containers.front()->GetNoiseFilter();
    return {};
}

bool zvkQZRContainerPage::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    // The current container stands for all of them here. Returning early keeps the processed
    // marks, and the false result stops OnNoiseFilter from sending its event.
    if (noiseFilter == GetNoiseFilter())
        return false;
    zvkApplyNoiseFilter(m_containers, noiseFilter);
    // Every capture in the choice is marked, not just the chosen one, because the filter isn't
    // tied to a capture. Each entry must carry client data, which is used unchecked.
    for (unsigned i = 0; i < m_captureChoice->GetCount(); ++i) {
        const auto* entry = static_cast<const zvkCaptureStorageClientData*>(m_captureChoice->GetClientObject(i));
        markCapture(entry->storageName, entry->captureName);
    }
    rebuildButtons();
    return true;
}

void zvkQZRContainerPage::OnNoiseFilter(wxCommandEvent&)
{
    const std::optional<zvkQZRNoiseFilterParameters> noiseFilter = m_settings->AskNoiseFilter(GetNoiseFilter());
    if (noiseFilter && SetNoiseFilter(*noiseFilter))
        send(zvkEVT_NOISE_FILTER_CHANGED);
}

void zvkQZRContainerPage::OnCenteringMethod(wxCommandEvent&)
{
    // A tab implies a container, so front() is valid after this check. The dialog starts from the
    // first container's values, whichever tab is open.
    if (m_notebook->GetPageCount() == 0)
        return;
    const std::optional<zvkQZRCenteringMethodParameters> centering = m_settings->AskCenteringMethod(
        m_containers.front()->GetCenteringMethod());
    if (!centering)
        return;
    zvkApplyCenteringMethod(tabContainers(), *centering);
    if (const zvkCaptureStorageClientData* entry = selectedEntry())
        markCapture(entry->storageName, entry->captureName);
    rebuildButtons();
}

void zvkQZRContainerPage::OnSectorEditor(wxCommandEvent&)
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    if (m_containers.empty() || !entry)
        return;
    const std::optional<zvkQZRSectorSet> sectors = m_settings->AskSectorSet(m_containers.front()->GetSectorSet());
    // Only cancelling ends here; an empty set confirmed in the dialog is applied and stored like
    // any other.
    if (!sectors)
        return;
    m_settings->ApplySectorSet(m_containers, *sectors);
    if (const auto storage = GetStorageArray()->GetStorage(entry->storageName))
        storage->SetSectors(entry->captureName, *sectors);
}

void zvkQZRContainerPage::OnFileSetNameChanged(wxCommandEvent&)
{
    const std::string text = zvkToStdString(m_fileSetName->GetValue());
    const zvkCaptureStorageClientData* entry = selectedEntry();
    const int tab = currentTab();
    // Clearing the field doesn't clear the label: empty text is ignored and the last accepted
    // label remains.
    if (text.empty() || !entry || tab == wxNOT_FOUND)
        return;
    const auto storage = GetStorageArray()->GetStorage(entry->storageName);
    // The file set is addressed by its name, which is separate from the label. The tab text
    // follows only when the storage reports success.
    if (storage &&
        storage->SetFileSetLabel(entry->captureName, storage->GetCapture(entry->captureName).GetFileSetName(tab),
                                 text)) {
        m_notebook->SetPageText(static_cast<std::size_t>(tab), zvkToWxString(text));
        m_notebook->Refresh();
    }
}

void zvkQZRContainerPage::OnRemoveFileSet(wxCommandEvent&)
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    zvkQZRContainer* container = GetCurrentContainer();
    if (!entry || !container || container->GetItemCount() == 0)
        return;
    const int tab = currentTab();
    const auto storage = GetStorageArray()->GetStorage(entry->storageName);
    if (!storage)
        return;
    const std::string label = storage->GetCapture(entry->captureName).GetFileSetDisplayName(tab);
    const std::string question =
        zvkTranslatedString("tr_ContainerPage", "MsgRemoveQZRImagesSample").SetArg("fileset_name", label).GetText();
    if (zvkMessageBoxYesNo(zvkGetDialogParent(this), question, zvkICON_QUESTION) != zvkID_YES)
        return;
    container->Clear(true);
    // Mark and record are changed while the tab is still selected, because StoreFileSetFiles asks
    // for the current tab and would miss this one after RemovePage.
    markFileSet(*entry, tab, false);
    StoreFileSetFiles({}, false);
    const auto index = static_cast<std::size_t>(tab);
    wxWindow* panel = m_tabPanels[index];
    // RemovePage leaves the page window alive, so the panel is hidden and kept. Panel and
    // container move to the end of their lists together, which keeps both lists aligned and the
    // visible tabs first: removing tab 0 of A, B gives B, A.
    m_notebook->RemovePage(index);
    panel->Hide();
    m_tabPanels.erase(m_tabPanels.begin() + tab);
    m_tabPanels.push_back(panel);
    m_containers.erase(m_containers.begin() + tab);
    m_containers.push_back(container);

    wxCommandEvent removed(zvkEVT_FILESET_REMOVED, GetId());
    removed.SetEventObject(this);
    // The index the tab had before its removal; another tab may hold it by now.
    removed.SetInt(tab);
    removed.SetClientObject(m_captureChoice->GetClientObject(m_captureChoice->GetSelection()));
    GetEventHandler()->ProcessEvent(removed);
}

// What happens in the containers.

void zvkQZRContainerPage::OnViewSchemeChanged(wxCommandEvent& event)
{
    // The tabs take the scheme from the strip, not from the event, which then goes on to the
    // parents under the page's id.
    m_settings->ApplyViewScheme(tabContainers());
    event.SetId(GetId());
    event.Skip();
}

void zvkQZRContainerPage::OnImageModified(wxCommandEvent&)
{
    // The event isn't skipped, so it ends here; just the current file set needs processing again.
    if (const zvkCaptureStorageClientData* entry = selectedEntry(); entry && currentTab() != wxNOT_FOUND) {
        markFileSet(*entry, currentTab(), false);
        rebuildButtons();
    }
}

void zvkQZRContainerPage::OnTabChanged(wxBookCtrlEvent&)
{
    UpdateFileSetName();
    rebuildButtons();
}

void zvkQZRContainerPage::OnTabChanging(wxBookCtrlEvent& event)
{
    // Keeps the playing video's tab in front; enableSettings locks the capture choice for the same
    // time.
    if (!m_idle)
        event.Veto();
}

void zvkQZRContainerPage::enableSettings(bool enable)
{
    m_settings->EnableSettings(enable);
    m_captureChoice->Enable(enable);
    m_fileSetName->Enable(enable);
}

void zvkQZRContainerPage::OnVideoPlay(wxCommandEvent& event)
{
    m_idle = false;
    enableSettings(false);
    event.Skip();
}

void zvkQZRContainerPage::OnVideoStop(wxCommandEvent& event)
{
    m_idle = true;
    enableSettings(true);
    event.Skip();
}
