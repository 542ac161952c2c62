// Histograms of a sample and the entropy measures built on them.
#include "foundation/rounding.h"
#include "imaging/numeric_sample.h"

#include <algorithm>
#include <cmath>

std::uint32_t zvkSampleHistogram::GetBinIndex(double x) const
{
    // The search below leaves out the last end, which needs at least one interval to exist.
    if (m_upperEnds.empty())
        return 0;
    // The upper ends never decrease, so the first one not below x is found by
    // bisection; a value above them all goes into the last interval.
    const auto found = std::partition_point(m_upperEnds.begin(), m_upperEnds.end() - 1,
                                            [x](double upperEnd) { return upperEnd < x; });
    // The last interval is the fallback, so the index stays in range. With ends 2, 4, 6, a value
    // of 2 gives 0, 2.5 gives 1 and 9 gives 2.
    return static_cast<std::uint32_t>(found - m_upperEnds.begin());
}

zvkSampleHistogram zvkDataSample::GetHistogram(std::uint32_t intervalCount, bool makeOdd)
{
    zvkSampleHistogram histogram;
    if (m_values.empty())
        return histogram;
    // The range, the deviation and the automatic count all read the cached statistics, so these
    // must be current first.
    if (!m_statisticsValid)
        ComputeStatistics();
    const double n = static_cast<double>(m_values.size());
    if (intervalCount == 0) {
        // With 1000 values and a counter-kurtosis of 0.5 this is 4 * 2 / 0.5 = 16. Equal values
        // make the counter-kurtosis NaN, which fails the comparison below and so also gives one
        // interval.
        const double automatic = zvkRound(4 * std::log10(n / 10) / m_counterKurtosis);
        // Small or uniform samples make the formula give no usable count.
        intervalCount = automatic >= 1 ? static_cast<std::uint32_t>(std::min(automatic, 4294967295.0)) : 1;
    }
    // The largest 32-bit count is odd already, so the increment cannot overflow.
    if (makeOdd && intervalCount % 2 == 0)
        ++intervalCount;

    histogram.m_valueCount = static_cast<std::uint32_t>(m_values.size());
    histogram.m_intervalCount = intervalCount;
    histogram.m_minimum = m_minimum;
    histogram.m_maximum = m_maximum;
    histogram.m_stdDeviation = m_stdDeviation;
    // Equal values give width 0; every upper end then equals the minimum and all values land in
    // interval 0.
    const double width = (m_maximum - m_minimum) / intervalCount;
    histogram.m_widths.assign(intervalCount, width);
    histogram.m_upperEnds.resize(intervalCount);
    // Rounding in the running sum can leave the last end slightly below the maximum; GetBinIndex
    // still puts the maximum in the last interval.
    double upperEnd = m_minimum;
    for (std::uint32_t i = 0; i < intervalCount; ++i)
        histogram.m_upperEnds[i] = upperEnd += histogram.m_widths[i];
    histogram.m_counts.assign(intervalCount, 0);
    for (const double value : m_values)
        ++histogram.m_counts[histogram.GetBinIndex(value)];
    histogram.m_frequencies.resize(intervalCount);
    for (std::uint32_t i = 0; i < intervalCount; ++i)
        histogram.m_frequencies[i] = histogram.m_counts[i] / n;
    return histogram;
}

double zvkDataSample::ComputeEntropy(std::uint32_t intervalCount)
{
    // ComputeMaxEntropy calls back with counts of at least 1, so the two do not recurse endlessly.
    if (intervalCount == 0)
        return ComputeMaxEntropy();
    if (m_values.size() < 2)
        return 0;
    const zvkSampleHistogram histogram = GetHistogram(intervalCount, false);
    double sum = 0;
    for (const double p : histogram.GetFrequencies()) {
        // An empty interval adds nothing; 0 * log(0) would turn the sum into NaN.
        if (p > 0)
            sum += p * std::log(p);
    }
    return -sum;
}

double zvkDataSample::ComputeMaxEntropy(std::uint32_t* intervalCount)
{
    // The interval count is not written in this case.
    if (m_values.size() < 2)
        return 0;
    constexpr double tolerance = 0.01;
    const std::uint64_t n = m_values.size();
    auto entropy = [this](std::uint64_t count) {
        return ComputeEntropy(static_cast<std::uint32_t>(std::min<std::uint64_t>(count, 4294967295u)));
    };

    // Counts 3, 4, 6, 10, 18, ... until the entropy settles.
    std::uint64_t previousCount = 2;
    double previousEntropy = entropy(2);
    double lastEntropy = 0;
    // The step must be small against both the previous count and count + 1, so one chance
    // agreement does not end the search. On a break the previous count and entropy stay as they
    // were, and the walk down starts from them.
    for (unsigned i = 0; previousCount < n; ++i) {
        const std::uint64_t count = (std::uint64_t{1} << i) + 2;
        lastEntropy = entropy(count);
        if (std::fabs(lastEntropy - previousEntropy) < tolerance &&
            std::fabs(lastEntropy - entropy(count + 1)) < tolerance)
            break;
        previousCount = count;
        previousEntropy = lastEntropy;
    }
    // Then down to the smallest count that still gives that entropy.
    if (std::fabs(lastEntropy - previousEntropy) < tolerance) {
        // Each probe builds a whole histogram. The walk stops one below the smallest count in the
        // unbroken run that fits, hence the + 1 below: starting from 4, if 3 fits and 2 does not,
        // the result is 3.
        while (previousCount > 0) {
            --previousCount;
            if (std::fabs(entropy(std::max<std::uint64_t>(previousCount, 1)) - previousEntropy) >= tolerance)
                break;
        }
    }
    if (intervalCount)
        *intervalCount = static_cast<std::uint32_t>(previousCount + 1);
    return previousEntropy;
}
