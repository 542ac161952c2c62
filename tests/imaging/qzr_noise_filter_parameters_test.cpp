/*
 * Checks how a noise-filter record turns a histogram into a noise level, and a work circle plus
 * margins into one column span per picture row. Histograms are made from a few level counts and
 * have their statistics computed first, because the noise level is derived from mean, deviation,
 * median and peak. The span tests call a build method and then compare rowSpans, which a new build
 * replaces, so one record can serve several builds in a row. Equality is tested apart from this,
 * since computed levels and spans do not count as settings.
 */
#include "imaging/qzr_noise_filter_parameters.h"

#include "imaging/qzr_image_histogram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

zvkQZRImageHistogram histogramWithStatistics(std::initializer_list<std::pair<int, std::uint32_t>> counts)
{
    zvkQZRImageHistogram histogram;
    for (const auto& [level, count] : counts)
        histogram.SetCount(static_cast<std::uint8_t>(level), count);
    // Runs after the last SetCount, so that the statistics cover the whole list of counts.
    histogram.ComputeStatistics();
    return histogram;
}

// Mean 7.25, RMS deviation 24.98, median 0, peak 10, noise level 101.
const zvkQZRImageHistogram& sampleHistogram()
{
    // Built on the first call and kept until the process ends, so the references to it in a case
    // table stay valid.
    static const zvkQZRImageHistogram histogram = histogramWithStatistics(
        {{0, 9000}, {10, 50}, {40, 200}, {60, 400}, {100, 300}, {200, 50}});
    return histogram;
}

// Half-width of each row, from the centre row outwards.
std::vector<int> halfWidths(const zvkQZRNoiseFilterParameters& filter, int centerX, int centerY, int radius)
{
    // The indexing below is unchecked: rows centerY - radius to centerY + radius must exist, so
    // callers build 2 * radius + 1 rows with the centre in the middle one.
    std::vector<int> widths;
    for (int distance = 0; distance <= radius; ++distance) {
        const zvkQZRRowSpan& below = filter.rowSpans[static_cast<std::size_t>(centerY + distance)];
        const zvkQZRRowSpan& above = filter.rowSpans[static_cast<std::size_t>(centerY - distance)];
        EXPECT_EQ(below, above) << distance;
        // An empty row, {-1, -1}, is caught here as well: its sum of -2 cannot equal 2 * centerX
        // for a centre inside the picture.
        EXPECT_EQ(below.first + below.last, 2 * centerX) << distance;
        widths.push_back(below.last - centerX);
    }
    return widths;
}

} // namespace

TEST(QZRNoiseFilterParameters, ConstructorValues)
{
    const zvkQZRNoiseFilterParameters filter;
    EXPECT_EQ(filter.noiseLevel, 0u);
    EXPECT_EQ(filter.baseLevel, 0u);
    EXPECT_TRUE(filter.useRelativeNoiseLevel);
    EXPECT_EQ(filter.relativeNoiseLevel, 100u);
    EXPECT_EQ(filter.baseLevelType, 4u);
    EXPECT_EQ(filter.absoluteNoiseLevel, 30u);
    EXPECT_EQ(filter.minimalFragmentArea, 30u);
    EXPECT_EQ(filter.workRadius, 0u);
    EXPECT_TRUE(filter.rowSpans.empty());
    EXPECT_TRUE(filter.makeIntensityCorrection);
    // The OR is zero only when all four margins are zero.
    EXPECT_EQ(filter.leftMargin | filter.rightMargin | filter.topMargin | filter.bottomMargin, 0);
}

