#pragma once
// The calendar's arithmetic: one month on a grid of a header row and six
// week rows of seven cells, Monday first.
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <optional>

struct zvkCalendarMonth {
    int start = 0; // cell index of the 1st: its Monday-first weekday
    int days = 0;
    int last = 0; // cell index of the last day

    // The day shown in the cell of index 7 × week row + column; 0 for an
    // empty cell.
    int DayAt(int index) const;
    int IndexOf(int day) const { return start + day - 1; }
};

zvkCalendarMonth zvkGetCalendarMonth(const boost::gregorian::date& date);

// The date a click at the client pixel (x, y) chooses in the month of the
// selected date; none on the header row, an empty cell, or a day outside the
// bounds.
std::optional<boost::gregorian::date> zvkCalendarClick(const boost::gregorian::date& selected, int x, int y,
                                                       int cellWidth, int cellHeight,
                                                       const boost::gregorian::date& lower,
                                                       const boost::gregorian::date& upper);
