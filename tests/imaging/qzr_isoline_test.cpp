// The isoline record: its ray ranges and readers, and the shape values
// computed from its distances.
#include "imaging/qzr_isoline.h"

#include "imaging/qzr_parameter_options.h"
#include "imaging/qzr_sector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

const int someValues = 1;
// Passed to ComputeShape to ask for the optional values, which nullptr leaves at 0. The tests rely
// on it not being null, not on the number behind it.
const void* const optional = &someValues;

TEST(QZRIsoline, RayRanges)
{
    // The end ray is not part of the range: 10 to 20 gives ten entries, the last for ray 19. A
    // range past the end of the fan has fan size - first + end entries, so 90 to 10 of 100 gives
    // 20, and ray 0 is entry 10. A ray outside the range gives -1.
    const struct {
        std::uint16_t first, end;
        std::uint32_t entries;
        std::vector<std::pair<std::uint32_t, std::int32_t>> rayEntries;
    } cases[] = {
        {10, 20, 10, {{9, -1}, {10, 0}, {19, 9}, {20, -1}}},
        // Wrapping through ray 0.
        {90, 10, 20, {{89, -1}, {90, 0}, {99, 9}, {0, 10}, {9, 19}, {10, -1}}},
        // Equal rays: a whole fan of entries that no ray reaches.
        {30, 30, 100, {{0, -1}, {30, -1}, {99, -1}}},
        {0, 100, 100, {{0, 0}, {99, 99}, {100, -1}}},
    };
    for (const auto& c : cases) {
        zvkQZRIsoline isoline;
        isoline.Init(40, c.first, c.end, 100, 7, 8);
        EXPECT_EQ(isoline.GetEntryCount(), c.entries) << c.first << "-" << c.end;
        for (const auto& [ray, entry] : c.rayEntries)
            EXPECT_EQ(isoline.GetEntry(ray), entry) << c.first << "-" << c.end << " ray " << ray;
        EXPECT_EQ(isoline.GetLevel(), 40);
        // After Init an entry holds no glow yet: its distances are -1 and its points are the
        // centre, here (7, 8).
        EXPECT_EQ(isoline.GetInnerRadius(0, false), -1.0);
        EXPECT_EQ(isoline.GetOuterPoints().back(), zvkPoint(7, 8));
        // The width sample has a value for every entry, with or without glow.
        EXPECT_EQ(isoline.GetWidthSample().GetCount(), c.entries);
    }
}

TEST(QZRIsoline, ReadersOfEntries)
{
    zvkQZRIsoline isoline;
    // A record that was never initialised has no entry to wrap to, so even the wrapping read gives
    // 0.
    EXPECT_EQ(isoline.GetInnerRadius(0, true), 0.0);
    int x = -5;
    // An index without an entry leaves the caller's variable alone, and either pointer may be
    // null.
    isoline.GetInnerPoint(0, &x, nullptr);
    EXPECT_EQ(x, -5);

    isoline.Init(0, 0, 4, 4, 0, 0);
    // Entry i gets inner distance 10 + i and outer distance 20 + i, so each value read below names
    // its entry.
    for (std::uint32_t i = 0; i < 4; ++i)
        isoline.StoreRay(i, static_cast<int>(i) + 10, zvkPoint(1, static_cast<int>(i)), static_cast<int>(i) + 20,
                         zvkPoint(2, static_cast<int>(i)));
    // With true the index wraps round the four entries: -1 is entry 3 with 13, and 9 is entry 1
    // with 11. With false an index outside gives 0, unlike the -1 of an entry without glow.
    EXPECT_EQ(isoline.GetInnerRadius(-1, true), 13.0);
    EXPECT_EQ(isoline.GetInnerRadius(9, true), 11.0);
    EXPECT_EQ(isoline.GetInnerRadius(-1, false), 0.0);
    EXPECT_EQ(isoline.GetInnerRadius(4, false), 0.0);
    EXPECT_EQ(isoline.GetOuterRadius(3), 23.0);
    EXPECT_EQ(isoline.GetOuterRadius(4), 0.0);
    EXPECT_EQ(isoline.GetMaximalDistance(), 23.0);
    int y = -5;
    isoline.GetOuterPoint(2, nullptr, &y);
    EXPECT_EQ(y, 2);
    // Entry 4 is just past the end, so y keeps the 2 from the read before.
    isoline.GetOuterPoint(4, &x, &y);
    EXPECT_EQ(y, 2);

    // The copy owns its entries: clearing the original below leaves its four in place.
    const zvkQZRIsoline copy = isoline;
    EXPECT_EQ(copy.GetInnerDistances(), isoline.GetInnerDistances());
    isoline.Clear();
    EXPECT_EQ(isoline.GetEntryCount(), 0u);
    EXPECT_EQ(isoline.GetFanSize(), 0);
    EXPECT_EQ(isoline.GetMaximalDistance(), 0.0);
    EXPECT_EQ(copy.GetEntryCount(), 4u);
}

