// The register of subjects at scale, on subject files generated like the
// samples: the program's start-up with N sample subjects until its main
// window is shown with the subject list drawn, Find... and Folder >> over
// 1,000 subject files and Clear << of 1,000 subjects. Needs a display (bench.sh runs the
// benchmark through tools/with_display.sh).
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
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dirctrl.h>
#include <wx/listctrl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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

// Lets the toolkit run until the subject list has been painted after this
// call, or a generous time has passed; false then.
bool waitForListPainted(zvkLoadPage* page)
{
    bool painted = false;
    wxListView* list = page->GetSubjectList();
    const auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    for (wxWindow* child : list->GetChildren())
        child->Bind(wxEVT_PAINT, onPaint);
    list->Refresh(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(30);
    while (!painted && std::chrono::steady_clock::now() < deadline)
        wxTheApp->Yield(true);
    for (wxWindow* child : list->GetChildren())
        child->Unbind(wxEVT_PAINT, onPaint);
    return painted;
}

void closeWindow(RostrixWizard* window)
{
    window->Destroy();
    zvkHeadband::CloseCurrent();
    wxTheApp->Yield(true);
}

// The main window as the program's start-up makes it, shown.
RostrixWizard* startProgram()
{
    auto* window = new RostrixWizard(nullptr);
    wxTheApp->SetTopWindow(window);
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
}
