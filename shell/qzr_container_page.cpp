/*
 * Shows one capture in a notebook, one tab with one image container per file set, and offers the
 * actions that fit its state. The containers for the standard file sets are built once and reused:
 * panel and container of the same index belong together, and tabs come and go while they stay.
 * Choosing a capture saves pending changes, makes its subject and the capture current in the
 * storage array, resets the tabs and loads the file sets in order. Readiness comes from the
 * containers and, when processing is offered, from the array's processed flags; it decides moving
 * on, the bottom buttons and the menu entries.
 */
#include "shell/qzr_container_page.h"

#include "container/gui/container_folders.h"
#include "container/gui/qzr_container.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "shell/capture_request_events.h"
#include "shell/list_client_data.h"
#include "shell/qzr_capture.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/qzr_container_page_settings.h"
#include "shell/qzr_wizard.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/colour_functions.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_ids.h"
#include "uikit/wizard.h"
#include "uikit/wx_string.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_video_window_controller.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(zvkEVT_FILESET_IMAGES_ADDED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_FILESET_IMAGES_REPLACED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_FILESET_REMOVED, wxCommandEvent);

namespace {

// Items with the sector editor, no border, no divider.
constexpr int containerStyle = zvkCS_ITEM_SECTOR_EDITOR;

} // namespace

// Where a button and a menu item share an id they also share a handler, so the action runs the
// same code from either place. The wxID_ANY entries match on the event type alone, whatever id the
// event carries.
wxBEGIN_EVENT_TABLE(zvkQZRContainerPage, zvkQZRCaptureStorageWizardPage)
    EVT_COMMAND(wxID_ANY, zvkEVT_MENU_OPENING, zvkQZRContainerPage::OnMenuOpening)
    EVT_COMMAND(wxID_ANY, zvkEVT_CAPTURE_PROGRAM_CLOSED, zvkQZRContainerPage::OnCaptureProgramClosed)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_PLAY, zvkQZRContainerPage::OnVideoPlay)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIDEO_STOP, zvkQZRContainerPage::OnVideoStop)
    EVT_NOTEBOOK_PAGE_CHANGED(zvkIds.ContainerPageNotebook.GetId(), zvkQZRContainerPage::OnTabChanged)
    EVT_NOTEBOOK_PAGE_CHANGING(zvkIds.ContainerPageNotebook.GetId(), zvkQZRContainerPage::OnTabChanging)
    EVT_BUTTON(zvkIds.ContainerPageNoiseFilter.GetId(), zvkQZRContainerPage::OnNoiseFilter)
    EVT_BUTTON(zvkIds.ContainerPageCentering.GetId(), zvkQZRContainerPage::OnCenteringMethod)
    EVT_BUTTON(zvkIds.ContainerPageSectorEditor.GetId(), zvkQZRContainerPage::OnSectorEditor)
    EVT_COMMAND(zvkIds.ContainerPageFileSetName.GetId(), zvkEVT_TEXT_CTRL_CHANGED,
                zvkQZRContainerPage::OnFileSetNameChanged)
    EVT_BUTTON(zvkIds.ContainerPageCalibrate.GetId(), zvkQZRContainerPage::OnCalibrate)
    EVT_MENU(zvkIds.ContainerPageCalibrate.GetId(), zvkQZRContainerPage::OnCalibrate)
    EVT_BUTTON(zvkIds.ContainerPagePrint.GetId(), zvkQZRContainerPage::OnPrint)
    EVT_MENU(zvkIds.ContainerPagePrint.GetId(), zvkQZRContainerPage::OnPrint)
    EVT_BUTTON(zvkIds.ContainerPageRemoveFileSet.GetId(), zvkQZRContainerPage::OnRemoveFileSet)
    EVT_MENU(zvkIds.ContainerPageRemoveFileSet.GetId(), zvkQZRContainerPage::OnRemoveFileSet)
    EVT_BUTTON(zvkIds.ContainerPageCapture.GetId(), zvkQZRContainerPage::OnCapture)
    EVT_MENU(zvkIds.ContainerPageCapture.GetId(), zvkQZRContainerPage::OnCapture)
    EVT_BUTTON(zvkIds.ContainerPageProcess.GetId(), zvkQZRContainerPage::OnProcess)
    EVT_MENU(zvkIds.ContainerPageProcess.GetId(), zvkQZRContainerPage::OnProcess)
    EVT_MENU(zvkIds.ContainerPageProcessAgain.GetId(), zvkQZRContainerPage::OnProcessAgain)
    EVT_CHOICE(zvkIds.ContainerPageCaptureChoice.GetId(), zvkQZRContainerPage::OnCaptureChoice)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIEW_SCHEME_CHANGED, zvkQZRContainerPage::OnViewSchemeChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_MODIFIED, zvkQZRContainerPage::OnImageModified)
