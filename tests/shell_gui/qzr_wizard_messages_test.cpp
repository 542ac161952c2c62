/*
 * Feeds the main window hand-made message and disconnect events and checks its reactions: the
 * holder programs of a subject, the messages sent back, the loading of subjects and the lock
 * during a capture. No second process takes part, since RecordingWizard stores outgoing messages
 * in `sent` and requested connections in `opened`. An empty first argument to deliver() means the
 * window's own endpoint; a name is looked up in the client map, so that conversation must have
 * been opened before. Setting up sends messages too, which is why tests clear `sent` before the
 * step they check.
 */
#include "shell/capture_request_events.h"
#include "shell/qzr_capture_storage.h"
#include "shell/subjects_panel.h"
#include "tests/shell_gui/recording_wizard.h"
#include "uikit/progress_dialog.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <fstream>

using Sent = RecordingWizard::Sent;
using Names = std::vector<std::string>;

namespace {

// The key must belong to a registered subject, because the storage found for it is dereferenced at
// once.
Names holdersOf(RecordingWizard* window, const std::string& key)
{
    return window->GetStorageArray().GetStorage(key)->GetHolderPrograms();
}

// Hears the main window's own events, reading the saved images as they are
// then.
class ClosedListener : public wxEvtHandler {
public:
    explicit ClosedListener(zvkQZRWizard* window) : m_window(window)
    {
        // The list is copied inside the handler because the window empties it before the
        // disconnect call returns; a test reading it afterwards would find nothing.
        Bind(zvkEVT_CAPTURE_PROGRAM_CLOSED,
             [this](wxCommandEvent&) { heard.push_back(m_window->GetSavedImageFiles()); });
    }
    std::vector<Names> heard;

private:
    zvkQZRWizard* m_window;
};

} // namespace

TEST_F(RecordingWizardTest, AConversationNamesItsSubjectsAndIsAnsweredPerRegisteredKey)
{
    const std::string a = registerSubject("a");
    // This path is neither written nor registered, so a message naming both keys can be answered
    // for `a` alone.
    const std::string b = m_files.path().string() + "/b.yeb";
    // registerSubject() makes the window announce the new subject, and that message would
    // otherwise stand first in the list compared below.
    window->sent.clear();
    ASSERT_TRUE(window->ConnectToProgram("Orvano"));
    ASSERT_TRUE(window->ConnectToProgram("Sindro"));
    EXPECT_EQ(window->sent,
              (std::vector<Sent>{{"Orvano", "Client created", "Rostrix"}, {"Sindro", "Client created", "Rostrix"}}));
    window->sent.clear();

    // The text is the sender, '#', then keys split at '|'. Of the two keys only `a` is registered,
    // so one answer goes out, with the key first and this program's name after it.
    deliver("Orvano", "Subject added", "Orvano#" + a + "|" + b);
    EXPECT_EQ(holdersOf(window, a), Names{"Orvano"});
    EXPECT_EQ(window->sent, (std::vector<Sent>{{"Orvano", "Set QZR program name to subject", a + "|Rostrix"}}));
    window->sent.clear();

    // Texts that change nothing: the whole rest is one key; a sender that is
    // not the conversation's program; no sender or no keys.
    const std::vector<std::pair<std::string, std::string>> ignored = {
        {"Subject deleted", "Orvano#" + a + "|" + b},
        {"Subject deleted", "Sindro#" + a},
        {"Subject added", "Sindro#" + a},
        {"Subject added", "#" + a},
        {"Subject added", "Orvano#"},
        {"Subject added", "Orvano"},
    };
    // The rows run on the same window without a reset, so a holder wrongly added or removed by one
    // row also fails the rows after it.
    for (const auto& [item, text] : ignored) {
        deliver("Orvano", item, text);
        EXPECT_EQ(holdersOf(window, a), Names{"Orvano"}) << item << " " << text;
    }
    EXPECT_TRUE(window->sent.empty());

    // Sindro joins while Orvano still holds the subject, then Orvano leaves, which shows that a
    // deletion removes the sender alone and not the whole holder list.
    deliver("Sindro", "Subject added", "Sindro#" + a);
    deliver("Orvano", "Subject deleted", "Orvano#" + a);
    EXPECT_EQ(holdersOf(window, a), Names{"Sindro"});
}

