#include "uikit/calendar_grid.h"

#include <gtest/gtest.h>

using boost::gregorian::date;

TEST(CalendarGrid, MonthsSitOnTheirWeekdays)
{
    // January 2024 starts on a Monday; September 2024 (30 days) and
    // December 2024 (31 days) on a Sunday.
    const zvkCalendarMonth january = zvkGetCalendarMonth(date(2024, 1, 17));
    EXPECT_EQ(january.start, 0);
    EXPECT_EQ(january.DayAt(0), 1);
    EXPECT_EQ(january.DayAt(30), 31);
    EXPECT_EQ(january.DayAt(31), 0);

    const zvkCalendarMonth december = zvkGetCalendarMonth(date(2024, 12, 1));
    EXPECT_EQ(december.start, 6);
    EXPECT_EQ(december.last, 36);
    EXPECT_EQ(december.DayAt(5), 0);
    EXPECT_EQ(december.DayAt(36), 31);
    EXPECT_EQ(december.IndexOf(31), 36);

    EXPECT_EQ(zvkGetCalendarMonth(date(2024, 2, 29)).days, 29);
    EXPECT_EQ(zvkGetCalendarMonth(date(2023, 2, 1)).last, 2 + 28 - 1);
}

TEST(CalendarGrid, ClicksChooseADayOfTheShownMonthWithinTheBounds)
{
    const date selected(2024, 12, 10); // 1 December is a Sunday: cell (0, 6)
    const date lower(1800, 1, 1);
    const date upper(2024, 12, 20);
    const int w = 20;
    const int h = 16;
    const struct {
        int x, y;
        std::optional<date> chosen;
    } cases[] = {
        {6 * w + 1, h + 1, date(2024, 12, 1)},
        {0, 2 * h, date(2024, 12, 2)},
        {3 * w + w - 1, 3 * h + h - 1, date(2024, 12, 12)},
        {5 * w, 3 * h, date(2024, 12, 14)}, // 14th, the bound not reached
        {3 * w, 0, std::nullopt},           // header row
        {2 * w, h + 3, std::nullopt},       // empty cell before the 1st
        {2 * w, 6 * h, std::nullopt},       // empty cell after the 31st
        {5 * w, 4 * h, std::nullopt},       // 21st, past the upper bound
        {6 * w, 3 * h, date(2024, 12, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkCalendarClick(selected, c.x, c.y, w, h, lower, upper), c.chosen) << c.x << ", " << c.y;

    EXPECT_EQ(zvkCalendarClick(date(1800, 1, 5), 0, h, w, h, date(1800, 1, 2), upper), std::nullopt)
        << "1 January 1800 before the lower bound";
}