wxEND_EVENT_TABLE()

zvkQZRContainerPage::zvkQZRContainerPage(zvkWizard* wizard, wxWindowID id, const std::string& title,
                                         bool allFileSetsMustBeReady, int pageFlags, bool hideNoiseFilterButton,
                                         const zvkQZRNoiseFilterParameters& noiseFilter,
                                         const zvkQZRViewSchemeParameters& viewScheme,
                                         const zvkQZRCenteringMethodParameters& centering, bool showListViewToggle)
    : zvkQZRCaptureStorageWizardPage(wizard, id, title, pageFlags),
      m_initialNoiseFilter(noiseFilter),
      m_initialViewScheme(viewScheme),
      m_initialCentering(centering),
      m_allFileSetsMustBeReady(allFileSetsMustBeReady)
{
    // Comes before the other controls: the choice and the name field are its children, and
    // buildTab joins each container to it.
    m_settings = new zvkQZRContainerSettingsRow(this, showListViewToggle);
    m_captureChoice = new zvkChoiceCtrl(m_settings, zvkIds.ContainerPageCaptureChoice.GetId());
    m_fileSetName = new zvkTextCtrl(m_settings, zvkIds.ContainerPageFileSetName.GetId());
    m_fileSetName->SetToolTip(zvkToWxString(zvkTranslate("tr_ContainerPage", "TipFileSetName")));

    m_notebook = new wxNotebook(this, zvkIds.ContainerPageNotebook.GetId());
    m_notebook->SetBackgroundColour(GetBackgroundColour());

    const int border = zvkGetBorderSize();
    m_controlRow = m_settings->GetRowSizer();
    m_controlRow->Add(m_captureChoice, 2, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, border);
    m_controlRow->Add(m_fileSetName, 2, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, border);
    GetNoiseFilterButton()->Show(!hideNoiseFilterButton);
    GetCenteringButton()->Show(!m_fixedProcessing);
    GetSectorEditorButton()->Hide();
    m_fileSetName->Hide();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_settings, 0, wxEXPAND);
    sizer->Add(m_notebook, 1, wxEXPAND);
    SetSizer(sizer);

    // Every standard file set gets its panel and container now, in index order; ResetTabs then
    // takes all tabs but the first out of the notebook until a capture needs them.
    const zvkFileSetNames& fileSets = zvkQZRCaptureStorage::GetStandardFileSets();
    for (std::size_t i = 0; i < fileSets.ids.size(); ++i)
        buildTab(i, fileSets.ids[i], fileSets.GetLabel(i));
    ResetTabs();
}

// OnLeave also removes the page from the listeners; doing it here covers a page destroyed while it
// is still entered, which would leave the wizard with a dangling pointer.
zvkQZRContainerPage::~zvkQZRContainerPage()
{
    if (zvkWizard* wizard = GetWizard())
        wizard->RemoveListener(this);
}

// Must be called with consecutive indexes from 0, since the panel and container are appended to
// their lists and later found there by file set index.
void zvkQZRContainerPage::buildTab(std::size_t index, const std::string& setId, const std::string& label)
{
    auto* panel = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* container = new zvkQZRContainer(panel, zvkIds.ContainerPageContainer.GetId(), setId, containerStyle,
                                          m_initialNoiseFilter, m_initialViewScheme, m_initialCentering);
    // The options are read, changed and written back so that those set by the constructor's style
    // survive.
    zvkQZRContainerOptions options = container->GetOptions();
    options.itemEdit = m_captureSectorMode;
    container->SetOptions(options);
    container->SetSectorsSynchronized(m_sectorsSynchronized);
    container->AddPreferredLayout(10, 5);
    // The first container joins with no partner; each later one is joined with the first, which is
    // in the list by then.
    m_settings->Join(*container, index > 0 ? m_containers.front() : nullptr);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(container, 1, wxEXPAND);
    panel->SetSizer(sizer);
    m_notebook->AddPage(panel, zvkToWxString(label), false);
    panel->SetBackgroundColour(GetBackgroundColour());
    container->SetBackgroundColour(GetBackgroundColour());
    m_tabPanels.push_back(panel);
    m_containers.push_back(container);
}

