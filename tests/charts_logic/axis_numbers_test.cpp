/*
 * Checks the arithmetic of an axis: the text of its tick labels, the choice of a tick count, the
 * rounding of its range, and the conversion between values and pixels. Nothing is drawn; tables of
 * inputs run through the functions and their exact results are compared. Functions that write
 * through a pointer are given a variable holding an odd value such as -1 or -7, so that a result
 * never written shows up. NaN, infinity, zero spans and null pointers are part of the contract
 * tested here.
 */
#include "charts/axis.h"
#include "charts/pixel_conversion.h"
#include "charts/tick_label.h"
#include "tests/support/locale_probe.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Runs over GetTickCount and not over the count given to the constructor, since the two differ
// when fewer than two ticks are asked for.
std::vector<std::string> labels(const zvkNumericAxis& axis)
{
    std::vector<std::string> texts;
    for (int i = 0; i < axis.GetTickCount(); ++i)
        texts.push_back(axis.GetLabel(i));
    return texts;
}

// The process's numeric locale for the test's life.
class ScopedNumericLocale {
public:
    // setlocale with a null name just reports the current locale. The string it returns may be
    // overwritten by the next call, so it is copied before the body changes the locale.
    explicit ScopedNumericLocale(const char* name) : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, name);
    }
    ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

private:
    std::string m_previous;
};

} // namespace

TEST(TickLabels, ReadTheTickValuesWithTheAxissPrecisionAndSign)
{
    // Eleven ticks have ten steps between them, so the labels are 0.1 apart. Ten ticks, as below,
    // give 1 / 9, and tick 5 is 0.5556.
    EXPECT_EQ(labels(zvkNumericAxis("X", 0, 1, 11, 0, 1, false)),
              (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}));
    // 0.5556 on ten ticks.
    EXPECT_EQ(zvkNumericAxis("X", 0, 1, 10, 0, 1, false).GetLabel(5), "0.6");
    // A plot window's vertical axis as it starts.
    const zvkNumericAxis vertical("Y", 0, 1, 10, 0, 1, true);
    EXPECT_EQ(vertical.GetLabel(1), "+0.1");
    EXPECT_EQ(vertical.GetLabel(0), "+0.0");
    // Backwards, and beyond the last tick.
    const zvkNumericAxis backwards("", 10, -10, 5, 0, 0, true);
    EXPECT_EQ(labels(backwards), (std::vector<std::string>{"+10", "+5", "+0", "-5", "-10"}));
    // An index past the end carries on with the same step: 10 - 6 * 5 = -20.
    EXPECT_EQ(backwards.GetLabel(6), "-20");
}

// Counts below two would leave no step to divide the range by, so both the count and the labels
// fall back to the two ends.
TEST(TickLabels, AnAxisOfFewerThanTwoTicksHasItsTwoEnds)
{
    for (const int ticks : {-3, 0, 1}) {
        const zvkNumericAxis axis("", 2, 7, ticks, 0, 1, false);
        EXPECT_EQ(axis.GetTickCount(), 2);
        EXPECT_EQ(labels(axis), (std::vector<std::string>{"2.0", "7.0"})) << ticks;
    }
}

