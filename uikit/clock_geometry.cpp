/*
 * Turns a time of day into hand angles and an angle into a pixel.
 */
#include "uikit/clock_geometry.h"

#include <cmath>

namespace {

constexpr double quarterTurn = 1.5707963267948966; // π / 2

} // namespace

zvkClockHands zvkGetClockHands(const boost::posix_time::time_duration& timeOfDay)
{
    const double hours = static_cast<double>(timeOfDay.hours());
    const double minutes = static_cast<double>(timeOfDay.minutes());
    const double seconds = static_cast<double>(timeOfDay.seconds());
    zvkClockHands hands;
    // The steps count from twelve o'clock, while angle 0 is three o'clock, hence the quarter turn.
    // At 3:30:00 the minute hand gets π - π/2 = π/2, straight down, and the hour hand 3.5 × π/6 -
    // π/2 = π/12, halfway from three to four.
    hands.minute = (minutes + seconds / 60) * zvkClockMinuteStep - quarterTurn;
    hands.hour = (hours + minutes / 60 + seconds / 3600) * zvkClockHourStep - quarterTurn;
    return hands;
}

wxPoint zvkClockPoint(const wxPoint& centre, double radius, double angle)
{
    return wxPoint(static_cast<int>(centre.x + radius * std::cos(angle)),
                   static_cast<int>(centre.y + radius * std::sin(angle)));
}
