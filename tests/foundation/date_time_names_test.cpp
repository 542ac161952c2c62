/*
 * Checks the weekday and month names given in two interface languages. One helper sets the
 * language, compares each name with a table and expects no modal message; invalid numbers must
 * give empty text just as silently.
 */
#include "foundation/date_time.h"

#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

namespace {

const char* const englishDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const russianDays[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
const char* const englishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const russianMonths[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                     "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// The array references fix the table sizes, so a table with a name too few or too many does not
// compile.
void expectNames(int language, const char* const (&days)[7], const char* const (&months)[12])
{
    ModalRecorder recorder;
    zvkSetLanguage(language);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zvkGetDayName(i), days[i]) << i;
    // Days count from 0 but months from 1: month 12 is compared with element 11.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(zvkGetMonthName(m), months[m - 1]) << m;
    EXPECT_TRUE(recorder.messages().empty());
}

} // namespace

TEST(DateTimeNames, English)
{
    expectNames(0, englishDays, englishMonths);
    // 26 February 2008 was a Tuesday.
    EXPECT_EQ(zvkGetDayName(zvkGetWeekdayIndex(boost::gregorian::date(2008, 2, 26))), "Tue");
}

TEST(DateTimeNames, Russian)
{
    expectNames(1, russianDays, russianMonths);
}

TEST(DateTimeNames, ValuesOutOfRangeGiveEmptyText)
{
    ModalRecorder recorder;
    // Cut to 16 bits, 65536 would turn into 0 and 65537 below into 1, both valid numbers.
    for (int index : {-1, 7, 65536})
        EXPECT_EQ(zvkGetDayName(index), "") << index;
    for (int month : {0, 13, -1, 65537})
        EXPECT_EQ(zvkGetMonthName(month), "") << month;
    EXPECT_TRUE(recorder.messages().empty());
}