// The base level is computed even when the absolute level is in force. The relative result is base
// * percent / 100, rounded and cut to 255: 32 * 500 / 100 gives 160, while 60 * 500 / 100 = 300
// gives 255. The absolute level is cut in the same way, 256 to 255.
TEST(QZRNoiseFilterParameters, NoiseLevel)
{
    const zvkQZRImageHistogram sixties = histogramWithStatistics({{60, 1000}});
    // Mean 127.5 plus a deviation of 180.3 is above the scale.
    const zvkQZRImageHistogram extremes = histogramWithStatistics({{0, 1}, {255, 1}});
    // In the last two cases 60 * 71582788 = 4294967280 still fits into 32 bits and ends at 255,
    // while 60 * 71582789 = 4294967340 wraps to 44, and 44 / 100 rounds to 0.
    const struct {
        const zvkQZRImageHistogram& histogram;
        std::uint32_t type;
        bool relative;
        std::uint32_t percent;
        std::uint32_t absolute;
        std::uint32_t base;
        std::uint32_t noise;
    } cases[] = {
        {sampleHistogram(), 0, true, 100, 30, 32, 32},
        {sampleHistogram(), 0, true, 500, 30, 32, 160},
        {sampleHistogram(), 0, true, 0, 30, 32, 0},
        {sampleHistogram(), 1, true, 100, 30, 7, 7},
        {sampleHistogram(), 2, true, 100, 30, 0, 0},
        {sampleHistogram(), 3, true, 100, 30, 10, 10},
        {sampleHistogram(), 4, true, 100, 30, 101, 101},
        {sampleHistogram(), 4, true, 50, 30, 101, 51}, // 50.5 rounds up
        {sampleHistogram(), 9, true, 100, 30, 32, 32}, // unknown types use mean + RMS
        {sampleHistogram(), 0, false, 100, 30, 32, 30},
        {sixties, 1, false, 500, 77, 60, 77},
        {sixties, 1, true, 500, 77, 60, 255},
        {sixties, 1, false, 100, 256, 60, 255},
        {extremes, 0, true, 100, 30, 255, 255},
        // The percentage times the base wraps as a 32-bit product.
        {sixties, 1, true, 71582788, 30, 60, 255},
        {sixties, 1, true, 71582789, 30, 60, 0}, // 44 after the wrap
    };
    for (const auto& c : cases) {
        zvkQZRNoiseFilterParameters filter;
        filter.baseLevelType = c.type;
        filter.useRelativeNoiseLevel = c.relative;
        filter.relativeNoiseLevel = c.percent;
        filter.absoluteNoiseLevel = c.absolute;
        filter.ComputeNoiseLevel(c.histogram);
        EXPECT_EQ(filter.baseLevel, c.base) << c.type << " " << c.percent;
        EXPECT_EQ(filter.noiseLevel, c.noise) << c.type << " " << c.percent;
    }
}

// Only the level chosen by useRelativeNoiseLevel takes part in the comparison, so a change to the
// other one leaves the records equal. Derived results are ignored too.
TEST(QZRNoiseFilterParameters, EqualityComparesTheSettingInForce)
{
    using Change = void (*)(zvkQZRNoiseFilterParameters&);
    const struct {
        const char* what;
        bool relative; // of both records
        Change change;
        bool equal;
    } cases[] = {
        {"relative level, relative off", false, [](zvkQZRNoiseFilterParameters& f) { f.relativeNoiseLevel = 7; }, true},
        {"absolute level, relative on", true, [](zvkQZRNoiseFilterParameters& f) { f.absoluteNoiseLevel = 7; }, true},
        {"computed levels and row spans", true,
         [](zvkQZRNoiseFilterParameters& f) {
             f.noiseLevel = 9;
             f.baseLevel = 9;
             f.BuildFullRowSpans(4, 4);
         },
         true},
        {"relative level, relative on", true, [](zvkQZRNoiseFilterParameters& f) { f.relativeNoiseLevel = 7; }, false},
        {"absolute level, relative off", false, [](zvkQZRNoiseFilterParameters& f) { f.absoluteNoiseLevel = 7; },
         false},
        {"use relative", true, [](zvkQZRNoiseFilterParameters& f) { f.useRelativeNoiseLevel = false; }, false},
        {"base-level type", true, [](zvkQZRNoiseFilterParameters& f) { f.baseLevelType = 1; }, false},
        {"fragment area", true, [](zvkQZRNoiseFilterParameters& f) { f.minimalFragmentArea = 1; }, false},
        {"work radius", true, [](zvkQZRNoiseFilterParameters& f) { f.workRadius = 1; }, false},
        {"left margin", true, [](zvkQZRNoiseFilterParameters& f) { f.leftMargin = 1; }, false},
        {"right margin", true, [](zvkQZRNoiseFilterParameters& f) { f.rightMargin = 1; }, false},
        {"top margin", true, [](zvkQZRNoiseFilterParameters& f) { f.topMargin = 1; }, false},
        {"bottom margin", true, [](zvkQZRNoiseFilterParameters& f) { f.bottomMargin = 1; }, false},
        {"intensity correction", true, [](zvkQZRNoiseFilterParameters& f) { f.makeIntensityCorrection = false; },
         false},
    };
    for (const auto& c : cases) {
        zvkQZRNoiseFilterParameters reference;
        reference.useRelativeNoiseLevel = c.relative;
        // Copied after the flag is set, so that the case's change is the only difference between
        // the two records.
        zvkQZRNoiseFilterParameters changed = reference;
        c.change(changed);
        EXPECT_EQ(changed == reference, c.equal) << c.what;
        EXPECT_EQ(changed.Differs(reference), !c.equal) << c.what;
    }
}

TEST(QZRNoiseFilterParameters, CopiesCarryTheRowSpans)
{
    zvkQZRNoiseFilterParameters filter;
    filter.workRadius = 2;
    filter.BuildRowSpans(8, 6, 1, 2);
    const zvkQZRNoiseFilterParameters copy = filter;
    EXPECT_EQ(copy.rowSpans, filter.rowSpans);
    EXPECT_EQ(copy.workRadius, 2u);
}

