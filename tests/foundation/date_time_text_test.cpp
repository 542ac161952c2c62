#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <clocale>

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

TEST(DateTimeText, FollowsTheCLocale)
{
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(zvkDateToText(date(2008, 2, 26)), "02/26/08");
    EXPECT_EQ(zvkDateTimeToText(ptime(date(2008, 2, 26), time_duration(12, 57, 56))), "Tue Feb 26 12:57:56 2008");
    EXPECT_EQ(zvkFormatTimeOfDay(time_duration(13, 5, 9)), "13:05:09");
}

TEST(DateTimeText, SpecialValuesGiveEmptyText)
{
    EXPECT_EQ(zvkDateToText(date(boost::gregorian::not_a_date_time)), "");
    EXPECT_EQ(zvkDateTimeToText(ptime(boost::posix_time::pos_infin)), "");
    EXPECT_EQ(zvkDateTimeToText(ptime(date(9999, 12, 31)) + boost::posix_time::hours(48)), "");
    EXPECT_EQ(zvkFormatTimeOfDay(time_duration(boost::posix_time::not_a_date_time)), "");
}
