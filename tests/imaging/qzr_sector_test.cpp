/*
 * Checks the angle arithmetic of circle sectors, from bringing one angle into a single turn,
 * through one sector's containment, width and middle, to a set that is searched, edited, copied,
 * divided and rotated. Angles are in radians, and the figures given in degrees pass through
 * radians() first. A sector holds its start but not its end, and wraps past the full turn when its
 * end is the smaller number. Many results are compared exactly, while bounds that are sums of
 * rounded fractions go through expectBounds with its small tolerance.
 */
#include "imaging/qzr_sector_set.h"

#include "tests/imaging/sector_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();

struct Bounds {
    double start;
    double end;
};

std::vector<Bounds> boundsOf(const zvkQZRSectorSet& set)
{
    std::vector<Bounds> bounds;
    for (std::uint32_t i = 0; i < set.GetCount(); ++i)
        bounds.push_back({set.GetSector(i).start, set.GetSector(i).end});
    return bounds;
}

std::vector<std::string> descriptionsOf(const zvkQZRSectorSet& set)
{
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < set.GetCount(); ++i)
        texts.push_back(set.GetSector(i).description);
    return texts;
}

// A size mismatch ends this helper before the loop can index past the shorter list, but the test
// that called it still goes on.
void expectBounds(const zvkQZRSectorSet& set, const std::vector<Bounds>& expected)
{
    const std::vector<Bounds> actual = boundsOf(set);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-14) << "sector " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-14) << "sector " << i;
    }
}

} // namespace

TEST(NormalizeAngle, BringsAnglesIntoOneTurn)
{
    // Full turns do not all fold to zero: 2π and 4π give 2π, while 0 and -2π give 0, so both ends
    // of the range are possible results. 63π misses π in the last digits because each subtracted
    // turn adds its own rounding error.
    const struct {
        double angle;
        double expected;
    } exact[] = {
        {-pi / 2, 3 * pi / 2},
        {2 * pi, 2 * pi},
        {4 * pi, 2 * pi},
        {5 * pi, pi},
        {0, 0},
        {-0.0, 0},
        {-2 * pi, 0},
        {63 * pi, 3.1415926535896546}, // stepwise below the bound, as ever
    };
    for (const auto& c : exact)
        EXPECT_EQ(zvkNormalizeAngle(c.angle), c.expected) << c.angle;
    EXPECT_NEAR(zvkNormalizeAngle(2 * pi + 0.1), 0.1, 1e-15);
}

TEST(NormalizeAngle, EndlessAndHugeAnglesReturnAtOnce)
{
    for (const double angle : {inf, -inf, std::nan("")})
        EXPECT_TRUE(std::isnan(zvkNormalizeAngle(angle))) << angle;
    for (const double angle : {1e300, -1e300, 65 * pi, -1e20, std::numeric_limits<double>::max()}) {
        const double turned = zvkNormalizeAngle(angle);
        EXPECT_GE(turned, 0) << angle;
        EXPECT_LE(turned, zvkTwoPi) << angle;
        // The result has to equal fmod's up to whole turns. For -1e20 fmod is negative and the
        // result lies one turn higher, and remainder folds that difference back to about 0.
        EXPECT_NEAR(std::remainder(turned - std::fmod(angle, zvkTwoPi), zvkTwoPi), 0, 1e-12) << angle;
    }
}

TEST(Sector, WrappingSectorThroughUp)
{
    // The end is smaller than the start, so the width is 10 - 350 + 360 = 20 degrees. The middle
    // is 350 + 10 = 360 degrees and stays 2π instead of becoming 0.
    const zvkQZRSector sector(radians(350), radians(10), "");
    EXPECT_TRUE(sector.Contains(radians(355)));
    EXPECT_TRUE(sector.Contains(radians(5)));
    EXPECT_FALSE(sector.Contains(radians(10)));
    EXPECT_FALSE(sector.Contains(radians(180)));
    EXPECT_EQ(sector.GetWidth(), 0.3490658503988664);
    EXPECT_EQ(sector.GetMidAngle(), zvkTwoPi);

    // The width is 0.4 - 5.8 + 2π, about 0.883, and half of it added to 5.8 gives the middle,
    // about 6.242.
    const zvkQZRSector other(5.8, 0.4, "x");
    EXPECT_EQ(other.GetMidAngle(), 6.241592653589793);
    EXPECT_EQ(other.GetWidth(), 0.8831853071795868);
    EXPECT_EQ(other.GetDescription(), "x");
}