TEST_F(RecordingWizardTest, HoldersNamedToASubjectLeaveOutThisProgram)
{
    const std::string a = registerSubject("a");
    // The first field is the key and the rest are programs. Rostrix is dropped as this program's
    // own name and the second Orvano as a duplicate, leaving Orvano and Sindro.
    deliver("", "Set QZR program name to subject", a + "|Rostrix|Orvano|Orvano|Sindro");
    EXPECT_EQ(holdersOf(window, a), (Names{"Orvano", "Sindro"}));
    // An empty key, an unregistered key and an empty text name no subject, so the holders set
    // above must survive each of them.
    for (const std::string& text : Names{"|Velquist", "missing.yeb|Velquist", ""}) {
        deliver("", "Set QZR program name to subject", text);
        EXPECT_EQ(holdersOf(window, a), (Names{"Orvano", "Sindro"})) << text;
    }
}

TEST_F(RecordingWizardTest, SavedImagesReplaceThePendingListOnlyWithAFirstName)
{
    struct Case {
        std::string text;
        Names list;
    };
    // The cases share this starting list and run in order: the first two must leave old.bmp in
    // place, and the third replaces it. Its trailing '|' adds no empty name, so two names result.
    window->SetPendingImageFiles({"old.bmp"});
    for (const Case& entry :
         std::vector<Case>{{"", {"old.bmp"}}, {"|new.bmp", {"old.bmp"}}, {"1.bmp|2.bmp|", {"1.bmp", "2.bmp"}}}) {
        deliver("", "Snapmere QZR-images saved", entry.text);
        EXPECT_EQ(window->GetSavedImageFiles(), entry.list) << entry.text;
    }
}

TEST_F(RecordingWizardTest, AListLoadsUnannouncedThenIsAnnouncedOnceAndThePageChosen)
{
    const std::string a = writeSubject("a");
    const std::string b = writeSubject("b");
    const std::string broken = (m_files / "broken.yeb").string();
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the window tries to read it.
    std::ofstream(broken) << "not a subject";

    // An empty first name makes the window refuse the whole text, even though `a` after the
    // separator is a readable subject.
    deliver("", "Load Subject", "|" + a);
    EXPECT_TRUE(window->GetStorageArray().GetStorageNames().empty());

    // Another page is brought to the front first, so that ending on the subject page is a visible
    // change made by the message.
    auto* other = new CountingPage(window);
    window->AddPage(other, true);
    window->ShowPage(other);
    // The empty entry and the unreadable file are passed over while `a` and `b` load. The
    // announcement still repeats the received text unchanged, including those two entries.
    const std::string list = a + "||" + broken + "|" + b;
    deliver("", "Load Subject", list);
    EXPECT_EQ(window->GetStorageArray().GetStorageNames(), (Names{a, b}));
    // Loaded subjects carry the name given to the window's constructor, which differs from the
    // Rostrix used in messages.
    EXPECT_EQ(window->GetStorageArray().GetStorage(a)->GetProgramName(), "Orvelt");
    EXPECT_EQ(window->sent, (std::vector<Sent>{{"", "Subject added", "Rostrix#" + list}}));
    EXPECT_EQ(window->GetCurrentPage(), window->subjectPage);
    // The subject page kept following the array.
    EXPECT_EQ(window->subjectPage->GetSubjectsPanel()->GetSubjectList()->GetItemCount(), 2);

    // A registered path is read again, not added twice; later additions are
    // announced again.
    window->sent.clear();
    deliver("", "Load Subject and show window", a);
    EXPECT_EQ(window->GetStorageArray().GetStorageNames(), (Names{a, b}));
    EXPECT_EQ(window->sent, (std::vector<Sent>{{"", "Subject added", "Rostrix#" + a}}));
    window->sent.clear();
    const std::string c = registerSubject("c");
    EXPECT_EQ(window->sent, (std::vector<Sent>{{"", "Subject added", "Rostrix#" + c}}));
}

