#include "foundation/date_time.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <limits>
#include <stdexcept>

using boost::gregorian::date;

namespace {

// The library keeps date parts in 16 bits; a wider value must fail as the
// library's own error rather than wrap round into a valid part.
template <class LibraryError>
unsigned short datePart(int value)
{
    if (value < 0 || value > std::numeric_limits<unsigned short>::max())
        throw LibraryError();
    return static_cast<unsigned short>(value);
}

date makeDate(int year, int month, int day)
{
    return date(datePart<boost::gregorian::bad_year>(year), datePart<boost::gregorian::bad_month>(month),
                datePart<boost::gregorian::bad_day_of_month>(day));
}

// The birthday in the given year; 29 February falls on 1 March in other years.
date anniversary(const date& birth, int year)
{
    const auto month = birth.month();
    const auto day = birth.day();
    if (month == 2 && day == 29 &&
        !boost::gregorian::gregorian_calendar::is_leap_year(static_cast<unsigned short>(year)))
        return makeDate(year, 3, 1);
    return makeDate(year, month, day);
}

} // namespace

bool zvkIsValidDateTimeParts(int year, int month, int day, int hour, int minute, int second)
{
    try {
        // The library tests the parts while it builds the value.
        boost::posix_time::ptime(makeDate(year, month, day),
                                 boost::posix_time::hours(hour) + boost::posix_time::minutes(minute) +
                                     boost::posix_time::seconds(second));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool zvkIsValidDateTime(const boost::posix_time::ptime& dateTime)
{
    // A time run past 9999-12-31 has a date the library cannot give.
    try {
        return !dateTime.date().is_special() && !dateTime.time_of_day().is_special();
    } catch (const std::exception&) {
        return false;
    }
}

boost::posix_time::ptime zvkNow()
{
    return boost::posix_time::second_clock::local_time();
}

date zvkToday()
{
    return zvkNow().date();
}

boost::posix_time::time_duration zvkGetCurrentTimeOfDay()
{
    return zvkNow().time_of_day();
}

int zvkGetWeekdayIndex(const date& value)
{
    static constexpr int mondayFirst[7] = {6, 0, 1, 2, 3, 4, 5};
    return mondayFirst[value.day_of_week().as_number()];
}

int zvkGetDaysInMonth(const date& value)
{
    return value.end_of_month().day();
}

date zvkSetDay(const date& value, int day)
{
    return makeDate(value.year(), value.month(), day);
}

date zvkSetMonth(const date& value, int month)
{
    return makeDate(value.year(), month, value.day());
}

date zvkSetYear(const date& value, int year)
{
    return makeDate(year, value.month(), value.day());
}

namespace {

boost::posix_time::time_duration timeFromParts(long hours, long minutes, long seconds)
{
    return boost::posix_time::hours(hours) + boost::posix_time::minutes(minutes) + boost::posix_time::seconds(seconds);
}

} // namespace

boost::posix_time::time_duration zvkSetHours(const boost::posix_time::time_duration& timeOfDay, int hours)
{
    return timeFromParts(hours, timeOfDay.minutes(), timeOfDay.seconds());
}

boost::posix_time::time_duration zvkSetMinutes(const boost::posix_time::time_duration& timeOfDay, int minutes)
{
    return timeFromParts(timeOfDay.hours(), minutes, timeOfDay.seconds());
}

boost::posix_time::time_duration zvkSetSeconds(const boost::posix_time::time_duration& timeOfDay, int seconds)
{
    return timeFromParts(timeOfDay.hours(), timeOfDay.minutes(), seconds);
}

int zvkGetFullYears(const date& birth, const date& reference)
{
    // Special dates (a subject file may hold one) have no year; the library
    // throws for them, which must not end the program.
    try {
        const int referenceYear = reference.year();
        int years = referenceYear - birth.year();
        if (years == 0)
            return 0;
        if (reference < anniversary(birth, referenceYear))
            --years;
        return years;
    } catch (const std::exception&) {
        return 0;
    }
}
