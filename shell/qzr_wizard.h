#pragma once
// The main window of the family's subject programs: a skinned wizard that
// owns the list of loaded subjects, hands it to its pages, hears the list's
// events and the pages' requests, and adds its own items to the action menu.
// A program's own main window derives from it and chooses the pages shown.
#include "foundation/gui/ipc.h"
#include "foundation/reg_file.h"
#include "shell/qzr_capture_storage_array.h"
#include "uikit/wizard.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    std::vector<std::string> GetSavedImageFiles() const { return m_pendingImages; }
    std::string GetCapturePath() const { return m_capturePath; }
    std::string GetCaptureTitle() const { return m_captureTitle; }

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
    std::map<std::string, std::shared_ptr<zvkIPC>> m_clients;
    // The capture request data.
    std::vector<std::string> m_pendingImages;
    std::string m_capturePath;
    std::string m_captureTitle;
    std::string m_diagramProcessorName;
    zvkQZRCaptureStorageArray m_storageArray;
    // While false, subjects added are not announced to other programs.
    bool m_announceAdded = true;
    // The launch file names of the family's programs.
    zvkRegFile m_components;

    wxDECLARE_EVENT_TABLE();
};
