/*
 * Gives synthetic stills to the histogram plot and checks what it keeps, what it reports about the
 * pointer and what it paints, the last by reading single pixels of screenshots. A still becomes a
 * packed DIB in memory, then an image, which SetHistogram passes to the plot. HistogramFixture
 * shows the plot in a frame whose width settles how many pixels a bar gets, and collects the
 * plot's mouse events. Pixel positions come from the plot's own geometry, so the fixture waits for
 * that before a test reads it.
 */
#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_image.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tools/synthetic_stills/still_file.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "views/qzr_image_histogram_plot.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const wxColour blue(0, 0, 255);
const wxColour noiseGrey(120, 120, 120);
const wxColour red(255, 0, 0);

zvkQZRImage imageOf(const StillPicture& picture)
{
    const std::vector<std::uint8_t> dib = PackedDib(picture);
    zvkQZRImage image;
    image.FromPackedDIB(dib.data(), dib.size(), false);
    return image;
}

zvkQZRImage standardImage()
{
    return imageOf(GenerateStill(StandardStill(320, 240)));
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The width the plot needs besides its bars; it depends on the font, so the tests give widths
// relative to it. The rest is shared by 256 levels: margin() + 532 gives bars of 532 / 256 = 2
// pixels, margin() + 256 gives 1 and margin() + 255 gives 0.
int margin()
{
    return 5 + zvkGetTextWidth("999999", zvkGetDefaultFont());
}

// A shown frame holding the plot at the given client size.
struct HistogramFixture {
    explicit HistogramFixture(int width, int height = 260)
        : frame(new wxFrame(nullptr, wxID_ANY, "Spectrum", wxPoint(0, 0), wxSize(width, height)))
    {
        frame->SetClientSize(width, height);
        plot = new zvkQZRImageHistogramPlot(frame.get());
        plot->SetSize(0, 0, width, height);
        // The event is caught at the frame, so it has to travel up from the plot to its parent.
        // The lambda keeps a pointer to the fixture, which must therefore not be copied or moved.
        frame->Bind(zvkEVT_HISTOGRAM_MOUSE_MOVE, [this](zvkQZRImageHistogramMouseMoveEvent& event) {
            EXPECT_EQ(event.GetId(), plot->GetId());
            reports.push_back({event.barIndex, event.pixelCount});
        });
        frame->Show();
        EXPECT_TRUE(WaitFor([&] {
            return plot->IsShownOnScreen() && plot->GetClientSize() == wxSize(width, height) &&
                plot->GetGeometry().plotHeight > 0;
        }));
    }

    const zvkHistogramGeometry& geometry() const { return plot->GetGeometry(); }
    // The bar's leftmost column: with bars of 2 pixels, level 90 covers plotLeft + 180 and
    // plotLeft + 181.
    int barX(int level) const { return geometry().plotLeft + level * geometry().barWidth; }
    // The first row below the plot area, so base() - 1 is its bottom row.
    int base() const { return geometry().plotTop + geometry().plotHeight; }

    // Puts the pointer at the client point and lets the plot see a motion
    // whose own position says nothing.
    void pointAt(wxPoint point)
    {
        plot->WarpPointer(point.x, point.y);
        // The window system moves the pointer in its own time, and the event must not reach the
        // plot earlier. A failure here ends only this function, not the calling test.
        ASSERT_TRUE(WaitFor([&] { return plot->ScreenToClient(wxGetMousePosition()) == point; }));
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(-500, -500));
        motion.SetEventObject(plot);
        // Moving the pointer can bring real motion events of its own; dropping their reports
        // leaves just the one for the event sent below.
        reports.clear();
        plot->GetEventHandler()->ProcessEvent(motion);
    }

    ScopedWindow<wxFrame> frame;
    zvkQZRImageHistogramPlot* plot = nullptr;
    // Bar index and pixel count of each event; {-1, -1} means no bar.
    std::vector<std::pair<int, int>> reports;
};

} // namespace

