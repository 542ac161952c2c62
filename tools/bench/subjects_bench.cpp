// The register of subjects at scale, on subject files generated like the
// samples: the program's start-up with N sample subjects until its main
// window is shown with the subject list drawn, Find... and Folder >> over
// 1,000 subject files and Clear << of 1,000 subjects. The shown-window stage
// runs start-up, Find... and Folder >> over 1,000 in a main window that fills
// the screen as a user's does, realised and painted before the command, and
// waits for the count in the status line to be painted too. Needs a display
// (bench.sh runs the benchmark through tools/with_display.sh).
#include "tools/bench/bench_toolkit.h"
#include "tools/bench/stages.h"

#include "foundation/modal_hook.h"
#include "imaging/qzr_sector_set.h"
#include "shell/find_yeb_dialog.h"
#include "shell/load_page.h"
#include "shell/meridane_application.h"
#include "shell/rostrix_wizard.h"
#include "shell/sample_folder.h"
#include "tools/subject_register/subject_register_files.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/headband.h"
#include "uikit/message_dialog.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dirctrl.h>
#include <wx/display.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int searchedCount = 1000;

// The program's application object with its start-up done, but with the
// main window left to each benchmark.
class BenchApplication : public QZRMeridaneApplication {
protected:
    bool OnInitApplication() override { return true; }
};

// A temporary folder for the data homes and the runtime files, removed at
// the end of the run.
const fs::path& benchRoot()
{
    struct Root {
        Root()
        {
            std::string pattern = (fs::temp_directory_path() / "subjects-bench-XXXXXX").string();
            if (mkdtemp(pattern.data()))
                path = pattern;
        }
        ~Root()
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        fs::path path;
    };
    static const Root root;
    return root.path;
}

bool applicationStarted()
{
    static const bool started = [] {
        if (!BenchToolkitStarted() || benchRoot().empty())
            return false;
        fs::create_directories(benchRoot() / "runtime");
        setenv("XDG_RUNTIME_DIR", (benchRoot() / "runtime").c_str(), 1);
        // The application object does not replace the running toolkit's.
        wxAppConsole* running = wxApp::GetInstance();
        auto* application = new BenchApplication;
        wxApp::SetInstance(running);
        if (!application->Start({"/opt/tamzo/rostrix"}))
            return false;
        zvkQZRSectorSet::InitBuiltinSchemes();
        zvkDefaultButtonStyle = 32;
        return true;
    }();
    return started;
}

// The data home whose sample folder holds count subjects, made once per
// count; the program finds it through XDG_DATA_HOME.
void useSampleSubjects(int count)
{
    static std::map<int, fs::path> homes;
    auto found = homes.find(count);
    if (found == homes.end()) {
        const fs::path home = benchRoot() / ("home-" + std::to_string(count));
        WriteSubjectRegisterFiles(home / "tamzo" / "DemoData" / "Eng", count);
        found = homes.emplace(count, home).first;
    }
    setenv("XDG_DATA_HOME", found->second.c_str(), 1);
}

