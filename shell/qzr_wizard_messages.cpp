// The main window's side of the messages between the family's programs:
// requests to its own endpoint, what the conversations it opened tell it,
// the end of conversations, and the subjects loaded on another program's
// request.
#include "shell/qzr_wizard.h"

#include "foundation/program_environment.h"
#include "foundation/translated_string.h"
#include "shell/capture_request_events.h"
#include "shell/message_items.h"
#include "shell/message_lists.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_wizard_page.h"
#include "shell/qzr_container_page.h"
#include "shell/subject_panel_page.h"
#include "uikit/headband.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <algorithm>

namespace {

// Used for both the lock dialog and the loading progress.
constexpr int lockDialogWidth = 500;

} // namespace

// Handles what other programs ask of this one through its own endpoint. The item says how to read
// the text: as a program name, a mode or a list. An item that matches no branch is ignored.
void zvkQZRWizard::OnIPCMessage(zvkIPCMessageEvent& event)
{
    const std::string item = event.GetItem();
    const std::string text = zvkToStdString(event.GetString());
    const std::string programName = zvkGetProgramName();

    if (item == zvkRunQZRProgramItem) {
        // The text names the program that asks, and a conversation in the other direction is
        // opened to it.
        ConnectToProgram(text);
    } else if (item == zvkCaptureProgramRunItem) {
        // A second announcement replaces the dialog of the first instead of stacking another on
        // top.
        m_lockDialog.reset();
        m_lockDialog = std::make_shared<zvkProgressDialog>(this, lockDialogWidth, 0);
        m_lockDialog->AddText(zvkTranslate("tr_QZRWizard", "MsgProgramLockedCloseQZRCapture"), false, 0);
        m_lockDialog->Show(true);
        // Only this conversation's end means that the capture program left.
        m_captureConversation = event.GetExtraLong();
        if (text == zvkCaptureProgramInitialize)
            SetUpCaptureProgram();
    } else if (item == zvkCaptureImagesSavedItem) {
        const std::vector<std::string> names = zvkSplitMessageList(text);
        // An empty report leaves the earlier list as it is.
        if (!names.empty() && !names.front().empty())
            m_pendingImages = names;
    } else if (item == zvkCalibrationSavedItem) {
        // The item ends with the name of the program asked, so a request addressed to another
        // program does not match. The text names the program that wants the subjects.
        if (m_containerPage)
            m_containerPage->OnCalibrationSaved();
    } else if (item == std::string(zvkSendSubjectFilenamesItem) + programName) {
        SendSubjectsToProgram(text, false);
    } else if (item == zvkLoadSubjectItem) {
        LoadSubjectsFromList(text);
    } else if (item == zvkLoadSubjectAndShowItem) {
        RaiseWindow();
        LoadSubjectsFromList(text);
    } else if (item == zvkSetProgramNameToSubjectItem) {
        // The first member is the subject's key and the rest are programs that hold it. In program
        // A, the list k1, A, B adds only B, since a program is not its own holder.
        const std::vector<std::string> members = zvkSplitMessageList(text);
        if (members.empty() || members.front().empty())
            return;
        const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray.GetStorage(members.front());
        if (!storage)
            return;
        for (std::size_t i = 1; i < members.size(); ++i)
            if (members[i] != programName)
                storage->AddHolderProgram(members[i]);
    }
}

// Compares addresses, so the result is the name under which ConnectToProgram stored that very
// endpoint.
std::string zvkQZRWizard::ClientNameOf(const wxObject* endpoint) const
{
    for (const auto& [name, client] : m_clients)
        if (client.get() == endpoint)
            return name;
    return {};
}

