#pragma once
// Dates and times in the date library's types, and the few fixed ways the
// program converts them: basic ISO texts (subject files, calibration), the
// locale's display texts, and small calendar values.
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

// Validity and current time.

// Whether the library accepts the date parts; the time parts are a duration
// after midnight and are not range-checked (hour 25 is a time of the next day).
bool zvkIsValidDateTimeParts(int year, int month, int day, int hour, int minute, int second);
// True when neither the date nor the time of day is a special value.
bool zvkIsValidDateTime(const boost::posix_time::ptime& dateTime);
// The local time now, in whole seconds.
boost::posix_time::ptime zvkNow();
boost::gregorian::date zvkToday();
boost::posix_time::time_duration zvkGetCurrentTimeOfDay();

// Calendar values.

// 0 = Monday ... 6 = Sunday.
int zvkGetWeekdayIndex(const boost::gregorian::date& date);
// 28 to 31.
int zvkGetDaysInMonth(const boost::gregorian::date& date);
// The date with one part replaced. A combination that is no valid date throws
// the library's error (bad_day_of_month, bad_month, bad_year); callers bring
// the day within the new month's length first.
boost::gregorian::date zvkSetDay(const boost::gregorian::date& date, int day);
boost::gregorian::date zvkSetMonth(const boost::gregorian::date& date, int month);
boost::gregorian::date zvkSetYear(const boost::gregorian::date& date, int year);
// The time of day with its whole hours, its minutes (0 to 59) or its seconds
// (0 to 59) replaced and the other two kept; fractions of a second are
// dropped. The value is not range-checked: hour 25 lies in the next day.
boost::posix_time::time_duration zvkSetHours(const boost::posix_time::time_duration& timeOfDay, int hours);
boost::posix_time::time_duration zvkSetMinutes(const boost::posix_time::time_duration& timeOfDay, int minutes);
boost::posix_time::time_duration zvkSetSeconds(const boost::posix_time::time_duration& timeOfDay, int seconds);
// Age in whole years at the reference date; negative when the reference year
// lies before the birth year. Someone born on 29 February has the birthday on
// 1 March in other years. A special date on either side gives 0.
int zvkGetFullYears(const boost::gregorian::date& birth, const boost::gregorian::date& reference);

// Basic ISO texts. The writers give empty text for special values, the readers
// not-a-date-time for anything they cannot read; neither throws.

// "20080226".
std::string zvkDateToIsoString(const boost::gregorian::date& date);
// Date digits, optionally followed by "T" and time digits; the date is taken.
boost::gregorian::date zvkDateFromIsoString(const std::string& text);
// "20080226T125756".
std::string zvkDateTimeToIsoString(const boost::posix_time::ptime& dateTime);
// Date digits, optionally followed by "T" and time digits (midnight without).
boost::posix_time::ptime zvkDateTimeFromIsoString(const std::string& text);

// The current C locale's texts (its time category follows the interface
// language). Empty for special values.

// strftime "%x".
std::string zvkDateToText(const boost::gregorian::date& date);
// strftime "%c".
std::string zvkDateTimeToText(const boost::posix_time::ptime& dateTime);
// strftime "%X" of the duration after midnight, without a date.
std::string zvkFormatTimeOfDay(const boost::posix_time::time_duration& timeOfDay);

// Translated names ("tr_DateTime"); empty text for a value out of range.

// Short weekday name of a Monday-first index 0 to 6 ("Mon").
std::string zvkGetDayName(int weekdayIndex);
// Long month name of month 1 to 12 ("January").
std::string zvkGetMonthName(int month);