TEST(HistogramPlot, StartsAtItsInitialSize)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Spectrum"));
    auto* plot = new zvkQZRImageHistogramPlot(frame.get());
    EXPECT_EQ(plot->GetSize(), wxSize(margin() + 256, 250));
    EXPECT_EQ(plot->GetInitialSize(), wxSize(margin() + 256, 250));
    EXPECT_EQ(plot->GetSelectedBar(), -1);
    EXPECT_EQ(plot->GetName(), "zvkPanel");

    // Creating the event by its class name works only if the class is registered with wxWidgets'
    // runtime class information; otherwise the result is null. The caller owns the object.
    auto* made = wxDynamicCast(wxCreateDynamicObject("zvkQZRImageHistogramMouseMoveEvent"),
                               zvkQZRImageHistogramMouseMoveEvent);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetEventType(), zvkEVT_HISTOGRAM_MOUSE_MOVE);
    EXPECT_EQ(made->GetId(), -1);
    EXPECT_EQ(made->barIndex, 0);
    EXPECT_EQ(made->pixelCount, 0);
    delete made;
}

TEST(HistogramPlot, TakesTheImagesHistogramNoiseLevelAndColours)
{
    HistogramFixture fixture(margin() + 2 * 256 + 20);
    const zvkQZRImage image = standardImage();
    fixture.plot->SetHistogram(image);
    const zvkQZRImageHistogram& corrected = image.GetCorrectedHistogram();
    EXPECT_EQ(fixture.plot->verticalMaximum, static_cast<int>(corrected.GetCount(corrected.GetPeakLevel())));
    EXPECT_EQ(fixture.plot->GetNoiseLevel(), static_cast<int>(image.GetNoiseLevel()));
    EXPECT_GT(fixture.plot->GetNoiseLevel(), 0);
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(fixture.plot->GetHistogram().GetCount(static_cast<std::uint8_t>(level)),
                  corrected.GetCount(static_cast<std::uint8_t>(level)));
    const std::uint8_t* table = image.GetGlowImage().GetColorTable();
    ASSERT_TRUE(table);
    // Colour table entries take four bytes, ordered blue, green, red and a spare one, so level 200
    // starts at byte 800 and its red is at 802.
    EXPECT_EQ(fixture.plot->GetColour(200), wxColour(table[4 * 200 + 2], table[4 * 200 + 1], table[4 * 200]));
    // Levels wrap round at 256: 259 gives the colour of 3.
    EXPECT_EQ(fixture.plot->GetColour(256 + 3), fixture.plot->GetColour(3));

    // Bars below the noise level are grey, the others blue; the strip shows
    // the display colour and then the grey of each level.
    const wxImage shot = SaveShot(fixture.plot, "histogram");
    const zvkHistogramGeometry& g = fixture.geometry();
    ASSERT_EQ(g.barWidth, 2);
    const int noise = fixture.plot->GetNoiseLevel();
    bool sawGrey = false;
    bool sawBlue = false;
    for (int level = 0; level < 256; ++level) {
        if (corrected.GetCount(static_cast<std::uint8_t>(level)) == 0)
            continue;
        // The bottom row is enough, as a level with any pixels has a bar at least one pixel high.
        // Levels without pixels are skipped above because they have no bar.
        const wxColour bar = pixel(shot, fixture.barX(level), fixture.base() - 1);
        EXPECT_EQ(bar, level < noise ? noiseGrey : blue) << level;
        sawGrey = sawGrey || level < noise;
        sawBlue = sawBlue || level >= noise;
    }
    // Without this the loop could pass with one of the two colours never checked.
    EXPECT_TRUE(sawGrey && sawBlue);
    // The strip lies under the labels: find its top as the first row below
    // the plot where level 255's column is its colour.
    int strip = -1;
    // Two levels have to match in the same row, so that a stray pixel of a label is not taken for
    // the strip. With y below the height less 9, the row strip + 7 read later still lies inside
    // the picture.
    for (int y = fixture.base() + 1; y < shot.GetHeight() - 9 && strip < 0; ++y) {
        if (pixel(shot, fixture.barX(128), y) == fixture.plot->GetColour(128) &&
            pixel(shot, fixture.barX(200), y) == fixture.plot->GetColour(200))
            strip = y;
    }
    ASSERT_GT(strip, 0);
    for (const int level : {0, 60, 128, 255}) {
        const auto grey = static_cast<unsigned char>(level);
        // Bars are 2 pixels wide here, so + 1 is the level's second column. Row 2 of the strip
        // falls in its coloured part, row 7 in its grey part.
        EXPECT_EQ(pixel(shot, fixture.barX(level) + 1, strip + 2), fixture.plot->GetColour(level)) << level;
        EXPECT_EQ(pixel(shot, fixture.barX(level) + 1, strip + 7), wxColour(grey, grey, grey)) << level;
    }
}

