/*
 * Derives statistics from 256 bin counts and edits those counts in place. ComputeStatistics is the
 * single entry to the private steps: the first pass gives pixel count, range and mean, the second
 * needs that mean for the deviation, and the peak search needs range, mean and deviation together.
 * The noise level depends on the counts alone, turned into sums from the brightest level down.
 * Shifting, adding and differencing touch only the counts, so statistics read after them are the
 * old ones until ComputeStatistics runs again.
 */
#include "imaging/qzr_image_histogram.h"

#include "foundation/atomic_file_writer.h"
#include "foundation/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Below this level a rise may set the noise level; rises above it are
// carried down to it.
constexpr int noiseLevelCeiling = 158;

void appendNumber(std::string& text, std::uint32_t value)
{
    // A 32-bit value has at most 10 digits, so the conversion cannot run out of room and its error
    // code needs no check. No terminator is written, hence the append up to result.ptr.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace

void zvkQZRImageHistogram::Clear()
{
    *this = zvkQZRImageHistogram();
}

// Sums run in 64 bits: a histogram can hold more pixels than level x count
// leaves room for in 32 bits (16,843,009 at level 255).
std::uint8_t zvkQZRImageHistogram::ComputeStatistics()
{
    // Cleared before counting, so that an empty histogram returns with zeros and not with the
    // results of an earlier call.
    m_maximumLevel = 0;
    m_minimumLevel = 0;
    m_peakLevel = 0;
    m_noiseLevel = 0;
    m_mean = 0.0;
    m_rmsDeviation = 0.0;
    m_median = 0.0;

    const std::uint64_t pixelCount = computeMeanAndRange();
    if (pixelCount == 0)
        return 0;
    computeDeviationAndMedian(pixelCount);
    computePeak();
    m_noiseLevel = computeNoiseLevel();
    return m_noiseLevel;
}

std::uint64_t zvkQZRImageHistogram::computeMeanAndRange()
{
    std::uint64_t pixelCount = 0;
    std::uint64_t weightedSum = 0;
    // Level 0 is a valid minimum, so -1 marks that no filled level has been met yet.
    int lowest = -1;
    int highest = -1;
    for (int level = 0; level < LevelCount; ++level) {
        const std::uint32_t count = m_counts[level];
        if (count == 0)
            continue;
        pixelCount += count;
        weightedSum += static_cast<std::uint64_t>(level) * count;
        if (lowest < 0)
            lowest = level;
        highest = level;
    }
    if (pixelCount == 0)
        return 0;
    m_minimumLevel = static_cast<std::uint8_t>(lowest);
    m_maximumLevel = static_cast<std::uint8_t>(highest);
    m_mean = static_cast<double>(weightedSum) / static_cast<double>(pixelCount);
    return pixelCount;
}

void zvkQZRImageHistogram::computeDeviationAndMedian(std::uint64_t pixelCount)
{
    // The median is the first level at which the running count reaches half the pixels, with no
    // averaging: two pixels at 10 and two at 20 give half = 2 and median 10.
    const auto half = static_cast<std::uint64_t>(zvkRound64(static_cast<double>(pixelCount) * 0.5));
    std::uint64_t cumulative = 0;
    double squaredDeviations = 0.0;
    bool medianFound = false;
    for (int level = 0; level < LevelCount; ++level) {
        const std::uint32_t count = m_counts[level];
        cumulative += count;
        const double deviation = m_mean - level;
        squaredDeviations += deviation * deviation * count;
        if (!medianFound && cumulative >= half) {
            m_median = level;
            medianFound = true;
        }
    }
    // The sample form divides by n - 1; a single pixel would divide by zero and keeps deviation 0.
    if (pixelCount > 1)
        m_rmsDeviation = std::sqrt(squaredDeviations / static_cast<double>(pixelCount - 1));
}

// The most frequent level within one deviation of the mean, leaving out the
// saturated ends 0 and 255 unless the picture holds nothing else.
void zvkQZRImageHistogram::computePeak()
{
    if (m_minimumLevel == m_maximumLevel) {
        m_peakLevel = m_minimumLevel;
        return;
    }
    const std::int64_t lowest = m_minimumLevel == 0 ? 1 : m_minimumLevel;
    const std::int64_t highest = m_maximumLevel == 255 ? 254 : m_maximumLevel;
    // The search never starts below 1 or reads past 254, whatever the deviation, so the index
    // stays in the array. Of equal counts the darker level wins.
    const std::int64_t first = std::max(lowest, zvkRound64(m_mean - m_rmsDeviation));
    const std::int64_t end = std::min(highest, zvkRound64(m_mean + m_rmsDeviation));
    std::uint32_t bestCount = 0;
    for (std::int64_t level = first; level < end; ++level) {
        if (m_counts[level] > bestCount) {
            bestCount = m_counts[level];
            m_peakLevel = static_cast<std::uint8_t>(level);
        }
    }
    // The loop starts at 1 or higher, so 0 here means it found nothing; equal counts at both ends
    // give 0.
    if (m_peakLevel == 0)
        m_peakLevel = m_counts[255] > m_counts[0] ? 255 : 0;
}

// A picture has fewer than 2^31 pixels, so the cumulative counts fit 32 bits.
std::uint8_t zvkQZRImageHistogram::computeNoiseLevel() const
{
    std::array<std::uint32_t, LevelCount> cumulative{};
    std::uint32_t sum = 0;
    for (int level = LevelCount - 1; level >= 0; --level) {
        sum += m_counts[level];
        cumulative[level] = sum;
    }
    return NoiseLevel(cumulative.data());
}

std::uint8_t zvkQZRImageHistogram::NoiseLevel(const std::uint32_t* cumulativeFromTop)
{
    if (cumulativeFromTop == nullptr)
        return 0;
    const auto threshold = static_cast<std::uint64_t>(zvkRound64(cumulativeFromTop[0] * 0.01));
    std::uint32_t lastRise = 0;
    std::uint32_t previousRise = 0;
    // A rise found at one level is tested on the next pass, one level lower. With 5 pixels at 120,
    // 50 at 100 and 945 at 30 the threshold is 10: the rise of 5 is too small, the 50 passes at
    // level 100, and 101 is returned.
    for (int level = LevelCount - 1; level >= 0; --level) {
        if (lastRise > previousRise && lastRise >= threshold && level < noiseLevelCeiling)
            return static_cast<std::uint8_t>(level + 1);
        // Empty levels leave both rises as they are, so a rise is compared with the last filled
        // level's, however far above. The level > 0 test keeps the index from reaching -1.
        if (level > 0 && cumulativeFromTop[level] < cumulativeFromTop[level - 1]) {
            previousRise = lastRise;
            lastRise = cumulativeFromTop[level - 1] - cumulativeFromTop[level];
        }
    }
    return 0;
}

// Offsets beyond 255 levels move everything to one end, as 255 does.
void zvkQZRImageHistogram::Shift(int levels)
{
    // Clamping first also keeps the negation below from overflowing for the smallest int.
    const int offset = std::clamp(levels, -(LevelCount - 1), LevelCount - 1);
    if (offset < 0) {
        const int distance = -offset;
        // The counts that fall off the end are gathered before the move overwrites them: for -3,
        // levels 1 to 3 go into 0, then level 1 takes the count of 4.
        for (int level = 1; level <= distance; ++level)
            m_counts[0] += m_counts[level];
        for (int level = 1; level < LevelCount; ++level)
            m_counts[level] = level + distance < LevelCount ? m_counts[level + distance] : 0;
    } else if (offset > 0) {
        for (int level = LevelCount - 1 - offset; level < LevelCount - 1; ++level)
            m_counts[LevelCount - 1] += m_counts[level];
        // Runs downwards so that each source, lying below its target, is read before it is
        // overwritten.
        for (int level = LevelCount - 2; level >= 0; --level)
            m_counts[level] = level - offset >= 0 ? m_counts[level - offset] : 0;
    }
}

std::uint32_t zvkQZRImageHistogram::SumRange(std::uint8_t first, std::uint8_t last) const
{
    std::uint32_t sum = 0;
    // The counter is an int because an 8-bit one would wrap after 255 and never end the loop when
    // last is 255.
    for (int level = first; level <= last; ++level)
        sum += m_counts[level];
    return sum;
}

void zvkQZRImageHistogram::AddCounts(const zvkQZRImageHistogram& other)
{
    for (int level = 0; level < LevelCount; ++level)
        m_counts[level] += other.m_counts[level];
}

void zvkQZRImageHistogram::AbsoluteDifference(const zvkQZRImageHistogram& other)
{
    for (int level = 0; level < LevelCount; ++level) {
        const std::uint32_t mine = m_counts[level];
        const std::uint32_t theirs = other.m_counts[level];
        // The counts are unsigned, so the smaller must be subtracted from the larger; 3 - 5 would
        // wrap to 4294967294.
        m_counts[level] = mine > theirs ? mine - theirs : theirs - mine;
    }
}

bool zvkQZRImageHistogram::SaveToTextFile(const std::string& path) const
{
    std::string text = "Intensity\tCounter\r\n";
    for (int level = 0; level < LevelCount; ++level) {
        appendNumber(text, static_cast<std::uint32_t>(level));
        text += '\t';
        appendNumber(text, m_counts[level]);
        text += "\r\n";
    }
    return zvkWriteFileAtomically(path, text.data(), text.size());
}
