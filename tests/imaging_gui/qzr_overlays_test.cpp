// The QZR image with its overlays on a memory DC, probed pixel by pixel. The
// picture is an 80 x 60 ring of glow about (40, 30), drawn with fit into a
// 200 x 120 canvas: the view is 160 x 120 at x = 20, so the centre lands on
// (101, 61) and one image pixel is two view pixels.
#include "imaging/qzr_image.h"
#include "tests/imaging/qzr_analysis_pictures.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr int canvasWidth = 200;
constexpr int canvasHeight = 120;
const zvkRect canvasRect(0, 0, canvasWidth, canvasHeight);
const wxColour background(255, 0, 255);
constexpr int cx = 101;
constexpr int cy = 61;
constexpr double pi = 3.141592653589793;

void switchDisplaySettings(bool on)
{
    zvkRegFile settings;
    settings.Open("HKEY_CURRENT_USER", "qzr_image", 1, "Common");
    for (const char* name : {"show_min_isoline", "show_max_isoline", "show_min_rectangle", "show_inner_contour",
                             "show_outer_contour", "show_area", "show_inner_radius"}) {
        settings.AddBool(name, false);
        settings.SetBool(name, on);
    }
    settings.Save();
    zvkQZRImage::ResetDisplaySettings();
    zvkQZRImage::LoadDisplaySettings();
}

void analysedRing(zvkQZRImage& image)
{
    GreyRows rows = blankRows(80, 60);
    drawRing(rows, 40, 30, 8, 15, 200);
    analyseRows(image, rows, {.handCentre = zvkPoint(40, 30)});
}

void setScheme(zvkQZRImage& image, bool sectors, bool ellipse, int coloring = zvkQZRColoringTypeOriginalImage)
{
    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = coloring;
    scheme.showSectors = sectors;
    scheme.showEllipse = ellipse;
    image.SetViewScheme(scheme);
}

zvkQZRSectorSet quarters()
{
    zvkQZRSectorSet set;
    set.Divide(4, 0, 2 * pi);
    return set;
}

wxImage canvas(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(canvasWidth, canvasHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxImage overlays(const zvkQZRImage& image, const zvkQZRSectorSet& sectors = {}, int selected = -1)
{
    return canvas([&](wxDC& dc) { image.DrawOverlays(dc, canvasRect, sectors, selected, true, false); });
}

// Keeps the picture of a failing test to look at.
void keepWhenFailed(const wxImage& image)
{
    if (!::testing::Test::HasFailure())
        return;
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    image.SaveFile(wxString::FromUTF8((folder / (std::string("overlays-") + test->name() + ".png")).string()),
                   wxBITMAP_TYPE_PNG);
}

enum class Hue { Red, Green, Blue, Other };

// Anti-aliased edges blend: the channel that clearly leads decides.
Hue hueAt(const wxImage& image, int x, int y)
{
    const int r = image.GetRed(x, y);
    const int g = image.GetGreen(x, y);
    const int b = image.GetBlue(x, y);
    if (r > 120 && r > 2 * g && r > 2 * b)
        return Hue::Red;
    if (g > 120 && g > 2 * r && g > 2 * b)
        return Hue::Green;
    if (b > 120 && b > 2 * r && b > 2 * g)
        return Hue::Blue;
    return Hue::Other;
}

int countIn(int left, int top, int right, int bottom, const std::function<bool(int, int)>& test)
{
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            count += test(x, y) ? 1 : 0;
    return count;
}

int huesIn(const wxImage& image, int left, int top, int right, int bottom, Hue hue)
{
    return countIn(left, top, right, bottom, [&](int x, int y) { return hueAt(image, x, y) == hue; });
}

// Whether the strips of the canvas beside the view kept the background.
bool outsideViewUntouched(const wxImage& image)
{
    const auto changed = [&](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != background;
    };
    return countIn(0, 0, 19, canvasHeight - 1, changed) == 0 &&
        countIn(180, 0, canvasWidth - 1, canvasHeight - 1, changed) == 0;
}

class QZROverlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        switchDisplaySettings(false);
        analysedRing(image);
    }
    zvkQZRImage image;
};

} // namespace

TEST_F(QZROverlays, WithoutCentreOnlyThePictureIsDrawn)
{
    switchDisplaySettings(true);
    image.GetAttributes().SetCentre(-1, -1, 0);
    const wxImage drawn = overlays(image, quarters(), 1);
    const wxImage picture = canvas([&](wxDC& dc) { image.Draw(dc, 20, 0, 160, 120, false, false); });
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(drawn.GetData()), canvasWidth * canvasHeight * 3),
              std::string(reinterpret_cast<const char*>(picture.GetData()), canvasWidth * canvasHeight * 3));
    keepWhenFailed(drawn);
}