// Colours all containers and panels, including those whose tab is currently out of the notebook,
// so they match when the tab returns. The notebook is tested because the colour may be set before
// it exists.
bool zvkQZRContainerPage::SetBackgroundColour(const wxColour& colour)
{
    if (m_notebook)
        m_notebook->SetBackgroundColour(colour);
    for (wxWindow* panel : m_tabPanels)
        panel->SetBackgroundColour(colour);
    for (zvkQZRContainer* container : m_containers)
        container->SetBackgroundColour(colour);
    return zvkQZRCaptureStorageWizardPage::SetBackgroundColour(colour);
}

// Leaves a single empty first tab, the state LoadFileSet starts from. Unsaved changes in the
// containers must be saved before this call.
void zvkQZRContainerPage::ResetTabs()
{
    // Runs from the last tab down, because removing a page shifts the later ones and would break
    // the match between page and list index. With 3 pages it removes index 2, then 1, and stops.
    for (std::size_t tab = m_notebook->GetPageCount(); tab > 1; --tab) {
        m_notebook->RemovePage(tab - 1);
        // RemovePage takes the page out without destroying its window; the panel remains a child
        // of the notebook and has to be hidden. LoadFileSet shows it again before adding the tab.
        m_tabPanels[tab - 1]->Hide();
        m_containers[tab - 1]->Clear(true);
    }
    if (!m_containers.empty())
        m_containers.front()->Clear(true);
}

// Null when the wizard is of another type, so callers have to test the result.
zvkQZRWizard* zvkQZRContainerPage::mainWindow() const
{
    return dynamic_cast<zvkQZRWizard*>(GetWizard());
}

void zvkQZRContainerPage::rebuildButtons()
{
    GetWizard()->UpdateButtons();
}

// Null when nothing is selected. The result points at data held by the choice item, so it must not
// be kept across a refill by SetStorageArray, which clears the items.
const zvkCaptureStorageClientData* zvkQZRContainerPage::selectedEntry() const
{
    const int selection = m_captureChoice->GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    return static_cast<const zvkCaptureStorageClientData*>(m_captureChoice->GetClientObject(selection));
}

// wxNOT_FOUND, a negative number, when no tab is selected.
int zvkQZRContainerPage::currentTab() const
{
    return m_notebook->GetSelection();
}

// The containers that have a tab now, relying on tabs filling the list from the front: with 2
// pages these are containers 0 and 1, and the rest are left out.
std::vector<zvkQZRContainer*> zvkQZRContainerPage::tabContainers() const
{
    return {m_containers.begin(), m_containers.begin() + static_cast<std::ptrdiff_t>(m_notebook->GetPageCount())};
}

zvkQZRViewSchemePanel* zvkQZRContainerPage::GetViewSchemePanel() const
{
    return m_settings->GetViewSchemePanel();
}

zvkAdvancedButton* zvkQZRContainerPage::GetNoiseFilterButton() const
{
    return m_settings->GetNoiseFilterButton();
}

zvkAdvancedButton* zvkQZRContainerPage::GetCenteringButton() const
{
    return m_settings->GetCenteringButton();
}

zvkAdvancedButton* zvkQZRContainerPage::GetSectorEditorButton() const
{
    return m_settings->GetSectorEditorButton();
}

// Null past the end. A negative index cast to std::size_t becomes huge and so gives null too.
zvkQZRContainer* zvkQZRContainerPage::GetContainer(std::size_t index) const
{
    return index < m_containers.size() ? m_containers[index] : nullptr;
}

