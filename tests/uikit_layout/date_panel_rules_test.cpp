/*
 * Checks how a date panel moves a date by month or year and which years it offers. A result is
 * either a valid date within the bounds or nullopt when the step is refused; a day too large for
 * the target month is cut to its last day.
 */
#include "uikit/date_panel_rules.h"

#include <gtest/gtest.h>

using boost::gregorian::date;

namespace {

const date farLower(1800, 1, 1);
const date farUpper(2100, 12, 31);

} // namespace

TEST(DatePanelRules, DaysAreCutToTheTargetMonth)
{
    EXPECT_EQ(zvkPickMonth(date(2023, 1, 31), 2023, 2, farLower, farUpper), date(2023, 2, 28));
    EXPECT_EQ(zvkPickMonth(date(2024, 1, 31), 2024, 2, farLower, farUpper), date(2024, 2, 29));
    EXPECT_EQ(zvkPickMonth(date(2024, 5, 31), 2024, 4, farLower, farUpper), date(2024, 4, 30));
    EXPECT_EQ(zvkStepYear(date(2024, 2, 29), true, farLower, farUpper), date(2025, 2, 28));
    EXPECT_EQ(zvkStepYear(date(2024, 2, 29), false, farLower, farUpper), date(2023, 2, 28));
    EXPECT_EQ(zvkStepMonth(date(2024, 3, 31), false, farLower, farUpper), date(2024, 2, 29));
}

TEST(DatePanelRules, StepsStayInTheYearAndTheBounds)
{
    // Month steps do not cross into another year, even where the bounds would allow it.
    EXPECT_EQ(zvkStepMonth(date(2024, 1, 15), false, farLower, farUpper), std::nullopt);
    EXPECT_EQ(zvkStepMonth(date(2024, 12, 15), true, farLower, farUpper), std::nullopt);
    EXPECT_EQ(zvkStepMonth(date(2024, 6, 15), true, farLower, farUpper), date(2024, 7, 15));

    const date upper(2026, 3, 10);
    EXPECT_EQ(zvkStepYear(date(2026, 1, 5), true, farLower, upper), std::nullopt);
    // 11 March 2025 would become 11 March 2026, one day past the bound. A step is refused there,
    // not clamped.
    EXPECT_EQ(zvkStepYear(date(2025, 3, 11), true, farLower, upper), std::nullopt) << "past the bound's day";
    EXPECT_EQ(zvkStepYear(date(2025, 3, 10), true, farLower, upper), date(2026, 3, 10));
    EXPECT_EQ(zvkStepMonth(date(2026, 2, 11), true, farLower, upper), std::nullopt);
    EXPECT_EQ(zvkStepYear(date(1800, 6, 1), false, farLower, upper), std::nullopt);
}

TEST(DatePanelRules, PickedMonthsOutsideTheBoundsClampOnlyInTheBoundsOwnMonth)
{
    // Both bounds lie inside a month, so their own months are only partly available.
    const date lower(1800, 1, 20);
    const date upper(2026, 3, 10);
    // A later month of the upper bound's year is refused.
    EXPECT_EQ(zvkPickMonth(date(2026, 1, 5), 2026, 4, lower, upper), std::nullopt);
    // The bound's own month: the candidate day, or the bound when later.
    EXPECT_EQ(zvkPickMonth(date(2026, 1, 5), 2026, 3, lower, upper), date(2026, 3, 5));
    // The 25th is later than the bound's 10th, so the bound itself is taken; on the next line the
    // 5th is raised to the 20th in the same way.
    EXPECT_EQ(zvkPickMonth(date(2026, 1, 25), 2026, 3, lower, upper), date(2026, 3, 10));
    EXPECT_EQ(zvkPickMonth(date(1801, 1, 5), 1800, 1, lower, upper), date(1800, 1, 20));
    // February lies wholly after the lower bound, so the day stays.
    EXPECT_EQ(zvkPickMonth(date(1801, 2, 25), 1800, 2, lower, upper), date(1800, 2, 25));
    EXPECT_EQ(zvkPickMonth(date(2025, 7, 5), 2026, 7, lower, upper), std::nullopt) << "a year picked";
}

TEST(DatePanelRules, YearListRunsFromBoundToBound)
{
    const auto entries = zvkGetYearListEntries(date(1800, 1, 1), date(2026, 12, 16));
    // Both end years count: 2026 - 1800 + 1 = 227.
    ASSERT_EQ(entries.size(), 227u);
    EXPECT_EQ(entries.front(), "1800");
    EXPECT_EQ(entries.back(), "2026");
}
