/*
 * Tests the window's messages across real process borders: the window serves as Rostrix while peer
 * processes connect to it, or serve a name that it connects to. A peer is driven by tab-separated
 * commands through Ask, and what reached it is read back with Take by the start of the line. An
 * answered send does not mean that the window has finished its work, so the tests wait for the
 * resulting state before checking it. The application has to start before the window is built and
 * end after the window is gone.
 */
#include "shell/capture_request_events.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_wizard.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

namespace {

// The main window with its own endpoint serving under the program's name,
// and other programs as separate processes in the same private runtime
// folder.
class WizardPeersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_application = makeTestApplication();
        ASSERT_TRUE(m_application->Start({"/opt/tamzo/rostrix"}));
        m_window.reset(new zvkQZRWizard(nullptr, "Orvelt", false, {}, {}, {}, wxBitmap(8, 8)));
        window = m_window.get();
        ASSERT_TRUE(window->GetMessageEndpoint().Start("Rostrix", 0));
    }
    void TearDown() override
    {
        // The window goes first because destroying it still needs the running toolkit that OnExit
        // shuts down.
        m_window.reset();
        m_application->OnExit();
        m_application.reset();
    }

    std::string writeSubject(const std::string& name)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        return writeSubjectFile(m_files / (name + ".yeb"), subject);
    }

    ModalRecorder m_boxes{wxID_OK};
    PrivateFolders m_folders;
    TempDir m_files;
    zvkQZRWizard* window = nullptr;

private:
    // Members are destroyed in reverse order, so the window declared below goes before the
    // application, and both go before the private folders above.
    std::unique_ptr<TestApplication, TestApplicationDeleter> m_application;
    ScopedWindow<zvkQZRWizard> m_window;
};

} // namespace

TEST_F(WizardPeersTest, ASiblingAsksForAConversationAndHandsOverSubjects)
{
    // This peer only serves a name for the window to connect to; the second one is the client that
    // asks for it.
    IpcPeer orvano;
    ASSERT_EQ(orvano.Ask("server\tOrvano"), "server\t1");
    IpcPeer asking;
    ASSERT_EQ(asking.Ask("client\tRostrix"), "client\t1");
    // The text names the program to talk to, which need not be the sender: the window opens a
    // conversation with Orvano and introduces itself there.
    EXPECT_EQ(asking.Ask("send\tRun QZR program\tOrvano"), "send\t1");
    EXPECT_EQ(orvano.Take("message\t"), "message\t4242\tClient created\tRostrix");
    ASSERT_EQ(window->GetClients().count("Orvano"), 1u);

    const std::string a = writeSubject("a");
    const std::string b = writeSubject("b");
    EXPECT_EQ(asking.Ask("send\tLoad Subject and show window\t" + a + "|" + b), "send\t1");
    // Loading goes on after the peer has its answer, so the test waits until both keys are
    // registered.
    ASSERT_TRUE(WaitFor([&] { return window->GetStorageArray().GetStorageNames().size() == 2; }, peerPatience));

    // Closing ends the conversations this window opened.
    EXPECT_TRUE(window->CanClose(true));
    // CanClose does more than answer: it also drops the client map, which is what the served peer
    // sees as a disconnect.
    EXPECT_TRUE(window->GetClients().empty());
    EXPECT_EQ(orvano.Take("disconnect\t"), "disconnect\t4242\t0\tOrvano");
    // The only window that asked the hook was the loading progress.
    ASSERT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(m_boxes.requests[0].text.rfind("Loading subjects data...", 0), 0u);
}

TEST_F(WizardPeersTest, TheCaptureProgramIsSetUpAndItsEndUnlocks)
{
    std::vector<Names> heard;
    wxEvtHandler listener;
    listener.Bind(zvkEVT_CAPTURE_PROGRAM_CLOSED,
                  [&](wxCommandEvent&) { heard.push_back(window->GetSavedImageFiles()); });
    window->AddListener(&listener);
    window->SetCapturePath("/data/Ann/Capture 1");
    window->SetCaptureTitle("Без фильтра");
    window->SetPendingImageFiles({"/data/Ann/Capture 1/1.bmp", "/data/Ann/Capture 1/2.bmp"});

    IpcPeer capture;
    ASSERT_EQ(capture.Ask("client\tRostrix"), "client\t1");
    // The peer subscribes to the four items before it reports itself running, because the window
    // replies to that report by sending exactly these.
    for (const char* item : {"Snapmere set path", "Snapmere set QZR-image filename", "Snapmere set title",
                             "Snapmere initialization complete"})
        ASSERT_EQ(capture.Ask(std::string("advise\t") + item), "advise\t1");
    EXPECT_EQ(capture.Ask("send\tSnapmere is run\tSnapmere initialize"), "send\t1");
    // The order counts: path, one message per pending image, title, and the completion last, so
    // the receiver has its settings by then. Two pending images therefore give five messages.
    const Names expected = {
        "message\t4242\tSnapmere set path\t/data/Ann/Capture 1",
        "message\t4242\tSnapmere set QZR-image filename\t/data/Ann/Capture 1/1.bmp",
        "message\t4242\tSnapmere set QZR-image filename\t/data/Ann/Capture 1/2.bmp",
        "message\t4242\tSnapmere set title\tБез фильтра",
        "message\t4242\tSnapmere initialization complete\t",
    };
    for (const std::string& line : expected)
        EXPECT_EQ(capture.Take("message\t"), line);
    ASSERT_NE(window->GetLockDialog(), nullptr);
    // Handing the pending names over empties the list, so names found in it later can only be
    // those the capture program reports as saved.
    EXPECT_TRUE(window->GetSavedImageFiles().empty());

    // Another client coming and going changes nothing.
    {
        IpcPeer other;
        ASSERT_EQ(other.Ask("client\tRostrix"), "client\t1");
        other.Ask("send\tClient created\tSindro");
        EXPECT_EQ(other.Ask("stop"), "stop\t1");
    }
    EXPECT_EQ(capture.Ask("send\tSnapmere QZR-images saved\t3.bmp|4.bmp"), "send\t1");
    // The list was empty after set-up, so a size of 2 means that 3.bmp and 4.bmp have arrived.
    ASSERT_TRUE(WaitFor([&] { return window->GetSavedImageFiles().size() == 2; }, peerPatience));
    EXPECT_NE(window->GetLockDialog(), nullptr);
    EXPECT_TRUE(heard.empty());

    // Stopping the process ends its conversation without any farewell message, and that alone has
    // to unlock the window.
    EXPECT_EQ(capture.Ask("stop"), "stop\t1");
    ASSERT_TRUE(WaitFor([&] { return !heard.empty(); }, peerPatience));
    EXPECT_EQ(heard, (std::vector<Names>{{"3.bmp", "4.bmp"}}));
    EXPECT_EQ(window->GetLockDialog(), nullptr);
    EXPECT_TRUE(window->GetSavedImageFiles().empty());
    // The window outlives this local handler, so the handler is removed before the test body ends.
    window->RemoveListener(&listener);
}
