// The sector map against the map worked out pixel by pixel as plainly as it
// can be written: every cell, for schemes, centres and orientations that put
// sector edges through pixel centres, off the picture and in odd places.
#include "imaging/qzr_sector_map.h"

#include "imaging/qzr_sector_set.h"
#include "tests/imaging/sector_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

// Checks a sector map's cells against a reference worked out from the same attributes.
// expectPlainMap fills the attributes from a MapCase, builds the map from them, hands the same
// attributes to plainMap and compares the two cell by cell. The reference takes FindSector's
// answer for each angle as given, so the comparison is about which angle a pixel has and how the
// answer is stored. A fixed table and a seeded random run supply the cases; a negative size is
// tested apart.
constexpr double pi = std::numbers::pi;

// Cells go in row by row from the top, so the cell of (x, y) lies at y * width + x, the index
// expectPlainMap reads.
std::vector<std::int16_t> plainMap(int width, int height, const zvkQZRAttributes& attributes)
{
    std::vector<std::int16_t> cells;
    const zvkPoint centre = attributes.GetCentre();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With x as the first argument and y counted upwards, the angle runs clockwise from
            // straight up: around (20, 20) the pixel (23, 16) gives atan2(3, 4), about 0.6435, and
            // a pixel straight right gives π/2. The centre pixel gives atan2(0, 0), which is 0.
            double angle = std::atan2(static_cast<double>(x) - centre.x, static_cast<double>(centre.y) - y);
            // atan2 is negative left of the centre, so one turn is added there: straight left goes
            // from -π/2 to 3π/2.
            while (angle < 0)
                angle += 2 * pi;
            // The strict comparison leaves an angle of exactly 2π as it is.
            while (angle > 2 * pi)
                angle -= 2 * pi;
            // The difference is not brought back into one turn, so FindSector may be given a
            // negative angle: 0.1 with an orientation of 0.3 asks for -0.2.
            const std::int32_t sector = attributes.GetSectorSet().FindSector(angle - attributes.GetAngle());
            // A cell has 16 bits, and an index above 32767 would wrap in the cast, so it is
            // expected as -1. With 40000 sectors this covers the indices from 32768 to 39999.
            cells.push_back(sector > 32767 ? std::int16_t{-1} : static_cast<std::int16_t>(sector));
        }
    }
    return cells;
}

struct MapCase {
    const char* name;
    int width;
    int height;
    zvkPoint centre;
    double orientation; // NaN: none set
    zvkQZRSectorSet scheme;
};

zvkQZRSectorSet divided(std::uint32_t n, double start = 0, double width = 2 * pi)
{
    zvkQZRSectorSet set;
    set.Divide(n, start, width);
    return set;
}

// The arcs keep the order of the list, which matters where they overlap: in the overlapping case
// the angle 0.8 lies in all three.
zvkQZRSectorSet sectors(std::initializer_list<std::pair<double, double>> arcs)
{
    zvkQZRSectorSet set;
    for (const auto& [start, end] : arcs) {
        zvkQZRSector sector;
        // As a sector file may hold them: not brought into [0, 2π].
        sector.start = start;
        sector.end = end;
        set.Append(sector);
    }
    return set;
}

// A failed ASSERT leaves only this helper, so the caller goes on with its next case; the trace
// names the one that failed.
void expectPlainMap(const MapCase& c)
{
    SCOPED_TRACE(c.name);
    zvkQZRAttributes attributes;
    attributes.SetCentre(c.centre, 1);
    if (!std::isnan(c.orientation))
        attributes.SetOrientation(c.orientation);
    attributes.SetSectorSet(c.scheme);
    const zvkQZRSectorMap map(c.width, c.height, attributes);
    ASSERT_EQ(map.GetWidth(), c.width);
    ASSERT_EQ(map.GetHeight(), c.height);
    const std::vector<std::int16_t> expected = plainMap(c.width, c.height, attributes);
    // The sizes must agree before the loop indexes the expected cells.
    ASSERT_EQ(map.GetCells().size(), expected.size());
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(map.GetCell(x, y), expected[static_cast<std::size_t>(y * c.width + x)]) << x << ", " << y;
}