zvkQZRContainer* zvkQZRContainerPage::GetCurrentContainer() const
{
    const int tab = currentTab();
    return tab == wxNOT_FOUND ? nullptr : GetContainer(static_cast<std::size_t>(tab));
}

void zvkQZRContainerPage::SetCalibrationRequired(bool required)
{
    m_calibrationRequired = required;
    // The buttons depend on this flag, but they are rebuilt only when the wizard contains this
    // page.
    if (GetWizard()->ContainsPage(this))
        rebuildButtons();
}

// Covers the containers with a tab, so it has to run before ResetTabs takes the tabs away.
void zvkQZRContainerPage::SaveModifiedAttributes()
{
    zvkSaveModifiedAttributes(tabContainers());
}

// The first container answers for the whole page.
std::string zvkQZRContainerPage::GetLastPathToLoad() const
{
    return m_containers.empty() ? std::string() : m_containers.front()->GetLastPathToLoad();
}

void zvkQZRContainerPage::SetLastPathToLoad(const std::string& folder)
{
    // The value is worked out once, before the loop: the first container's folder goes into it,
    // and the loop overwrites that folder.
    const std::string value = m_containers.empty() ? folder
                                                   : zvkGetParentFolderIfDifferent(folder, GetLastPathToLoad());
    for (zvkQZRContainer* container : m_containers)
        container->SetLastPathToLoad(value);
}

// Page machinery.

bool zvkQZRContainerPage::CanShow()
{
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    return array && array->HasAllowedCaptures();
}

// With processing offered, every counted file set of every allowed subject must be processed;
// otherwise it is enough that the tabs on show are ready.
bool zvkQZRContainerPage::CanGoNext()
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    // Needed because AreAllProcessed answers true when there is nothing to process; without this
    // test an array with no allowed subject would let the user go on.
    if (!array || array->GetCount() == 0)
        return false;
    return m_processingOffered ? array->AreAllProcessed() : IsReadyForProcessing();
}

void zvkQZRContainerPage::OnEnter()
{
    GetWizard()->AddListener(this);
}

void zvkQZRContainerPage::OnShown()
{
    // Refills the choice from the array already held, picking up subjects and captures that
    // changed in the meantime.
    SetStorageArray(GetStorageArray());
    wxCommandEvent choice(wxEVT_CHOICE, m_captureChoice->GetId());
    // Called directly to show the entry the refill selected. The handler ignores its event and
    // reads the choice itself.
    OnCaptureChoice(choice);
}

void zvkQZRContainerPage::OnLeave()
{
    GetWizard()->RemoveListener(this);
}

bool zvkQZRContainerPage::CanLeave()
{
    // Set before saving, so that an array handed over from here on is stored without refilling the
    // choice.
    m_hidden = true;
    SaveModifiedAttributes();
    return true;
}

bool zvkQZRContainerPage::OnCharHook(wxKeyEvent& event)
{
    zvkQZRContainer* container = GetCurrentContainer();
    return container && container->HandleKey(event);
}

void zvkQZRContainerPage::SetStorageArray(zvkQZRCaptureStorageArray* array)
{
    // The pointer is stored first, even when the page is hidden or the array is null; in both
    // cases the choice keeps its old entries.
    zvkQZRCaptureStorageWizardPage::SetStorageArray(array);
    if (m_hidden || !array)
        return;
    m_captureChoice->Clear();
    const std::string& currentKey = array->GetCurrentKey();
    for (const zvkQZRCaptureStorageRef& entry : array->GetAllowedStorages()) {
        const zvkQZRCaptureStorage& storage = *entry.storage;
        for (const std::string& capture : storage.GetAllowedCaptureNames()) {
            if (!storage.IsCaptureAllowed(capture))
                continue;
            // The item carries the storage key and capture name, since the visible title is not
            // what the array looks subjects up by. Append returns the item's position, which is
            // then used to select the current capture.
            const int item = m_captureChoice->Append(zvkToWxString(storage.GetCaptureTitle(capture)),
                                                     new zvkCaptureStorageClientData(entry.key, capture));
            if (entry.key == currentKey && capture == storage.GetCurrentCaptureName())
                m_captureChoice->SetSelection(item);
        }
    }
    // When the current capture is not in the list, the first entry is selected, so a filled list
    // has a selection.
    if (m_captureChoice->GetSelection() == wxNOT_FOUND && m_captureChoice->GetCount() > 0)
        m_captureChoice->SetSelection(0);
}

