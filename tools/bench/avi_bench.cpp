// Dynamic captures: a 640 x 480 MJPEG video at 25 frames a second, as capture
// cameras write them, read frame by frame (as playing reads it) and at random
// frames (as seeking does), under one hold; and the video window showing the
// next frame with its analysis, which is what each tick of playing costs.
// The window needs a display (bench.sh runs the benchmark through
// tools/with_display.sh).
#include "tools/bench/bench_toolkit.h"
#include "tools/bench/stages.h"

#include "media/avi_file.h"
#include "tools/encoded_videos/encoded_avi.h"
#include "views/qzr_video_window.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int frameCount = 50;

// The capture, written once and removed when the program ends.
class Capture {
public:
    Capture() : m_path(std::filesystem::temp_directory_path() / "avi-bench-mjpeg-640x480.avi")
    {
        std::ofstream(m_path, std::ios::binary)
            << encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p", .width = 640, .height = 480},
                         glowFrames(640, 480, frameCount));
    }
    ~Capture()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

const Capture& capture()
{
    static const Capture file;
    return file;
}

// Reads the frames in the order given, round and round.
void readFrames(benchmark::State& state, const std::vector<int>& order)
{
    zvkAVIFile video;
    if (!video.SetFile(capture().Path()) || video.GetFrameCount() != frameCount || !video.Acquire()) {
        state.SkipWithError("the capture did not open");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const zvkAVIFrame frame = video.GetFrame(order[next]);
        if (frame.IsEmpty()) {
            state.SkipWithError("a frame could not be read");
            break;
        }
        benchmark::DoNotOptimize(frame.GetData()[frame.GetSize() - 1]);
        next = (next + 1) % order.size();
    }
    video.Release();
    state.SetItemsProcessed(state.iterations());
}

void stepping(benchmark::State& state)
{
    std::vector<int> order(frameCount);
    std::iota(order.begin(), order.end(), 0);
    readFrames(state, order);
}

void randomAccess(benchmark::State& state)
{
    std::vector<int> order(frameCount);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    readFrames(state, order);
}

// What a tick of playing does: the next frame shown, analysed and drawn.
void videoWindowNextFrame(benchmark::State& state)
{
    if (!BenchToolkitStarted()) {
        state.SkipWithError("the toolkit cannot start without a display");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Video", wxPoint(0, 0), wxSize(700, 620));
    auto* window = new zvkQZRVideoWindow(frame, 0, "capture", wxID_ANY, wxPoint(0, 0), wxSize(680, 580));
    frame->Show();
    if (!window->LoadFile(capture().Path())) {
        state.SkipWithError("the capture did not open");
    } else {
        // Playing holds the video open.
        window->GetAVIFile()->Acquire();
        unsigned next = 1;
        for (auto _ : state) {
            window->ShowFrame(next);
            window->Refresh(false);
            window->Update();
            next = (next + 1) % frameCount;
        }
        window->GetAVIFile()->Release();
        state.SetItemsProcessed(state.iterations());
    }
    frame->Destroy();
    wxTheApp->Yield(true);
}

} // namespace

void RegisterAviStages()
{
    benchmark::RegisterBenchmark("AviStepping/mjpeg640x480", stepping)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AviRandomAccess/mjpeg640x480", randomAccess)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("VideoWindowNextFrame/mjpeg640x480", videoWindowNextFrame)
        ->Unit(benchmark::kMillisecond);
}