TEST(HistogramPlot, OnePixelMakesABarOfOnePixel)
{
    HistogramFixture fixture(margin() + 256);
    ASSERT_EQ(fixture.geometry().barWidth, 1);
    StillPicture picture;
    picture.width = 200;
    picture.height = 200;
    // This leaves 39999 pixels at level 30 and one at 220. In proportion, a plot area 200 rows
    // high would give that one 200 / 39999, about 0.005 of a row, so its bar is seen only if a
    // count above zero is raised to a full row.
    picture.pixels.assign(200 * 200, 30);
    picture.pixels[5000] = 220;
    fixture.plot->SetHistogram(imageOf(picture));
    ASSERT_EQ(fixture.plot->GetHistogram().GetCount(220), 1u);
    const wxImage shot = SaveShot(fixture.plot, "histogram_one_pixel");
    // The bar covers the plot area's bottom line, and no more.
    const wxColour bar = pixel(shot, fixture.barX(220), fixture.base() - 1);
    EXPECT_TRUE(bar == blue || bar == noiseGrey);
    EXPECT_EQ(pixel(shot, fixture.barX(220), fixture.base() - 2), *wxWHITE);
    // Level 30 holds the peak, so its bar fills the area from top to bottom in one colour.
    EXPECT_EQ(pixel(shot, fixture.barX(30), fixture.geometry().plotTop + 1),
              pixel(shot, fixture.barX(30), fixture.base() - 1));
}

TEST(HistogramPlot, EmptyImageShowsGreyAndNoBars)
{
    HistogramFixture fixture(margin() + 256);
    // A filled plot first, so that the empty image has to clear what was there.
    fixture.plot->SetHistogram(standardImage());
    fixture.plot->SetHistogram(zvkQZRImage());
    for (const int level : {0, 17, 255})
        EXPECT_EQ(fixture.plot->GetColour(level), wxColour(level, level, level));
    EXPECT_EQ(fixture.plot->verticalMaximum, 0);
    const wxImage shot = SaveShot(fixture.plot, "histogram_empty");
    // Levels 0 and 255 lie on the plot area's side lines.
    for (int level = 15; level < 255; level += 15) {
        EXPECT_EQ(pixel(shot, fixture.barX(level), fixture.base() - 1), *wxLIGHT_GREY) << level;
        EXPECT_EQ(pixel(shot, fixture.barX(level), fixture.base() - 2), *wxWHITE) << level;
    }
}

