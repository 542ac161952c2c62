#include "foundation/date_time.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <ctime>

// Callers should pass regular values; a value read from a file may be special
// all the same, and then the text is empty.

// The locale's own forms are wanted, whatever they do with the year.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"

std::string zvkDateToText(const boost::gregorian::date& date)
{
    // Special dates and dates that arithmetic took out of the library's range
    // of years have no calendar fields.
    std::tm fields;
    try {
        fields = boost::gregorian::to_tm(date);
    } catch (const std::exception&) {
        return {};
    }
    char text[128];
    return std::string(text, std::strftime(text, sizeof text, "%x", &fields));
}

std::string zvkDateTimeToText(const boost::posix_time::ptime& dateTime)
{
    if (!zvkIsValidDateTime(dateTime))
        return {};
    const std::tm fields = boost::posix_time::to_tm(dateTime);
    char text[128];
    return std::string(text, std::strftime(text, sizeof text, "%c", &fields));
}

std::string zvkFormatTimeOfDay(const boost::posix_time::time_duration& timeOfDay)
{
    if (timeOfDay.is_special())
        return {};
    const std::tm fields = boost::posix_time::to_tm(timeOfDay);
    char text[128];
    return std::string(text, std::strftime(text, sizeof text, "%X", &fields));
}

#pragma GCC diagnostic pop
