#include "foundation/date_time.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace {

// The library's date-time reader insists on "T"; a text of date digits alone
// is read by its date reader and stands for midnight.
boost::posix_time::ptime readIsoDateTime(const std::string& text)
{
    try {
        if (text.find('T') == std::string::npos)
            return boost::posix_time::ptime(boost::gregorian::date_from_iso_string(text));
        const auto read = boost::posix_time::from_iso_string(text);
        // Time digits may run the value past the last year the library holds.
        return boost::posix_time::ptime(read.date(), read.time_of_day());
    } catch (const std::exception&) {
        return boost::posix_time::not_a_date_time;
    }
}

} // namespace

std::string zvkDateToIsoString(const boost::gregorian::date& date)
{
    if (date.is_special())
        return {};
    // Date arithmetic can leave the library's range of years.
    try {
        return boost::gregorian::to_iso_string(date);
    } catch (const std::exception&) {
        return {};
    }
}

boost::gregorian::date zvkDateFromIsoString(const std::string& text)
{
    return readIsoDateTime(text).date();
}

std::string zvkDateTimeToIsoString(const boost::posix_time::ptime& dateTime)
{
    if (!zvkIsValidDateTime(dateTime))
        return {};
    return boost::posix_time::to_iso_string(dateTime);
}

boost::posix_time::ptime zvkDateTimeFromIsoString(const std::string& text)
{
    return readIsoDateTime(text);
}