TEST(Sector, ConstructorNormalizesAndDefaultIsTheWholeCircle)
{
    const zvkQZRSector turned(-pi / 2, 5 * pi, "");
    EXPECT_EQ(turned.start, 3 * pi / 2);
    EXPECT_EQ(turned.end, pi);

    const zvkQZRSector whole;
    EXPECT_EQ(whole.start, 0);
    EXPECT_EQ(whole.end, zvkTwoPi);
    EXPECT_EQ(whole.GetWidth(), zvkTwoPi);
    EXPECT_TRUE(whole.Contains(0));
    // The last double below 2π is still inside, while 2π itself is the excluded end.
    EXPECT_TRUE(whole.Contains(std::nextafter(zvkTwoPi, 0)));
    EXPECT_FALSE(whole.Contains(zvkTwoPi));
    EXPECT_FALSE(whole.Contains(std::nan("")));

    // Equal bounds make an empty sector, not a full circle; the full circle needs 0 and 2π.
    const zvkQZRSector empty(1, 1, "");
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_FALSE(empty.Contains(1));
}

TEST(SectorSet, FindSectorTakesTheFirstThatHoldsTheAngle)
{
    zvkQZRSectorSet set;
    EXPECT_EQ(set.FindSector(1), -1);
    set.Append(zvkQZRSector());
    // The angle is normalized before the search, so -0.1 is found, but 4π becomes 2π, which even
    // the whole circle leaves out.
    const struct {
        double angle;
        std::int32_t index;
    } onWholeCircle[] = {
        {0, 0}, {pi, 0}, {zvkTwoPi, -1}, {4 * pi, -1}, {-0.1, 0}, {inf, -1}, {-inf, -1}, {std::nan(""), -1}, {1e300, 0},
    };
    for (const auto& c : onWholeCircle)
        EXPECT_EQ(set.FindSector(c.angle), c.index) << c.angle;

    zvkQZRSectorSet overlapping;
    overlapping.Append(zvkQZRSector(radians(90), radians(180), "b"));
    overlapping.Append(zvkQZRSector(radians(0), radians(270), "a"));
    overlapping.Append(zvkQZRSector(radians(350), radians(10), "c"));
    // 100 degrees lies in "b" and "a", and the lower index wins. 0 lies in "a" and "c" and gives 1
    // for the same reason. 270 is the excluded end of "a", and -5 and 405 are searched as 355 and
    // 45.
    const struct {
        double degrees;
        std::int32_t index;
    } cases[] = {
        {100, 0}, {45, 1}, {0, 1}, {355, 2}, {300, -1}, {270, -1}, {-5, 2}, {360 + 45, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(overlapping.FindSector(radians(c.degrees)), c.index) << c.degrees;
}

TEST(SectorSet, InsertAndRemoveBounds)
{
    zvkQZRSectorSet set;
    set.Append(zvkQZRSector(0, 1, "a"));
    set.Append(zvkQZRSector(1, 2, "b"));

    // With two sectors, inserting at 3 and removing at 2 both lie out of range and change nothing.
    set.Insert(3, zvkQZRSector(0, 0, "beyond"));
    set.Remove(2);
    EXPECT_EQ(descriptionsOf(set), (std::vector<std::string>{"a", "b"}));

    // An index equal to the count is still valid for an insertion and appends.
    set.Insert(2, zvkQZRSector(2, 3, "end"));
    set.Insert(0, zvkQZRSector(3, 4, "front"));
    set.Insert(2, zvkQZRSector(4, 5, "middle"));
    EXPECT_EQ(descriptionsOf(set), (std::vector<std::string>{"front", "a", "middle", "b", "end"}));

    // Each removal shifts the later sectors down: after "end" and "front" are gone, "middle" is at
    // index 1.
    set.Remove(4);
    set.Remove(0);
    set.Remove(1);
    EXPECT_EQ(descriptionsOf(set), (std::vector<std::string>{"a", "b"}));
    set[1].description = "changed";
    EXPECT_EQ(set.GetSector(1).description, "changed");

    set.Clear();
    EXPECT_EQ(set.GetCount(), 0u);
    set.Remove(0);
    EXPECT_EQ(set.GetCount(), 0u);
}

TEST(SectorSet, ChangingACopyLeavesTheSourceAlone)
{
    zvkQZRSectorSet source;
    source.Append(zvkQZRSector(0, 1, "a"));
    // Each of the five copies is changed in a different way, so any operation that wrote into
    // storage shared with the source would show in the checks below.
    const std::vector<zvkQZRSectorSet> copies(5, source);
    zvkQZRSectorSet appended = copies[0], inserted = copies[1], removed = copies[2], rotated = copies[3];
    zvkQZRSectorSet written = copies[4];
    appended.Append(zvkQZRSector(1, 2, "b"));
    inserted.Insert(0, zvkQZRSector(1, 2, "b"));
    removed.Remove(0);
    rotated.Rotate(1);
    written[0].description = "changed";
    EXPECT_EQ(descriptionsOf(source), std::vector<std::string>{"a"});
    EXPECT_EQ(source.GetSector(0).start, 0);
    EXPECT_EQ(removed.GetCount(), 0u);
    EXPECT_EQ(appended.GetCount(), 2u);
    EXPECT_EQ(rotated.GetSector(0).start, 1);
    EXPECT_EQ(written.GetSector(0).description, "changed");

    zvkQZRSectorSet assigned;
    assigned = source;
    const zvkQZRSectorSet& itself = assigned;
    // The reference names the same object, so this assigns the set to itself.
    assigned = itself;
    assigned.Clear();
    EXPECT_EQ(source.GetCount(), 1u);
}

TEST(SectorSet, DivideSpreadsTheArcEvenly)
{
    zvkQZRSectorSet set;
    for (int i = 0; i < 6; ++i)
        set.Append(zvkQZRSector(0, 1, "old"));

    // The third argument is the width of the arc, not its end. The six old sectors and their
    // descriptions are replaced, and the returned pointer is that of the last new sector.
    const zvkQZRSector* last = set.Divide(4, 0, 2 * pi);
    const std::vector<Bounds> quarters = {{0, pi / 2}, {pi / 2, pi}, {pi, 3 * pi / 2}, {3 * pi / 2, 2 * pi}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(set.GetSector(i).start, quarters[i].start) << i;
        EXPECT_EQ(set.GetSector(i).end, quarters[i].end) << i;
    }
    EXPECT_EQ(last, &set.GetSector(3));
    EXPECT_EQ(descriptionsOf(set), std::vector<std::string>(4, ""));

    // A width of π from 3π/2 gives two quarters. The second starts at 2π, not 0, and still holds
    // 0.1 because it wraps.
    last = set.Divide(2, 3 * pi / 2, pi);
    expectBounds(set, {{3 * pi / 2, 2 * pi}, {2 * pi, pi / 2}});
    EXPECT_TRUE(set.GetSector(1).Contains(0.1));
    EXPECT_EQ(last, &set.GetSector(1));

    // The end, 1 + 2π, normalizes back to 1, so a single full-turn sector from here comes out
    // empty and finds nothing.
    set.Divide(1, 1.0, 2 * pi);
    EXPECT_EQ(set.GetSector(0).start, 1.0);
    EXPECT_EQ(set.GetSector(0).end, 1.0);
    EXPECT_EQ(set.FindSector(1.0), -1);

    set.Divide(3, -pi / 2, 3 * pi); // start 3π/2, width π
    expectBounds(set, {{3 * pi / 2, 3 * pi / 2 + pi / 3}, {3 * pi / 2 + pi / 3, pi / 6}, {pi / 6, pi / 2}});

    EXPECT_EQ(set.Divide(0, 0, pi), nullptr);
    EXPECT_EQ(set.GetCount(), 0u);
}

TEST(SectorSet, RotateTurnsEveryBoundClockwise)
{
    zvkQZRSectorSet set;
    set.Append(zvkQZRSector(radians(350), radians(10), "up"));
    set.Append(zvkQZRSector(radians(90), radians(180), "right"));
    set.Rotate(pi / 2);
    // 350 + 90 = 440 degrees comes back as 80, so the sector that wrapped no longer does.
    expectBounds(set, {{radians(80), radians(100)}, {pi, 3 * pi / 2}});
    set.Rotate(-pi);
    expectBounds(set, {{radians(260), radians(280)}, {0, pi / 2}});
    EXPECT_EQ(set.FindSector(radians(270)), 0);
}