TEST_F(QZROverlays, CrossSpansTheRectangleWithoutSectorsOrEllipse)
{
    setScheme(image, true, false);
    const wxImage drawn = overlays(image);
    // Clipped to the view, the cross reaches its edges.
    EXPECT_EQ(huesIn(drawn, 20, cy, 179, cy, Hue::Red), 160);
    EXPECT_EQ(huesIn(drawn, cx, 0, cx, 119, Hue::Red), 120);
    EXPECT_TRUE(outsideViewUntouched(drawn));
    keepWhenFailed(drawn);

    setScheme(image, true, true);
    const wxImage withEllipse = overlays(image);
    EXPECT_EQ(huesIn(withEllipse, 20, cy, 40, cy, Hue::Red), 0);
    keepWhenFailed(withEllipse);
}

TEST_F(QZROverlays, SectorRaysHatchAndNumbers)
{
    setScheme(image, true, false);
    // The second quarter (right to down) is selected; its middle is 3π/4.
    const wxImage drawn = overlays(image, quarters(), 1);
    EXPECT_EQ(huesIn(drawn, cx, 0, cx, cy - 20, Hue::Red), cy - 20 + 1);         // start of the first sector
    EXPECT_EQ(huesIn(drawn, cx + 20, cy, 179, cy, Hue::Red), 179 - cx - 20 + 1); // right
    // Grey hatch lines, softened at their edges; the ring is lighter.
    const auto hatch = [&](int x, int y) {
        const int grey = drawn.GetRed(x, y);
        return grey == drawn.GetGreen(x, y) && grey == drawn.GetBlue(x, y) && grey >= 30 && grey <= 170;
    };
    EXPECT_GT(countIn(cx + 2, cy + 2, 179, 119, hatch), 100);
    EXPECT_EQ(countIn(20, 0, cx - 2, cy - 2, hatch), 0);
    EXPECT_EQ(countIn(cx + 2, 0, 179, cy - 2, hatch), 0);
    // Numbers in green on the black corner, kept inside the view: "2" in
    // the lower right, "4" in the upper left.
    EXPECT_GT(huesIn(drawn, 120, 85, 155, 115, Hue::Green), 3);
    EXPECT_GT(huesIn(drawn, 40, 5, 75, 30, Hue::Green), 3);
    EXPECT_TRUE(outsideViewUntouched(drawn));
    keepWhenFailed(drawn);
}

TEST_F(QZROverlays, ReadOutsOnlyWithTheEllipseInTheCornersColour)
{
    switchDisplaySettings(true);
    setScheme(image, false, false);
    const wxImage hidden = overlays(image);
    EXPECT_EQ(huesIn(hidden, 20, 90, 60, 119, Hue::Green), 0);
    EXPECT_EQ(huesIn(hidden, 140, 90, 179, 119, Hue::Green), 0);
    keepWhenFailed(hidden);

    setScheme(image, false, true);
    const wxImage dark = overlays(image);
    EXPECT_GT(huesIn(dark, 20, 100, 60, 119, Hue::Green), 5);   // S=
    EXPECT_GT(huesIn(dark, 140, 100, 179, 119, Hue::Green), 5); // R=
    keepWhenFailed(dark);

    setScheme(image, false, true, zvkQZRColoringTypeInvertedImage);
    const wxImage light = overlays(image);
    EXPECT_GT(huesIn(light, 20, 100, 60, 119, Hue::Blue), 5);
    EXPECT_GT(huesIn(light, 140, 100, 179, 119, Hue::Blue), 5);
    EXPECT_TRUE(outsideViewUntouched(light));
    keepWhenFailed(light);
}

TEST_F(QZROverlays, WorkCircleAtItsRadius)
{
    setScheme(image, false, false);
    image.GetAttributes().GetNoiseFilter().workRadius = 20;
    const wxImage drawn = overlays(image);
    // R = 40 view pixels; at 45 degrees the circle passes 28.3 off each axis.
    EXPECT_GT(huesIn(drawn, cx + 26, cy - 31, cx + 31, cy - 26, Hue::Red), 0);
    EXPECT_GT(huesIn(drawn, cx - 41, cy - 1, cx - 39, cy + 1, Hue::Red), 0);
    EXPECT_EQ(huesIn(drawn, cx - 30, cy - 10, cx - 10, cy + 10, Hue::Red), 0);
    keepWhenFailed(drawn);
}