// The fixed-point text is made first and its length, sign included, decides. With precision 1 the
// limit is 6: "123456.7" has eight characters and is shortened. "-12346" at precision 0 is also
// over its limit of 5, but five significant digits give the same text again. Small values stay
// "0.00" and get no exponent.
TEST(TickLabels, TextsLongerThanPrecisionPlusFiveTakeFiveSignificantDigits)
{
    const struct {
        double value;
        int precision;
        bool plusSign;
        const char* text;
    } cases[] = {
        {0.000012345, 2, false, "0.00"},    {0.5, 1, false, "0.5"},
        {359, 1, true, "+359.0"}, // six characters, not more than six
        {123456.7, 1, false, "1.2346e+05"}, {99999, 0, false, "99999"},
        {100000, 0, false, "1e+05"}, // six characters, more than five
        {-12345.6, 0, false, "-12346"},     {-123456, 0, true, "-1.2346e+05"},
        {1e300, 0, false, "1e+300"}, // 301 digits in fixed point
        {-1e300, 3, true, "-1e+300"},       {infinity, 1, true, "+inf"},
        {notANumber, 1, false, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFormatTickLabel(c.value, c.precision, c.plusSign), c.text) << c.value;

    // Long texts that keep their fixed-point form are printed whole.
    const std::string longText = zvkFormatTickLabel(1.5, 300, false);
    // "1." and 300 decimals make 302 characters, under the limit of 305.
    EXPECT_EQ(longText.size(), 302u);
    EXPECT_EQ(longText.substr(0, 6), "1.5000");
    EXPECT_EQ(zvkNumericAxis("", 1e300, 2e300, 2, 0, 0, false).GetLabel(1), "2e+300");
}

TEST(TickLabels, UseThePointWhateverTheProcesssLocale)
{
    if (!systemHasLocale("de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const ScopedNumericLocale german("de_DE.UTF-8");
    // setlocale leaves the old locale in place when it fails, so the comma is confirmed first;
    // otherwise the test could pass without testing anything.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(zvkFormatTickLabel(0.25, 2, true), "+0.25");
    EXPECT_EQ(zvkFormatTickLabel(123456.7, 1, false), "1.2346e+05");
}

// 18 gives 9 because 10 does not divide it, and 13 has no divisor up to ten but 1. The order of
// the ends does not matter, as 7 to 0 shows. The fractional, zero and unbounded spans listed fall
// back to 1.
TEST(TickCount, IsTheLargestCountUpToTenThatDividesTheSpan)
{
    const struct {
        double a;
        double b;
        int ticks;
    } cases[] = {
        {0, 100, 10}, {0, 360, 10}, {0, 8, 8}, {0, 7, 7},     {7, 0, 7},  {-3, 3, 6},         {0, 13, 1},
        {0, 0.5, 1},  {0, 2.4, 1},  {0, 0, 1}, {2.5, 2.5, 1}, {0, 18, 9}, {0, notANumber, 1}, {0, infinity, 1},
    };
    for (const auto& c : cases) {
        int ticks = -1;
        zvkChooseTickCount(c.a, c.b, &ticks);
        EXPECT_EQ(ticks, c.ticks) << c.a << ".." << c.b;
    }
    // A null result pointer has to be accepted.
    zvkChooseTickCount(0, 100, nullptr);
}

// A fixed end keeps its value while the free one moves outward. The tick count belongs to the new
// range: 0 to 359 becomes 0 to 360 and gets 10. Zero spans are different: 5 to 5 becomes 4 to 6
// with one tick, although a range rounded to 0 to 2 gets two.
TEST(AxisRange, RoundsOutwardToStepsOfATenthOfTheSpan)
{
    const struct {
        double min;
        bool fixMin;
        double max;
        bool fixMax;
        double newMin;
        double newMax;
        int ticks;
    } cases[] = {
        {0, true, 359, false, 0, 360, 10},
        {0.5, false, 1.7, false, 0, 2, 2},
        {-3.2, false, 3.2, false, -4, 4, 8},
        {5, false, 5, false, 4, 6, 1},
        {123, false, 123, false, 117, 143, 1},
        {0, false, 0, false, -1, 1, 1},
        {-50, false, -50, false, -51, -49, 1},
        // Zero spans widen even when both ends are fixed.
        {5, true, 5, true, 4, 6, 1},
        {5, true, 5, false, 4, 6, 1},
        // Both fixed: only the tick count, whatever the order of the ends.
        {9, true, 2, true, 9, 2, 7},
        {0.3, true, 1.7, true, 0.3, 1.7, 1},
        // Only max fixed.
        {1, false, 100, true, 0, 100, 10},
        {-7, false, 30, true, -10, 30, 10},
    };
    for (const auto& c : cases) {
        double min = c.min;
        double max = c.max;
        int ticks = -1;
        zvkAdjustAxisRange(&min, c.fixMin, &max, c.fixMax, &ticks, false, 0, false, 0);
        EXPECT_EQ(min, c.newMin) << c.min << ".." << c.max;
        EXPECT_EQ(max, c.newMax) << c.min << ".." << c.max;
        EXPECT_EQ(ticks, c.ticks) << c.min << ".." << c.max;
    }
}

TEST(AxisRange, LimitsBindOnlyEndsThatAreNotFixed)
{
    double min = 0.5;
    double max = 1.7;
    int ticks = 0;
    zvkAdjustAxisRange(&min, false, &max, false, &ticks, true, 0.25, true, 1.75);
    // Without limits the range would be 0 to 2. Both limits lie between the given ends and the
    // rounded ones, so they take over, and the span of 1.5 leaves one tick.
    EXPECT_EQ(min, 0.25);
    EXPECT_EQ(max, 1.75);
    EXPECT_EQ(ticks, 1);

    // Limits inside the rounded range only.
    min = 0.5;
    max = 1.7;
    zvkAdjustAxisRange(&min, false, &max, false, &ticks, true, -1, true, 3);
    // The limits -1 and 3 lie outside the rounded range of 0 to 2 and change nothing.
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 2);

    min = 5;
    max = 5;
    zvkAdjustAxisRange(&min, true, &max, true, &ticks, true, 4.5, true, 5.25);
    // Both ends are marked as fixed, yet a zero span is widened to 4 to 6 all the same, and the
    // limits then cut that range.
    EXPECT_EQ(min, 4.5);
    EXPECT_EQ(max, 5.25);

    min = 0;
    max = 359;
    zvkAdjustAxisRange(&min, true, &max, false, &ticks, true, 10, true, 100);
    // The fixed end ignores its limit of 10. The upper limit of 100 lies below the given 359 and
    // does not bind either, so the end still rounds up to 360.
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 360);
}

// Each of the three pointers is null in turn, and the other two values must come out untouched:
// nothing may be written before all three have been checked.
TEST(AxisRange, ANullPointerChangesNothing)
{
    double min = 0.5;
    double max = 1.7;
    int ticks = -1;
    zvkAdjustAxisRange(nullptr, false, &max, false, &ticks, false, 0, false, 0);
    zvkAdjustAxisRange(&min, false, nullptr, false, &ticks, false, 0, false, 0);
    zvkAdjustAxisRange(&min, false, &max, false, nullptr, false, 0, false, 0);
    EXPECT_EQ(min, 0.5);
    EXPECT_EQ(max, 1.7);
    EXPECT_EQ(ticks, -1);
}

// The pixel is (value - min) / (max - min) times the length, so 0.125 on 100 pixels is 12.5 and
// becomes 13. An eighth is exact in binary, which makes it a true half. Values outside the range
// are carried on past the ends until the limit stops them.
TEST(AxisPixels, ValuesRoundHalfAwayFromZeroAndStayInRange)
{
    const zvkNumericAxis axis("", 0, 1, 10, 0, 1, false);
    const struct {
        double value;
        int pixel;
    } cases[] = {
        {0.125, 13},
        {-0.125, -13},
        {0.124, 12},
        {0.5, 50},
        {1.5, 150},
        {1e12, zvkPixelLimit},
        {-1e12, -zvkPixelLimit},
        {infinity, zvkPixelLimit},
        {notANumber, 0},
    };
    for (const auto& c : cases) {
        int pixel = -7;
        EXPECT_EQ(axis.ValueToPixel(100, c.value, &pixel), c.pixel) << c.value;
        EXPECT_EQ(pixel, c.pixel) << c.value;
    }
    // With a null pointer the return value is 0 as well, not the 75 that the same arguments give
    // below.
    EXPECT_EQ(zvkNumericAxis("", 1, 0, 2, 0, 0, false).ValueToPixel(100, 0.25, nullptr), 0);
    int pixel = -7;
    EXPECT_EQ(zvkNumericAxis("", 1, 0, 2, 0, 0, false).ValueToPixel(100, 0.25, &pixel), 75);

    // A range of zero span has no pixel to offer.
    const zvkNumericAxis flat("", 3, 3, 2, 0, 0, false);
    pixel = -7;
    EXPECT_EQ(flat.ValueToPixel(100, 3, &pixel), 0);
    // The zero is written through the pointer too, replacing the -7.
    EXPECT_EQ(pixel, 0);
    EXPECT_EQ(flat.ValueToPixel(100, 4, &pixel), 0);
}

TEST(AxisPixels, PixelsGiveTheirValues)
{
    const zvkNumericAxis axis("", -1, 1, 10, 0, 1, false);
    double value = 9;
    axis.PixelToValue(200, 50, &value);
    // 50 of 200 pixels is a quarter of the span of 2, so -1 + 0.5. Pixel 250 lies past the end and
    // gives 1.5 in the same way.
    EXPECT_EQ(value, -0.5);
    axis.PixelToValue(200, 250, &value);
    EXPECT_EQ(value, 1.5);
    axis.PixelToValue(200, 50, nullptr);
}

// The two modes differ just in the fraction: -2.7 becomes -3 or -2. 999999.7 reaches the limit
// when rounded and stays below it when cut. Larger values and infinity stop at the limit in both
// modes, and NaN gives 0, as a plain cast of such values to int would be undefined.
TEST(PixelConversion, RoundsOrTruncatesAndClamps)
{
    const struct {
        double value;
        int rounded;
        int truncated;
    } cases[] = {
        {2.5, 3, 2},
        {2.49, 2, 2},
        {-2.5, -3, -2},
        {-2.7, -3, -2},
        {0, 0, 0},
        {999999.7, 1000000, 999999},
        {1000000.2, 1000000, 1000000},
        {3e9, 1000000, 1000000},
        {-3e9, -1000000, -1000000},
        {-infinity, -1000000, -1000000},
        {notANumber, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zvkToPixel(c.value, zvkPixelRounding::HalfAwayFromZero), c.rounded) << c.value;
        EXPECT_EQ(zvkToPixel(c.value, zvkPixelRounding::TowardZero), c.truncated) << c.value;
    }
}
