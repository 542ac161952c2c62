/*
 * Builds the main window, decides which page is shown, and turns the storage array's events into
 * messages for other programs. The constructor hooks the window to its endpoint and array and adds
 * two pages; from then on the event table brings the events in. Changes to the subject list leave
 * through SendThrough on the window's own endpoint, while ChoosePage reads the array's state to
 * pick a page. Storage pages get the array when they are entered. Closing confirms with the array
 * before it ends the conversations, and destruction takes the pages down before the array they
 * use.
 */
#include "shell/qzr_wizard.h"

#include "foundation/gui/logbook_frame.h"
#include "foundation/program_environment.h"
#include "foundation/translated_string.h"
#include "shell/application.h"
#include "shell/capture_processor.h"
#include "shell/capture_request_events.h"
#include "shell/message_items.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_wizard_page.h"
#include "shell/qzr_container_page.h"
#include "shell/storage_events.h"
#include "shell/subject_panel_page.h"
#include "uikit/headband.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

namespace {

constexpr long mainWindowStyle = wxRESIZE_BORDER | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX;

} // namespace

using zvkIPCMessageEventFunction = void (wxEvtHandler::*)(zvkIPCMessageEvent&);
// The cast through the typed member pointer makes the compiler reject a handler whose parameter is
// not zvkIPCMessageEvent&.
#define EVT_ZVK_IPC_MESSAGE(id, func)                                                                                  \
    wx__DECLARE_EVT1(zvkEVT_IPC_MESSAGE, id, wxEVENT_HANDLER_CAST(zvkIPCMessageEventFunction, func))

// wxWidgets tries the entries from top to bottom and stops at a handler that does not skip. The
// entries for one id must therefore stay above the wxID_ANY entry of the same event type:
// otherwise OnProgramsMenu would see the subject page command first, and OnPeerMessage would
// swallow the requests meant for OnIPCMessage.
wxBEGIN_EVENT_TABLE(zvkQZRWizard, zvkWizard)
    EVT_COMMAND(wxID_ANY, zvkEVT_STORAGE_LOADED, zvkQZRWizard::OnStorageLoaded)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_ADDED, zvkQZRWizard::OnSubjectAdded)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_REMOVED, zvkQZRWizard::OnSubjectRemoved)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECTS_CLEARED, zvkQZRWizard::OnSubjectsCleared)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_DATA_EDITED, zvkQZRWizard::OnSubjectDataEdited)
    EVT_COMMAND(wxID_ANY, zvkEVT_CALIBRATE, zvkQZRWizard::OnCalibrate)
    EVT_COMMAND(wxID_ANY, zvkEVT_CAPTURE_IMAGES, zvkQZRWizard::OnCaptureImages)
    EVT_COMMAND(wxID_ANY, zvkEVT_PROCESS_CAPTURE, zvkQZRWizard::OnProcessCapture)
    EVT_COMMAND(wxID_ANY, zvkEVT_MENU_OPENING, zvkQZRWizard::OnMenuOpening)
    EVT_MENU(zvkIds.GoToSubjectPage.GetId(), zvkQZRWizard::OnGoToSubjectPage)
    EVT_MENU(wxID_ANY, zvkQZRWizard::OnProgramsMenu)
    EVT_ZVK_IPC_MESSAGE(zvkIds.MessageEndpoint.GetId(), zvkQZRWizard::OnIPCMessage)
    EVT_ZVK_IPC_MESSAGE(wxID_ANY, zvkQZRWizard::OnPeerMessage)
    EVT_COMMAND(wxID_ANY, zvkEVT_IPC_DISCONNECT, zvkQZRWizard::OnIPCDisconnect)
wxEND_EVENT_TABLE()

zvkQZRWizard::zvkQZRWizard(wxWindow* parent, const std::string& diagramProcessorName, bool allFileSetsMustBeReady,
                           const zvkQZRNoiseFilterParameters& noiseFilter, const zvkQZRViewSchemeParameters& viewScheme,
                           const zvkQZRCenteringMethodParameters& centering, const wxBitmap& splash)
    : zvkWizard(parent, "", 0, false, wxSize(750, 550), zvkWizardRestoreState, mainWindowStyle),
      m_endpoint(zvkIds.MessageEndpoint.GetId()),
      m_diagramProcessorName(diagramProcessorName),
      m_storageArray(-1),
      m_components("HKEY_LOCAL_MACHINE", "", 1, "Components")
{
    m_endpoint.AddListener(this);
    if (!zvkIsDebugMode())
        Maximize(true);
    if (wxApplication* application = zvkGetApplication())
        application->ShowSplash(splash);
    if (zvkIsDebugMode())
        zvkLogbookFrame::ShowLogbook();

    SetButtonBarBorder(5);
    ShowSeparatorLines(false);
    SetContentBorder(0);
    m_storageArray.AddListener(this);

    // The pages are child windows, so the window system owns them and the members are plain
    // pointers.
    m_subjectPage = new zvkSubjectPanelPage(this, wxID_ANY, zvkTranslate("tr_QZRWizard", "TitlePageStart"),
                                            zvkWizardPageShowDisabledNavigation);
    m_storageArray.AddListener(m_subjectPage);
    m_containerPage = new zvkQZRContainerPage(this, wxID_ANY, zvkTranslate("tr_QZRWizard", "TitlePageContainer"),
                                              allFileSetsMustBeReady, 0, false, noiseFilter, viewScheme, centering,
                                              false);
    m_containerPage->SetCalibrationRequired(true);
    // The subject page goes in before the container page. ChoosePage later asks for the page after
    // the container page, and stays on the container page when there is none.
    AddPage(m_subjectPage, true);
    AddPage(m_containerPage, true);
    ShowPage(m_subjectPage);
}

