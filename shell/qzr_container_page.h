#pragma once
// The main window's page of one capture's images: a choice of every allowed
// capture of the loaded subjects above a notebook with one gallery container
// per file set ("without filter", "with filter"). The page shares one set of
// processing settings among its containers, records in the subject document
// which images belong to each file set and which need processing again, and
// offers the capture-level commands: print, calculate, recalculate, capture
// images and calibrate. When the capture program closes, it takes over the
// images that program saved.
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_view_scheme_parameters.h"
#include "shell/qzr_capture_storage_wizard_page.h"

#include <wx/event.h>

#include <optional>
#include <string>
#include <vector>

class wxBookCtrlEvent;
class wxBoxSizer;
class wxNotebook;
class zvkAdvancedButton;
class zvkCaptureStorageClientData;
class zvkChoiceCtrl;
class zvkQZRContainer;
class zvkQZRContainerSettingsRow;
class zvkQZRViewSchemePanel;
class zvkQZRWizard;
class zvkTextCtrl;
struct zvkTenFingerPrintContent;

// Command events with the page's id and the page as object, on their way up
// to the main window.
// The captured images were the capture's first: its mode has just been set.
wxDECLARE_EVENT(zvkEVT_FILESET_IMAGES_ADDED, wxCommandEvent);
// Captured images went into the current file set.
wxDECLARE_EVENT(zvkEVT_FILESET_IMAGES_REPLACED, wxCommandEvent);
// The current file set was removed: the integer is its tab index, the client
// object the capture choice's entry.
wxDECLARE_EVENT(zvkEVT_FILESET_REMOVED, wxCommandEvent);

class zvkQZRContainerPage : public zvkQZRCaptureStorageWizardPage {
public:
    zvkQZRContainerPage(zvkWizard* wizard, wxWindowID id, const std::string& title, bool allFileSetsMustBeReady,
                        int flags, bool hideNoiseFilterButton, const zvkQZRNoiseFilterParameters& noiseFilter,
                        const zvkQZRViewSchemeParameters& viewScheme, const zvkQZRCenteringMethodParameters& centering,
                        bool showListViewToggle);
    ~zvkQZRContainerPage() override;

    // Whether a file set is ready only when all its images carry valid
    // calibration; also offers the calibrate command.
    void SetCalibrationRequired(bool required);
    bool IsCalibrationRequired() const { return m_calibrationRequired; }
    // Writes the changed trailers of every tab's images.
    void SaveModifiedAttributes();
    // The folder images were last loaded from; empty without containers.
    std::string GetLastPathToLoad() const;
    // Keeps the stored folder when it is the same one, else takes the
    // folder's parent; every container stores the result.
    void SetLastPathToLoad(const std::string& folder);
    // The containers take the stored calibration; the chosen capture's file
    // sets need processing again.
    void OnCalibrationSaved();
    // The main window empties it when subjects go, so that choosing a
    // capture again reloads the tabs.
    void ClearShownCapture() { m_shownCapture.clear(); }
    const std::string& GetShownCapture() const { return m_shownCapture; }
    // While hidden, a new storage array is only stored.
    void SetHidden(bool hidden) { m_hidden = hidden; }
    bool IsHidden() const { return m_hidden; }
    bool IsIdle() const { return m_idle; }

    // Takes the images over into the current file set; true when taken.
    bool TakeCapturedImages(const std::vector<std::string>& paths);
    // Shows the file sets of the subject's capture, when the choice lists it.
    void ShowCapture(const std::string& storageName, const std::string& captureName);
    bool IsCurrentFileSetReady() const;
    bool IsReadyForProcessing() const;
    // The current tab's container, or the first one; a default record
    // without containers.
    zvkQZRNoiseFilterParameters GetNoiseFilter() const;
    // False, changing nothing, when the record is the current one.
    bool SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter);

    // The notebook, its tabs and their containers take the colour too.
    bool SetBackgroundColour(const wxColour& colour) override;
    bool CanShow() override;
    bool CanGoNext() override;
    void OnEnter() override;
    void OnShown() override;
    void OnLeave() override;
    bool CanLeave() override;
    void AddLeftButtons() override;
    void AddRightButtons() override;
    bool OnCharHook(wxKeyEvent& event) override;
    void SetStorageArray(zvkQZRCaptureStorageArray* array) override;

    zvkQZRContainerSettingsRow* GetSettingsRow() const { return m_settings; }
    zvkQZRViewSchemePanel* GetViewSchemePanel() const;
    zvkAdvancedButton* GetNoiseFilterButton() const;
    zvkAdvancedButton* GetCenteringButton() const;
    zvkAdvancedButton* GetSectorEditorButton() const;
    zvkChoiceCtrl* GetCaptureChoice() const { return m_captureChoice; }
    zvkTextCtrl* GetFileSetNameField() const { return m_fileSetName; }
    wxNotebook* GetNotebook() const { return m_notebook; }
    // The container of the file set at the index, shown as a tab or not.
    zvkQZRContainer* GetContainer(std::size_t index) const;
    // Null without tabs.
    zvkQZRContainer* GetCurrentContainer() const;

