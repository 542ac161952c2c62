// Drawing a still with every overlay into a 640 x 480 memory bitmap, as an
// image view paints it. Needs the toolkit, so a display (bench.sh runs the
// benchmark through tools/with_display.sh).
#include "tools/bench/bench_stills.h"
#include "tools/bench/bench_toolkit.h"
#include "tools/bench/stages.h"

#include "foundation/reg_file.h"
#include "imaging/qzr_image.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

void switchEveryOverlayOn()
{
    zvkRegFile settings;
    settings.Open("HKEY_CURRENT_USER", "qzr_image", 1, "Common");
    for (const char* name : {"show_min_isoline", "show_max_isoline", "show_min_rectangle", "show_inner_contour",
                             "show_outer_contour", "show_area", "show_inner_radius"}) {
        settings.AddBool(name, false);
        settings.SetBool(name, true);
    }
    settings.Save();
    zvkQZRImage::ResetDisplaySettings();
    zvkQZRImage::LoadDisplaySettings();
}

void drawOverlays(benchmark::State& state)
{
    if (!BenchToolkitStarted()) {
        state.SkipWithError("the toolkit cannot start without a display");
        return;
    }
    switchEveryOverlayOn();
    zvkQZRImage image;
    if (!image.LoadFromFile(BenchStillFile({320, 240}).string())) {
        state.SkipWithError("cannot load the still");
        return;
    }
    zvkQZRSectorSet sectors;
    sectors.Divide(8, 0, zvkTwoPi);
    wxBitmap canvas(640, 480, 24);
    wxMemoryDC dc(canvas);
    for (auto _ : state)
        image.DrawOverlays(dc, zvkRect(0, 0, 640, 480), sectors, 2, true, false);
}

} // namespace

void RegisterOverlayStages()
{
    benchmark::RegisterBenchmark("DrawOverlays/320x240", drawOverlays)->Unit(benchmark::kMicrosecond);
}