TEST(QZRSectorMap, EveryCellAsWorkedOutPixelByPixel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Edges exactly through pixel centres: the pixel 3 right and 4 up of
    // the centre, and the doubles either side of its angle.
    const double through = std::atan2(3.0, 4.0);
    // The centre at (-1, -1) is still a point for plainMap: every pixel lies right of and below
    // it, at angles between π/2 and π. From five million pixels to the right, all angles crowd
    // around 3π/2, so tiny differences decide the sector.
    const MapCase cases[] = {
        {"forty sectors", 320, 240, {160, 120}, nan, divided(40)},
        {"forty sectors turned", 320, 240, {159, 119}, 0.3, divided(40)},
        {"quarters, edges along the centre's row and column", 64, 48, {31, 23}, nan, divided(4)},
        {"quarters turned by a half turn", 64, 48, {31, 23}, pi, divided(4)},
        {"built-in shape with gaps",
         160,
         120,
         {70, 66},
         1.0,
         sectors({{radians(225), radians(315)}, {radians(0), radians(180)}})},
        {"overlapping: first in set order", 90, 70, {45, 35}, nan, sectors({{0.5, 1.0}, {0, 2 * pi}, {0.7, 3.0}})},
        {"wrapping, unnormalised and empty",
         90,
         70,
         {40, 30},
         5.5,
         sectors({{5.9, 0.4}, {-0.5, 1.2}, {7.0, 2.0}, {2.5, 2.5}, {3.0, 3.0 + 1e-12}})},
        {"edges through pixel centres",
         40,
         40,
         {20, 20},
         nan,
         sectors({{through, 1.0},
                  {std::nextafter(through, 0.0), through},
                  {1.0, std::nextafter(1.0, 2.0)},
                  {pi / 2, pi},
                  {std::nextafter(pi, 0.0), std::nextafter(pi, 4.0)},
                  {3 * pi / 2, 2 * pi}})},
        {"turned so an edge meets another's turned one",
         40,
         40,
         {20, 20},
         through,
         sectors({{0, 2 * pi - through}, {2 * pi - through, 1.0}})},
        {"NaN and infinite ends",
         50,
         40,
         {25, 20},
         nan,
         sectors({{nan, 1.0}, {std::numeric_limits<double>::infinity(), 2.0}, {2.0, 4.0}})},
        {"centre unset", 50, 40, {-1, -1}, nan, divided(12, 0.1)},
        {"centre left of the picture", 120, 90, {-30, 50}, 0.2, divided(17)},
        {"centre below and right", 120, 90, {400, 300}, nan, divided(9, 1.0, pi)},
        {"centre far away", 30, 20, {5000000, 10}, nan, divided(40)},
        {"one pixel", 1, 1, {0, 0}, nan, divided(3)},
        {"one column", 1, 30, {0, 10}, nan, divided(5)},
        {"one row", 30, 1, {10, 0}, nan, divided(5)},
        {"beyond 16-bit indices", 24, 24, {12, 12}, nan, divided(40000)},
        {"no sectors", 20, 10, {5, 5}, nan, zvkQZRSectorSet()},
    };
    for (const MapCase& c : cases)
        expectPlainMap(c);
}

TEST(QZRSectorMap, RandomSchemesAndCentres)
{
    // The standard fixes this engine's output for a given seed, but not what its distributions
    // make of it, hence the scaling by hand. Dividing by 2^32 gives at least 0 and less than 1.
    std::mt19937 random(19);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
    };
    for (int round = 0; round < 40; ++round) {
        zvkQZRSectorSet scheme;
        // From 0 to 11 sectors, so an empty scheme can come up too.
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            scheme.Append(zvkQZRSector(uniform(0, 2 * pi), uniform(0, 2 * pi), ""));
        const int width = 1 + static_cast<int>(random() % 80);
        const int height = 1 + static_cast<int>(random() % 60);
        const zvkPoint centre(static_cast<int>(uniform(-20, width + 20)), static_cast<int>(uniform(-20, height + 20)));
        // MapCase holds only a pointer to the name, so the string has to outlive the call.
        const std::string name = "round " + std::to_string(round);
        expectPlainMap(
            {name.c_str(), width, height, centre, round % 3 == 0 ? std::nan("") : uniform(0, 2 * pi), scheme});
    }
}

TEST(QZRSectorMap, NegativeSizesGiveNoCells)
{
    // One negative side is enough to leave no cells, although the height here is positive.
    const zvkQZRSectorMap map(-5, 10, zvkQZRAttributes());
    EXPECT_EQ(map.GetWidth(), 0);
    EXPECT_TRUE(map.GetCells().empty());
}

} // namespace
