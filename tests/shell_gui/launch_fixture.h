#pragma once
// The subject programs' main window with an installation of the family's
// programs: each is the argument recorder under its launch file name, and
// each start leaves the arguments it got in a file of its own.
#include "foundation/reg_file.h"
#include "tests/shell_gui/other_programs.h"
#include "tests/shell_gui/recording_wizard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using Names = std::vector<std::string>;

inline const std::filesystem::path recorder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "test_programs" /
    "shell_argument_recorder";
inline constexpr int launchPatience = 30000;

// The installation lives in a home whose name holds blanks and quotes; its
// Bin/ holds the recorder under the launch file names of the components,
// which a registry of the test's own names.
class LaunchTest : public RecordingWizardTest {
protected:
    void SetUp() override
    {
        const std::filesystem::path data = m_files / "my \"data\" isn't plain";
        std::filesystem::create_directories(data / "tamzo" / "Bin");
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        m_bin = data / "tamzo" / "Bin";
        forgetInstallations();
        RecordingWizardTest::SetUp();
    }

    // wx lets go of a started program only when its event loop sees it end:
    // every program started is waited for, so that none outlives the test.
    void TearDown() override
    {
        EXPECT_TRUE(WaitFor([] { return childrenOf(getpid()).empty(); }, launchPatience))
            << "a started program is still there";
        RecordingWizardTest::TearDown();
    }

    // The registry lives as long as the test program: the programs that
    // tests before installed are forgotten.
    static void forgetInstallations()
    {
        zvkRegFile own("HKEY_LOCAL_MACHINE", "", 1, "Components");
        zvkRegFile family("HKEY_LOCAL_MACHINE", "Pelorak\\QZR Software\\Components", 3, "");
        for (const char* name : {"Snapmere", "Orvano", "Velquist", "Sindro"}) {
            own.AddString("ExecutableFilename", "x", name);
            own.SetString("ExecutableFilename", "", name);
            family.AddBool("ProcessSubjects", true, name);
            family.SetBool("ProcessSubjects", false, name);
        }
        own.Save();
        family.Save();
        zvkRegFile page("HKEY_CURRENT_USER", "RostrixWizard\\LoadPage", 0, "Common");
        page.AddInt("qzr_program_selection", 1);
        page.SetInt("qzr_program_selection", 0);
        page.Save();
    }

    // The component's launch file name; the recorder is copied there.
    std::filesystem::path install(const std::string& component, const std::string& fileName)
    {
        zvkRegFile components("HKEY_LOCAL_MACHINE", "", 1, "Components");
        components.AddString("ExecutableFilename", "", component);
        components.SetString("ExecutableFilename", fileName, component);
        components.Save();
        const std::filesystem::path file = m_bin / fileName;
        if (!std::filesystem::exists(file))
            std::filesystem::copy_file(recorder, file);
        return file;
    }

    // Sends the request with the recorder told to write to a file of its
    // own; the lines it wrote, once they are there, or none.
    Names run(wxEvent&& request, bool expectStart = true)
    {
        return run([&] { window->GetEventHandler()->ProcessEvent(request); }, expectStart);
    }
    Names run(const std::function<void()>& action, bool expectStart = true)
    {
        const std::filesystem::path out = m_files / ("arguments" + std::to_string(++m_runs));
        setenv("ROSTRIX_ARGUMENT_FILE", out.c_str(), 1);
        action();
        if (expectStart)
            WaitFor([&] { return std::filesystem::exists(out); }, launchPatience);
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
            EXPECT_FALSE(std::filesystem::exists(m_outputs[i])) << m_outputs[i];
    }

    static wxCommandEvent request(wxEventType type, const std::string& text = "")
    {
        wxCommandEvent event(type);
        event.SetString(wxString::FromUTF8(text));
        return event;
    }

    std::filesystem::path m_bin;
    std::vector<std::filesystem::path> m_outputs;
    int m_runs = 0;
};