TEST_F(QZROverlays, OrientationAxesTurnWithTheImage)
{
    setScheme(image, false, true);
    const wxImage upright = overlays(image);
    // The solid half-axis points up, the dotted one runs across.
    EXPECT_EQ(huesIn(upright, cx, 0, cx, cy - 35, Hue::Blue), cy - 35 + 1);
    const int across = huesIn(upright, 20, cy, cx - 35, cy, Hue::Blue);
    EXPECT_GT(across, 10);
    EXPECT_LT(across, cx - 35 - 20 + 1);
    keepWhenFailed(upright);

    image.SetOrientation(pi / 2);
    const wxImage turned = overlays(image);
    EXPECT_EQ(huesIn(turned, cx + 35, cy, 179, cy, Hue::Blue), 179 - cx - 35 + 1);
    const int dotted = huesIn(turned, cx, 0, cx, cy - 35, Hue::Blue);
    EXPECT_GT(dotted, 5);
    EXPECT_LT(dotted, cy - 35 + 1);
    keepWhenFailed(turned);
}

TEST_F(QZROverlays, ContoursRectangleAndIsolines)
{
    switchDisplaySettings(true);
    setScheme(image, false, false);
    const wxImage drawn = overlays(image);
    // Inner contour and isoline in green at the ring's inside (8 pixels, 16
    // in the view), outer contour and min rectangle in red outside.
    EXPECT_GT(huesIn(drawn, cx + 12, cy - 2, cx + 20, cy + 2, Hue::Green), 0);
    EXPECT_GT(huesIn(drawn, cx - 20, cy - 2, cx - 12, cy + 2, Hue::Green), 0);
    EXPECT_GT(huesIn(drawn, cx + 26, cy - 2, cx + 34, cy + 2, Hue::Red), 0);
    // The min rectangle's corner (25, 15) lies away from every circle.
    EXPECT_EQ(hueAt(drawn, 20 + 50, 30), Hue::Red);
    EXPECT_EQ(huesIn(drawn, cx - 4, cy - 4, cx + 4, cy + 4, Hue::Red), 0);
    EXPECT_TRUE(outsideViewUntouched(drawn));
    keepWhenFailed(drawn);
}

TEST_F(QZROverlays, RecolouringShowsAtTheNextDraw)
{
    const auto glowPixel = [&] {
        const wxImage drawn = canvas([&](wxDC& dc) { image.Draw(dc, 0, 0, -1, -1, false, false); });
        return wxColour(drawn.GetRed(52, 30), drawn.GetGreen(52, 30), drawn.GetBlue(52, 30));
    };
    setScheme(image, true, true, zvkQZRColoringTypeSolidPalette);
    EXPECT_EQ(glowPixel(), wxColour(62, 241, 255));
    setScheme(image, true, true, zvkQZRColoringTypeInvertedImage);
    const wxColour inverted = glowPixel();
    EXPECT_EQ(inverted.Red(), 255 - image.GetGlowImage().GetGreyValue(52, 30));
}

TEST_F(QZROverlays, HighlightedSectorsDarkenTheRest)
{
    image.SetSectorSet(quarters());
    image.SetHighlightedSectors({0});
    setScheme(image, true, true);
    const wxImage drawn = overlays(image, quarters());
    // The glow to the left of the centre lies outside the first quarter.
    const auto black = [&](int x, int y) {
        return drawn.GetRed(x, y) == 0 && drawn.GetGreen(x, y) == 0 && drawn.GetBlue(x, y) == 0;
    };
    EXPECT_TRUE(black(cx - 24, cy + 6));
    EXPECT_GT(drawn.GetRed(cx + 16, cy - 16), 100);
    // Filled beside the view too: the marking covers the whole rectangle.
    EXPECT_TRUE(black(5, 60));
    keepWhenFailed(drawn);
}

TEST_F(QZROverlays, SplineCurveAndControlPoints)
{
    zvkQZRImage::SetSplineMode(true);
    zvkQZRViewSchemeParameters scheme;
    scheme.showSplineCurves = true;
    scheme.showEllipse = false;
    scheme.showSectors = false;
    image.SetViewScheme(scheme);
    image.BuildSplineFromContour();
    image.SetShowControlPoints(true);
    image.SetHighlightedSplinePoint(0);
    ASSERT_TRUE(image.GetAttributes().GetSpline().IsBuilt());
    const wxImage drawn = overlays(image);
    zvkQZRImage::SetSplineMode(false);
    EXPECT_GT(huesIn(drawn, 20, 0, 179, 119, Hue::Blue), 40);
    EXPECT_GT(huesIn(drawn, 20, 0, 179, 119, Hue::Red), 3);
    keepWhenFailed(drawn);
}