// Showing a capture.

void zvkQZRContainerPage::OnCaptureChoice(wxCommandEvent&)
{
    // Choosing the title already shown does nothing, which avoids clearing and reloading the
    // containers.
    if (zvkToStdString(m_captureChoice->GetStringSelection()) == m_shownCapture)
        return;
    if (const zvkCaptureStorageClientData* entry = selectedEntry())
        ShowCapture(entry->storageName, entry->captureName);
}

// Ignores a pair the choice does not list. It does not move the choice's selection, yet the name
// field, the frame limits and the remembered title are taken from it, so the entry must be
// selected beforehand.
void zvkQZRContainerPage::ShowCapture(const std::string& storageName, const std::string& captureName)
{
    bool listed = false;
    for (unsigned i = 0; i < m_captureChoice->GetCount() && !listed; ++i) {
        const auto* data = static_cast<const zvkCaptureStorageClientData*>(m_captureChoice->GetClientObject(i));
        listed = data->storageName == storageName && data->captureName == captureName;
    }
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    if (!listed || !array)
        return;
    // Has to come before the subject changes and ResetTabs clears the containers, or edits to the
    // capture shown so far would be lost.
    SaveModifiedAttributes();
    array->Select(storageName);
    const std::shared_ptr<zvkQZRCaptureStorage> storage = array->GetStorage(storageName);
    if (!storage)
        return;
    storage->SelectCapture(captureName);
    ResetTabs();
    const zvkQZRCapture capture = storage->GetCapture(captureName);
    const int fileSets = capture.GetFileSetCount();
    if (fileSets == 0)
        return;
    // Stops at the first file set that does not load. With sets 0 and 1 filled and 2 empty, tabs
    // 0, 1 and 2 appear, the last one empty and ready to be filled, and set 3 is not tried.
    for (int index = 0; index < fileSets && index < static_cast<int>(zvkQZRCaptureStorage::MaxFileSets); ++index)
        if (!LoadFileSet(storageName, captureName, index))
            break;
    m_notebook->Refresh();
    rebuildButtons();
    m_shownCapture = zvkToStdString(m_captureChoice->GetStringSelection());
}

// Puts one file set in its tab and returns whether its files were loaded. For an index above 0 it
// adds a page at the end, so it must be called in ascending order after ResetTabs. The tab is set
// up before the files are looked at and stays when the result is false.
bool zvkQZRContainerPage::LoadFileSet(const std::string& storageName, const std::string& captureName, int index)
{
    zvkQZRContainer* container = GetContainer(static_cast<std::size_t>(index));
    const std::shared_ptr<zvkQZRCaptureStorage> storage = GetStorageArray()->GetStorage(storageName);
    if (!container || !storage)
        return false;
    wxWindow* panel = m_tabPanels[static_cast<std::size_t>(index)];
    const zvkQZRCapture capture = storage->GetCapture(captureName);

    // A later file set starts from the folder of the one before it. The first keeps its own
    // folder, and falls back to that of the subject file when it has none.
    if (index > 0) {
        container->SetLastPathToLoad(m_containers[static_cast<std::size_t>(index) - 1]->GetLastPathToLoad());
    } else if (zvkTrim(container->GetLastPathToLoad()).empty()) {
        std::string folder;
        zvkSplitPath(storage->GetSubjectFilePath(), &folder, nullptr, nullptr);
        if (!folder.empty())
            container->SetLastPathToLoad(folder);
    }
    container->ApplyViewScheme(GetViewSchemePanel()->GetViewScheme());
    const wxString label = zvkToWxString(capture.GetFileSetDisplayName(index));
    // The first page survives ResetTabs and needs just its label; the others were removed and are
    // added again.
    if (index == 0) {
        m_notebook->SetPageText(0, label);
    } else {
        panel->Show();
        m_notebook->AddPage(panel, label, false);
    }
    UpdateFileSetName();
    panel->Refresh();
    panel->SetBackgroundColour(GetBackgroundColour());
    container->SetBackgroundColour(GetBackgroundColour());
    container->Clear(true);
    if (m_fixedProcessing)
        container->ApplyCenteringMethod({zvkQZRCenteringMethodByInnerContour, 159, 119}, false);

    const std::vector<std::string> paths = capture.GetFileSet(index);
    if (paths.empty())
        return false;
    if (!container->SetFiles(paths)) {
        // The names of files that cannot be loaded are dropped from the storage, so the file set
        // counts as empty from now on.
        storage->SetFileNames(captureName, capture.GetFileSetName(index), {});
        return false;
    }
    AssignBuiltinSectors(*container);
    // Stored calibration is applied only when some item lacks one. If that completes the set, its
    // processed flag is cleared, as results made before no longer match, and the buttons are
    // rebuilt because readiness has changed. If items remain uncalibrated, the flag is left alone.
    if (m_calibrationRequired && !container->AreAllItemsCalibrated()) {
        container->ApplyStoredCalibration();
        if (container->AreAllItemsCalibrated()) {
            GetStorageArray()->SetProcessed(storageName, captureName, zvkSlotPath(static_cast<std::int32_t>(index)),
                                            false);
            rebuildButtons();
        }
    }
    if (container->GetOptions().videoMode)
        UpdateFrameLimits();
    return true;
}

