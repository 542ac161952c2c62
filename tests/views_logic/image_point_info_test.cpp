/*
 * Checks the lines that describe one image point: keys with named whole numbers, and a suffix for
 * the sector. Positions and the sector number go in zero-based and come out one-based, and angles
 * go in as radians and come out as whole degrees. The semiaxes and sector lines are optional. The
 * tests work on sample() or on copies with a few fields changed, and its sector line comes last.
 */
#include "views/image_point_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;

using Arguments = std::vector<std::pair<std::string, int>>;

std::vector<std::string> keysOf(const std::vector<zvkPointInfoLine>& lines)
{
    std::vector<std::string> keys;
    for (const zvkPointInfoLine& line : lines)
        keys.push_back(line.key);
    return keys;
}

zvkPointInfoValues sample()
{
    zvkPointInfoValues v;
    v.column = 9;
    v.row = 19;
    v.centreX = 159;
    v.centreY = 119;
    // 30.4 and 299.6 degrees lie on different sides of a half, so rounding gives 30 and 300, where
    // cutting off would give 299.
    v.schemeAngle = 30.4 * pi / 180;
    // The second semiaxis is the larger here, so the major one has to be picked by size and not by
    // its place.
    v.semiaxisA = 60;
    v.semiaxisB = 80;
    v.pointAngle = 299.6 * pi / 180;
    v.distance = 180;
    v.intensity = 77;
    v.sector = 2;
    v.sectorDescription = "Kidney";
    return v;
}

TEST(PointInfo, EveryLineWithItsValuesOneBased)
{
    const std::vector<zvkPointInfoLine> lines = zvkPointInfoLines(sample());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].arguments, (Arguments{{"x", 10}, {"y", 20}}));
    EXPECT_EQ(lines[1].arguments, (Arguments{{"x", 160}, {"y", 120}}));
    EXPECT_EQ(lines[2].arguments, (Arguments{{"Angle", 30}}));
    EXPECT_EQ(lines[3].arguments, (Arguments{{"MajorSemiaxis", 80}, {"MinorSemiaxis", 60}}));
    EXPECT_EQ(lines[4].arguments, (Arguments{{"Angle", 300}}));
    EXPECT_EQ(lines[5].arguments, (Arguments{{"Distance", 180}}));
    EXPECT_EQ(lines[6].arguments, (Arguments{{"Intensity", 77}}));
    EXPECT_EQ(lines[7].key, "SectorNumber");
    EXPECT_EQ(lines[7].arguments, (Arguments{{"SectorNumber", 3}}));
    EXPECT_EQ(lines[7].suffix, " (Kidney)");
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i].suffix, "") << lines[i].key;
}

TEST(PointInfo, OptionalLinesOnlyWithTheirValues)
{
    const std::vector<std::string> full = {"PointPosition", "CenterPosition", "EllipseOrientation", "EllipseSemiaxes",
                                           "PointAngle",    "PointDistance",  "PointIntensity",     "SectorNumber"};
    EXPECT_EQ(keysOf(zvkPointInfoLines(sample())), full);

    struct Case {
        int a, b, sector;
        bool semiaxesLine, sectorLine;
    };
    // The semiaxes line needs both values above zero, so a single 0 or -1 drops it; a sector of -1
    // drops the sector line on its own.
    const Case cases[] = {{0, 80, 2, false, true},
                          {60, -1, 2, false, true},
                          {-1, -1, -1, false, false},
                          {60, 80, -1, true, false}};
    for (const Case& c : cases) {
        zvkPointInfoValues v = sample();
        v.semiaxisA = c.a;
        v.semiaxisB = c.b;
        v.sector = c.sector;
        const std::vector<std::string> keys = keysOf(zvkPointInfoLines(v));
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "EllipseSemiaxes"), c.semiaxesLine ? 1 : 0) << c.a << "," << c.b;
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "SectorNumber"), c.sectorLine ? 1 : 0) << c.sector;
    }
}

TEST(PointInfo, SectorDescriptionIsOptionalAndCannotCarryMarkup)
{
    zvkPointInfoValues v = sample();
    v.sectorDescription.clear();
    EXPECT_EQ(zvkPointInfoLines(v).back().suffix, "");
    v.sectorDescription = "~b~Liver~";
    // Each ~ is replaced by the similar sign U+223C, so the text reads much the same but holds no
    // ~.
    EXPECT_EQ(zvkPointInfoLines(v).back().suffix, " (\u223Cb\u223CLiver\u223C)");
}

} // namespace
