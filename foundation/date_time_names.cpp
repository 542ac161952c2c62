#include "foundation/date_time.h"

#include "foundation/translated_string.h"

#include <boost/date_time/gregorian/gregorian.hpp>

// The keys are made of the library's English names ("ShortMondayName",
// "LongJanuaryName").

std::string zvkGetDayName(int weekdayIndex)
{
    // Monday-first index to the library's Sunday-first weekday.
    static constexpr unsigned short libraryWeekday[7] = {1, 2, 3, 4, 5, 6, 0};
    if (weekdayIndex < 0 || weekdayIndex > 6)
        return {};
    const boost::gregorian::greg_weekday weekday(libraryWeekday[weekdayIndex]);
    return zvkTranslate("tr_DateTime", std::string("Short") + weekday.as_long_string() + "Name");
}

std::string zvkGetMonthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    const boost::gregorian::greg_month libraryMonth(static_cast<unsigned short>(month));
    return zvkTranslate("tr_DateTime", std::string("Long") + libraryMonth.as_long_string() + "Name");
}
