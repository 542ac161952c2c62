#pragma once
// The main window of the family's subject programs: a skinned wizard that
// owns the list of loaded subjects, hands it to its pages, starts the capture
// program and the sibling programs, talks with them (tells them what the
// list's events say, answers their requests) and adds its own items to the
// action menu.
// A program's own main window derives from it and chooses the pages shown.
#include "foundation/gui/ipc.h"
#include "foundation/reg_file.h"
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_view_scheme_parameters.h"
#include "shell/qzr_capture_storage_array.h"
#include "uikit/wizard.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class zvkProgressDialog;
class zvkQZRContainerPage;
class zvkSubjectPanelPage;

class zvkQZRWizard : public zvkWizard {
public:
    // The main window: no parent. Maximised unless in debug mode; shows the
    // splash, which marks the start-up as reached. The container page starts
    // with the three processing records.
    zvkQZRWizard(wxWindow* parent, const std::string& diagramProcessorName, bool allFileSetsMustBeReady,
                 const zvkQZRNoiseFilterParameters& noiseFilter, const zvkQZRViewSchemeParameters& viewScheme,
                 const zvkQZRCenteringMethodParameters& centering, const wxBitmap& splash);
    ~zvkQZRWizard() override;

    zvkQZRCaptureStorageArray& GetStorageArray() { return m_storageArray; }
    // The subject and container pages; null while the window has none.
    zvkSubjectPanelPage* GetSubjectPage() const { return m_subjectPage; }
    zvkQZRContainerPage* GetContainerPage() const { return m_containerPage; }
    // The folder the container page last loaded images from.
    std::string GetLastPathToLoad() const;
    const std::string& GetDiagramProcessorName() const { return m_diagramProcessorName; }

    // Shows the page that suits the loaded subjects.
    void ChoosePage();
    // Every listed page gets the array, in list order.
    void SetStorageArrayOnPages();
    // Whether the wizard may move on past the container page.
    virtual bool CanGoToProcessing() { return true; }

    // What the capture program is given when it is set up: the folder and
    // the title of the file set to capture and its image paths. The image
    // list is then replaced by the names the capture program reports saved;
    // the listeners of zvkEVT_CAPTURE_PROGRAM_CLOSED read them.
    void SetCapturePath(const std::string& path) { m_capturePath = path; }
    void SetCaptureTitle(const std::string& title) { m_captureTitle = title; }
    void SetPendingImageFiles(const std::vector<std::string>& paths) { m_pendingImages = paths; }
    std::string GetCapturePath() const { return m_capturePath; }
    std::string GetCaptureTitle() const { return m_captureTitle; }
    std::vector<std::string> GetSavedImageFiles() const { return m_pendingImages; }

    // This program's own endpoint: constructed, not started.
    zvkIPC& GetMessageEndpoint() { return m_endpoint; }
    // The conversations this window opened, by program name.
    const std::map<std::string, std::shared_ptr<zvkIPC>>& GetClients() const { return m_clients; }
    // The window that locks the program while the capture program runs.
    zvkProgressDialog* GetLockDialog() const { return m_lockDialog.get(); }

    // A conversation with the program's server, kept in the client map;
    // empty when none could be made or the name is this program's own.
    std::shared_ptr<zvkIPC> ConnectToProgram(const std::string& programName);
    // Every registered subject, through the program's conversation (none:
    // nothing is sent).
    void SendSubjectsToProgram(const std::string& programName, bool showWindow);
    // The sibling program takes the subjects when it runs, else it is started
    // from the file; as the programs menu does.
    void StartSibling(const std::string& sibling, const std::string& programFile);
    // The capture request data, to the capture program; the own endpoint
    // must be started.
    void SetUpCaptureProgram();
    // Loads the listed subject files without announcing each, then
    // announces the list once and chooses the page.
    void LoadSubjectsFromList(const std::string& listText);
    // Reloads every subject registered under the path, else adds it.
    void LoadSubjectByMessage(const std::string& path);
    void RaiseWindow();

    bool CanClose(bool canVeto) override;
    bool CanGoNext(zvkWizardPage* page) override;
    bool CanSelectPage(zvkWizardPage* page) override;
    void OnPageEnter(zvkWizardPage* page) override;
    void OnPageLeave(zvkWizardPage* page) override;

protected:
    // Every message leaves through here.
    virtual bool SendThrough(zvkIPC& endpoint, const std::string& item, const std::string& text);
    // A client endpoint started for the program; empty when it could not be.
    virtual std::shared_ptr<zvkIPC> OpenClientEndpoint(const std::string& programName);

    zvkSubjectPanelPage* m_subjectPage = nullptr;
    zvkQZRContainerPage* m_containerPage = nullptr;

private:
    void OnCalibrate(wxCommandEvent& event);
    void OnCaptureImages(wxCommandEvent& event);
    void OnProcessCapture(wxCommandEvent& event);
    void OnProgramsMenu(wxCommandEvent& event);
    // <home>/Bin/ and the component's launch file name.
    std::string ComponentProgramFile(const std::string& component);
    // The capture program with the mode; a message when it cannot start.
    void StartCaptureProgram(const std::string& mode);
    // What a sibling needs before it reads the subjects; false when the
    // subjects cannot be saved.
    bool SaveForSibling();
    void LoadIntoSibling(const std::string& sibling, const std::string& programFile);

    void OnIPCMessage(zvkIPCMessageEvent& event);
    void OnPeerMessage(zvkIPCMessageEvent& event);
    void OnIPCDisconnect(wxCommandEvent& event);
    // The name of the client-map conversation that the endpoint belongs to;
    // empty for none.
    std::string ClientNameOf(const wxObject* endpoint) const;
    void CloseLockDialog();

    void OnStorageLoaded(wxCommandEvent& event);
    void OnSubjectAdded(wxCommandEvent& event);
    void OnSubjectRemoved(wxCommandEvent& event);
    void OnSubjectsCleared(wxCommandEvent& event);
    void OnSubjectDataEdited(wxCommandEvent& event);
    void OnMenuOpening(wxCommandEvent& event);
    void OnGoToSubjectPage(wxCommandEvent& event);
    // This program's name, "#" and the text.
    static std::string SenderPrefixed(const std::string& text);

    std::shared_ptr<zvkProgressDialog> m_lockDialog;
    zvkIPC m_endpoint;
    std::map<std::string, std::shared_ptr<zvkIPC>> m_clients;
    std::vector<std::string> m_pendingImages;
    std::string m_capturePath;
    std::string m_captureTitle;
    // The own endpoint's conversation that said the capture program runs;
    // 0 for none.
    long m_captureConversation = 0;
    std::string m_diagramProcessorName;
    zvkQZRCaptureStorageArray m_storageArray;
    // While false, subjects added are not announced to other programs.
    bool m_announceAdded = true;
    // HKEY_LOCAL_MACHINE: the launch file names of the family's programs.
    zvkRegFile m_components;
    std::set<std::string> m_declaredComponents;

    wxDECLARE_EVENT_TABLE();
};
