// Dynamic captures: a 640 x 480 MJPEG video at 25 frames a second, as capture
// cameras write them, read frame by frame (as playing reads it) and at random
// frames (as seeking does), under one hold; and the video window showing the
// next frame with its analysis, which is what each tick of playing costs.
// Long MPEG-4 videos, a key frame every 12th, with and without key-frame
// flags in their index, read at random frames after one pass in order (as
// seeking costs once the video has been played).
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
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int frameCount = 50;

// A video written once and removed when the program ends.
class Capture {
public:
    Capture(const std::string& name, const std::string& bytes) : m_path(std::filesystem::temp_directory_path() / name)
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~Capture()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

const Capture& capture()
{
    static const Capture file("avi-bench-mjpeg-640x480.avi",
                              encodeAvi({.encoder = "mjpeg", .pixelFormat = "yuvj420p", .width = 640, .height = 480},
                                        glowFrames(640, 480, frameCount)));
    return file;
}

constexpr int longWidth = 320;
constexpr int longHeight = 240;

// count frames of MPEG-4 with B-frames; the glow spot crosses the picture
// every 120 frames.
const Capture& longCapture(int count, bool keyFlags)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Capture>> files;
    std::unique_ptr<Capture>& file = files[{count, keyFlags}];
    if (!file) {
        const EncodedAvi mpeg4{.encoder = "mpeg4",
                               .pixelFormat = "yuv420p",
                               .width = longWidth,
                               .height = longHeight,
                               .bFrames = 2,
                               .keyFlags = keyFlags};
        file = std::make_unique<Capture>("avi-bench-mpeg4-" + std::to_string(count) +
                                             (keyFlags ? "-flagged" : "-unflagged") + ".avi",
                                         encodeAvi(mpeg4, count,
                                                   [](int n) { return glowFrame(longWidth, longHeight, n % 120); }));
    }
    return *file;
}

// Reads the frames of the video in the order given, round and round, after
// the frames of the first pass, which are not timed.
void readFrames(benchmark::State& state, const Capture& capture, const std::vector<int>& order,
                const std::vector<int>& firstPass = {})
{
    zvkAVIFile video;
    if (!video.SetFile(capture.Path()) || video.GetFrameCount() != static_cast<int>(order.size()) || !video.Acquire()) {
        state.SkipWithError("the capture did not open");
        return;
    }
    for (const int i : firstPass) {
        if (video.GetFrame(i).IsEmpty()) {
            state.SkipWithError("a frame could not be read");
            video.Release();
            return;
        }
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
    readFrames(state, capture(), order);
}

void randomAccess(benchmark::State& state)
{
    std::vector<int> order(frameCount);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    readFrames(state, capture(), order);
}

// Random frames of a long video after a pass through all of it in order.
void longRandomAccess(benchmark::State& state, bool keyFlags)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<int> inOrder(static_cast<std::size_t>(count));
    std::iota(inOrder.begin(), inOrder.end(), 0);
    std::vector<int> order = inOrder;
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    readFrames(state, longCapture(count, keyFlags), order, inOrder);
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
    for (const bool keyFlags : {true, false}) {
        benchmark::RegisterBenchmark(keyFlags ? "AviLongRandomAccess/mpeg4_320x240_flagged"
                                              : "AviLongRandomAccess/mpeg4_320x240_unflagged",
                                     longRandomAccess, keyFlags)
            ->Arg(1000)
            ->Arg(4000)
            // Long enough for many random frames whatever one costs.
            ->MinTime(1.0)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("VideoWindowNextFrame/mjpeg640x480", videoWindowNextFrame)
        ->Unit(benchmark::kMillisecond);
}
