/*
 * Feeds typed day, month, year and time texts to zvkCheckDateTimeEntry together with a current
 * value and two bounds, then checks both results it returns: whether the entry is valid and which
 * moment it forms. The two are separate, since a real date outside the bounds is still formed
 * although the entry is invalid, while texts that form no date give back the current value. An
 * empty text takes its part from the current value.
 */
#include "uikit/date_time_entry.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

namespace {

// The three time texts keep their defaults, so the entry is date-only and the time of day stays
// that of the value.
zvkDateTimeFieldTexts dateFields(const char* day, const char* month, const char* year)
{
    zvkDateTimeFieldTexts texts;
    texts.day = day;
    texts.month = month;
    texts.year = year;
    return texts;
}

} // namespace

TEST(DateTimeEntry, DateFieldsAreCheckedAgainstTheCalendarAndTheBounds)
{
    const ptime lower(date(1800, 1, 1));
    // The last second of the day, so that all of 16 December 2026 is in bounds and midnight of the
    // 17th is not.
    const ptime upper(date(2026, 12, 16),
                      boost::posix_time::hours(23) + boost::posix_time::minutes(59) + boost::posix_time::seconds(59));
    const ptime value(date(2007, 12, 16));
    const struct {
        const char *day, *month, *year;
        bool valid;
        date formed; // the value after the check
    } cases[] = {
        {"31", "4", "2007", false, date(2007, 12, 16)},
        {"29", "2", "2023", false, date(2007, 12, 16)},
        {"17", "12", "2026", false, date(2026, 12, 17)}, // tomorrow: formed, out of the bounds
        {"31", "12", "1799", false, date(1799, 12, 31)},
        {"1", "1", "1800", true, date(1800, 1, 1)},
        {"16", "12", "2026", true, date(2026, 12, 16)},
        {"1", "1", "4294969296", false, date(2007, 12, 16)}, // beyond int, never folded onto 2000
        {"1", "1", "10000", false, date(2007, 12, 16)},
        {"1", "1", "1399", false, date(2007, 12, 16)},
        {"007", "0003", "2000", true, date(2000, 3, 7)},
        {"", "", "", true, date(2007, 12, 16)},
        {"", "6", "", true, date(2007, 6, 16)},
        {"000", "1", "2000", false, date(2007, 12, 16)},
        {"5x", "1", "2000", true, date(2000, 1, 5)}, // digits after the number are ignored
        {"x", "1", "2000", false, date(2007, 12, 16)},
    };
    for (const auto& c : cases) {
        const zvkDateTimeEntry entry = zvkCheckDateTimeEntry(value, dateFields(c.day, c.month, c.year), lower, upper);
        EXPECT_EQ(entry.valid, c.valid) << c.day << "." << c.month << "." << c.year;
        // The value is at midnight and no time text is set, so the expected moment is the bare
        // date.
        EXPECT_EQ(entry.value, ptime(c.formed)) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(DateTimeEntry, TimeFieldsAddUpAsADuration)
{
    const ptime lower(date(1800, 1, 1));
    const ptime upper(date(2026, 12, 16),
                      boost::posix_time::hours(23) + boost::posix_time::minutes(59) + boost::posix_time::seconds(59));
    const ptime value(date(2020, 5, 10), boost::posix_time::duration_from_string("10:15:42"));

    zvkDateTimeFieldTexts time;
    time.hour = "7";
    // An empty minute keeps the 15 of 10:15:42, and "09" reads as nine, which gives 07:15:09.
    time.minute = "";
    time.second = "09";
    zvkDateTimeEntry entry = zvkCheckDateTimeEntry(value, time, lower, upper);
    EXPECT_TRUE(entry.valid);
    EXPECT_EQ(entry.value, ptime(date(2020, 5, 10), boost::posix_time::duration_from_string("07:15:09")));

    // The parts have no range of their own: 25 hours run into the next day.
    time.hour = "25";
    // 25:15:09 after midnight of 10 May is 01:15:09 on 11 May.
    entry = zvkCheckDateTimeEntry(value, time, lower, upper);
    EXPECT_TRUE(entry.valid);
    EXPECT_EQ(entry.value, ptime(date(2020, 5, 11), boost::posix_time::duration_from_string("01:15:09")));

    // Only the shown fields count: the date of a time-only entry is the value's.
    time.hour = "23";
    // The value is midnight of the last allowed day; the empty minute now keeps 0, so 23:00:09 is
    // still below the upper bound.
    entry = zvkCheckDateTimeEntry(ptime(date(2026, 12, 16)), time, lower, upper);
    EXPECT_TRUE(entry.valid);
    EXPECT_EQ(entry.value.date(), date(2026, 12, 16));
}
