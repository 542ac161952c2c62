#pragma once
// The main window of the family's subject programs: a skinned wizard that
// owns the list of loaded subjects, hands it to its pages, tells the family's
// other programs what the list's events say, and adds its own items to the
// action menu.
// A program's own main window derives from it and chooses the pages shown.
#include "foundation/gui/ipc.h"
#include "shell/qzr_capture_storage_array.h"
#include "uikit/wizard.h"

#include <memory>
#include <string>

class zvkQZRCaptureStorageWizardPage;

class zvkQZRWizard : public zvkWizard {
public:
    // The main window: no parent. Maximised unless in debug mode; shows the
    // splash, which marks the start-up as reached.
    zvkQZRWizard(wxWindow* parent, const std::string& diagramProcessorName, const wxBitmap& splash);
    ~zvkQZRWizard() override;

    zvkQZRCaptureStorageArray& GetStorageArray() { return m_storageArray; }
    // The subject and container pages; null while the window has none.
    zvkQZRCaptureStorageWizardPage* GetSubjectPage() const { return m_subjectPage; }
    zvkQZRCaptureStorageWizardPage* GetContainerPage() const { return m_containerPage; }
    const std::string& GetDiagramProcessorName() const { return m_diagramProcessorName; }

    // Shows the page that suits the loaded subjects.
    void ChoosePage();
    // Every listed page gets the array, in list order.
    void SetStorageArrayOnPages();
    // Whether the wizard may move on past the container page.
    virtual bool CanGoToProcessing() { return true; }

    bool CanClose(bool canVeto) override;
    bool CanGoNext(zvkWizardPage* page) override;
    bool CanSelectPage(zvkWizardPage* page) override;
    void OnPageEnter(zvkWizardPage* page) override;
    void OnPageLeave(zvkWizardPage* page) override;

protected:
    zvkQZRCaptureStorageWizardPage* m_subjectPage = nullptr;
    zvkQZRCaptureStorageWizardPage* m_containerPage = nullptr;

private:
    void OnStorageLoaded(wxCommandEvent& event);
    void OnSubjectAdded(wxCommandEvent& event);
    void OnSubjectRemoved(wxCommandEvent& event);
    void OnSubjectsCleared(wxCommandEvent& event);
    void OnSubjectDataEdited(wxCommandEvent& event);
    void OnMenuOpening(wxCommandEvent& event);
    void OnGoToSubjectPage(wxCommandEvent& event);
    // This program's name, "#" and the text.
    static std::string SenderPrefixed(const std::string& text);

    zvkIPC m_endpoint;
    std::string m_diagramProcessorName;
    zvkQZRCaptureStorageArray m_storageArray;
    // While false, subjects added are not announced to other programs.
    bool m_announceAdded = true;

    wxDECLARE_EVENT_TABLE();
};