TEST(QZRNoiseFilterParameters, FullRowSpans)
{
    zvkQZRNoiseFilterParameters filter;
    filter.leftMargin = 3; // not applied to full spans
    // Five columns give {0, 4}: the last column of a span is inclusive.
    filter.BuildFullRowSpans(5, 3);
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>(3, {0, 4})));
    // A height of zero must also drop the three rows left by the build before.
    filter.BuildFullRowSpans(5, 0);
    EXPECT_TRUE(filter.rowSpans.empty());
}

TEST(QZRNoiseFilterParameters, RowSpansOfTheWorkCircle)
{
    zvkQZRNoiseFilterParameters filter;
    filter.workRadius = 2;
    filter.BuildRowSpans(8, 6, 1, 2);
    // Around column 1, row 2 the half-widths are 2, 2, 1 from the centre outwards, giving {-1, 3},
    // {-1, 3} and {0, 2}. Column -1 shows that without a margin the circle is not cut at the
    // picture's left edge. Row 5 lies below the circle and is empty.
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>{{0, 2}, {-1, 3}, {-1, 3}, {-1, 3}, {0, 2}, {-1, -1}}));

    // A circle wholly off the picture admits nothing.
    filter.BuildRowSpans(8, 6, 1, 20);
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>(6)));

    // Radius 0 means no circle at all: the rows are full and the far-off centre plays no part.
    filter.workRadius = 0;
    filter.BuildRowSpans(8, 2, 100, 100);
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>(2, {0, 7})));
}

TEST(QZRNoiseFilterParameters, Margins)
{
    zvkQZRNoiseFilterParameters filter;
    filter.leftMargin = 2;
    filter.rightMargin = 3;
    filter.topMargin = 1;
    filter.bottomMargin = 2;
    filter.BuildRowSpans(10, 10, 5, 5);
    // The margins leave columns 2 to 10 - 1 - 3 = 6, and rows 1 to 7.
    std::vector<zvkQZRRowSpan> expected(10, {2, 6});
    expected[0] = expected[8] = expected[9] = zvkQZRRowSpan();
    EXPECT_EQ(filter.rowSpans, expected);

    // Rows of the circle that the margins leave empty admit nothing.
    filter = zvkQZRNoiseFilterParameters();
    filter.workRadius = 1;
    filter.leftMargin = 3;
    // The circle reaches column 2 at most, and the left margin admits columns from 3 on.
    filter.BuildRowSpans(10, 3, 1, 1);
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>{{-1, -1}, {-1, -1}, {-1, -1}}));
    // Here the centre row {2, 4} is cut to {3, 4}, and the single-column rows above and below stay
    // whole.
    filter.BuildRowSpans(10, 3, 3, 1);
    EXPECT_EQ(filter.rowSpans, (std::vector<zvkQZRRowSpan>{{3, 3}, {3, 4}, {3, 3}}));
}

TEST(QZRNoiseFilterParameters, CircleHalfWidths)
{
    const struct {
        int radius;
        std::vector<int> widths;
    } cases[] = {
        {1, {1, 0}},
        {2, {2, 2, 1}},
        {3, {3, 3, 2, 1}},
        {5, {5, 5, 5, 4, 3, 2}},
        {10, {10, 10, 10, 9, 9, 9, 8, 7, 6, 5, 3}},
    };
    for (const auto& c : cases) {
        zvkQZRNoiseFilterParameters filter;
        filter.workRadius = static_cast<std::uint32_t>(c.radius);
        // The picture is large enough to hold the whole circle, columns radius to 3 * radius, so
        // no edge can affect the widths.
        filter.BuildRowSpans(4 * c.radius, 2 * c.radius + 1, 2 * c.radius, c.radius);
        EXPECT_EQ(halfWidths(filter, 2 * c.radius, c.radius, c.radius), c.widths) << c.radius;
    }
}

// Radii from 725 on overflow 32-bit terms of the method.
TEST(QZRNoiseFilterParameters, EveryRadiusGivesACircle)
{
    zvkQZRNoiseFilterParameters filter;
    for (int radius = 1; radius <= 1000; ++radius) {
        filter.workRadius = static_cast<std::uint32_t>(radius);
        // One column is enough for any radius, because spans run past the picture's sides: the
        // centre row is {-radius, radius}.
        filter.BuildRowSpans(1, 2 * radius + 1, 0, radius);
        const std::vector<int> widths = halfWidths(filter, 0, radius, radius);
        ASSERT_EQ(widths.front(), radius);
        for (std::size_t distance = 1; distance < widths.size(); ++distance)
            ASSERT_LE(widths[distance], widths[distance - 1]) << radius << " " << distance;
        ASSERT_GE(widths.back(), 0) << radius;
        // The checks inside halfWidths do not stop the test, so this ends it at the first bad
        // radius instead of repeating the failure for up to a thousand.
        if (HasFailure())
            return;
    }
}