// Entries with glow get inner and inner + width; a width below 0 leaves the
// entry without glow.
zvkQZRIsoline filled(std::uint16_t fanSize, std::uint16_t first, std::uint16_t end, const std::vector<int>& inner,
                     const std::vector<int>& widths)
{
    zvkQZRIsoline isoline;
    isoline.Init(50, first, end, fanSize, 0, 0);
    // The loop runs over the widths, so inner must be at least as long, and the ray range should
    // hold as many entries as there are widths.
    for (std::uint32_t i = 0; i < widths.size(); ++i) {
        // A width of 0 is stored and is glow whose two distances are equal; only a negative one
        // leaves the entry as Init made it.
        if (widths[i] >= 0)
            isoline.StoreRay(i, inner[i], zvkPoint(), inner[i] + widths[i], zvkPoint());
    }
    return isoline;
}

// Uneven widths whose optional shape values are all defined, as a sample.
const std::vector<int> unevenWidths = {3, 5, 4, 9, 1, 7, 2, 6, 8, 5, 4, 3};

// Holds the widths independently of any isoline, so that the expected entropy and fractal
// dimension come from the sample itself.
zvkDataSample unevenSample()
{
    zvkDataSample sample;
    for (const int width : unevenWidths)
        sample.Add(width);
    return sample;
}

TEST(QZRIsolineShape, AnEvenBandRoundTheWholeFan)
{
    constexpr int n = 2560;
    constexpr double width = 12;
    zvkQZRIsoline isoline = filled(n, 0, n, std::vector<int>(n, 30), std::vector<int>(n, 12));
    isoline.ComputeShape(optional, zvkQZRParameterOptions());
    EXPECT_DOUBLE_EQ(isoline.GetAverageRadius(), 30);
    EXPECT_DOUBLE_EQ(isoline.GetMeanIsolineRadius(), width);
    EXPECT_EQ(isoline.GetNormRMSIsolineRadius(), 0);
    // The shape is drawn from the widths, not the radii of 30: neighbouring points lie 12 from the
    // origin and one ray apart, so each side is a chord of 2 * 12 * sin(pi / n), and n points in
    // an open line have n - 1 sides.
    EXPECT_NEAR(isoline.GetIsolineLength(), (n - 1) * 2 * width * std::sin(std::numbers::pi / n), 1e-9);
    // The open polyline misses its last side: not quite 1.
    EXPECT_NEAR(isoline.GetFormCoefficient(), (n - 1) * std::sin(std::numbers::pi / n) / std::numbers::pi, 1e-12);
    // In numbers, 2559 of 2560 sides are there, which is 0.99961; the difference between chord and
    // arc is too small to show.
    EXPECT_NEAR(isoline.GetFormCoefficient(), 0.99961, 5e-6);
}

