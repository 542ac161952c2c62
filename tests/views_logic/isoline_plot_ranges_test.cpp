#include "views/isoline_plot_ranges.h"

#include <gtest/gtest.h>

TEST(IsolinePlotRanges, AnglesRunOnceRoundInTenSteps)
{
    const zvkIsolineAxisRange angles = zvkIsolineAngleRange();
    EXPECT_EQ(angles.min, 0);
    EXPECT_EQ(angles.max, 360);
    EXPECT_EQ(angles.intervals, 10);
}

TEST(IsolinePlotRanges, DistancesReachATenthBeyondTheFarthestGlow)
{
    struct Case {
        double radius;
        int width;
        double max;
        int intervals;
    };
    const Case cases[] = {
        // 200 x 1.1 is a little above 220 in doubles: steps of 23.
        {200, 320, 230, 10},
        {0, 320, 360, 10}, // no outer radius: 1.1 x the width, rounded up
        {0, 0, 1, 1},      // an empty image: 0 .. 1, not -1 .. 1
        {0.5, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const zvkIsolineAxisRange range = zvkIsolineDistanceRange(c.radius, c.width);
        EXPECT_EQ(range.min, 0) << c.radius << " " << c.width;
        EXPECT_EQ(range.max, c.max) << c.radius << " " << c.width;
        EXPECT_EQ(range.intervals, c.intervals) << c.radius << " " << c.width;
    }
}