// Gives item 0 to 9 the built-in sector scheme of the same number, only with fixed processing and
// exactly ten items; any other count keeps its sectors.
void zvkQZRContainerPage::AssignBuiltinSectors(zvkQZRContainer& container)
{
    if (!m_fixedProcessing || container.GetItemCount() != 10)
        return;
    for (int finger = 0; finger < 10; ++finger)
        container.SetItemSectorSet(finger, zvkQZRSectorSet::GetBuiltinScheme(static_cast<std::uint32_t>(finger), 0));
}

// Stores for the selected capture the frame range common to its file sets: the latest start and
// the earliest end. Ranges of 5 to 200 and 12 to 180 give 12 to 180.
void zvkQZRContainerPage::UpdateFrameLimits()
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    if (!entry || m_containers.empty())
        return;
    unsigned start = static_cast<unsigned>(m_containers.front()->GetStartFrameLimit());
    unsigned end = static_cast<unsigned>(m_containers.front()->GetEndFrameLimit());
    for (std::size_t i = 1; i < m_containers.size(); ++i) {
        // An empty container has no frames and must not narrow the range. The first container is
        // taken as the starting value without this test.
        if (m_containers[i]->GetItemCount() == 0)
            continue;
        start = std::max(start, static_cast<unsigned>(m_containers[i]->GetStartFrameLimit()));
        end = std::min(end, static_cast<unsigned>(m_containers[i]->GetEndFrameLimit()));
    }
    if (const auto storage = GetStorageArray()->GetStorage(entry->storageName))
        storage->SetFrameLimits(entry->captureName, static_cast<int>(start), static_cast<int>(end));
}

// Shows the name of the file set on the selected tab, which during loading need not be the one
// being loaded.
void zvkQZRContainerPage::UpdateFileSetName()
{
    const zvkCaptureStorageClientData* entry = selectedEntry();
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    if (!entry || !array)
        return;
    if (const auto storage = array->GetStorage(entry->storageName))
        m_fileSetName->ChangeValue(
            zvkToWxString(storage->GetCapture(entry->captureName).GetFileSetDisplayName(currentTab())));
}

// Readiness.

bool zvkQZRContainerPage::IsCurrentFileSetReady() const
{
    const zvkQZRContainer* container = GetCurrentContainer();
    return container && container->GetItemCount() > 0 && (!m_calibrationRequired || container->AreAllItemsCalibrated());
}

bool zvkQZRContainerPage::IsReadyForProcessing() const
{
    if (m_notebook->GetPageCount() == 0)
        return false;
    // Either all tabs count or just the first. With three tabs and the third still empty, the
    // answer is false in the first case, and in the second depends on tab 0 alone.
    const std::size_t tabs = m_allFileSetsMustBeReady ? m_notebook->GetPageCount() : 1;
    for (std::size_t tab = 0; tab < tabs; ++tab) {
        const zvkQZRContainer* container = m_containers[tab];
        if (container->GetItemCount() == 0 || (m_calibrationRequired && !container->AreAllItemsCalibrated()))
            return false;
    }
    return true;
}

