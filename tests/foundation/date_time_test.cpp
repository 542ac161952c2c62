/*
 * Checks the date helpers against the rules of Boost.Date_Time: which parts form a date, how
 * special values are treated, and how weekdays, month lengths and full years are counted. Tables
 * of cases cover the edges, and each failure prints the case it came from. The tests share no
 * state, so their order does not matter; one of them reads the system clock and allows for its
 * moving on.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>

#include <climits>

using boost::gregorian::date;

TEST(DateTime, ValidPartsAreWhatTheLibraryAccepts)
{
    // The date rows step just over an edge: 29 February in 2007, month 13, day 0, year 1399. The
    // INT_MAX and INT_MIN rows guard the time parts, since turning that many hours into seconds
    // would overflow an int.
    const struct {
        int year, month, day, hour, minute, second;
        bool valid;
    } cases[] = {
        {2008, 2, 26, 12, 57, 56, true},
        {2008, 2, 29, 0, 0, 0, true},
        {2007, 2, 29, 0, 0, 0, false},
        {2008, 4, 31, 0, 0, 0, false},
        {2008, 13, 1, 0, 0, 0, false},
        {2008, 0, 1, 0, 0, 0, false},
        {2008, 1, 0, 0, 0, 0, false},
        {2008, 1, 32, 0, 0, 0, false},
        {1400, 1, 1, 0, 0, 0, true},
        {1399, 12, 31, 0, 0, 0, false},
        {10001, 1, 1, 0, 0, 0, false},
        {65536 + 2008, 1, 1, 0, 0, 0, false}, // must not wrap round to 2008
        {-1, 1, 1, 0, 0, 0, false},
        // The time is a duration after midnight: no range of its own.
        {2008, 2, 26, 24, 0, 0, true},
        {2008, 2, 26, 25, 61, -5, true},
        {9999, 12, 31, INT_MAX, INT_MAX, INT_MAX, true},
        {1400, 1, 1, INT_MIN, INT_MIN, INT_MIN, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkIsValidDateTimeParts(c.year, c.month, c.day, c.hour, c.minute, c.second), c.valid)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
}

TEST(DateTime, ValidDateTimeHasNoSpecialPart)
{
    using boost::posix_time::ptime;
    EXPECT_TRUE(zvkIsValidDateTime(ptime(date(2008, 2, 26), boost::posix_time::hours(12))));
    EXPECT_FALSE(zvkIsValidDateTime(ptime(boost::posix_time::not_a_date_time)));
    EXPECT_FALSE(zvkIsValidDateTime(ptime(boost::posix_time::pos_infin)));
    EXPECT_FALSE(zvkIsValidDateTime(ptime(boost::posix_time::neg_infin)));
    // The day is an ordinary one here and only the time is special, so looking at the date passed
    // in would not be enough.
    EXPECT_FALSE(zvkIsValidDateTime(
        ptime(date(2008, 2, 26), boost::posix_time::time_duration(boost::posix_time::not_a_date_time))));
    // Arithmetic past the library's last day leaves a value without a date.
    EXPECT_FALSE(zvkIsValidDateTime(ptime(date(9999, 12, 31)) + boost::posix_time::hours(48)));
}

TEST(DateTime, NowIsLocalTimeInWholeSeconds)
{
    // The clock is read on both sides of the call, because a second may tick over in between and a
    // comparison with a single reading would then fail now and then.
    const auto before = boost::posix_time::second_clock::local_time();
    const auto now = zvkNow();
    const auto after = boost::posix_time::second_clock::local_time();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.time_of_day().fractional_seconds(), 0);
    // Today and the time of day are the two halves of a moment of now.
    const auto today = zvkToday();
    // If midnight passes between the two readings they fall on different days, and either day is
    // accepted.
    EXPECT_TRUE(today == before.date() || today == after.date());
    EXPECT_FALSE(zvkGetCurrentTimeOfDay().is_special());
}

// Seven days in a row must give 0 to 6. The run crosses the leap day and the end of the month: i =
// 4 is 29 February and i = 5 is 1 March.
TEST(DateTime, WeekdayIndexIsMondayFirst)
{
    // 25 February 2008 was a Monday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zvkGetWeekdayIndex(date(2008, 2, 25) + boost::gregorian::days(i)), i);
    EXPECT_EQ(zvkGetWeekdayIndex(date(2008, 3, 2)), 6);
    EXPECT_EQ(zvkGetWeekdayIndex(date(1400, 1, 1)), 2); // a Wednesday, proleptic Gregorian
}

TEST(DateTime, DaysInMonthFollowLeapYears)
{
    // 1900 divides by 100 but not by 400, so its February has 28 days; 2000 divides by 400 and has
    // 29. The 15th used below exists in every month, so building the date cannot throw.
    const struct {
        int year, month, days;
    } cases[] = {
        {2008, 2, 29}, {2007, 2, 28}, {1900, 2, 28},  {2000, 2, 29},
        {2008, 1, 31}, {2008, 4, 30}, {2008, 12, 31}, {9999, 12, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkGetDaysInMonth(date(c.year, c.month, 15)), c.days) << c.year << '-' << c.month;
}

TEST(DateTime, SettersReplaceOnePartAndThrowForInvalidDates)
{
    const date d(2008, 1, 31);
    EXPECT_EQ(zvkSetDay(d, 5), date(2008, 1, 5));
    EXPECT_EQ(zvkSetMonth(d, 3), date(2008, 3, 31));
    EXPECT_EQ(zvkSetYear(date(2008, 2, 29), 2012), date(2012, 2, 29));

    // A day the new month lacks is an error and is not moved to the month's end: 31 January does
    // not become 29 February.
    EXPECT_THROW(zvkSetMonth(d, 2), boost::gregorian::bad_day_of_month);
    EXPECT_THROW(zvkSetDay(d, 32), boost::gregorian::bad_day_of_month);
    // Cut to 16 bits this day would be 5 and pass, so the full int has to be checked.
    EXPECT_THROW(zvkSetDay(d, 65536 + 5), boost::gregorian::bad_day_of_month);
    EXPECT_THROW(zvkSetMonth(d, 13), boost::gregorian::bad_month);
    EXPECT_THROW(zvkSetMonth(d, -1), boost::gregorian::bad_month);
    EXPECT_THROW(zvkSetYear(d, 1399), boost::gregorian::bad_year);
    EXPECT_THROW(zvkSetYear(date(2008, 2, 29), 2007), boost::gregorian::bad_day_of_month);
    // std::out_of_range is the base class of Boost's bad_year, bad_month and bad_day_of_month, so
    // the test does not fix which part is refused first.
    EXPECT_THROW(zvkSetDay(date(boost::gregorian::not_a_date_time), 1), std::out_of_range);
}

TEST(DateTime, FullYearsCountFromTheBirthday)
{
    // The expected number is the difference of the years, less one when the reference comes before
    // the birthday in its year: 2008 - 1970 = 38, but 37 on 14 June. The same rule holds below
    // zero, so 2008 - 2010 = -2 becomes -3 on the day before.
    const struct {
        date birth, reference;
        int years;
    } cases[] = {
        {date(1970, 6, 15), date(2008, 6, 15), 38}, // on the birthday
        {date(1970, 6, 15), date(2008, 6, 14), 37}, // the day before
        {date(1970, 6, 15), date(2008, 12, 31), 38},
        {date(1970, 6, 15), date(2008, 1, 1), 37},
        {date(2008, 1, 1), date(2008, 12, 31), 0}, // same year
        {date(2008, 12, 31), date(2008, 1, 1), 0},
        {date(2007, 12, 31), date(2008, 1, 1), 0},
        {date(2010, 6, 15), date(2008, 6, 15), -2}, // reference before birth
        {date(2010, 6, 15), date(2008, 6, 14), -3},
        // Born on 29 February: the birthday is 1 March in other years.
        {date(2000, 2, 29), date(2004, 2, 29), 4},
        {date(2000, 2, 29), date(2004, 2, 28), 3},
        {date(2000, 2, 29), date(2007, 2, 28), 6},
        {date(2000, 2, 29), date(2007, 3, 1), 7},
        {date(1400, 1, 1), date(9999, 12, 31), 8599},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkGetFullYears(c.birth, c.reference), c.years) << c.birth << " at " << c.reference;
}

TEST(DateTime, FullYearsOfDatesWithoutAYearAreZero)
{
    // Special values, and days that arithmetic took far outside the library's
    // range of years (as from a day count read out of a file).
    const date special[] = {date(boost::gregorian::not_a_date_time),
                            date(boost::gregorian::pos_infin),
                            date(boost::gregorian::neg_infin),
                            date(9999, 12, 31) + boost::gregorian::days(1),
                            date(1400, 1, 1) - boost::gregorian::days(1),
                            date(2008, 1, 1) + boost::gregorian::days(100000000)};
    // Each date is tried as the birth, as the reference and as both, since one ordinary date must
    // not hide the fault of the other.
    for (const date& s : special) {
        EXPECT_EQ(zvkGetFullYears(s, date(2008, 2, 26)), 0) << s;
        EXPECT_EQ(zvkGetFullYears(date(2008, 2, 26), s), 0) << s;
        EXPECT_EQ(zvkGetFullYears(s, s), 0) << s;
    }
}