// Lets the toolkit run until each of the windows (or one of its children)
// has been painted after this call, or a generous time has passed; false
// then.
bool waitForPainted(const std::vector<wxWindow*>& windows)
{
    std::vector<bool> painted(windows.size(), false);
    std::vector<std::pair<wxWindow*, std::size_t>> watched;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        watched.emplace_back(windows[index], index);
        for (wxWindow* child : windows[index]->GetChildren())
            watched.emplace_back(child, index);
    }
    // Unbinding finds a handler by its address: the vector never moves them.
    std::vector<std::function<void(wxPaintEvent&)>> handlers;
    handlers.reserve(watched.size());
    for (const auto& [window, index] : watched) {
        handlers.emplace_back([&painted, slot = index](wxPaintEvent& event) {
            painted[slot] = true;
            event.Skip();
        });
        window->Bind(wxEVT_PAINT, handlers.back());
    }
    for (wxWindow* window : windows)
        window->Refresh(false);
    const auto allPainted = [&painted] { return std::find(painted.begin(), painted.end(), false) == painted.end(); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(30);
    while (!allPainted() && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    for (std::size_t handler = 0; handler < watched.size(); ++handler)
        watched[handler].first->Unbind(wxEVT_PAINT, handlers[handler]);
    return allPainted();
}

bool waitForListPainted(zvkLoadPage* page)
{
    return waitForPainted({page->GetSubjectList()});
}

// The list and the status line under it, as the user sees them.
bool waitForRegisterPainted(zvkLoadPage* page)
{
    return waitForPainted({page->GetSubjectList(), page->GetStatusLine()});
}

void closeWindow(RostrixWizard* window)
{
    window->Destroy();
    zvkHeadband::CloseCurrent();
    wxTheApp->Yield(true);
}

// The main window as the program's start-up makes it, shown; with
// fillScreen as large as the screen's work area, as a user's window is.
RostrixWizard* startProgram(bool fillScreen = false)
{
    auto* window = new RostrixWizard(nullptr);
    wxTheApp->SetTopWindow(window);
    if (fillScreen)
        window->SetSize(wxDisplay(0u).GetClientArea());
    window->Show();
    return window;
}

void startUp(benchmark::State& state)
{
    if (!applicationStarted()) {
        state.SkipWithError("the program cannot start without a display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    useSampleSubjects(count);
    for (auto _ : state) {
        RostrixWizard* window = startProgram();
        const bool painted = waitForListPainted(window->GetLoadPage());
        state.PauseTiming();
        const bool filled = window->GetLoadPage()->GetSubjectList()->GetItemCount() == count;
        closeWindow(window);
        if (!painted || !filled) {
            state.SkipWithError("the main window did not show the subjects");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["subjects"] = count;
}

// Answers the search's dialog with Find, lets its progress run and says Yes
// to every question.
class ScriptedAnswers {
public:
    ScriptedAnswers()
    {
        zvkSetModalHook([](const zvkModalRequest& request) {
            if (request.kind == zvkFindYEBDialogKind)
                return zvkModalAnswer{wxID_OK, {}};
            return zvkModalAnswer{request.kind == "progress dialog" ? 0 : zvkID_YES, {}};
        });
    }
    ~ScriptedAnswers() { zvkSetModalHook({}); }
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
};

void click(zvkLoadPage* page, const zvkWindowID& id)
{
    if (auto* button = dynamic_cast<zvkAdvancedButton*>(page->FindWindow(id.GetId())))
        button->Click();
}

enum class Timed { Find, OpenFolder, Clear };

// The program started without samples; Find... (or Folder >> on the folder
// selected in the tree) loads the generated subjects, Clear << empties the
// list again.
void findAndClear(benchmark::State& state, Timed timed)
{
    if (!applicationStarted()) {
        state.SkipWithError("the program cannot start without a display");
        return;
    }
    useSampleSubjects(0);
    RostrixWizard* window = startProgram();
    zvkLoadPage* page = window->GetLoadPage();
    waitForListPainted(page);
    useSampleSubjects(searchedCount);
    page->GetFolderTree()->SetPath(zvkToWxString(zvkGetSampleFolder()));
    const ScriptedAnswers answers;
    const bool loadTimed = timed != Timed::Clear;

    for (auto _ : state) {
        if (!loadTimed)
            state.PauseTiming();
        if (timed == Timed::OpenFolder)
            click(page, zvkIds.OpenFolder);
        else
            click(page, zvkIds.FindSubjects);
        const bool painted = waitForListPainted(page);
        const bool found = page->GetSubjectList()->GetItemCount() == searchedCount;
        if (loadTimed)
            state.PauseTiming();
        else
            state.ResumeTiming();

        click(page, zvkIds.ClearSubjects);
        const bool cleared = waitForListPainted(page) && page->GetSubjectList()->GetItemCount() == 0;
        if (loadTimed)
            state.ResumeTiming();
        if (!painted || !found || !cleared) {
            state.SkipWithError("the search did not list the subjects");
            break;
        }
    }
    closeWindow(window);
    state.counters["subjects"] = searchedCount;
}

enum class ShownCommand { Startup, Find, OpenFolder };

// The main window filling the screen, realised and painted before anything
// is timed: start-up until the list and the status line with 1,000 subjects
// are painted; Find... and Folder >> in an empty window until the same. Clear
// << empties the window again outside the time.
void shownWindow(benchmark::State& state, ShownCommand command)
{
    if (!applicationStarted()) {
        state.SkipWithError("the program cannot start without a display");
        return;
    }
    const auto listed = [](RostrixWizard* window) {
        zvkLoadPage* page = window->GetLoadPage();
        return page->GetSubjectList()->GetItemCount() == searchedCount &&
            page->GetStatusLine()->GetText().find(std::to_string(searchedCount)) != std::string::npos;
    };
    if (command == ShownCommand::Startup) {
        useSampleSubjects(searchedCount);
        for (auto _ : state) {
            RostrixWizard* window = startProgram(true);
            const bool painted = waitForRegisterPainted(window->GetLoadPage());
            state.PauseTiming();
            const bool filled = listed(window);
            closeWindow(window);
            if (!painted || !filled) {
                state.SkipWithError("the main window did not show the subjects");
                break;
            }
            state.ResumeTiming();
        }
        state.counters["subjects"] = searchedCount;
        return;
    }

    useSampleSubjects(0);
    RostrixWizard* window = startProgram(true);
    zvkLoadPage* page = window->GetLoadPage();
    const bool realised = waitForRegisterPainted(page);
    useSampleSubjects(searchedCount);
    page->GetFolderTree()->SetPath(zvkToWxString(zvkGetSampleFolder()));
    const ScriptedAnswers answers;
    for (auto _ : state) {
        if (!realised) {
            state.SkipWithError("the main window was not painted");
            break;
        }
        click(page, command == ShownCommand::OpenFolder ? zvkIds.OpenFolder : zvkIds.FindSubjects);
        const bool painted = waitForRegisterPainted(page);
        state.PauseTiming();
        const bool found = listed(window);
        click(page, zvkIds.ClearSubjects);
        const bool cleared = waitForRegisterPainted(page) && page->GetSubjectList()->GetItemCount() == 0;
        state.ResumeTiming();
        if (!painted || !found || !cleared) {
            state.SkipWithError("the shown window did not list the subjects");
            break;
        }
    }
    closeWindow(window);
    state.counters["subjects"] = searchedCount;
}

} // namespace

void RegisterSubjectStages()
{
    benchmark::RegisterBenchmark("SubjectsStartup", startUp)
        ->Arg(6)
        ->Arg(100)
        ->Arg(1000)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsFind/1000", findAndClear, Timed::Find)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsOpenFolder/1000", findAndClear, Timed::OpenFolder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsClear/1000", findAndClear, Timed::Clear)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsShownWindow/Startup/1000", shownWindow, ShownCommand::Startup)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsShownWindow/Find/1000", shownWindow, ShownCommand::Find)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("SubjectsShownWindow/OpenFolder/1000", shownWindow, ShownCommand::OpenFolder)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}