// The bottom bar and the action menu.

void zvkQZRContainerPage::AddLeftButtons()
{
    zvkWizard* wizard = GetWizard();
    const auto add = [wizard](const zvkWindowID& id, const char* key) {
        wizard->AddLeftButton(id.GetId(), zvkTranslate("tr_ContainerPage", key), wxNullBitmap, 0);
    };
    if (m_calibrationRequired)
        add(zvkIds.ContainerPageCalibrate, "BtnCalibrate");
    const zvkQZRContainer* container = GetCurrentContainer();
    if (container && container->GetItemCount() > 0) {
        add(zvkIds.ContainerPagePrint, "BtnPrintQZRImages");
        if (m_fileSetRemovalOffered)
            add(zvkIds.ContainerPageRemoveFileSet, "BtnRemoveFileset");
    }
    // Capture and load stand on the left once the current file set is ready; until then
    // AddRightButtons puts them on the right. Both use the same test, so they appear on one side
    // only.
    if (IsCurrentFileSetReady()) {
        if (m_captureOffered)
            add(zvkIds.ContainerPageCapture, "BtnCaptureQZRImages");
        add(zvkIds.ContainerPageLoadImages, "BtnLoadQZRImages");
    }
    if (m_loadPerListOffered)
        add(zvkIds.ContainerPageLoadPerList, "BtnLoadPerList");
}

void zvkQZRContainerPage::AddRightButtons()
{
    zvkWizard* wizard = GetWizard();
    const auto add = [wizard](const zvkWindowID& id, const char* key) {
        wizard->AddRightButton(id.GetId(), zvkTranslate("tr_ContainerPage", key), wxNullBitmap, 0);
    };
    if (!IsCurrentFileSetReady()) {
        if (m_captureOffered)
            add(zvkIds.ContainerPageCapture, "BtnCaptureQZRImages");
        add(zvkIds.ContainerPageLoadImages, "BtnLoadQZRImages");
    }
    // Offered while something is still unprocessed. Once everything is processed the button goes,
    // and the action menu offers processing again instead.
    if (!CanGoNext() && m_processingOffered && IsReadyForProcessing())
        add(zvkIds.ContainerPageProcess, "BtnProcess");
}

void zvkQZRContainerPage::OnMenuOpening(wxCommandEvent& event)
{
    const int menuId = event.GetInt();
    zvkMenu* menu = GetWizard()->GetPanelMenuBar()->FindMenu(menuId);
    // The event arrives for any menu that opens; only the action menu is filled here.
    if (!menu || menuId != zvkIds.WizardMenuAction.GetId())
        return;
    const int group = zvkIds.WizardActionGroup1.GetId();
    const auto append = [&](const zvkWindowID& id, const char* key) {
        menu->Append(id.GetId(), zvkTranslate("tr_ContainerPage", key), group);
    };
    if (m_captureOffered)
        append(zvkIds.ContainerPageCapture, "BtnCaptureQZRImages");
    append(zvkIds.ContainerPageLoadImages, "BtnLoadQZRImages");
    if (m_loadPerListOffered)
        append(zvkIds.ContainerPageLoadPerList, "BtnLoadPerList");
    if (m_fileSetRemovalOffered)
        append(zvkIds.ContainerPageRemoveFileSet, "BtnRemoveFileset");
    const zvkQZRContainer* container = GetCurrentContainer();
    if (container && container->GetItemCount() > 0) {
        menu->AppendSeparator(group);
        append(zvkIds.ContainerPagePrint, "BtnPrintQZRImages");
    }
    if (m_calibrationRequired) {
        menu->AppendSeparator(group);
        append(zvkIds.ContainerPageCalibrate, "BtnCalibrate");
    }
    if (m_processingOffered && IsReadyForProcessing()) {
        menu->AppendSeparator(group);
        // Processing is offered at this point, so CanGoNext means that every counted file set is
        // processed.
        if (CanGoNext())
            append(zvkIds.ContainerPageProcessAgain, "BtnProcessAgain");
        else
            append(zvkIds.ContainerPageProcess, "BtnProcess");
    }
}
