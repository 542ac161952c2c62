#pragma once
// The clock face's geometry: angles in radians with y pointing down, so 0 is
// three o'clock, angles grow clockwise and -π/2 is twelve o'clock.
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <wx/gdicmn.h>

inline constexpr double zvkClockHourStep = 0.5235987755982988;    // π / 6
inline constexpr double zvkClockMinuteStep = 0.10471975511965977; // π / 30

struct zvkClockHands {
    double minute = 0.0;
    double hour = 0.0;
};

// Both hands move on between their marks: the minute hand with the seconds,
// the hour hand with the minutes and seconds. Hours are not taken modulo 12.
zvkClockHands zvkGetClockHands(const boost::posix_time::time_duration& timeOfDay);

// The point at the radius along the angle from the centre, each coordinate
// truncated toward zero.
wxPoint zvkClockPoint(const wxPoint& centre, double radius, double angle);
