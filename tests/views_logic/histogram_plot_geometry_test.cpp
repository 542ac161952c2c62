/*
 * Checks the arithmetic behind a histogram plot: where the plot lies in the window, how tall a bar
 * is, which bar lies under a point and which count sets the vertical scale. The layout comes
 * first, as the hit test takes its result. 256 bars of equal whole width share the room beside the
 * label margin, and a window too narrow for one pixel a bar gets none.
 */
#include "views/histogram_plot_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

TEST(HistogramPlotGeometry, BarsFitTheWidthLeftOfTheMargin)
{
    // "999999" taken as 42 x 13 pixels: a margin of 47.
    struct Case {
        int clientWidth, clientHeight;
        int barWidth, plotLeft, plotWidth, plotHeight;
    };
    // The margin is 42 + 5 = 47. With 3 * 256 + 11 pixels beside it a bar is 3 wide, and half of
    // the spare 11, cut to 5, moves the plot right. The plot is 38 lower than the window, but not
    // below 0.
    const std::vector<Case> cases = {
        {47 + 256, 250, 1, 47, 256, 212},
        {47 + 255, 250, 0, 47 + 127, 0, 212},
        {47 + 3 * 256 + 11, 300, 3, 47 + 5, 768, 262},
        {0, 0, 0, 24, 0, 0},
        {47 + 256, 30, 1, 47, 256, 0},
    };
    for (const Case& c : cases) {
        const zvkHistogramGeometry g = zvkLayOutHistogram(c.clientWidth, c.clientHeight, 42, 13);
        EXPECT_EQ(g.barWidth, c.barWidth) << c.clientWidth;
        EXPECT_EQ(g.plotLeft, c.plotLeft) << c.clientWidth;
        EXPECT_EQ(g.plotWidth, c.plotWidth) << c.clientWidth;
        EXPECT_EQ(g.plotHeight, c.plotHeight) << c.clientHeight;
        EXPECT_EQ(g.plotTop, 0);
    }
    // -600 - 47 = -647 divided by 256 would give -2, so the bar width has to be held at 0.
    EXPECT_EQ(zvkLayOutHistogram(-600, 100, 42, 13).barWidth, 0);
}

TEST(HistogramPlotGeometry, BarHeights)
{
    // One pixel on a tall histogram is still seen.
    EXPECT_EQ(zvkHistogramBarHeight(1, 200, 100000), 1);
    EXPECT_EQ(zvkHistogramBarHeight(0, 200, 100000), 0);
    EXPECT_EQ(zvkHistogramBarHeight(100000, 200, 100000), 200);
    // 999 * 200 / 1000 = 199.8 is cut down, so a count just under the maximum stays below the full
    // height.
    EXPECT_EQ(zvkHistogramBarHeight(999, 200, 1000), 199);
    // Above the maximum the bar outgrows the plot.
    EXPECT_EQ(zvkHistogramBarHeight(3000, 200, 1000), 600);
    // No maximum: no bars, and nothing divided by it.
    EXPECT_EQ(zvkHistogramBarHeight(500, 200, 0), 0);
    EXPECT_EQ(zvkHistogramBarHeight(500, 200, -7), 0);
    // Bars far beyond any window stop at a limit.
    const int tallest = zvkHistogramBarHeight(std::numeric_limits<std::uint32_t>::max(), 100000, 1);
    // The full product, about 4.3e14, does not fit an int.
    EXPECT_GT(tallest, 100000);
    EXPECT_LT(tallest, std::numeric_limits<int>::max() / 2);
}

TEST(HistogramPlotGeometry, BarUnderAPoint)
{
    const zvkHistogramGeometry g = zvkLayOutHistogram(47 + 2 * 256, 250, 42, 13);
    ASSERT_EQ(g.barWidth, 2);
    EXPECT_EQ(zvkHistogramBarAt(g, g.plotLeft, 1), 0);
    EXPECT_EQ(zvkHistogramBarAt(g, g.plotLeft + 1, 100), 0);
    // 155 pixels into the plot with 2-pixel bars is bar 155 / 2 = 77.
    EXPECT_EQ(zvkHistogramBarAt(g, g.plotLeft + 2 * 77 + 1, 100), 77);
    EXPECT_EQ(zvkHistogramBarAt(g, g.plotLeft + 511, g.plotHeight - 1), 255);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{g.plotLeft + 10, 0},
                                                               {g.plotLeft + 10, -3},
                                                               {g.plotLeft + 10, g.plotHeight},
                                                               {g.plotLeft - 1, 50},
                                                               {g.plotLeft + 512, 50}}) {
        EXPECT_EQ(zvkHistogramBarAt(g, x, y), -1) << x << ", " << y;
    }
    // Without bars nothing is under the pointer.
    const zvkHistogramGeometry narrow = zvkLayOutHistogram(47 + 255, 250, 42, 13);
    EXPECT_EQ(zvkHistogramBarAt(narrow, narrow.plotLeft, 50), -1);
}

TEST(HistogramPlotGeometry, VerticalMaximum)
{
    zvkQZRImageHistogram histogram;
    EXPECT_EQ(zvkHistogramVerticalMaximum(histogram), 0);
    histogram.SetCount(40, 300);
    histogram.SetCount(90, 120);
    histogram.ComputeStatistics();
    EXPECT_EQ(zvkHistogramVerticalMaximum(histogram), 300);
    // The statistics say level 40 while its count is gone: the largest count.
    histogram.SetCount(40, 0);
    EXPECT_EQ(zvkHistogramVerticalMaximum(histogram), 120);
    histogram.SetCount(7, std::numeric_limits<std::uint32_t>::max());
    // Counts are 32-bit unsigned but the maximum is an int, so larger counts stop at the int's
    // largest value.
    EXPECT_EQ(zvkHistogramVerticalMaximum(histogram), std::numeric_limits<int>::max());
}
