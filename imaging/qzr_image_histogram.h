#pragma once
// The 256-bin intensity histogram of an 8-bit grey picture and the statistics
// that the analysis takes from it. A plain value: no heap memory, copied
// member by member.
#include <array>
#include <cstdint>
#include <string>

class zvkQZRImageHistogram {
public:
    static constexpr int LevelCount = 256;

    zvkQZRImageHistogram() = default;

    // Every count and every statistic back to 0.
    void Clear();

    std::uint32_t GetCount(std::uint8_t level) const { return m_counts[level]; }
    void SetCount(std::uint8_t level, std::uint32_t count) { m_counts[level] = count; }
    void IncrementCount(std::uint8_t level) { ++m_counts[level]; }

    // Recomputes every statistic from the counts and returns the noise level;
    // 0 for an empty histogram. Changing the counts leaves the statistics as
    // they were until this is called again.
    std::uint8_t ComputeStatistics();

    // The noise-level rule on a cumulative array counted from the top
    // (entry L = pixels of level L or brighter, entry 0 = all pixels).
    // Walking down, the first level below 158 at which the latest rise is at
    // least 1 % of all pixels and larger than the rise before it gives that
    // level + 1; 0 when none does, or for null.
    static std::uint8_t NoiseLevel(const std::uint32_t* cumulativeFromTop);

    // Moves every count by levels (negative: darker). What would leave the
    // range piles up on level 0 or 255, so the total is kept. Statistics are
    // not recomputed.
    void Shift(int levels);

    // Sum of the counts of first..last, both included; 0 when first > last.
    std::uint32_t SumRange(std::uint8_t first, std::uint8_t last) const;

    // Bin by bin: the other's counts added / the absolute difference to them.
    void AddCounts(const zvkQZRImageHistogram& other);
    void AbsoluteDifference(const zvkQZRImageHistogram& other);

    // A header line and one "level<TAB>count" line per level, CR LF ends;
    // false when the file cannot be written (an existing file is then kept).
    bool SaveToTextFile(const std::string& path) const;

    std::uint8_t GetMaximumLevel() const { return m_maximumLevel; }
    std::uint8_t GetMinimumLevel() const { return m_minimumLevel; }
    std::uint8_t GetPeakLevel() const { return m_peakLevel; }
    std::uint8_t GetNoiseLevel() const { return m_noiseLevel; }
    double GetMean() const { return m_mean; }
    double GetRMSDeviation() const { return m_rmsDeviation; }
    double GetMedian() const { return m_median; }

private:
    // Returns the pixel count.
    std::uint64_t computeMeanAndRange();
    void computeDeviationAndMedian(std::uint64_t pixelCount);
    void computePeak();
    std::uint8_t computeNoiseLevel() const;

    std::array<std::uint32_t, LevelCount> m_counts{};
    std::uint8_t m_maximumLevel = 0;
    std::uint8_t m_minimumLevel = 0;
    std::uint8_t m_peakLevel = 0;
    std::uint8_t m_noiseLevel = 0;
    double m_mean = 0.0;
    double m_rmsDeviation = 0.0;
    double m_median = 0.0;
};