TEST(QZRIsolineShape, Cases)
{
    const zvkQZRParameterOptions options;
    // In the first case the average radius is 40, over the one ray with glow, but the mean width
    // is 8 / 4 = 2, as rays without glow count as 0. The squared deviations add up to 48; over 3
    // that is 16, its root 4, and divided by the mean 2. The line goes from the origin out to 8
    // and back, 16 long.
    const struct {
        const char* name;
        std::vector<int> inner, widths;
        double averageRadius, meanRadius, normRms, length;
    } cases[] = {
        {"one ray of four with glow", {0, 40, 0, 0}, {-1, 8, -1, -1}, 40, 2, 2, 16},
        {"a single entry", {25}, {6}, 25, 6, 0, 0},
        {"no glow", {0, 0, 0}, {-1, -1, -1}, 0, 0, 0, 0},
        // A ray with glow of no width: the inner radius counts, the rest
        // stops at the mean width of 0.
        {"glow of no width", {9, 0}, {0, -1}, 9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto n = static_cast<std::uint16_t>(c.widths.size());
        zvkQZRIsoline isoline = filled(4, 0, n, c.inner, c.widths);
        isoline.ComputeShape(optional, options);
        EXPECT_DOUBLE_EQ(isoline.GetAverageRadius(), c.averageRadius) << c.name;
        EXPECT_DOUBLE_EQ(isoline.GetMeanIsolineRadius(), c.meanRadius) << c.name;
        EXPECT_NEAR(isoline.GetNormRMSIsolineRadius(), c.normRms, 1e-12) << c.name;
        EXPECT_NEAR(isoline.GetIsolineLength(), c.length, 1e-12) << c.name;
        // Nothing can be scaled by a mean of 0, so the entropy stays 0 although it was asked for.
        if (c.meanRadius == 0) {
            EXPECT_EQ(isoline.GetEntropy(), 0) << c.name;
        }
    }
}

TEST(QZRIsolineShape, OptionalValuesOnlyWhenAskedAndUsed)
{
    const std::vector<int>& widths = unevenWidths;
    const std::vector<int> inner(widths.size(), 20);
    const auto n = static_cast<std::uint16_t>(widths.size());
    const zvkDataSample sample = unevenSample();
    double dimension = 0;
    double error = 0;
    // The sample must have a dimension of its own, or the comparison with the isoline's value
    // would say nothing.
    ASSERT_TRUE(sample.ComputeFractalDimension(dimension, error));

    zvkQZRParameterOptions options;
    // Rays 40 to 4 of 48 wrap through ray 0 and make 8 + 4 = 12 entries, one for each width.
    zvkQZRIsoline isoline = filled(48, 40, 4, inner, widths);
    ASSERT_EQ(isoline.GetEntryCount(), widths.size());
    isoline.ComputeShape(nullptr, options);
    // The length is computed even when the optional values are not asked for.
    EXPECT_GT(isoline.GetIsolineLength(), 0);
    EXPECT_EQ(isoline.GetFormCoefficient(), 0);
    EXPECT_EQ(isoline.GetEntropy(), 0);
    EXPECT_EQ(isoline.GetFractality(), 0);

    // The defaults: entropy over 10 intervals.
    isoline = filled(48, 40, 4, inner, widths);
    isoline.ComputeShape(optional, options);
    // The length is divided by the arc that a circle of the mean width covers over the same rays.
    // The widths add up to 57, so the mean is 4.75, and 12 of 48 rays are a quarter turn: the arc
    // is 4.75 * pi / 2, about 7.46.
    EXPECT_DOUBLE_EQ(isoline.GetFormCoefficient(),
                     isoline.GetIsolineLength() / (isoline.GetMeanIsolineRadius() * n * zvkTwoPi / 48));
    // The sample is const, so the entropy is computed on a temporary copy of it.
    EXPECT_DOUBLE_EQ(isoline.GetEntropy(), zvkDataSample(sample).ComputeEntropy(10));
    EXPECT_EQ(isoline.GetEntropyIntervals(), 0);
    EXPECT_DOUBLE_EQ(isoline.GetFractality(), dimension);
    EXPECT_DOUBLE_EQ(isoline.GetFractalityError(), error);

    options.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    // Option 4 governs the form coefficient and option 6 the fractality; both then stay 0 while
    // the entropy is still computed.
    options.SetUsed(4, false);
    options.SetUsed(6, false);
    isoline = filled(48, 40, 4, inner, widths);
    isoline.ComputeShape(optional, options);
    std::uint32_t intervals = 0;
    EXPECT_DOUBLE_EQ(isoline.GetEntropy(), zvkDataSample(sample).ComputeMaxEntropy(&intervals));
    // Only the maximum-entropy search reports the number of intervals it settled on; with a given
    // number the record keeps 0.
    EXPECT_EQ(isoline.GetEntropyIntervals(), static_cast<std::int32_t>(intervals));
    EXPECT_EQ(isoline.GetFormCoefficient(), 0);
    EXPECT_EQ(isoline.GetFractality(), 0);

    // A count of 0 searches too, without reporting the count.
    options.SetEntropyType(zvkQZRParameterOptions::SpecifiedIntervals);
    options.SetIntervalCount(0);
    isoline = filled(48, 40, 4, inner, widths);
    isoline.ComputeShape(optional, options);
    EXPECT_DOUBLE_EQ(isoline.GetEntropy(), zvkDataSample(sample).ComputeMaxEntropy());
    EXPECT_EQ(isoline.GetEntropyIntervals(), 0);
}

// The options read once for many isolines give what each isoline reading
// them itself gives, for every choice of the optional values.
TEST(QZRIsolineShape, AChoiceReadOnceGivesWhatTheOptionsGive)
{
    const std::vector<int>& widths = unevenWidths;
    const std::vector<int> inner(widths.size(), 20);
    zvkQZRParameterOptions search;
    search.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    zvkQZRParameterOptions fewIntervals;
    fewIntervals.SetIntervalCount(3);
    zvkQZRParameterOptions noneUsed;
    for (int i = 0; i < 11; ++i)
        noneUsed.SetUsed(i, false);
    const struct {
        const char* name;
        // A reference member set in braces keeps the temporary of the first case alive as long as
        // the array, so it is still valid in the loop.
        const zvkQZRParameterOptions& options;
    } cases[] = {{"defaults", zvkQZRParameterOptions()},
                 {"maximum-entropy search", search},
                 {"three intervals", fewIntervals},
                 {"nothing used", noneUsed}};
    for (const auto& c : cases) {
        zvkQZRIsoline expected = filled(48, 40, 4, inner, widths);
        expected.ComputeShape(optional, c.options);
        const zvkQZRIsoline::OptionalChoice choice = zvkQZRIsoline::OptionalChoice::Read(c.options);
        zvkQZRIsoline isoline = filled(48, 40, 4, inner, widths);
        isoline.ComputeShape(&choice);
        // Both records go through the same arithmetic on the same widths, so the results must be
        // equal to the last bit and need no tolerance.
        EXPECT_EQ(isoline.GetFormCoefficient(), expected.GetFormCoefficient()) << c.name;
        EXPECT_EQ(isoline.GetEntropy(), expected.GetEntropy()) << c.name;
        EXPECT_EQ(isoline.GetEntropyIntervals(), expected.GetEntropyIntervals()) << c.name;
        EXPECT_EQ(isoline.GetFractality(), expected.GetFractality()) << c.name;
        EXPECT_EQ(isoline.GetFractalityError(), expected.GetFractalityError()) << c.name;
        EXPECT_EQ(isoline.GetIsolineLength(), expected.GetIsolineLength()) << c.name;

        isoline = filled(48, 40, 4, inner, widths);
        // Without a choice only the optional values are left out; the length is the same as with
        // one.
        isoline.ComputeShape(nullptr);
        EXPECT_EQ(isoline.GetFormCoefficient(), 0) << c.name;
        EXPECT_EQ(isoline.GetEntropy(), 0) << c.name;
        EXPECT_EQ(isoline.GetFractality(), 0) << c.name;
        EXPECT_EQ(isoline.GetIsolineLength(), expected.GetIsolineLength()) << c.name;
    }
}

// The optional values are worked out when first read, from what the
// computation saw: options changed afterwards do not count, a copy taken
// before reads the same values, and a new Init drops them.
TEST(QZRIsolineShape, OptionalValuesReadLaterAreThoseOfTheComputation)
{
    const std::vector<int>& widths = unevenWidths;
    const zvkDataSample sample = unevenSample();
    double dimension = 0;
    double error = 0;
    ASSERT_TRUE(sample.ComputeFractalDimension(dimension, error));

    zvkQZRParameterOptions options;
    zvkQZRIsoline isoline = filled(48, 40, 4, std::vector<int>(widths.size(), 20), widths);
    isoline.ComputeShape(optional, options);
    // Taken before any optional value has been read, so the copy must carry all that is needed to
    // work them out by itself.
    const zvkQZRIsoline copy = isoline;
    // If the options were consulted only at reading time, the fractality would now be 0 and the
    // entropy would come from the search and not from 10 intervals.
    options.SetUsed(6, false);
    options.SetEntropyType(zvkQZRParameterOptions::MaximumEntropySearch);
    for (const zvkQZRIsoline* record : {&std::as_const(isoline), &copy}) {
        EXPECT_EQ(record->GetFractality(), dimension);
        EXPECT_EQ(record->GetFractalityError(), error);
        EXPECT_EQ(record->GetEntropy(), zvkDataSample(sample).ComputeEntropy(10));
        EXPECT_EQ(record->GetEntropyIntervals(), 0);
    }

    zvkQZRIsoline unread = filled(48, 40, 4, std::vector<int>(widths.size(), 20), widths);
    unread.ComputeShape(optional, options);
    // No value was read between the computation and this Init, so whatever was still waiting to be
    // worked out must be dropped here, or the reads below would return results for the old
    // entries.
    unread.Init(50, 0, 12, 12, 0, 0);
    EXPECT_EQ(unread.GetFractality(), 0);
    EXPECT_EQ(unread.GetEntropy(), 0);
    EXPECT_EQ(unread.GetFormCoefficient(), 0);
}

} // namespace
