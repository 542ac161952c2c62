/*
 * Checks the statistics, histograms, entropy, fractal dimension and polynomial fits of a data
 * sample, and the linear solver. The tests fill a sample value by value or with equal values, call
 * one calculation and compare it with numbers worked out by hand or by a plain form of the
 * formula. Statistics are computed on request and count as valid only until the sample changes.
 * Samples that are empty, too short or all equal get cases of their own, since the formulas would
 * divide by zero or take the logarithm of zero there.
 */
#include "imaging/numeric_linear_system.h"
#include "imaging/numeric_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

zvkDataSample sampleOf(std::initializer_list<double> values)
{
    zvkDataSample sample;
    for (const double value : values)
        sample.Add(value);
    return sample;
}

// count copies of each of 0 .. levels - 1, in that order.
zvkDataSample levels(int levelCount, int copies)
{
    // The values come out in rising order, so levels(3, 2) is 0, 0, 1, 1, 2, 2.
    zvkDataSample sample;
    for (int level = 0; level < levelCount; ++level)
        for (int i = 0; i < copies; ++i)
            sample.Add(level);
    return sample;
}

} // namespace

TEST(DataSample, StatisticsOfASample)
{
    zvkDataSample sample = sampleOf({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_FALSE(sample.AreStatisticsValid());
    sample.ComputeStatistics();
    EXPECT_TRUE(sample.AreStatisticsValid());
    EXPECT_EQ(sample.GetMaximum(), 9);
    EXPECT_EQ(sample.GetMinimum(), 2);
    EXPECT_EQ(sample.GetSum(), 40);
    EXPECT_EQ(sample.GetMean(), 5);
    // The squared deviations from the mean 5 add up to 32, and the deviation divides them by n -
    // 1: sqrt(32 / 7) = 2.138.
    EXPECT_NEAR(sample.GetStdDeviation(), 2.138089935299395, 1e-14);
    // The fourth powers of the deviations add up to 356. Their mean 44.5 over (32 / 7)^2 is 2.129,
    // and one over its square root is 0.685.
    EXPECT_NEAR(sample.GetCounterKurtosis(), 0.6852861156533591, 1e-14);
    EXPECT_NEAR(sample.GetSkewness(), 0.8184875533567996, 1e-14);
    EXPECT_NEAR(sample.GetExcessKurtosis(), 0.940624999999998, 1e-13);
    // The first flag takes the values about the mean and the second divides by n - 1 instead of n:
    // here 32 / 8 = 4, below the plain sum 40 over 7.
    EXPECT_EQ(sample.GetMoment(2, true, false), 4);
    EXPECT_EQ(sample.GetMoment(1, false, true), 40.0 / 7);

    sample.Add(1);
    EXPECT_FALSE(sample.AreStatisticsValid());
    // Once the statistics are out of date the getter gives 0, not the former mean of 5.
    EXPECT_EQ(sample.GetMean(), 0);

    zvkDataSample one(1, 3.5);
    one.ComputeStatistics();
    EXPECT_EQ(one.GetMaximum(), 3.5);
    EXPECT_EQ(one.GetMinimum(), 3.5);
    EXPECT_EQ(one.GetMean(), 3.5);
    // With one value n - 1 is 0, so the deviation has to be set to 0 instead of being divided out.
    EXPECT_EQ(one.GetStdDeviation(), 0);
    EXPECT_EQ(one.GetMoment(2, false, false), 0);
    EXPECT_EQ(one.GetSkewness(), 0);

    zvkDataSample resized(2, 1);
    resized.ComputeStatistics();
    // The second argument fills the places that are added, so the values become 1, 1, 7, 7.
    resized.Resize(4, 7);
    EXPECT_FALSE(resized.AreStatisticsValid());
    EXPECT_EQ(resized[3], 7);
    resized.Clear();
    EXPECT_EQ(resized.GetCount(), 0u);
    EXPECT_EQ(resized.GetStep(), 1.0);
}

TEST(DataSample, HistogramIntervalsAreOpenBelowAndClosedAbove)
{
    zvkDataSample sample;
    for (int i = 0; i <= 9; ++i)
        sample.Add(i);
    const zvkSampleHistogram histogram = sample.GetHistogram(3, false);
    EXPECT_EQ(histogram.GetValueCount(), 10u);
    EXPECT_EQ(histogram.GetIntervalCount(), 3u);
    EXPECT_EQ(histogram.GetMinimum(), 0);
    EXPECT_EQ(histogram.GetMaximum(), 9);
    EXPECT_EQ(histogram.GetWidths(), (std::vector<double>{3, 3, 3}));
    // The bounds are 3, 6 and 9, and each belongs to the interval below it. The minimum would fall
    // outside an interval open below, so the first one takes it too: 0 to 3 are four values.
    EXPECT_EQ(histogram.GetCounts(), (std::vector<std::uint32_t>{4, 3, 3}));
    EXPECT_EQ(histogram.GetFrequencies(), (std::vector<double>{0.4, 0.3, 0.3}));
    const struct {
        double x;
        std::uint32_t bin;
    } bins[] = {{-5, 0}, {0, 0}, {3, 0}, {3.01, 1}, {6, 1}, {9, 2}, {50, 2}};
    // Values outside the range go to the nearest end interval instead of failing.
    for (const auto& c : bins)
        EXPECT_EQ(histogram.GetBinIndex(c.x), c.bin) << c.x;

    // The flag asks for an odd number of intervals: 4 is raised to 5, while 5 stays.
    EXPECT_EQ(sample.GetHistogram(4, true).GetIntervalCount(), 5u);
    EXPECT_EQ(sample.GetHistogram(5, true).GetIntervalCount(), 5u);
    const zvkSampleHistogram copy = sample.GetHistogram(4, false);
    // The intervals are 2.25 wide with bounds 2.25, 4.5, 6.75 and 9, which hold 0 to 2, 3 and 4, 5
    // and 6, and 7 to 9.
    EXPECT_EQ(copy.GetCounts(), (std::vector<std::uint32_t>{3, 2, 2, 3}));

    // The sample is a temporary and gone after this statement, so the histogram has to stand on
    // its own.
    const zvkSampleHistogram none = zvkDataSample().GetHistogram(4, false);
    EXPECT_EQ(none.GetIntervalCount(), 0u);
    EXPECT_TRUE(none.GetCounts().empty());
    EXPECT_EQ(none.GetBinIndex(1), 0u);
}

TEST(DataSample, EqualValuesFallIntoTheFirstInterval)
{
    zvkDataSample sample(6, 2.5);
    const zvkSampleHistogram histogram = sample.GetHistogram(4, false);
    EXPECT_EQ(histogram.GetStdDeviation(), 0);
    // The range is 0 and so is each width, which leaves nothing to divide by; all six values go to
    // the first interval. With its share at 1 the entropy is 0.
    EXPECT_EQ(histogram.GetCounts(), (std::vector<std::uint32_t>{6, 0, 0, 0}));
    EXPECT_EQ(sample.ComputeEntropy(4), 0);
    std::uint32_t count = 0;
    EXPECT_EQ(sample.ComputeMaxEntropy(&count), 0);
    EXPECT_EQ(count, 1u);
}

TEST(DataSample, AutomaticIntervalCountIsAtLeastOne)
{
    // 4 · log10(n / 10) / counter-kurtosis: 5.16 for this sample.
    zvkDataSample spread = levels(5, 20);
    // The count is cut to 5, which is odd already, so the flag in the next line changes nothing.
    EXPECT_EQ(spread.GetHistogram(0, false).GetIntervalCount(), 5u);
    EXPECT_EQ(spread.GetHistogram(0, true).GetIntervalCount(), 5u);

    // The formula gives 0, a negative count or NaN for these.
    for (zvkDataSample sample : {levels(10, 1), levels(3, 1), zvkDataSample(20, 1.0)}) {
        const zvkSampleHistogram histogram = sample.GetHistogram(0, false);
        // Ten values give log10(1) = 0, three give a negative logarithm, and equal values have no
        // kurtosis to divide by. Each ends with one interval holding the whole sample.
        EXPECT_EQ(histogram.GetIntervalCount(), 1u);
        EXPECT_EQ(histogram.GetCounts(), std::vector<std::uint32_t>{sample.GetCount()});
    }
}

TEST(DataSample, EntropyAndItsMaximum)
{
    zvkDataSample four = sampleOf({1, 2, 3, 4});
    // Two intervals of width 1.5 split the sample into 1, 2 and 3, 4. Two shares of one half have
    // the entropy log 2.
    EXPECT_DOUBLE_EQ(four.ComputeEntropy(2), std::log(2.0));
    EXPECT_EQ(zvkDataSample(1, 1).ComputeEntropy(2), 0);

    const struct {
        zvkDataSample sample;
        double entropy;
        std::uint32_t count;
    } cases[] = {
        {levels(5, 20), std::log(5.0), 5},
        {levels(8, 2), std::log(8.0), 8},
        {sampleOf({1, 2}), std::log(2.0), 3},
        {sampleOf({1, 1}), 0, 1},
    };
    for (auto c : cases) {
        std::uint32_t count = 0;
        EXPECT_DOUBLE_EQ(c.sample.ComputeMaxEntropy(&count), c.entropy) << c.sample.GetCount();
        EXPECT_EQ(count, c.count) << c.sample.GetCount();
        // A count of 0 asks for the largest entropy over the interval counts, so it has to agree
        // with ComputeMaxEntropy.
        EXPECT_DOUBLE_EQ(c.sample.ComputeEntropy(0), c.entropy) << c.sample.GetCount();
    }

    // A sample of one value returns before the count is written, unlike two equal values, which
    // report a count of 1.
    std::uint32_t untouched = 77;
    EXPECT_EQ(zvkDataSample(1, 1).ComputeMaxEntropy(&untouched), 0);
    EXPECT_EQ(untouched, 77u);
}

TEST(DataSample, FractalDimensionOfAStraightLineIsOne)
{
    // The curve has one point for each k from 1 to below n / 2. Five values give only k = 1, and
    // six give the two points that a line needs.
    for (std::uint32_t n = 0; n < 6; ++n) {
        zvkDataSample tooShort;
        for (std::uint32_t i = 0; i < n; ++i)
            tooShort.Add(i);
        double dimension = -1, error = -1;
        EXPECT_FALSE(tooShort.ComputeFractalDimension(dimension, error)) << n;
    }
    for (std::uint32_t n : {6u, 7u, 100u, 361u}) {
        zvkDataSample line;
        for (std::uint32_t i = 0; i < n; ++i)
            line.Add(3.0 * i - 7);
        double dimension = -1, error = -1;
        ASSERT_TRUE(line.ComputeFractalDimension(dimension, error)) << n;
        // On a straight line of slope 3 the curve length for k is 3 (n - 1) / k. Its negative
        // logarithm rises by exactly log k, so the fitted slope is 1 whatever the line's slope and
        // offset.
        EXPECT_NEAR(dimension, 1, 1e-12) << n;
        EXPECT_NEAR(error, 0, 1e-12) << n;
    }

    // Noise fills nearly the plane.
    zvkDataSample noise;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(0, 10);
    for (int i = 0; i < 200; ++i)
        noise.Add(value(random));
    double dimension = 0, error = 0;
    ASSERT_TRUE(noise.ComputeFractalDimension(dimension, error));
    EXPECT_GT(dimension, 1.5);
    EXPECT_GT(error, 0);
}

// A curve without length for some k (values that repeat with period k, or
// are all equal) has no logarithm, and neither has a sample holding a value
// that is not finite: the fit fails and the outputs stay as they were.
TEST(DataSample, FractalDimensionFailsWithoutALogarithm)
{
    // Builds a sample of n values from a function of the index.
    const auto sample = [](std::uint32_t n, auto value) {
        zvkDataSample values;
        for (std::uint32_t i = 0; i < n; ++i)
            values.Add(value(i));
        return values;
    };
    const struct {
        const char* name;
        zvkDataSample values;
    } cases[] = {
        {"all equal", zvkDataSample(32, 4.0)},
        {"period 3", sample(40, [](std::uint32_t i) { return i % 3 * 1.5; })},
        {"a NaN", sample(40, [](std::uint32_t i) { return i == 17 ? std::nan("") : i * 2.0; })},
        {"an infinity", sample(40, [](std::uint32_t i) { return i == 3 ? HUGE_VAL : i * 2.0; })},
    };
    for (const auto& c : cases) {
        // 7 is no result of a fit, so finding it afterwards proves that a failed call leaves both
        // outputs alone.
        double dimension = 7, error = 7;
        EXPECT_FALSE(c.values.ComputeFractalDimension(dimension, error)) << c.name;
        EXPECT_EQ(dimension, 7) << c.name;
        EXPECT_EQ(error, 7) << c.name;
    }
}

// The dimension's sums are the formula's, curve after curve, each summed in
// rising order: the faster evaluation must give the same bits, for fractions
// and for whole values such as isoline widths (summed apart as integers).
TEST(DataSample, FractalDimensionKeepsTheOrderOfEverySum)
{
    std::mt19937 random(11);
    const struct {
        std::size_t n;
        bool whole;
        std::uint32_t spread;
    } cases[] = {
        {6, false, 100000},  {7, false, 100000},   {9, false, 100000},    {10, false, 100000},
        {33, false, 100000}, {257, false, 100000}, {1280, false, 100000}, {6, true, 3},
        {41, true, 50},      {1280, true, 400},    {2561, true, 1000},    {300, true, 1u << 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << (c.whole ? " whole" : " fractions"));
        std::vector<double> values(c.n);
        zvkDataSample sample;
        for (double& value : values) {
            const auto drawn = static_cast<double>(random() % c.spread);
            // Sevenths are mostly not exact in binary, so a changed order of additions would show
            // in the last bits. Whole values are moved to lie on both sides of zero: a spread of 3
            // gives -1, 0 and 1. As drawn is a double, the unsigned spread cannot make the
            // difference wrap round.
            value = c.whole ? drawn - c.spread / 2 : drawn / 7.0;
            sample.Add(value);
        }
        zvkDataSample curve;
        for (std::size_t k = 1; k < c.n / 2; ++k) {
            double lengths = 0;
            for (std::size_t m = 0; m < k; ++m) {
                double length = 0;
                // Each curve starts at m and takes every k-th value: with n = 7, k = 2 and m = 1
                // it runs over the values 1, 3 and 5.
                for (std::size_t j = 1; m + j * k <= c.n - 1; ++j)
                    length += std::fabs(values[m + j * k] - values[m + (j - 1) * k]);
                // The division comes first and drops the remainder, giving the span the curve
                // really covers: (7 - 1 - 1) / 2 * 2 = 4, not 5. The next line stretches the
                // length from that span to the whole n - 1.
                const double steps = static_cast<double>((c.n - 1 - m) / k * k);
                lengths += length * static_cast<double>(c.n - 1) / steps / static_cast<double>(k);
            }
            // The minus sign turns lengths that fall with k into rising points, so that the slope
            // itself is the dimension. Point i - 1 belongs to k = i.
            curve.Add(-std::log(lengths / static_cast<double>(k)));
        }
        // Kind 2 fits against the logarithm, and the offset 1 makes the first point log 1, in step
        // with k.
        const std::vector<double> line = curve.FitPolynomial(1, 0, 2, 1.0);
        ASSERT_EQ(line.size(), 2u);
        double squares = 0;
        for (std::uint32_t i = 1; i <= curve.GetCount(); ++i) {
            const double deviation = curve[i - 1] - (line[0] + line[1] * std::log(static_cast<double>(i)));
            squares += deviation * deviation;
        }
        double dimension = 0, error = 0;
        ASSERT_TRUE(sample.ComputeFractalDimension(dimension, error));
        // Compared for equality and not within a tolerance, since the order of the sums is what is
        // under test.
        EXPECT_EQ(dimension, line[1]);
        EXPECT_EQ(error, std::sqrt(squares / (curve.GetCount() - 1)));
    }
}

TEST(DataSample, FitPolynomial)
{
    zvkDataSample steps = sampleOf({1, 3, 5});
    const struct {
        // The coefficients are listed from the lowest power up. Powers 0 to -1 fit 3 / x + 2,
        // which gives 5, 3.5 and 3 at x = 1, 2, 3.
        int highest, lowest, kind;
        // The offset is the x of the first value and the step the distance to the next: 1, 3, 5
        // from x = 2 on is -3 + 2 x, while a step of 0.5 from 0 doubles the slope to 4.
        double offset, step;
        std::vector<double> y;
        std::vector<double> coefficients;
    } cases[] = {
        {1, 0, 3, 0, 1, {1, 3, 5}, {1, 2}},
        {1, 0, 0, 2, 1, {1, 3, 5}, {-3, 2}},
        {1, 0, 1, 0, 0.5, {1, 3, 5}, {1, 4}},
        {2, 0, 3, 0, 1, {0, 1, 4, 9}, {0, 0, 1}},
        {2, 1, 3, 1, 1, {2, 6, 12}, {1, 1}},
        {0, -1, 3, 1, 1, {5, 3.5, 3}, {3, 2}},
        {1, 0, 2, 1, 1, {2, 2 + 3 * std::log(2.0), 2 + 3 * std::log(3.0)}, {2, 3}},
    };
    for (const auto& c : cases) {
        zvkDataSample sample;
        for (double y : c.y)
            sample.Add(y);
        sample.SetStep(c.step);
        const std::vector<double> fitted = sample.FitPolynomial(c.highest, c.lowest, c.kind, c.offset);
        ASSERT_EQ(fitted.size(), c.coefficients.size()) << c.highest << c.lowest << c.kind;
        for (std::size_t i = 0; i < fitted.size(); ++i)
            EXPECT_NEAR(fitted[i], c.coefficients[i], 1e-9) << c.highest << c.lowest << c.kind << " #" << i;
    }
    // There is no fit when the highest power lies below the lowest, or when there are fewer values
    // than coefficients; the result is then empty.
    EXPECT_TRUE(steps.FitPolynomial(0, 1, 3, 0).empty());
    EXPECT_TRUE(sampleOf({4}).FitPolynomial(1, 0, 3, 0).empty());
    EXPECT_TRUE(zvkDataSample().FitPolynomial(1, 0, 3, 0).empty());
}

TEST(LinearSystem, CompletePivotingSolvesSeveralRightHandSides)
{
    // A = [[1, 2, 3], [0, 1, 4], [5, 6, 0]], stored by columns; the two
    // right-hand sides belong to x = (1, 2, 3) and x = (-1, 0, 2).
    double a[] = {1, 0, 5, 2, 1, 6, 3, 4, 0};
    // The right-hand sides go in one after the other and are overwritten by the solutions. The
    // first is 1 + 2 * 2 + 3 * 3 = 14, 2 + 4 * 3 = 14 and 5 + 6 * 2 = 17.
    double b[] = {14, 14, 17, 5, 8, -5};
    ASSERT_EQ(zvkSolveLinearSystem(b, a, 3, 2, 1e-6), 0);
    const double expected[] = {1, 2, 3, -1, 0, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(b[i], expected[i], 1e-12) << i;

    double singular[] = {1, 2, 2, 4};
    double rhs[] = {1, 2};
    // With 4 as the first pivot, what remains is 1 - 2 * 2 / 4 = 0, so there is no second pivot
    // and the result is -2.
    EXPECT_EQ(zvkSolveLinearSystem(rhs, singular, 2, 1, 1e-6), -2);
    double tiny[] = {1e-7, 0, 0, 1e-7};
    double rhs2[] = {1, 1};
    // The last argument is the smallest pivot accepted, in absolute terms: 1e-7 fails against 1e-6
    // although the matrix can be inverted, and passes against 1e-8 below.
    EXPECT_EQ(zvkSolveLinearSystem(rhs2, tiny, 2, 1, 1e-6), -2);
    double scaled[] = {1e-7, 0, 0, 1e-7};
    double rhs3[] = {1, 1};
    EXPECT_EQ(zvkSolveLinearSystem(rhs3, scaled, 2, 1, 1e-8), 0);
    EXPECT_NEAR(rhs3[0], 1e7, 1e-3);
}
