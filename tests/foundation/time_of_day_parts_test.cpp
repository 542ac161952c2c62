#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

using boost::posix_time::duration_from_string;
using boost::posix_time::time_duration;

TEST(TimeOfDayParts, OnePartIsReplacedAndFractionsDropped)
{
    const time_duration t = duration_from_string("10:15:42.250000");
    EXPECT_EQ(zvkSetHours(t, 7), duration_from_string("07:15:42"));
    EXPECT_EQ(zvkSetMinutes(t, 0), duration_from_string("10:00:42"));
    EXPECT_EQ(zvkSetSeconds(t, 59), duration_from_string("10:15:59"));
    // No range check: the value runs on into the next hour or day.
    EXPECT_EQ(zvkSetHours(t, 25), duration_from_string("25:15:42"));
    EXPECT_EQ(zvkSetMinutes(t, 75), duration_from_string("11:15:42"));
    EXPECT_EQ(zvkSetSeconds(t, 60), duration_from_string("10:16:00"));
}

TEST(TimeOfDayParts, MinutesAndSecondsAreTakenWithinTheirHourAndMinute)
{
    // A duration past a day keeps its whole hours.
    const time_duration t = duration_from_string("26:59:01");
    EXPECT_EQ(zvkSetSeconds(t, 30), duration_from_string("26:59:30"));
    EXPECT_EQ(zvkSetMinutes(t, 1), duration_from_string("26:01:01"));
    EXPECT_EQ(zvkSetHours(t, 0), duration_from_string("00:59:01"));
}
