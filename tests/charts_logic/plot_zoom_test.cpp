/*
 * Checks the way from a mouse drag to a zoomed axis, and the search for the curve or point under
 * the pointer. A drag makes a box in window pixels, the box becomes a span counted from the lower
 * left corner of the plot, the span becomes a value range, and the range a new axis titled with
 * its share of the full one. Ranges typed in by the user enter at the last step and follow
 * stricter rules. Steps without a usable result return an empty value, so results are tested
 * before they are read.
 */
#include "charts/axis.h"
#include "charts/plot_hit_test.h"
#include "charts/plot_zoom.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace {

// A plot rectangle from (40, 10) to (339, 209): 300 x 200 pixels.
const zvkPlotRectangle plot{40, 10, 339, 209};

// The values 10, 4 and 2 are major ticks, minor ticks and precision. Grid, labels and smallest
// zoom span are set so that the tests can see whether derived axes keep them.
zvkNumericAxis axis(double min, double max, const std::string& title = "T")
{
    zvkNumericAxis result(title, min, max, 10, 4, 2, true);
    result.ShowGrid(true);
    result.ShowLabels(true);
    result.SetMinZoomSpan(0.1);
    return result;
}

} // namespace

TEST(PlotZoom, DraggingEitherWayCoversTheSamePixels)
{
    // A new box is the one pixel under the pointer, 1 x 1 and not 0 x 0, as both end pixels count.
    zvkZoomBox box{100, 50, 1, 1};
    box = zvkDragZoomBox(box, 149, 89, plot);
    EXPECT_EQ(box, (zvkZoomBox{100, 50, 50, 40}));
    zvkZoomBox back{149, 89, 1, 1};
    back = zvkDragZoomBox(back, 100, 50, plot);
    // In either direction the far pixel is x + w - 1: 100 + 50 - 1 = 149 forwards, and 149 - 48 -
    // 1 = 100 backwards. Taking the size of w as the width would lose two pixels in the backward
    // case.
    EXPECT_EQ(back, (zvkZoomBox{149, 89, -48, -38}));

    const auto right = zvkZoomBoxSpan(box, plot);
    const auto left = zvkZoomBoxSpan(back, plot);
    ASSERT_TRUE(right && left);
    EXPECT_EQ(*right, *left);
    // Horizontally counted from the left edge, 100 - 40 = 60. Vertically counted upwards from the
    // bottom edge, 209 - 89 = 120, so the lower end comes first.
    EXPECT_EQ(*right, (zvkZoomSpan{60, 109, 120, 159}));

    // The pointer is kept inside the plot rectangle.
    EXPECT_EQ(zvkDragZoomBox({300, 200, 1, 1}, 999, 999, plot), (zvkZoomBox{300, 200, 40, 10}));
    EXPECT_EQ(zvkDragZoomBox({45, 15, 1, 1}, -50, -50, plot), (zvkZoomBox{45, 15, -4, -4}));
}

TEST(PlotZoom, SmallBoxesAreNoZoom)
{
    // Four pixels in both directions is the least that counts, whatever the sign; one short side
    // is enough to refuse the box.
    for (const zvkZoomBox& box : {zvkZoomBox{100, 50, 3, 40}, zvkZoomBox{100, 50, 40, -3}, zvkZoomBox{100, 50, 1, 1},
                                  zvkZoomBox{100, 50, -2, 90}}) {
        EXPECT_FALSE(zvkZoomBoxSpan(box, plot)) << box.w << " " << box.h;
    }
    EXPECT_TRUE(zvkZoomBoxSpan({100, 50, 4, -4}, plot));
}

TEST(PlotZoom, RangesOfTheBoxWidenedToTheSmallestSpan)
{
    const zvkNumericAxis horizontal = axis(0, 300);
    const auto range = zvkZoomRange(horizontal, 60, 109, 300);
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->min, 60);
    EXPECT_DOUBLE_EQ(range->max, 109);

    // 0.05 of span on an axis whose smallest zoom span is 0.1.
    const zvkNumericAxis narrow = axis(0, 1);
    // Pixels 100 to 105 of 10000 give 0.01 to 0.0105. The lower end stays and the upper end moves
    // out to reach the smallest span.
    const auto widened = zvkZoomRange(narrow, 100, 105, 10000);
    ASSERT_TRUE(widened);
    EXPECT_DOUBLE_EQ(widened->min, 0.01);
    EXPECT_DOUBLE_EQ(widened->max, 0.01 + 0.1);
}

TEST(PlotZoom, NothingWithoutExtentOrSpan)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(zvkZoomRange(axis(0, 1), 0, 5, 0));
    EXPECT_FALSE(zvkZoomRange(axis(0, 1), 0, 5, -4));
    // The last pair has finite ends, but their difference overflows to infinity, so testing the
    // ends alone would not be enough.
    for (const auto& [min, max] : std::vector<std::pair<double, double>>{{2, 2},
                                                                         {0, infinity},
                                                                         {notANumber, 1},
                                                                         {-infinity, infinity},
                                                                         {-1e308, 1e308}}) {
        EXPECT_FALSE(zvkZoomRange(axis(min, max), 0, 5, 100)) << min << " " << max;
    }
}

