/*
 * Drives the main window's requests for calibration, capture and sibling programs and compares the
 * argument vector of each started program with the expected one. The fixture's run gets an event
 * and returns those arguments; the calls given false are those that expect an empty list. Each
 * test ends its refused requests with a start that succeeds, and message boxes and messages to
 * siblings are recorded for comparison.
 */
#include "foundation/reg_file.h"
#include "platform/named_mutex.h"
#include "shell/capture_request_events.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell_gui/launch_fixture.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Sent = RecordingWizard::Sent;

// Goes from a missing program to an installed one, then to a window opened with "debug", which has
// to arrive as the last argument.
TEST_F(LaunchTest, CalibrationAndCaptureStartTheCaptureProgramWithTheirMode)
{
    // Without a launch file name the Bin folder itself is no program: the
    // user is told which program is missing and where it was sought.
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE), false), Names{});
    ASSERT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(m_boxes.requests[0].text,
              "Snapmere is not installed on this computer:\nthe program file " + m_bin.string() + "/ was not found.");
    m_boxes.clear();
    // The blank and the quotes in the file name check that the path reaches the program as one
    // unchanged argument.
    const std::string snapmere = install("Snapmere", "snap mere \"v2\"").string();

    EXPECT_EQ(run(request(zvkEVT_CALIBRATE)), (Names{snapmere, "mode=calibration", "request_server=Rostrix"}));
    expectNoStart({0});
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES)), (Names{snapmere, "mode=capture_fingers", "request_server=Rostrix"}));

    open({"debug"});
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE)), (Names{snapmere, "mode=calibration", "request_server=Rostrix", "debug"}));
    EXPECT_TRUE(m_boxes.requests.empty());
}

// The subject is held by two other programs, so the capture must end in a message naming both and
// start nothing.
TEST_F(LaunchTest, ACaptureForASubjectHeldElsewhereIsRefused)
{
    const std::string snapmere = install("Snapmere", "snapmere").string();
    // The tildes in the subject's and a holder's name must appear in the message as U+223C, while
    // the message's own "~t(8)~" keeps its plain tildes.
    const std::string key = registerSubject("Ann ~b~Lee");
    const auto storage = window->GetStorageArray().GetStorage(key);
    storage->AddHolderProgram("Orvano");
    storage->AddHolderProgram("Sin~b~dro");

    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES, key), false), Names{});
    ASSERT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(m_boxes.requests[0].text,
              "It is impossible to capture QZR images since\nthe data of Ann \u223C"
              "b\u223CLee\nis opened also in the following programs:\n"
              "~t(8)~Orvano\n~t(8)~Sin\u223C"
              "b\u223C"
              "dro\n\nFor capturing QZR images close listed programs first.");

    // An empty text, or one naming no registered subject, asks nobody.
    const Names capture = {snapmere, "mode=capture_fingers", "request_server=Rostrix"};
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES)), capture);
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES, "elsewhere.yeb")), capture);
    expectNoStart({0});
    // Still the one box from the refused capture: the two allowed ones added none.
    EXPECT_EQ(m_boxes.requests.size(), 1u);
}

TEST_F(LaunchTest, TheProgramsMenuStartsASiblingOrSendsARunningOneTheSubjects)
{
    const std::string velquist = install("Velquist", "velquist").string();
    install("Orvano", "orvano");
    const std::string a = registerSubject("a");
    // The list of sent messages is compared as a whole below, so it has to start out empty.
    window->sent.clear();

    // The menu hangs on its button in the menu line.
    auto* menu = new zvkMenu(0);
    const int velquistItem = wxWindow::NewControlId();
    const int orvanoItem = wxWindow::NewControlId();
    menu->Append(velquistItem, "Velquist", -1);
    menu->Append(orvanoItem, "Orvano", -1);
    window->GetPanelMenuBar()->AddMenu(zvkIds.ProgramsMenu.GetId(), "Programs", menu);
    // Builds the event that choosing an item would send, with the menu as its source object.
    const auto choose = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(menu);
        return event;
    };

    EXPECT_EQ(run(choose(velquistItem)), (Names{velquist, "request_server=Rostrix"}));

    bool running = false;
    // Holding the mutex named after the sibling makes it count as running, though no process of it
    // exists. The choice must then open a connection and send the registered subject instead of
    // starting the program.
    NamedMutex orvanoRuns("Orvano", running);
    ASSERT_TRUE(orvanoRuns.IsHeld());
    EXPECT_EQ(run(choose(orvanoItem), false), Names{});
    EXPECT_EQ(window->opened, Names{"Orvano"});
    // The order counts: the sibling is first told which client was created, then gets the subject.
    EXPECT_EQ(window->sent,
              (std::vector<Sent>{{"Orvano", "Client created", "Rostrix"},
                                 {"Orvano", "Load Subject and show window", a}}));

    // A running sibling that cannot be reached gets nothing and is not
    // started again.
    window->sent.clear();
    bool velquistRunning = false;
    // Velquist was started from the menu above; with its mutex held and the window set
    // unreachable, the same item must now neither start nor send.
    NamedMutex velquistRuns("Velquist", velquistRunning);
    window->reachable = false;
    EXPECT_EQ(run(choose(velquistItem), false), Names{});
    EXPECT_TRUE(window->sent.empty());
    // A start seen through shows that the two before started nothing.
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE), false), Names{});
    install("Snapmere", "snapmere");
    EXPECT_FALSE(run(request(zvkEVT_CALIBRATE)).empty());
    // Counted from 0, these are the runs that were given false: Orvano running, Velquist
    // unreachable, and the calibration before Snapmere was installed. Run 0 was the real start of
    // Velquist.
    expectNoStart({1, 2, 3});
}