void zvkQZRWizard::OnPeerMessage(zvkIPCMessageEvent& event)
{
    const std::string item = event.GetItem();
    const std::string text = zvkToStdString(event.GetString());
    const bool added = item == zvkSubjectAddedItem;
    if (added || item == zvkSubjectDeletedItem) {
        // A program speaks only for itself, on its own conversation.
        const zvkSenderPrefixedText message = zvkSplitSenderPrefixed(text);
        // On the conversation with B, the text B#k1 passes, while C#k1 or a text without a sender
        // is dropped.
        if (message.sender.empty() || message.rest.empty() || message.sender != ClientNameOf(event.GetEventObject()))
            return;
        if (!added) {
            // A deletion names one subject, so the rest is taken whole as the key; an addition may
            // carry a list and is split below.
            if (const auto storage = m_storageArray.GetStorage(message.rest))
                storage->RemoveHolderProgram(message.sender);
            return;
        }
        // The lookup cannot fail, as the sender has just been found in the map. The shared pointer
        // keeps the conversation alive through the loop even if its map entry goes.
        const std::shared_ptr<zvkIPC> conversation = m_clients.at(message.sender);
        for (const std::string& key : zvkSplitMessageList(message.rest)) {
            const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray.GetStorage(key);
            if (!storage)
                continue;
            storage->AddHolderProgram(message.sender);
            // The answer tells the sender that this program holds the subject too, so both sides
            // list each other as holders.
            SendThrough(*conversation, zvkSetProgramNameToSubjectItem, zvkJoinMessageList({key, zvkGetProgramName()}));
        }
    } else if (item == zvkReloadSubjectItem) {
        const std::shared_ptr<zvkQZRCaptureStorage> storage = m_storageArray.GetStorage(text);
        if (!storage || !storage->LoadFrameFile())
            return;
        // Only the page on screen needs the array again; other storage pages get it when they are
        // entered.
        if (auto* page = dynamic_cast<zvkQZRCaptureStorageWizardPage*>(GetCurrentPage()))
            page->SetStorageArray(&m_storageArray);
    }
}

void zvkQZRWizard::CloseLockDialog()
{
    if (m_lockDialog)
        m_lockDialog->Close();
    m_lockDialog.reset();
}

// The event's text is the name of the server whose conversation ended. This program's own name
// means that a client left its endpoint; another name means that a conversation opened by this
// window is over.
void zvkQZRWizard::OnIPCDisconnect(wxCommandEvent& event)
{
    const std::string name = zvkToStdString(event.GetString());
    if (name == zvkGetProgramName()) {
        // A client of the own endpoint left; it was the capture program only
        // when it had said so.
        if (event.GetEventObject() != &m_endpoint || m_captureConversation == 0 ||
            event.GetExtraLong() != m_captureConversation)
            return;
        // The conversation is forgotten and the lock dialog closed before the listeners hear of
        // it, so they find the program unlocked.
        m_captureConversation = 0;
        CloseLockDialog();
        wxCommandEvent closed(zvkEVT_CAPTURE_PROGRAM_CLOSED, GetId());
        closed.SetEventObject(this);
        SendEvent(closed, true);
        // Cleared only after the event, because its listeners read the saved names through
        // GetSavedImageFiles.
        m_pendingImages.clear();
        return;
    }
    // A program that has left holds no subjects any more, so its name is taken off each storage.
    m_clients.erase(name);
    for (const std::string& key : m_storageArray.GetStorageNames())
        m_storageArray.GetStorage(key)->RemoveHolderProgram(name);
}

std::shared_ptr<zvkIPC> zvkQZRWizard::ConnectToProgram(const std::string& programName)
{
    // Our own server answers only from this thread's event loop, which the
    // connecting call would block: a conversation with ourselves never ends.
    if (programName == zvkGetProgramName())
        return {};
    std::shared_ptr<zvkIPC> endpoint = OpenClientEndpoint(programName);
    if (!endpoint)
        return {};
    endpoint->AddListener(this);
    // These are the three items that OnPeerMessage handles; a further one there needs its advise
    // here as well.
    for (const char* item : {zvkSubjectAddedItem, zvkSubjectDeletedItem, zvkReloadSubjectItem})
        endpoint->StartAdvise(item);
    // The entry is made before the greeting, so that ClientNameOf already knows the endpoint when
    // the other side answers. An earlier conversation under the same name is replaced.
    m_clients[programName] = endpoint;
    SendThrough(*endpoint, zvkClientCreatedItem, zvkGetProgramName());
    return endpoint;
}

