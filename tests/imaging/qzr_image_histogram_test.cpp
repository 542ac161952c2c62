/*
 * Checks the counts per grey level from 0 to 255 and what is derived from them: statistics, noise
 * level, shifting, range sums, combining two histograms and the text export. Tests write their
 * data as sparse maps from level to count; histogramOf turns such a map into a histogram and
 * countsOf turns a histogram back, so a whole result is compared in one step. Statistics are
 * computed before they are read. The export is compared byte for byte, and one that fails must
 * leave the earlier file in place.
 */
#include "imaging/qzr_image_histogram.h"

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using Counts = std::map<int, std::uint32_t>;

// Levels missing from the map keep the count 0 of a new histogram. Keys must lie in 0..255, as the
// cast would wrap 256 to 0.
zvkQZRImageHistogram histogramOf(const Counts& counts)
{
    zvkQZRImageHistogram histogram;
    for (const auto& [level, count] : counts)
        histogram.SetCount(static_cast<std::uint8_t>(level), count);
    return histogram;
}

// Leaves out levels with count 0, so equal maps mean equal counts on all 256 levels, and an
// expected map must not list a zero.
Counts countsOf(const zvkQZRImageHistogram& histogram)
{
    Counts counts;
    for (int level = 0; level < zvkQZRImageHistogram::LevelCount; ++level) {
        if (const std::uint32_t count = histogram.GetCount(static_cast<std::uint8_t>(level)))
            counts[level] = count;
    }
    return counts;
}

// The cases fill this by position, so the order of the fields matters.
struct Statistics {
    int minimum, maximum, peak;
    double mean, rms, median;
    int noise;
};

void expectStatistics(const Counts& counts, const Statistics& expected, double tolerance)
{
    zvkQZRImageHistogram histogram = histogramOf(counts);
    // Called first because the getters below report what it computed. The tolerance applies to the
    // mean and the deviation; levels and median must match exactly.
    EXPECT_EQ(histogram.ComputeStatistics(), expected.noise);
    EXPECT_EQ(histogram.GetMinimumLevel(), expected.minimum);
    EXPECT_EQ(histogram.GetMaximumLevel(), expected.maximum);
    EXPECT_EQ(histogram.GetPeakLevel(), expected.peak);
    EXPECT_NEAR(histogram.GetMean(), expected.mean, tolerance);
    EXPECT_NEAR(histogram.GetRMSDeviation(), expected.rms, tolerance);
    EXPECT_EQ(histogram.GetMedian(), expected.median);
    EXPECT_EQ(histogram.GetNoiseLevel(), expected.noise);
    // The counts are left as they were.
    EXPECT_EQ(countsOf(histogram), counts);
}

} // namespace

