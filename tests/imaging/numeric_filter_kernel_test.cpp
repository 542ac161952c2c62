/*
 * Checks how filter kernels are sized and weighted, and what convolving a sample with one does to
 * its values. Each convolution test fills a sample, runs Convolve, which overwrites the values in
 * place, and reads the results back. Both treatments of the ends are covered, the circular and the
 * mirrored one, along with samples too short for the kernel. Statistics do not survive a
 * convolution and have to be computed again before they are read.
 */
#include "imaging/numeric_filter_kernel.h"
#include "imaging/numeric_sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> valuesOf(const zvkDataSample& sample)
{
    std::vector<double> values;
    for (std::uint32_t i = 0; i < sample.GetCount(); ++i)
        values.push_back(sample[i]);
    return values;
}

zvkDataSample sampleOf(const std::vector<double>& values)
{
    zvkDataSample sample;
    for (const double value : values)
        sample.Add(value);
    return sample;
}

} // namespace

TEST(FilterKernel, WidthIsOddAndAtLeastThree)
{
    const struct {
        std::uint32_t asked, width;
    } cases[] = {{0, 3}, {2, 3}, {3, 3}, {4, 3}, {15, 15}, {16, 15}};
    // Widths below 3 are raised to 3 and even ones go down to the next odd number, so 16 gives 15.
    // Weights start at zero.
    for (const auto& c : cases) {
        const zvkFilterKernel kernel(7, c.asked);
        EXPECT_EQ(kernel.GetWidth(), c.width) << c.asked;
        EXPECT_EQ(kernel.GetKind(), 7);
        for (std::uint32_t i = 0; i < kernel.GetWidth(); ++i)
            EXPECT_EQ(kernel.GetWeight(i), 0) << c.asked;
    }

    const zvkFilterKernel box = zvkFilterKernel::MakeBox(15, true);
    EXPECT_EQ(box.GetKind(), zvkFilterKernel::Box);
    for (std::uint32_t i = 0; i < 15; ++i)
        EXPECT_EQ(box.GetWeight(i), 1.0 / 15);
    const zvkFilterKernel ones = zvkFilterKernel::MakeBox(4, false);
    EXPECT_EQ(ones.GetWidth(), 3u);
    EXPECT_EQ(ones.GetWeight(2), 1.0);

    zvkFilterKernel zeros(0, 5);
    // The weights add up to 0, and dividing by that sum would turn them into NaN; they have to
    // stay zero.
    zeros.Normalize();
    EXPECT_EQ(zeros.GetWeight(0), 0);
}

TEST(Convolve, WrapsRoundOrMirrorsAtTheEnds)
{
    const zvkFilterKernel box3 = zvkFilterKernel::MakeBox(3, true);
    zvkDataSample circular = sampleOf({0, 0, 3});
    circular.ComputeStatistics();
    // The window of three covers the whole sample at each position, so each mean is 3 / 3 = 1.
    circular.Convolve(box3, true);
    EXPECT_FALSE(circular.AreStatisticsValid());
    EXPECT_EQ(valuesOf(circular), (std::vector<double>{1, 1, 1}));

    zvkDataSample mirrored = sampleOf({0, 0, 3});
    // The mirror does not repeat the end value: beyond the last value lies the middle one again,
    // giving (0 + 3 + 0) / 3 = 1. Repeating the 3 would give 2.
    mirrored.Convolve(box3, false);
    EXPECT_EQ(valuesOf(mirrored), (std::vector<double>{0, 1, 1}));

    // Half the width 5 is 2: two values wrap round, but cannot be mirrored
    // without leaving the sample; one value is too few either way.
    const zvkFilterKernel box5 = zvkFilterKernel::MakeBox(5, false);
    const struct {
        std::vector<double> values;
        bool circular;
        std::vector<double> result;
    } small[] = {
        {{1, 2}, true, {7, 8}}, {{1, 2}, false, {1, 2}}, {{4}, true, {4}},
        {{4}, false, {4}},      {{}, true, {}},          {{1, 2, 3}, false, {11, 10, 9}},
    };
    for (const auto& c : small) {
        zvkDataSample sample = sampleOf(c.values);
        sample.ComputeStatistics();
        // For {1, 2} going round, the first window reads 1, 2, 1, 2, 1 and adds up to 7. For {1,
        // 2, 3} mirrored it reads 3, 2, 1, 2, 3, which is 11.
        sample.Convolve(box5, c.circular);
        EXPECT_EQ(valuesOf(sample), c.result) << c.values.size() << c.circular;
    }
}

TEST(Convolve, CircularBoxSmoothingKeepsTheSum)
{
    zvkDataSample sample;
    for (int i = 0; i < 360; ++i)
        sample.Add(i < 90 ? 10 : i % 7);
    sample.ComputeStatistics();
    const double sum = sample.GetSum();
    sample.Convolve(zvkFilterKernel::MakeBox(15, true), true);
    sample.ComputeStatistics();
    // Going round, each value enters 15 windows with a weight of 1/15, so the sum is kept up to
    // rounding.
    EXPECT_NEAR(sample.GetSum(), sum, 1e-9);
    // The window of 45 spans 38 to 52, all tens; that of 89 reaches 96 and takes in smaller
    // values.
    EXPECT_NEAR(sample[45], 10, 1e-12);
    EXPECT_LT(sample[89], 10);
}