zvkQZRWizard::~zvkQZRWizard()
{
    // The pages reach the storage array while they go: they go before it,
    // and stop listening to it first.
    if (m_subjectPage) {
        // The page is unhooked from the array and from each storage in it, as a pointer left in
        // either would outlast the page.
        m_storageArray.RemoveListener(m_subjectPage);
        for (const std::string& key : m_storageArray.GetStorageNames())
            m_storageArray.GetStorage(key)->RemoveListener(m_subjectPage);
    }
    // Left to the base destructor, the children would go only after this class's members, the
    // array among them, were already destroyed.
    DestroyChildren();
    if (zvkIsDebugMode())
        zvkLogbookFrame::ReleaseLogbook();
    m_clients.clear();
    m_endpoint.RemoveListener(this);
    m_lockDialog.reset();
}

// Picks the furthest page the subjects allow. Without an allowed capture that has images it is the
// subject page; without a page after the container page, or when processing is needed but not
// possible, it is the container page; otherwise it is the page that follows.
void zvkQZRWizard::ChoosePage()
{
    zvkHeadband::CloseCurrent();
    if (!m_storageArray.HasAllowedCapturesWithImages()) {
        ShowPage(m_subjectPage);
        return;
    }
    zvkWizardPage* next = GetPageAfter(m_containerPage);
    if (!next) {
        ShowPage(m_containerPage);
        return;
    }
    const bool allProcessed = m_storageArray.AllCapturesProcessed();
    const std::shared_ptr<zvkQZRCaptureProcessor> processor = m_storageArray.GetProcessor("");
    const bool energyField = processor && processor->GetKind() == zvkEFProcessorKind;
    // Captures that are all processed open the next page even when CanGoToProcessing says no,
    // except with the energy field processor, which needs its consent every time.
    if ((energyField || !allProcessed) && !CanGoToProcessing()) {
        ShowPage(m_containerPage);
        return;
    }
    // The page is already on screen, so the array is handed over here instead of counting on
    // OnPageEnter to do it.
    if (next == GetCurrentPage())
        if (auto* page = dynamic_cast<zvkQZRCaptureStorageWizardPage*>(next))
            page->SetStorageArray(&m_storageArray);
    ShowPage(next);
}

void zvkQZRWizard::SetStorageArrayOnPages()
{
    for (zvkWizardPage* page : GetPages())
        if (auto* storagePage = dynamic_cast<zvkQZRCaptureStorageWizardPage*>(page))
            storagePage->SetStorageArray(&m_storageArray);
}

// A refusal from SaveAll returns before anything is stopped, so a window that stays open keeps its
// endpoint and its conversations.
bool zvkQZRWizard::CanClose(bool)
{
    // Subject files are never written; the array only confirms.
    if (!m_storageArray.SaveAll(this, 0, true, true))
        return false;
    m_endpoint.Stop();
    m_clients.clear();
    return true;
}

bool zvkQZRWizard::CanGoNext(zvkWizardPage* page)
{
    return page && page->CanGoNext();
}

// Asking about the container page also changes it: it is unhidden first, so that CanShow answers
// for the visible page.
bool zvkQZRWizard::CanSelectPage(zvkWizardPage* page)
{
    if (page && page == m_containerPage)
        m_containerPage->SetHidden(false);
    return page && page->CanShow();
}

std::string zvkQZRWizard::GetLastPathToLoad() const
{
    return m_containerPage ? m_containerPage->GetLastPathToLoad() : std::string();
}

// Changed image attributes are saved even when the wizard then stays where it is.
void zvkQZRWizard::OnProcessCapture(wxCommandEvent&)
{
    if (m_containerPage)
        m_containerPage->SaveModifiedAttributes();
    if (CanGoToProcessing())
        GoNext();
}