TEST(QZRImageHistogram, Statistics)
{
    // Deviations divide by the count less one. For 600 pixels at 0 and 400 at 50 the mean is 20000
    // / 1000 = 20, and 600 * 20 * 20 + 400 * 30 * 30 = 600000 is divided by 999. With equal halves
    // at 100 and 200 the median is the lower level. An empty histogram gives zeros throughout,
    // noise level included, while one with all pixels at 0 gives noise level 1.
    const struct {
        Counts counts;
        Statistics expected;
    } cases[] = {
        {{}, {0, 0, 0, 0.0, 0.0, 0.0, 0}},
        {{{77, 1000}}, {77, 77, 77, 77.0, 0.0, 77.0, 78}},
        {{{0, 1000}}, {0, 0, 0, 0.0, 0.0, 0.0, 1}},
        // The window 1..44 holds no count, and level 255 is no fuller than 0.
        {{{0, 600}, {50, 400}}, {0, 50, 0, 20.0, std::sqrt(600000.0 / 999), 0.0, 51}},
        // The window stops before 200; the rise at 200 is carried down to 157.
        {{{100, 500}, {200, 500}}, {100, 200, 100, 150.0, std::sqrt(2500000.0 / 999), 100.0, 158}},
        {{{0, 9000}, {10, 50}, {40, 200}, {60, 400}, {100, 300}, {200, 50}},
         {0, 200, 10, 7.25, std::sqrt(6239375.0 / 9999), 0.0, 101}},
        // The window 108..253 is empty: the fuller of the two ends wins.
        {{{0, 1}, {255, 5}}, {0, 255, 255, 212.5, std::sqrt(54187.5 / 5), 255.0, 1}},
        // A single pixel has no deviation; an odd count rounds half up.
        {{{9, 1}}, {9, 9, 9, 9.0, 0.0, 9.0, 10}},
        {{{3, 1}, {4, 1}, {5, 1}}, {3, 5, 3, 4.0, 1.0, 4.0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mean " << c.expected.mean);
        expectStatistics(c.counts, c.expected, 1e-9);
    }
}

// Beyond 16,843,009 pixels the sums no longer fit 32 bits.
TEST(QZRImageHistogram, StatisticsOfLargePictures)
{
    // The sum of levels is 200 * 30,000,000 = 6,000,000,000, above the unsigned 32-bit limit of
    // 4,294,967,295; the sum of squares is 200 times larger still.
    expectStatistics({{200, 30000000}}, {200, 200, 200, 200.0, 0.0, 200.0, 158}, 1e-6);
    // Dividing by 39,999,999 instead of 40,000,000 puts the deviation about 0.0000006 above 50,
    // which the tolerance of 1e-6 allows for.
    expectStatistics({{100, 20000000}, {200, 20000000}}, {100, 200, 100, 150.0, 50.0, 100.0, 158}, 1e-6);
}

TEST(QZRImageHistogram, ClearResetsCountsAndStatistics)
{
    zvkQZRImageHistogram histogram = histogramOf({{10, 5}, {20, 7}});
    // Gives the statistics values other than 0, so that the zeros below come from Clear.
    histogram.ComputeStatistics();
    histogram.Clear();
    EXPECT_TRUE(countsOf(histogram).empty());
    EXPECT_EQ(histogram.GetMaximumLevel(), 0);
    EXPECT_EQ(histogram.GetMinimumLevel(), 0);
    EXPECT_EQ(histogram.GetMean(), 0.0);
    EXPECT_EQ(histogram.GetRMSDeviation(), 0.0);
    EXPECT_EQ(histogram.GetMedian(), 0.0);
}

TEST(QZRImageHistogram, NoiseLevelRule)
{
    EXPECT_EQ(zvkQZRImageHistogram::NoiseLevel(nullptr), 0);

    // A result other than 0 is one above the level found: a rise at 150 gives 151, one at 0 gives
    // 1. At exactly 1 %, 10 of 1000 pixels, a rise counts, while 9 do not. The highest result in
    // these cases is 158, reached from counts at 200 and at 254.
    const struct {
        Counts counts;
        int noiseLevel;
    } cases[] = {
        // A rise must beat the one before it: 30 at 158 and 20 at 100 do not.
        {{{200, 50}, {158, 30}, {100, 20}, {0, 900}}, 1},
        {{{200, 50}, {100, 20}, {0, 930}}, 158},
        // Rises below 1 % of all pixels do not count.
        {{{150, 9}, {0, 991}}, 1},
        {{{150, 10}, {0, 990}}, 151},
        // Level 255's own count is never a rise.
        {{{255, 1000}}, 0},
        {{{255, 500}, {254, 500}}, 158},
    };
    for (const auto& c : cases) {
        zvkQZRImageHistogram histogram = histogramOf(c.counts);
        EXPECT_EQ(histogram.ComputeStatistics(), c.noiseLevel) << c.counts.begin()->first;
        std::array<std::uint32_t, 256> cumulative{};
        std::uint32_t sum = 0;
        // Runs from the top, so an entry holds the number of pixels at its level or brighter and
        // entry 0 the total: 10 pixels at 150 and 990 at 0 give 10 in entries 150 down to 1 and
        // 1000 in entry 0. The static form must then agree with ComputeStatistics.
        for (int level = 255; level >= 0; --level)
            cumulative[level] = sum += histogram.GetCount(static_cast<std::uint8_t>(level));
        EXPECT_EQ(zvkQZRImageHistogram::NoiseLevel(cumulative.data()), c.noiseLevel);
    }
}

TEST(QZRImageHistogram, Shift)
{
    // Levels pushed past an end pile up there and the total is kept: by -3, the 1 at level 0 and
    // the 5 at level 2 both land on 0 and make 6, and the 7 at level 4 moves to 1. The last offset
    // is the smallest int, written as a subtraction because 2147483648 does not fit an int;
    // negating it would overflow.
    const struct {
        Counts before;
        int levels;
        Counts after;
    } cases[] = {
        {{{0, 1}, {2, 5}, {4, 7}}, -3, {{0, 6}, {1, 7}}},
        {{{253, 1}, {255, 2}, {10, 4}}, 3, {{255, 3}, {13, 4}}},
        {{{0, 1}, {2, 5}, {4, 7}}, 0, {{0, 1}, {2, 5}, {4, 7}}},
        {{{0, 1}, {128, 2}, {255, 3}}, 255, {{255, 6}}},
        {{{0, 1}, {128, 2}, {255, 3}}, -255, {{0, 6}}},
        // Offsets beyond the scale act as a full one.
        {{{0, 1}, {128, 2}, {255, 3}}, 100000, {{255, 6}}},
        {{{0, 1}, {128, 2}, {255, 3}}, -2147483647 - 1, {{0, 6}}},
    };
    for (const auto& c : cases) {
        zvkQZRImageHistogram histogram = histogramOf(c.before);
        histogram.Shift(c.levels);
        EXPECT_EQ(countsOf(histogram), c.after) << c.levels;
    }
}

TEST(QZRImageHistogram, SumRange)
{
    // The counts are powers of two, so a sum shows which levels were included: 6 = 2 + 4 for
    // 10..11. Both ends belong to the range, and a start above the end gives 0.
    const zvkQZRImageHistogram histogram = histogramOf({{0, 1}, {10, 2}, {11, 4}, {255, 8}});
    EXPECT_EQ(histogram.SumRange(0, 255), 15u);
    EXPECT_EQ(histogram.SumRange(255, 0), 0u);
    EXPECT_EQ(histogram.SumRange(10, 11), 6u);
    EXPECT_EQ(histogram.SumRange(11, 11), 4u);
    EXPECT_EQ(histogram.SumRange(1, 9), 0u);
    EXPECT_EQ(histogram.SumRange(255, 255), 8u);
}

TEST(QZRImageHistogram, AddCountsAndAbsoluteDifference)
{
    zvkQZRImageHistogram sum = histogramOf({{0, 1}, {10, 2}, {255, 4}});
    sum.AddCounts(histogramOf({{10, 3}, {20, 5}}));
    EXPECT_EQ(countsOf(sum), (Counts{{0, 1}, {10, 5}, {20, 5}, {255, 4}}));

    // At level 10 the smaller count must be taken from the larger, as 2 - 7 would wrap around in
    // unsigned arithmetic. The count at 30 is beyond the range of a signed 32-bit number, so a
    // signed subtraction would not do either.
    zvkQZRImageHistogram difference = histogramOf({{0, 9}, {10, 2}, {30, 4000000000u}});
    difference.AbsoluteDifference(histogramOf({{0, 4}, {10, 7}, {20, 1}, {30, 1}}));
    EXPECT_EQ(countsOf(difference), (Counts{{0, 5}, {10, 5}, {20, 1}, {30, 3999999999u}}));
}

TEST(QZRImageHistogram, TextExport)
{
    TempDir dir;
    const auto path = dir / "spectrum.txt";
    // Longer than the 1715 bytes the export takes, so a file that was overwritten but not
    // shortened would keep a tail of x.
    writeFileBytes(path, std::string(10000, 'x'));
    const zvkQZRImageHistogram histogram = histogramOf({{0, 3}, {7, 12}, {128, 65536}, {255, 4000000000u}});
    ASSERT_TRUE(histogram.SaveToTextFile(path.string()));
    // clang-format off
    const std::string expected =
    "Intensity\tCounter\r\n" "0\t3\r\n" "1\t0\r\n" "2\t0\r\n" "3\t0\r\n" "4\t0\r\n" "5\t0\r\n"
    "6\t0\r\n" "7\t12\r\n" "8\t0\r\n" "9\t0\r\n" "10\t0\r\n" "11\t0\r\n" "12\t0\r\n" "13\t0\r\n"
    "14\t0\r\n" "15\t0\r\n" "16\t0\r\n" "17\t0\r\n" "18\t0\r\n" "19\t0\r\n" "20\t0\r\n" "21\t0\r\n"
    "22\t0\r\n" "23\t0\r\n" "24\t0\r\n" "25\t0\r\n" "26\t0\r\n" "27\t0\r\n" "28\t0\r\n" "29\t0\r\n"
    "30\t0\r\n" "31\t0\r\n" "32\t0\r\n" "33\t0\r\n" "34\t0\r\n" "35\t0\r\n" "36\t0\r\n" "37\t0\r\n"
    "38\t0\r\n" "39\t0\r\n" "40\t0\r\n" "41\t0\r\n" "42\t0\r\n" "43\t0\r\n" "44\t0\r\n" "45\t0\r\n"
    "46\t0\r\n" "47\t0\r\n" "48\t0\r\n" "49\t0\r\n" "50\t0\r\n" "51\t0\r\n" "52\t0\r\n" "53\t0\r\n"
    "54\t0\r\n" "55\t0\r\n" "56\t0\r\n" "57\t0\r\n" "58\t0\r\n" "59\t0\r\n" "60\t0\r\n" "61\t0\r\n"
    "62\t0\r\n" "63\t0\r\n" "64\t0\r\n" "65\t0\r\n" "66\t0\r\n" "67\t0\r\n" "68\t0\r\n" "69\t0\r\n"
    "70\t0\r\n" "71\t0\r\n" "72\t0\r\n" "73\t0\r\n" "74\t0\r\n" "75\t0\r\n" "76\t0\r\n" "77\t0\r\n"
    "78\t0\r\n" "79\t0\r\n" "80\t0\r\n" "81\t0\r\n" "82\t0\r\n" "83\t0\r\n" "84\t0\r\n" "85\t0\r\n"
    "86\t0\r\n" "87\t0\r\n" "88\t0\r\n" "89\t0\r\n" "90\t0\r\n" "91\t0\r\n" "92\t0\r\n" "93\t0\r\n"
    "94\t0\r\n" "95\t0\r\n" "96\t0\r\n" "97\t0\r\n" "98\t0\r\n" "99\t0\r\n" "100\t0\r\n" "101\t0\r\n"
    "102\t0\r\n" "103\t0\r\n" "104\t0\r\n" "105\t0\r\n" "106\t0\r\n" "107\t0\r\n" "108\t0\r\n"
    "109\t0\r\n" "110\t0\r\n" "111\t0\r\n" "112\t0\r\n" "113\t0\r\n" "114\t0\r\n" "115\t0\r\n"
    "116\t0\r\n" "117\t0\r\n" "118\t0\r\n" "119\t0\r\n" "120\t0\r\n" "121\t0\r\n" "122\t0\r\n"
    "123\t0\r\n" "124\t0\r\n" "125\t0\r\n" "126\t0\r\n" "127\t0\r\n" "128\t65536\r\n" "129\t0\r\n"
    "130\t0\r\n" "131\t0\r\n" "132\t0\r\n" "133\t0\r\n" "134\t0\r\n" "135\t0\r\n" "136\t0\r\n"
    "137\t0\r\n" "138\t0\r\n" "139\t0\r\n" "140\t0\r\n" "141\t0\r\n" "142\t0\r\n" "143\t0\r\n"
    "144\t0\r\n" "145\t0\r\n" "146\t0\r\n" "147\t0\r\n" "148\t0\r\n" "149\t0\r\n" "150\t0\r\n"
    "151\t0\r\n" "152\t0\r\n" "153\t0\r\n" "154\t0\r\n" "155\t0\r\n" "156\t0\r\n" "157\t0\r\n"
    "158\t0\r\n" "159\t0\r\n" "160\t0\r\n" "161\t0\r\n" "162\t0\r\n" "163\t0\r\n" "164\t0\r\n"
    "165\t0\r\n" "166\t0\r\n" "167\t0\r\n" "168\t0\r\n" "169\t0\r\n" "170\t0\r\n" "171\t0\r\n"
    "172\t0\r\n" "173\t0\r\n" "174\t0\r\n" "175\t0\r\n" "176\t0\r\n" "177\t0\r\n" "178\t0\r\n"
    "179\t0\r\n" "180\t0\r\n" "181\t0\r\n" "182\t0\r\n" "183\t0\r\n" "184\t0\r\n" "185\t0\r\n"
    "186\t0\r\n" "187\t0\r\n" "188\t0\r\n" "189\t0\r\n" "190\t0\r\n" "191\t0\r\n" "192\t0\r\n"
    "193\t0\r\n" "194\t0\r\n" "195\t0\r\n" "196\t0\r\n" "197\t0\r\n" "198\t0\r\n" "199\t0\r\n"
    "200\t0\r\n" "201\t0\r\n" "202\t0\r\n" "203\t0\r\n" "204\t0\r\n" "205\t0\r\n" "206\t0\r\n"
    "207\t0\r\n" "208\t0\r\n" "209\t0\r\n" "210\t0\r\n" "211\t0\r\n" "212\t0\r\n" "213\t0\r\n"
    "214\t0\r\n" "215\t0\r\n" "216\t0\r\n" "217\t0\r\n" "218\t0\r\n" "219\t0\r\n" "220\t0\r\n"
    "221\t0\r\n" "222\t0\r\n" "223\t0\r\n" "224\t0\r\n" "225\t0\r\n" "226\t0\r\n" "227\t0\r\n"
    "228\t0\r\n" "229\t0\r\n" "230\t0\r\n" "231\t0\r\n" "232\t0\r\n" "233\t0\r\n" "234\t0\r\n"
    "235\t0\r\n" "236\t0\r\n" "237\t0\r\n" "238\t0\r\n" "239\t0\r\n" "240\t0\r\n" "241\t0\r\n"
    "242\t0\r\n" "243\t0\r\n" "244\t0\r\n" "245\t0\r\n" "246\t0\r\n" "247\t0\r\n" "248\t0\r\n"
    "249\t0\r\n" "250\t0\r\n" "251\t0\r\n" "252\t0\r\n" "253\t0\r\n" "254\t0\r\n" "255\t4000000000\r\n";
    // clang-format on
    EXPECT_EQ(readFileBytes(path), expected);
}

TEST(QZRImageHistogram, EmptyHistogramExportsEveryLevel)
{
    TempDir dir;
    const auto path = dir / "empty.txt";
    ASSERT_TRUE(zvkQZRImageHistogram().SaveToTextFile(path.string()));
    const std::string text = readFileBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at CR LF, skipping 2 characters each time; after the loop start lies just past the
    // last CR LF found, so it equals the size when no text follows.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()); // the last line ends with CR LF too
    // The heading and 256 levels, so level n stands at index n + 1.
    ASSERT_EQ(lines.size(), 257u);
    EXPECT_EQ(lines[0], "Intensity\tCounter");
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(lines[level + 1], std::to_string(level) + "\t0");
}

TEST(QZRImageHistogram, FailedExportKeepsTheFile)
{
    TempDir dir;
    EXPECT_FALSE(zvkQZRImageHistogram().SaveToTextFile((dir / "missing" / "spectrum.txt").string()));

    const auto path = dir / "spectrum.txt";
    writeFileBytes(path, "old");
    {
        // The export needs some 1700 bytes, so it cannot finish within 100; the limit ends with
        // the block, before the file is read back.
        const ScopedFileSizeLimit limit(100);
        EXPECT_FALSE(histogramOf({{1, 1}}).SaveToTextFile(path.string()));
    }
    EXPECT_EQ(readFileBytes(path), "old");
}
