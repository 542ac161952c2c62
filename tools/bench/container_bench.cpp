// The gallery: SetFiles of 500 standard 320 x 240 stills until the container
// is drawn, as the container page loads a capture's file set. Each file is
// loaded, analysed and given its item window; the view follows the loading.
// Needs a display (bench.sh runs the benchmark through tools/with_display.sh).
#include "tools/bench/bench_stills.h"
#include "tools/bench/bench_toolkit.h"
#include "tools/bench/stages.h"

#include "container/gui/qzr_container.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int fileCount = 500;

// Gives SetFiles 500 distinct paths, s000.bmp to s499.bmp, all with the content of one generated
// still. Existing copies are overwritten, so a repeated run of the benchmark can fill the same
// folder again.
std::vector<std::string> stillCopies()
{
    const std::filesystem::path& still = BenchStillFile({320, 240});
    const std::filesystem::path folder = still.parent_path() / "gallery";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < fileCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%03d.bmp", i);
        const std::filesystem::path path = folder / name;
        std::filesystem::copy_file(still, path, std::filesystem::copy_options::overwrite_existing);
        paths.push_back(path.string());
    }
    return paths;
}

// Refresh only marks the window as needing a repaint, here without erasing the background. Update
// then paints it at once, and Yield handles the events still pending, child windows' paints among
// them; the true argument makes a nested call return quietly.
void drawNow(wxWindow* window)
{
    window->Refresh(false);
    window->Update();
    wxTheApp->Yield(true);
}

void setFilesUntilDrawn(benchmark::State& state)
{
    if (!BenchToolkitStarted()) {
        state.SkipWithError("the toolkit cannot start without a display");
        return;
    }
    const std::vector<std::string> paths = stillCopies();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Gallery", wxPoint(0, 0), wxSize(900, 600));
    auto* container = new zvkQZRContainer(frame, wxID_ANY, "Bench", 0x19, zvkQZRNoiseFilterParameters(),
                                          zvkQZRViewSchemeParameters::GetProgramDefault(),
                                          zvkQZRCenteringMethodParameters());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(container, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    zvkQZRContainerOptions options;
    options.videoMode = false;
    container->SetOptions(options);
    container->AddPreferredLayout(10, 5);
    drawNow(frame);

    for (auto _ : state) {
        // The count is checked as well as the result, so a load that leaves out some of the files
        // is reported as an error and not as a fast time.
        if (!container->SetFiles(paths) || container->GetLoadedItemCount() != fileCount) {
            state.SkipWithError("the stills did not load");
            break;
        }
        drawNow(frame);
        // Emptying the container and painting it empty again is kept out of the measured time.
        state.PauseTiming();
        container->Clear(false);
        drawNow(frame);
        state.ResumeTiming();
    }
    // Destroy puts off deleting a top-level window until pending events have been handled, so the
    // toolkit gets a turn before the benchmark returns.
    frame->Destroy();
    wxTheApp->Yield(true);
}

} // namespace

void RegisterContainerStages()
{
    benchmark::RegisterBenchmark("ContainerSetFiles/500x320x240", setFilesUntilDrawn)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}
