/*
 * Forms the candidate date for a pick or a step through zvkMoveDate, then tests it against the
 * bounds, which are themselves allowed. Picks may snap to a bound; steps are refused instead.
 */
#include "uikit/date_panel_rules.h"

#include "foundation/date_time.h"

#include <algorithm>

using boost::gregorian::date;

namespace {

bool sameMonth(const date& a, const date& b)
{
    return a.year() == b.year() && a.month() == b.month();
}

std::optional<date> withinBounds(const date& candidate, const date& lower, const date& upper)
{
    if (candidate < lower || candidate > upper)
        return std::nullopt;
    return candidate;
}

} // namespace

date zvkMoveDate(const date& value, int year, int month)
{
    // The 1st exists in every month, so the length can be asked before any
    // impossible date is formed.
    const date first = zvkSetMonth(zvkSetYear(zvkSetDay(value, 1), year), month);
    // From 31 January 2024 to month 2, first is 1 February 2024 and min(31, 29) gives the 29th.
    return zvkSetDay(first, std::min<int>(value.day(), zvkGetDaysInMonth(first)));
}

std::optional<date> zvkPickMonth(const date& value, int year, int month, const date& lower, const date& upper)
{
    const date candidate = zvkMoveDate(value, year, month);
    // With a lower bound of 15 March, picking March from 10 June forms 10 March and returns 15
    // March.
    if (candidate < lower && sameMonth(candidate, lower))
        return lower;
    if (candidate > upper && sameMonth(candidate, upper))
        return upper;
    return withinBounds(candidate, lower, upper);
}

std::optional<date> zvkStepMonth(const date& value, bool up, const date& lower, const date& upper)
{
    // The range is tested before zvkMoveDate, so month 0 or 13 is never made into a date.
    const int month = value.month() + (up ? 1 : -1);
    if (month < 1 || month > 12)
        return std::nullopt;
    return withinBounds(zvkMoveDate(value, value.year(), month), lower, upper);
}

std::optional<date> zvkStepYear(const date& value, bool up, const date& lower, const date& upper)
{
    const int year = value.year() + (up ? 1 : -1);
    if (year < lower.year() || year > upper.year())
        return std::nullopt;
    return withinBounds(zvkMoveDate(value, year, value.month()), lower, upper);
}

std::vector<std::string> zvkGetYearListEntries(const date& lower, const date& upper)
{
    std::vector<std::string> entries;
    // Entry i is the year lower.year() + i; the date panel computes its list indexes from this.
    for (int year = lower.year(); year <= upper.year(); ++year)
        entries.push_back(std::to_string(year));
    return entries;
}