TEST_F(RecordingWizardTest, OnlyTheCaptureProgramsConversationEndingUnlocks)
{
    ClosedListener listener(window);
    window->AddListener(&listener);
    zvkIPC* own = &window->GetMessageEndpoint();
    window->SetPendingImageFiles({"1.bmp"});

    // The own endpoint is not started: the capture program is not set up.
    deliver("", "Snapmere is run", "Snapmere initialize", 7);
    ASSERT_NE(window->GetLockDialog(), nullptr);
    EXPECT_TRUE(window->GetLockDialog()->GetWindow()->IsShown());
    EXPECT_TRUE(window->sent.empty());

    // The capture conversation was noted with serial 7, so an end with serial 8 from the same
    // endpoint must leave the lock in place.
    deliverEnd(own, "Rostrix", 8);
    EXPECT_NE(window->GetLockDialog(), nullptr);
    EXPECT_TRUE(listener.heard.empty());

    // The matching serial removes the lock, and listeners hear of it while the list still holds
    // 1.bmp; the list is emptied after that.
    deliverEnd(own, "Rostrix", 7);
    EXPECT_EQ(window->GetLockDialog(), nullptr);
    EXPECT_EQ(listener.heard, std::vector<Names>{{"1.bmp"}});
    EXPECT_TRUE(window->GetSavedImageFiles().empty());
    // The capture conversation is already forgotten, so a repeated end must not raise the event a
    // second time.
    deliverEnd(own, "Rostrix", 7);
    EXPECT_EQ(listener.heard.size(), 1u);
    // The listener is a local object while the window lives until TearDown, so it has to be taken
    // off before it goes out of scope.
    window->RemoveListener(&listener);
}

TEST_F(RecordingWizardTest, AnEndedClientConversationForgetsItsProgram)
{
    const std::string a = registerSubject("a");
    ASSERT_TRUE(window->ConnectToProgram("Orvano"));
    deliver("Orvano", "Subject added", "Orvano#" + a);
    // Sindro becomes a holder by name only, without a conversation, so it must stay when Orvano's
    // conversation ends.
    deliver("", "Set QZR program name to subject", a + "|Sindro");
    ASSERT_EQ(holdersOf(window, a), (Names{"Orvano", "Sindro"}));

    deliverEnd(window->GetClients().at("Orvano").get(), "Orvano", 3);
    EXPECT_TRUE(window->GetClients().empty());
    EXPECT_EQ(holdersOf(window, a), Names{"Sindro"});
}

TEST_F(RecordingWizardTest, RequestsToConnectAndForSubjects)
{
    const std::string a = registerSubject("a");
    const std::string b = registerSubject("b");
    window->sent.clear();

    // No conversation with the asking program: nothing is sent.
    deliver("", "Send Subject Filenames#Rostrix", "Orvano");
    EXPECT_TRUE(window->sent.empty());

    deliver("", "Run QZR program", "Orvano");
    EXPECT_EQ(window->opened, Names{"Orvano"});
    // The part after '#' names the program being asked. The request for Orvano is left unanswered,
    // and the one for Rostrix brings a single message with both keys joined by '|'.
    deliver("", "Send Subject Filenames#Orvano", "Orvano");
    deliver("", "Send Subject Filenames#Rostrix", "Orvano");
    EXPECT_EQ(window->sent,
              (std::vector<Sent>{{"Orvano", "Client created", "Rostrix"}, {"Orvano", "Load Subject", a + "|" + b}}));

    // A request to talk to ourselves is refused before any connection.
    deliver("", "Run QZR program", "Rostrix");
    EXPECT_EQ(window->opened, Names{"Orvano"});

    // OpenClientEndpoint now returns null, so the attempt must leave no entry for Sindro and keep
    // the one for Orvano.
    window->reachable = false;
    deliver("", "Run QZR program", "Sindro");
    EXPECT_EQ(window->GetClients().count("Sindro"), 0u);
    EXPECT_EQ(window->GetClients().size(), 1u);
}
