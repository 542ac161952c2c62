#pragma once
// The main window's page of the loaded subjects: the subjects panel fills
// it. The page keeps the main window's Next button enabled exactly when some
// allowed subject has an allowed capture, has the panel rebuild its lists
// when the list of subjects changes (once at the end of a batch), adds the
// panel's commands to the action menu and leaves with an allowed subject and
// capture current.
#include "shell/qzr_capture_storage_wizard_page.h"

#include <wx/event.h>

class zvkSubjectsPanel;

class zvkSubjectPanelPage : public zvkQZRCaptureStorageWizardPage {
public:
    zvkSubjectPanelPage(zvkWizard* wizard, wxWindowID id, const std::string& title, int flags);

    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool CanGoNext() override;
    void OnLeave() override;
    // Ignored while the page does not follow the array.
    void SetStorageArray(zvkQZRCaptureStorageArray* array) override;
    // Cleared while the main window loads subjects other programs asked for.
    void SetFollowsArray(bool follows) { m_followsArray = follows; }

    zvkSubjectsPanel* GetSubjectsPanel() const { return m_panel; }

private:
    bool HasAllowedCaptures() const;
    void UpdateNextButton();

    void OnStorageChanged(wxCommandEvent& event);
    void OnSubjectRemoved(wxCommandEvent& event);
    void OnSubjectsCleared(wxCommandEvent& event);
    void OnStorageLoaded(wxCommandEvent& event);
    void OnBatchEnded(wxCommandEvent& event);
    void OnMenuOpening(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    bool m_followsArray = true;
    // A change came during a batch: the lists and the Next button wait for
    // its end.
    bool m_catchUpAfterBatch = false;
    zvkSubjectsPanel* m_panel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
