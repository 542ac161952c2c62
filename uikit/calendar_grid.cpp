/*
 * Lays a month out in rows of seven cells below a heading row and turns a click into a date. The
 * first day's weekday index offsets the days, and cells outside the month count as day 0.
 */
#include "uikit/calendar_grid.h"

#include "foundation/date_time.h"

int zvkCalendarMonth::DayAt(int index) const
{
    return index >= start && index <= last ? index - start + 1 : 0;
}

zvkCalendarMonth zvkGetCalendarMonth(const boost::gregorian::date& date)
{
    const boost::gregorian::date first = zvkSetDay(date, 1);
    zvkCalendarMonth month;
    month.start = zvkGetWeekdayIndex(first);
    month.days = zvkGetDaysInMonth(first);
    month.last = month.start + month.days - 1;
    return month;
}

std::optional<boost::gregorian::date> zvkCalendarClick(const boost::gregorian::date& selected, int x, int y,
                                                       int cellWidth, int cellHeight,
                                                       const boost::gregorian::date& lower,
                                                       const boost::gregorian::date& upper)
{
    // This prevents division by zero, and negative coordinates that would round towards cell 0.
    if (cellWidth <= 0 || cellHeight <= 0 || x < 0 || y < 0)
        return std::nullopt;
    const int row = y / cellHeight;
    const int column = x / cellWidth;
    if (row == 0)
        return std::nullopt;
    const zvkCalendarMonth month = zvkGetCalendarMonth(selected);
    // Subtracting 7 skips the heading: if the month starts at index 2, row 2, column 0 is index 7,
    // day 6.
    const int day = month.DayAt(7 * row + column - 7);
    if (day == 0)
        return std::nullopt;
    const boost::gregorian::date chosen = zvkSetDay(selected, day);
    if (chosen < lower || chosen > upper)
        return std::nullopt;
    return chosen;
}
