#include "foundation/reg_file.h"
#include "platform/named_mutex.h"
#include "shell/capture_request_events.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell_gui/recording_wizard.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Sent = RecordingWizard::Sent;
using Names = std::vector<std::string>;

namespace {

const fs::path recorder = fs::path(ROSTRIX_BINARY_DIR) / "test_programs" / "shell_argument_recorder";
constexpr int launchPatience = 30000;

// The installation lives in a home whose name holds blanks and quotes; its
// Bin/ holds the recorder under the launch file names of the components.
class LaunchTest : public RecordingWizardTest {
protected:
    void SetUp() override
    {
        const fs::path data = m_files / "my \"data\" isn't plain";
        fs::create_directories(data / "tamzo" / "Bin");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        m_bin = data / "tamzo" / "Bin";
        RecordingWizardTest::SetUp();
    }

    // The component's launch file name; the recorder is copied there.
    fs::path install(const std::string& component, const std::string& fileName)
    {
        zvkRegFile components("HKEY_LOCAL_MACHINE", "", 1, "Components");
        components.AddString("ExecutableFilename", "", component);
        components.SetString("ExecutableFilename", fileName, component);
        components.Save();
        const fs::path file = m_bin / fileName;
        if (!fs::exists(file))
            fs::copy_file(recorder, file);
        return file;
    }

    // Sends the request with the recorder told to write to a file of its
    // own; the lines it wrote, once they are there, or none.
    Names run(wxEvent&& request, bool expectStart = true)
    {
        const fs::path out = m_files / ("arguments" + std::to_string(++m_runs));
        setenv("ROSTRIX_ARGUMENT_FILE", out.c_str(), 1);
        window->GetEventHandler()->ProcessEvent(request);
        if (expectStart)
            WaitFor([&] { return fs::exists(out); }, launchPatience);
        m_outputs.push_back(out);
        Names lines;
        std::ifstream file(out);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Runs (counted from 0) that started nothing: their files never came,
    // though a later start has been seen through.
    void expectNoStart(std::initializer_list<std::size_t> runs)
    {
        for (std::size_t i : runs)
            EXPECT_FALSE(fs::exists(m_outputs[i])) << m_outputs[i];
    }

    static wxCommandEvent request(wxEventType type, const std::string& text = "")
    {
        wxCommandEvent event(type);
        event.SetString(wxString::FromUTF8(text));
        return event;
    }

    fs::path m_bin;
    std::vector<fs::path> m_outputs;
    int m_runs = 0;
};

} // namespace

TEST_F(LaunchTest, CalibrationAndCaptureStartTheCaptureProgramWithTheirMode)
{
    // Without a launch file name the Bin folder itself is no program.
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE), false), Names{});
    const std::string snapmere = install("Snapmere", "snap mere \"v2\"").string();

    EXPECT_EQ(run(request(zvkEVT_CALIBRATE)), (Names{snapmere, "mode=calibration", "request_server=Rostrix"}));
    expectNoStart({0});
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES)),
              (Names{snapmere, "mode=capture_fingers", "request_server=Rostrix"}));

    open({"debug"});
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE)),
              (Names{snapmere, "mode=calibration", "request_server=Rostrix", "debug"}));
    EXPECT_TRUE(m_boxes.requests.empty());
}

TEST_F(LaunchTest, ACaptureForASubjectHeldElsewhereIsRefused)
{
    const std::string snapmere = install("Snapmere", "snapmere").string();
    const std::string key = registerSubject("Ann ~b~Lee");
    const auto storage = window->GetStorageArray().GetStorage(key);
    storage->AddHolderProgram("Orvano");
    storage->AddHolderProgram("Sin~b~dro");

    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES, key), false), Names{});
    ASSERT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(m_boxes.requests[0].text, "It is impossible to capture QZR images since\nthe data of Ann \u223C"
                                        "b\u223CLee\nis opened also in the following programs:\n"
                                        "~t(8)~Orvano\n~t(8)~Sin\u223C"
                                        "b\u223C"
                                        "dro\n\nFor capturing QZR images close listed programs first.");

    // An empty text, or one naming no registered subject, asks nobody.
    const Names capture = {snapmere, "mode=capture_fingers", "request_server=Rostrix"};
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES)), capture);
    EXPECT_EQ(run(request(zvkEVT_CAPTURE_IMAGES, "elsewhere.yeb")), capture);
    expectNoStart({0});
    EXPECT_EQ(m_boxes.requests.size(), 1u);
}

TEST_F(LaunchTest, TheProgramsMenuStartsASiblingOrSendsARunningOneTheSubjects)
{
    const std::string velquist = install("Velquist", "velquist").string();
    install("Orvano", "orvano");
    const std::string a = registerSubject("a");
    window->sent.clear();

    // The menu hangs on its button in the menu line.
    auto* menu = new zvkMenu(0);
    const int velquistItem = wxWindow::NewControlId();
    const int orvanoItem = wxWindow::NewControlId();
    menu->Append(velquistItem, "Velquist", -1);
    menu->Append(orvanoItem, "Orvano", -1);
    window->GetPanelMenuBar()->AddMenu(zvkIds.ProgramsMenu.GetId(), "Programs", menu);
    const auto choose = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(menu);
        return event;
    };

    EXPECT_EQ(run(choose(velquistItem)), (Names{velquist, "request_server=Rostrix"}));

    bool running = false;
    NamedMutex orvanoRuns("Orvano", running);
    ASSERT_TRUE(orvanoRuns.IsHeld());
    EXPECT_EQ(run(choose(orvanoItem), false), Names{});
    EXPECT_EQ(window->opened, Names{"Orvano"});
    EXPECT_EQ(window->sent, (std::vector<Sent>{{"Orvano", "Client created", "Rostrix"},
                                               {"Orvano", "Load Subject and show window", a}}));

    // A running sibling that cannot be reached gets nothing and is not
    // started again.
    window->sent.clear();
    bool velquistRunning = false;
    NamedMutex velquistRuns("Velquist", velquistRunning);
    window->reachable = false;
    EXPECT_EQ(run(choose(velquistItem), false), Names{});
    EXPECT_TRUE(window->sent.empty());
    // A start seen through shows that the two before started nothing.
    EXPECT_EQ(run(request(zvkEVT_CALIBRATE), false), Names{});
    install("Snapmere", "snapmere");
    EXPECT_FALSE(run(request(zvkEVT_CALIBRATE)).empty());
    expectNoStart({1, 2, 3});
}
