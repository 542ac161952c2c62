#pragma once
// A sample of doubles with cached statistics, and what is computed from it:
// histograms, Shannon entropy, the Higuchi fractal dimension, least-squares
// polynomials and smoothing.
#include <cstdint>
#include <vector>

class zvkFilterKernel;

// Equal-width intervals over a sample. Interval i covers
// (minimum + the widths before it, minimum + the widths up to it], summed
// interval by interval; the first also holds the minimum.
class zvkSampleHistogram {
public:
    std::uint32_t GetValueCount() const { return m_valueCount; }
    std::uint32_t GetIntervalCount() const { return m_intervalCount; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    double GetStdDeviation() const { return m_stdDeviation; }
    const std::vector<double>& GetWidths() const { return m_widths; }
    const std::vector<std::uint32_t>& GetCounts() const { return m_counts; }
    // count / value count per interval.
    const std::vector<double>& GetFrequencies() const { return m_frequencies; }

    // The first interval whose upper end is not below x, the last one for
    // larger values; 0 when there are no intervals.
    std::uint32_t GetBinIndex(double x) const;

private:
    friend class zvkDataSample;

    std::uint32_t m_valueCount = 0;
    std::uint32_t m_intervalCount = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_stdDeviation = 0;
    std::vector<double> m_widths;
    std::vector<std::uint32_t> m_counts;
    std::vector<double> m_frequencies;
    // Upper end of each interval: the running sum of the widths.
    std::vector<double> m_upperEnds;
};

class zvkDataSample {
public:
    zvkDataSample() = default;
    zvkDataSample(std::uint32_t count, double value);

    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(m_values.size()); }
    // No index check; writing through it keeps the cached statistics.
    double& operator[](std::uint32_t i) { return m_values[i]; }
    double operator[](std::uint32_t i) const { return m_values[i]; }

    // Each change of the values drops the cached statistics.
    void Add(double value);
    void Resize(std::uint32_t count, double fill);
    void Clear();
    void ResetStatistics();

    // Spacing of the abscissa of polynomial fits of kind 1.
    double GetStep() const { return m_step; }
    void SetStep(double step) { m_step = step; }

    void ComputeStatistics();
    // The cached statistics, valid after ComputeStatistics until the values
    // change (all 0 before).
    bool AreStatisticsValid() const { return m_statisticsValid; }
    double GetMaximum() const { return m_maximum; }
    double GetMinimum() const { return m_minimum; }
    double GetMean() const { return m_mean; }
    double GetStdDeviation() const { return m_stdDeviation; }
    double GetCounterKurtosis() const { return m_counterKurtosis; }
    double GetSkewness() const { return m_skewness; }
    double GetExcessKurtosis() const { return m_excessKurtosis; }
    double GetSum() const { return m_sum; }

    // Sum of (x - cached mean, or x) to the power, over n - 1 for a sample
    // moment, else over n; 0 for fewer than two values.
    double GetMoment(int power, bool centred, bool sample) const;

    // intervalCount 0 asks for the count from the sample's size and shape.
    zvkSampleHistogram GetHistogram(std::uint32_t intervalCount, bool makeOdd);
    // Over intervalCount intervals; 0 asks for ComputeMaxEntropy.
    double ComputeEntropy(std::uint32_t intervalCount);
    // The entropy where more intervals stop adding to it, and the interval
    // count at which it is reached.
    double ComputeMaxEntropy(std::uint32_t* intervalCount = nullptr);

    bool ComputeFractalDimension(double& dimension, double& error) const;
    // Least-squares coefficients of the powers lowestPower..highestPower, in
    // that order, over the abscissas i * step (kind 1), ln(i + offset)
    // (kind 2) or i + offset (any other kind). Empty when the fit fails.
    std::vector<double> FitPolynomial(int highestPower, int lowestPower, int abscissaKind, double abscissaOffset) const;

    // Smooths the values with the kernel; past the ends the sample wraps
    // round (circular) or is mirrored at the end values.
    void Convolve(const zvkFilterKernel& kernel, bool circular);

private:
    std::vector<double> m_values;
    double m_step = 1.0;
    bool m_statisticsValid = false;
    double m_maximum = 0;
    double m_minimum = 0;
    double m_mean = 0;
    double m_stdDeviation = 0;
    double m_counterKurtosis = 0;
    double m_skewness = 0;
    double m_excessKurtosis = 0;
    double m_sum = 0;
};