TEST(HistogramPlot, PointerOverABarSelectsAndReportsIt)
{
    HistogramFixture fixture(margin() + 2 * 256 + 20);
    const zvkQZRImage image = standardImage();
    fixture.plot->SetHistogram(image);
    const zvkHistogramGeometry& g = fixture.geometry();
    const int k = 90;
    fixture.pointAt(wxPoint(fixture.barX(k) + 1, g.plotHeight / 2));
    const int count = static_cast<int>(image.GetCorrectedHistogram().GetCount(k));
    EXPECT_EQ(fixture.reports, (std::vector<std::pair<int, int>>{{k, count}}));
    EXPECT_EQ(fixture.plot->GetSelectedBar(), k);
    EXPECT_TRUE(fixture.plot->HasCapture());

    // The neighbours of the bar are painted over in red, not the bar itself.
    const wxImage shot = SaveShot(fixture.plot, "histogram_bar_selected");
    // The columns of levels 89 and 91, at offsets 178, 179, 182 and 183 from the plot's left edge;
    // level 90 lies between them at 180 and 181.
    for (const int x : {fixture.barX(k - 1), fixture.barX(k - 1) + 1, fixture.barX(k + 1), fixture.barX(k + 1) + 1}) {
        EXPECT_EQ(pixel(shot, x, 2), red) << x;
        EXPECT_EQ(pixel(shot, x, fixture.base() - 2), red) << x;
    }
    EXPECT_NE(pixel(shot, fixture.barX(k), 2), red);

    // The plot's first row and the space below it select nothing.
    for (const wxPoint point : {wxPoint(fixture.barX(k), 0), wxPoint(fixture.barX(k), g.plotHeight + 3)}) {
        // The first point drops the selection of bar 90, the second comes when nothing is
        // selected; both must still send a report.
        fixture.pointAt(point);
        EXPECT_EQ(fixture.reports, (std::vector<std::pair<int, int>>{{-1, -1}}));
        EXPECT_EQ(fixture.plot->GetSelectedBar(), -1);
        EXPECT_FALSE(fixture.plot->HasCapture());
    }
}

TEST(HistogramPlot, TooNarrowForBars)
{
    HistogramFixture fixture(margin() + 255);
    fixture.plot->SetHistogram(standardImage());
    EXPECT_EQ(fixture.geometry().barWidth, 0);
    fixture.pointAt(wxPoint(fixture.geometry().plotLeft, 100));
    EXPECT_EQ(fixture.reports, (std::vector<std::pair<int, int>>{{-1, -1}}));
    EXPECT_FALSE(fixture.plot->HasCapture());
    // No bar, no strip: nothing of the image's colours below the labels.
    const wxImage shot = SaveShot(fixture.plot, "histogram_too_narrow");
    for (int y = 0; y < shot.GetHeight(); ++y) {
        for (int x = 0; x < shot.GetWidth(); ++x)
            ASSERT_NE(pixel(shot, x, y), blue) << x << ", " << y;
    }
}

TEST(HistogramPlot, TextsInEnglishAndRussian)
{
    ModalRecorder recorder;
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        for (const auto& [dictionary, key] :
             std::vector<std::pair<std::string, std::string>>{{"tr_QZRImageAnalysisPanel", "Intensity"},
                                                              {"tr_QZRImageAnalysisPanel", "PixelCount"},
                                                              {"tr_PlotScaleDialog", "Title"},
                                                              {"tr_PlotScaleDialog", "LblMinValue"},
                                                              {"tr_PlotScaleDialog", "LblMaxValue"},
                                                              {"tr_PlotScaleDialog", "BtnOk"},
                                                              {"tr_PlotScaleDialog", "BtnCancel"}}) {
            EXPECT_FALSE(zvkTranslate(dictionary, key).empty()) << language << " " << dictionary << " " << key;
        }
    }
    // Still in Russian here, the language the loop ended with.
    EXPECT_EQ(zvkTranslate("tr_QZRImageAnalysisPanel", "PixelCount"), "Число пикселей");
    zvkSetLanguage(0);
    EXPECT_EQ(zvkTranslate("tr_QZRImageAnalysisPanel", "Intensity"), "Intensity");
    EXPECT_TRUE(recorder.requests.empty());
}