void zvkQZRWizard::OnPageEnter(zvkWizardPage* page)
{
    // The array comes before OnEnter, so that the page's own entry code already works with it.
    if (auto* storagePage = dynamic_cast<zvkQZRCaptureStorageWizardPage*>(page))
        storagePage->SetStorageArray(&m_storageArray);
    if (page)
        page->OnEnter();
}

void zvkQZRWizard::OnPageLeave(zvkWizardPage* page)
{
    if (page)
        page->OnLeave();
}

// For a program named A and the text k1 the result is A#k1. The receiver's OnPeerMessage splits it
// again and compares the first part with the name of the conversation.
std::string zvkQZRWizard::SenderPrefixed(const std::string& text)
{
    std::string data = zvkGetProgramName();
    data += "#";
    data += text;
    return data;
}

// A storage's own loading is nobody's business here.
void zvkQZRWizard::OnStorageLoaded(wxCommandEvent&)
{
}

// Silent while LoadSubjectsFromList runs, which sends one message for its whole list instead.
void zvkQZRWizard::OnSubjectAdded(wxCommandEvent& event)
{
    if (m_announceAdded)
        SendThrough(m_endpoint, zvkSubjectAddedItem, SenderPrefixed(zvkToStdString(event.GetString())));
}

void zvkQZRWizard::OnSubjectRemoved(wxCommandEvent& event)
{
    if (m_containerPage)
        m_containerPage->ClearShownCapture();
    SendThrough(m_endpoint, zvkSubjectDeletedItem, SenderPrefixed(zvkToStdString(event.GetString())));
}

void zvkQZRWizard::OnSubjectsCleared(wxCommandEvent&)
{
    if (m_containerPage)
        m_containerPage->ClearShownCapture();
    // The subjects are still registered while this event is heard.
    for (const std::string& key : m_storageArray.GetStorageNames())
        SendThrough(m_endpoint, zvkSubjectDeletedItem, SenderPrefixed(key));
}

// A subject that no other program holds is not saved here. The message is the bare key without a
// sender, because the receiver looks the subject up by the whole text. After a failed save nothing
// is sent, so the holders do not reload.
void zvkQZRWizard::OnSubjectDataEdited(wxCommandEvent& event)
{
    const std::string key = zvkToStdString(event.GetString());
    const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray.GetStorage(key);
    if (!storage || storage->GetHolderPrograms().empty())
        return;
    if (storage->Save("", false, nullptr, ""))
        SendThrough(m_endpoint, zvkReloadSubjectItem, key);
}

// This class's entry for the event hides the one of the base class, so the base table is searched
// by hand. The cast is needed because wxWidgets declares the table const but takes it by non-const
// reference.
void zvkQZRWizard::OnMenuOpening(wxCommandEvent& event)
{
    // The wizard fills its own menus and tells the current page first.
    SearchEventTable(const_cast<wxEventTable&>(zvkWizard::sm_eventTable), event);

    const int menuId = event.GetInt();
    zvkMenu* menu = GetPanelMenuBar()->FindMenu(menuId);
    if (!menu || menuId != zvkIds.WizardMenuAction.GetId())
        return;
    // On the subject page the action menu gets none of the items below, which lead to that page or
    // belong to it.
    if (m_subjectPage && GetCurrentPage() == m_subjectPage)
        return;
    const int pageGroup = zvkIds.WizardActionGroup1.GetId();
    menu->Append(zvkIds.GoToSubjectPage.GetId(), zvkTranslate("tr_QZRWizard", "MenuGoToSubjectPage"), pageGroup);
    menu->Append(zvkIds.AddSubject.GetId(), zvkTranslate("tr_QZRWizard", "MenuAddSubject"), pageGroup)->Enable(false);
    if (m_storageArray.GetCount() > 0) {
        menu->AppendSeparator(pageGroup);
        menu->Append(zvkIds.SaveSubjects.GetId(), zvkTranslate("tr_SubjectPanelPage", "MenuSaveSubjects"), pageGroup)
            ->Enable(false);
    }
}

void zvkQZRWizard::OnGoToSubjectPage(wxCommandEvent&)
{
    ShowPage(m_subjectPage);
}

bool zvkQZRWizard::SendThrough(zvkIPC& endpoint, const std::string& item, const std::string& text)
{
    return endpoint.SendMessage(item, text);
}

// An endpoint that did not start is dropped here, which keeps dead conversations out of the client
// map.
std::shared_ptr<zvkIPC> zvkQZRWizard::OpenClientEndpoint(const std::string& programName)
{
    auto endpoint = std::make_shared<zvkIPC>(programName, -1, 1);
    if (!endpoint->IsStarted())
        return {};
    return endpoint;
}
