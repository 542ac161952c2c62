#pragma once
// How the date panel moves its date between months and years while keeping
// it inside its bounds. Each gives the new date, or none when the request is
// refused and the date stays.
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <optional>
#include <string>
#include <vector>

// The date in another month and year, its day first cut to that month's
// length (31 January into February gives the 28th or the 29th).
boost::gregorian::date zvkMoveDate(const boost::gregorian::date& date, int year, int month);

// A month or a year picked from a list. Outside the bounds, a date inside the
// month of a bound becomes that bound; any other is refused.
std::optional<boost::gregorian::date> zvkPickMonth(const boost::gregorian::date& date, int year, int month,
                                                   const boost::gregorian::date& lower,
                                                   const boost::gregorian::date& upper);

// One spin step. Months stay within the year (no step from December into the
// next year), years within the bounds' years; a date outside the bounds is
// refused.
std::optional<boost::gregorian::date> zvkStepMonth(const boost::gregorian::date& date, bool up,
                                                   const boost::gregorian::date& lower,
                                                   const boost::gregorian::date& upper);
std::optional<boost::gregorian::date> zvkStepYear(const boost::gregorian::date& date, bool up,
                                                  const boost::gregorian::date& lower,
                                                  const boost::gregorian::date& upper);

// One entry per year from the lower bound's year to the upper bound's, in
// plain digits.
std::vector<std::string> zvkGetYearListEntries(const boost::gregorian::date& lower,
                                               const boost::gregorian::date& upper);
