/*
 * Tables of values pin down two rounding functions, zvkRound64 with a 64-bit integer result and
 * zvkRound with a double. Both take halves away from zero and not to the even neighbour, so 2.5
 * gives 3 and -2.5 gives -3. They differ for huge values: the integer form falls back to one fixed
 * result, the other returns the number itself.
 */
#include "foundation/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Round64, HalvesAwayFromZero)
{
    const struct {
        double value;
        std::int64_t rounded;
    } cases[] = {
        {0.0, 0},
        {0.4, 0},
        {0.5, 1},
        {1.5, 2},
        {2.5, 3},
        {-0.4, 0},
        {-0.5, -1},
        {-2.5, -3},
        {4294967296.5, 4294967297},
        {-4294967296.5, -4294967297},
        {9007199254740992.0, 9007199254740992},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkRound64(c.value), c.rounded) << c.value;
}

TEST(Round64, OutOfRangeGivesIndefiniteValue)
{
    const std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    // The first value is 2^63, one more than the largest 64-bit integer. The lower limit -2^63
    // does fit, so its correct result equals the indefinite value.
    for (double value : {9223372036854775808.0, -1e19, 1e300, std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_EQ(zvkRound64(value), indefinite) << value;
}

TEST(Round, HalvesGoAwayFromZero)
{
    const struct {
        double value, rounded;
    } cases[] = {
        {0.0, 0.0},
        {0.4, 0.0},
        {0.5, 1.0},
        {1.5, 2.0},
        {2.5, 3.0},
        {-0.5, -1.0},
        {-1.5, -2.0},
        {-2.4, -2.0},
        {-2.6, -3.0},
        {2147483646.5, 2147483647.0},
        {-2147483648.4, -2147483648.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkRound(c.value), c.rounded) << c.value;
}

TEST(Round, ValuesBeyondThirtyTwoBitsStayExact)
{
    EXPECT_EQ(zvkRound(3e9 + 0.5), 3e9 + 1);
    EXPECT_EQ(zvkRound(-1e12 - 0.5), -1e12 - 1);
    EXPECT_EQ(zvkRound(1e300), 1e300);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(zvkRound(NAN)));
}