TEST(PlotZoom, ZoomedAxisNamesItsShareOfTheUnzoomedSpan)
{
    const zvkNumericAxis unzoomed = axis(0, 300, "Radius");
    // The share is 49 / 300 = 16.33 %.
    auto zoomed = zvkMakeZoomedAxis(unzoomed, {60, 109});
    EXPECT_EQ(zoomed->GetTitle(), "Radius (16.33%)");
    EXPECT_EQ(zoomed->GetTickCount(), 2);
    EXPECT_EQ(zoomed->GetMinorTicks(), 4);
    EXPECT_EQ(zoomed->GetPrecision(), 2);
    EXPECT_TRUE(zoomed->HasPlusSign());
    EXPECT_TRUE(zoomed->IsGridShown());
    EXPECT_TRUE(zoomed->AreLabelsShown());
    EXPECT_DOUBLE_EQ(zoomed->GetMinZoomSpan(), 0.1);

    // A zoom inside the zoom still counts against the unzoomed span, with
    // one suffix, and with a "." in any locale.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    // German numbers use a decimal comma. Where this locale is not installed the call changes
    // nothing, and the checks below still hold.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Half of 60 to 109 is 60 to 84.5, and 24.5 / 300 = 8.17 %. Measured against the zoomed axis
    // it would be 50 %.
    const auto range = zvkZoomRange(*zoomed, 0, 15, 30);
    ASSERT_TRUE(range);
    EXPECT_EQ(zvkMakeZoomedAxis(unzoomed, *range)->GetTitle(), "Radius (8.17%)");
    std::setlocale(LC_NUMERIC, saved.c_str());

    // An unzoomed span of zero has no share to name, so the title stays without a suffix.
    EXPECT_EQ(zvkZoomedTitle(axis(5, 5, "Flat"), {5, 5.1}), "Flat");
}

TEST(PlotZoom, EditedRanges)
{
    const zvkNumericAxis current = axis(0, 10);
    const zvkNumericAxis unzoomed = axis(0, 10, "Level");

    // On a vertical axis two equal ends are widened by one each way. The title comes from the
    // unzoomed axis, not from the current one.
    auto vertical = zvkMakeEditedAxis(current, unzoomed, 5, 5, true);
    ASSERT_TRUE(vertical);
    EXPECT_DOUBLE_EQ(vertical->GetMin(), 4);
    EXPECT_DOUBLE_EQ(vertical->GetMax(), 6);
    EXPECT_EQ(vertical->GetMajorTicks(), 1);
    EXPECT_EQ(vertical->GetTitle(), "Level");
    EXPECT_EQ(vertical->GetMinorTicks(), 0);

    // Equal ends are refused on a horizontal axis, and reversed ends on both.
    EXPECT_FALSE(zvkMakeEditedAxis(current, unzoomed, 5, 5, false));
    EXPECT_FALSE(zvkMakeEditedAxis(current, unzoomed, 6, 2, false));
    EXPECT_FALSE(zvkMakeEditedAxis(current, unzoomed, 6, 2, true));
    // A typed range below the smallest zoom span is refused, whereas a dragged one is widened.
    EXPECT_FALSE(zvkMakeEditedAxis(current, unzoomed, 1, 1.05, false));

    auto horizontal = zvkMakeEditedAxis(current, unzoomed, 0, 8, false);
    ASSERT_TRUE(horizontal);
    EXPECT_EQ(horizontal->GetMajorTicks(), 8);
    EXPECT_TRUE(horizontal->IsGridShown());
}

TEST(PlotHitTest, NearestPointAcrossCurves)
{
    const auto curve = [](std::vector<std::pair<int, int>> points) {
        zvkCurveHitShape shape;
        shape.points = std::move(points);
        return shape;
    };
    struct Case {
        const char* what;
        std::vector<zvkCurveHitShape> curves;
        int x, y;
        int curve, point;
    };
    // Its point lies exactly under the pointer, so only the flag can keep it from being hit.
    zvkCurveHitShape hidden = curve({{50, 50}});
    hidden.hittable = false;
    // The point is far out of reach, which leaves the line distance as the only way to hit this
    // curve.
    zvkCurveHitShape line = curve({{0, 0}});
    line.lineDistance = 3;
    zvkCurveHitShape farLine = curve({});
    farLine.lineDistance = 8;
    const std::vector<Case> cases = {
        {"nearer point of a later curve", {curve({{10, 10}, {53, 50}}), curve({{51, 51}})}, 50, 50, 1, 0},
        {"first on ties", {curve({{52, 50}}), curve({{48, 50}})}, 50, 50, 0, 0},
        {"first point on ties", {curve({{52, 50}, {48, 50}})}, 50, 50, 0, 0},
        {"five and five away hits", {curve({{55, 55}})}, 50, 50, 0, 0},
        {"six and five away misses", {curve({{56, 55}})}, 50, 50, -1, -1},
        {"skipped curve", {hidden, curve({{56, 55}})}, 50, 50, -1, -1},
        {"line while no point hits", {line}, 50, 50, 0, -1},
        {"line too far", {farLine}, 50, 50, -1, -1},
        {"a later point replaces the line", {line, curve({{52, 52}})}, 50, 50, 1, 0},
        {"a line after a point counts not", {curve({{52, 52}}), line}, 50, 50, 0, 0},
        {"no curves", {}, 50, 50, -1, -1},
    };
    for (const Case& c : cases) {
        const zvkPlotHit hit = zvkHitTest(c.curves, c.x, c.y);
        EXPECT_EQ(hit.curve, c.curve) << c.what;
        EXPECT_EQ(hit.point, c.point) << c.what;
    }
}
