/*
 * Checks how dates, moments and times of day are written out. Their form follows the C runtime's
 * LC_TIME locale, which belongs to the whole process, so the tests that depend on it set it first,
 * directly or through zvkSetLanguage.
 */
#include "foundation/date_time.h"
#include "foundation/language.h"
#include "tests/support/locale_probe.h"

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

// No locale is set here, because empty text is expected under any of them.
TEST(DateTimeText, SpecialValuesGiveEmptyText)
{
    EXPECT_EQ(zvkDateToText(date(boost::gregorian::not_a_date_time)), "");
    EXPECT_EQ(zvkDateToText(date(1400, 1, 1) - boost::gregorian::days(1)), "");
    EXPECT_EQ(zvkDateTimeToText(ptime(boost::posix_time::pos_infin)), "");
    EXPECT_EQ(zvkDateTimeToText(ptime(date(9999, 12, 31)) + boost::posix_time::hours(48)), "");
    EXPECT_EQ(zvkFormatTimeOfDay(time_duration(boost::posix_time::not_a_date_time)), "");
}

TEST(DateTimeText, FollowsTheInterfaceLanguage)
{
    // The expected forms come from the system's own locale data, so the test is skipped where
    // either locale is not installed.
    if (!systemHasLocale("ru_RU.UTF-8") || !systemHasLocale("en_US.UTF-8"))
        GTEST_SKIP() << "needs the locales ru_RU.UTF-8 and en_US.UTF-8";
    const date day(2008, 2, 26);
    const time_duration time(13, 5, 9);

    ASSERT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkDateToText(day), "26.02.2008");
    EXPECT_EQ(zvkDateTimeToText(ptime(day, time)), "Вт 26 фев 2008 13:05:09");
    EXPECT_EQ(zvkFormatTimeOfDay(time), "13:05:09");

    // The same day and time are formatted again, so a form left over from Russian would show: 13
    // hours must now read 01 PM.
    ASSERT_TRUE(zvkSetLanguage(0));
    EXPECT_EQ(zvkDateToText(day), "02/26/2008");
    EXPECT_EQ(zvkFormatTimeOfDay(time), "01:05:09 PM");
}
