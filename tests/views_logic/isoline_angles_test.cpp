/*
 * Checks that rays counted from 0 spread evenly over a full turn, with each angle rounded to a
 * whole degree.
 */
#include "views/isoline_angles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> anglesOf(int rayCount)
{
    std::vector<int> angles;
    for (int ray = 0; ray < rayCount; ++ray)
        angles.push_back(zvkIsolineRayAngle(ray, rayCount));
    return angles;
}

} // namespace

TEST(IsolineAngles, ThreeHundredSixtyRaysStandAtEveryWholeDegree)
{
    const std::vector<int> angles = anglesOf(360);
    for (int ray = 0; ray < 360; ++ray)
        EXPECT_EQ(angles[ray], ray);
}

TEST(IsolineAngles, OtherCountsRoundHalfAwayFromZero)
{
    // 360 / 7 is about 51.43, so ray 2 at 102.86 goes up to 103 and ray 3 at 154.29 down to 154.
    EXPECT_EQ(anglesOf(7), (std::vector<int>{0, 51, 103, 154, 206, 257, 309}));
    EXPECT_EQ(anglesOf(8), (std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // 22.5 degrees apart: the halves go up.
    EXPECT_EQ(anglesOf(16)[1], 23);
    EXPECT_EQ(anglesOf(16)[3], 68);
    EXPECT_EQ(anglesOf(1), (std::vector<int>{0}));
}