private:
    zvkQZRWizard* mainWindow() const;
    void rebuildButtons();
    const zvkCaptureStorageClientData* selectedEntry() const;
    int currentTab() const;
    // The containers shown as tabs.
    std::vector<zvkQZRContainer*> tabContainers() const;

    // The tabs are built once, one per standard file set.
    void buildTab(std::size_t index, const std::string& setId, const std::string& label);
    // One tab left, every container emptied with its changes saved.
    void ResetTabs();
    bool LoadFileSet(const std::string& storageName, const std::string& captureName, int index);
    void AssignBuiltinSectors(zvkQZRContainer& container);
    void UpdateFrameLimits();
    void UpdateFileSetName();
    // The current file set of the chosen capture gets the paths.
    void StoreFileSetFiles(const std::vector<std::string>& paths, bool markNotProcessed);
    void markFileSet(const zvkCaptureStorageClientData& entry, int index, bool processed);
    void markCapture(const std::string& storageName, const std::string& captureName);
    std::vector<std::string> GetCurrentFileSetPaths() const;
    std::string GetCurrentFileSetFolder() const;
    void enableSettings(bool enable);
    void send(wxEventType type, const std::string& text = "");
    // What the ten-finger page shows of the gallery, when it prints as one:
    // ten items after a processing, one of them an image with sector
    // descriptions.
    std::optional<zvkTenFingerPrintContent> tenFingerContent(const zvkQZRContainer& container) const;

    void OnMenuOpening(wxCommandEvent& event);
    void OnCaptureProgramClosed(wxCommandEvent& event);
    void OnVideoPlay(wxCommandEvent& event);
    void OnVideoStop(wxCommandEvent& event);
    void OnTabChanged(wxBookCtrlEvent& event);
    void OnTabChanging(wxBookCtrlEvent& event);
    void OnNoiseFilter(wxCommandEvent& event);
    void OnCenteringMethod(wxCommandEvent& event);
    void OnSectorEditor(wxCommandEvent& event);
    void OnFileSetNameChanged(wxCommandEvent& event);
    void OnCalibrate(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnRemoveFileSet(wxCommandEvent& event);
    void OnCapture(wxCommandEvent& event);
    void OnProcess(wxCommandEvent& event);
    void OnProcessAgain(wxCommandEvent& event);
    void OnCaptureChoice(wxCommandEvent& event);
    void OnViewSchemeChanged(wxCommandEvent& event);
    void OnImageModified(wxCommandEvent& event);

    // The view-scheme strip and the three settings buttons.
    zvkQZRContainerSettingsRow* m_settings = nullptr;
    zvkChoiceCtrl* m_captureChoice = nullptr;
    zvkTextCtrl* m_fileSetName = nullptr;
    zvkQZRNoiseFilterParameters m_initialNoiseFilter;
    zvkQZRViewSchemeParameters m_initialViewScheme;
    zvkQZRCenteringMethodParameters m_initialCentering;
    // The choice text of the capture the tabs show.
    std::string m_shownCapture;
    wxNotebook* m_notebook = nullptr;
    std::vector<wxWindow*> m_tabPanels;
    std::vector<zvkQZRContainer*> m_containers;
    wxBoxSizer* m_controlRow = nullptr;

    bool m_allFileSetsMustBeReady;
    bool m_hidden = true;
    // False while a video plays in a container.
    bool m_idle = true;
    const bool m_loadPerListOffered = false;
    const bool m_fileSetRemovalOffered = false;
    // Images from the capture program would take the capture's own sectors.
    const bool m_captureSectorMode = false;
    // Centering 2 at the fixed centre and the built-in sector schemes.
    const bool m_fixedProcessing = true;
    bool m_calibrationRequired = false;
    const bool m_captureOffered = true;
    const bool m_processingOffered = true;
    const bool m_sectorsSynchronized = false;

    wxDECLARE_EVENT_TABLE();
};