void zvkQZRWizard::SendSubjectsToProgram(const std::string& programName, bool showWindow)
{
    const std::vector<std::string> keys = m_storageArray.GetStorageNames();
    const auto conversation = m_clients.find(programName);
    if (keys.empty() || conversation == m_clients.end())
        return;
    SendThrough(*conversation->second, showWindow ? zvkLoadSubjectAndShowItem : zvkLoadSubjectItem,
                zvkJoinMessageList(keys));
}

// The initialized item goes last, after the path, the images and the title it completes. The image
// list is emptied once sent, since the same member later takes the names of the saved images.
void zvkQZRWizard::SetUpCaptureProgram()
{
    if (!m_endpoint.IsStarted())
        return;
    SendThrough(m_endpoint, zvkCaptureSetPathItem, m_capturePath);
    for (const std::string& path : m_pendingImages)
        SendThrough(m_endpoint, zvkCaptureSetImageItem, path);
    m_pendingImages.clear();
    SendThrough(m_endpoint, zvkCaptureSetTitleItem, m_captureTitle);
    SendThrough(m_endpoint, zvkCaptureInitializedItem, "");
}

void zvkQZRWizard::LoadSubjectsFromList(const std::string& listText)
{
    const std::vector<std::string> members = zvkSplitMessageList(listText);
    if (members.empty() || members.front().empty())
        return;
    std::vector<std::string> files;
    for (const std::string& member : members) {
        // Empty members are left out, so the gauge counts real files: a, an empty member and b
        // give a range of 2.
        if (!member.empty())
            files.push_back(member);
        zvkRedrawWindow(this, false);
    }

    // Off until the whole list is loaded; OnSubjectAdded would otherwise send a message for each
    // file besides the single one below.
    m_announceAdded = false;
    zvkHeadband::CloseCurrent();
    zvkRedrawWindow(this, false);

    zvkProgressDialog progress(this, lockDialogWidth, 0);
    progress.AddText(zvkTranslate("tr_QZRWizard", "MsgLoadingSubjects"), false, 0);
    progress.AddPleaseWait(0);
    const int gauge = progress.AddGauge(static_cast<unsigned>(files.size()), "", 0);
    progress.Show(true);
    for (std::size_t done = 0; done < files.size(); ++done) {
        LoadSubjectByMessage(files[done]);
        // Counts finished files, so the last step reaches the gauge's full range.
        progress.SetGauge(gauge, static_cast<unsigned>(done + 1));
    }

    SendThrough(m_endpoint, zvkSubjectAddedItem, SenderPrefixed(listText));

    // The subject page keeps its view through the array's handing-over.
    if (m_subjectPage) {
        m_subjectPage->SetFollowsArray(false);
        m_subjectPage->SetStorageArray(&m_storageArray);
        m_subjectPage->SetFollowsArray(true);
    }

    // Must be switched on again before returning, or subjects added later would go unannounced.
    m_announceAdded = true;
    progress.Close();
    ChoosePage();
}

// The key of a subject is compared with the path. A registered subject is loaded again in place,
// which avoids a second entry for the same file.
void zvkQZRWizard::LoadSubjectByMessage(const std::string& path)
{
    bool registered = false;
    for (const std::string& key : m_storageArray.GetStorageNames()) {
        if (key != path)
            continue;
        registered = true;
        m_storageArray.GetStorage(key)->Load(path);
    }
    if (registered)
        return;
    auto storage = std::make_shared<zvkQZRCaptureStorage>("", -1);
    // A file that does not load never reaches the array.
    if (!storage->Load(path))
        return;
    // Set before Add, so that whoever hears of the new subject finds its program name in place.
    storage->SetProgramName(m_diagramProcessorName);
    m_storageArray.Add(storage);
}

void zvkQZRWizard::RaiseWindow()
{
    zvkBringWindowToFront(this);
}
