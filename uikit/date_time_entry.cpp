/*
 * Lays the field texts over the components of the last value and tries to form a date-time from
 * the result. The entry starts as the old value marked invalid, so each early return hands back
 * just that. The bounds are tested last, once a real date-time exists.
 */
#include "uikit/date_time_entry.h"

#include "foundation/date_time.h"
#include "foundation/number_parser.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstdint>
#include <stdexcept>

namespace {

// Whether the text leaves the component readable; it is replaced only when
// the text holds something.
bool readComponent(const std::optional<std::string>& text, int& component)
{
    if (!text)
        return true;
    // "08" becomes "8". A text of zeros alone is kept whole, since cutting "00" to nothing would
    // make it look empty and keep the old component instead of giving 0.
    const std::size_t firstNonZero = text->find_first_not_of('0');
    const std::string digits = firstNonZero == std::string::npos ? *text : text->substr(firstNonZero);
    if (digits.empty())
        return true;
    std::int32_t number = 0;
    zvkNumberParser parser;
    parser.ParseSigned(digits, &number, 0, true, 10);
    if (parser.GetFlags() & (zvkNumberParser::Overflow | zvkNumberParser::OverflowBelow))
        return false;
    component = number;
    return true;
}

} // namespace

zvkDateTimeEntry zvkCheckDateTimeEntry(const boost::posix_time::ptime& value, const zvkDateTimeFieldTexts& texts,
                                       const boost::posix_time::ptime& lower, const boost::posix_time::ptime& upper)
{
    zvkDateTimeEntry entry{false, value};
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    // A value that is no real date-time has no components to read. They stay 0, so the fields must
    // then supply the whole date.
    if (zvkIsValidDateTime(value)) {
        const boost::gregorian::date date = value.date();
        const boost::posix_time::time_duration time = value.time_of_day();
        year = date.year();
        month = date.month();
        day = date.day();
        hours = static_cast<int>(time.hours());
        minutes = static_cast<int>(time.minutes());
        seconds = static_cast<int>(time.seconds());
    }
    const bool readable = readComponent(texts.hour, hours) && readComponent(texts.minute, minutes) &&
        readComponent(texts.second, seconds) && readComponent(texts.day, day) && readComponent(texts.month, month) &&
        readComponent(texts.year, year);
    // Day 31 with month 2 ends here, and the caller keeps its previous value.
    if (!readable || !zvkIsValidDateTimeParts(year, month, day, hours, minutes, seconds))
        return entry;
    boost::posix_time::ptime formed;
    try {
        formed = boost::posix_time::ptime(boost::gregorian::date(year, month, day),
                                          boost::posix_time::hours(hours) + boost::posix_time::minutes(minutes) +
                                              boost::posix_time::seconds(seconds));
    } catch (const std::exception&) {
        // A year the library's range check lets through but its date cannot hold.
        return entry;
    }
    if (!zvkIsValidDateTime(formed))
        return entry;
    entry.value = formed;
    // Both bounds are allowed themselves. With a lower bound in 1800, a date in 1799 is returned
    // as the value but marked invalid.
    entry.valid = lower <= formed && formed <= upper;
    return entry;
}
