#include "uikit/clock_geometry.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <cmath>

using boost::posix_time::duration_from_string;

TEST(ClockGeometry, HandsPointAtTheirMarks)
{
    const double pi = 3.141592653589793;
    const zvkClockHands three = zvkGetClockHands(duration_from_string("03:00:00"));
    EXPECT_EQ(three.hour, 0.0);
    EXPECT_DOUBLE_EQ(three.minute, -pi / 2);

    // Halfway between 9 and 10, and the minute hand straight down.
    const zvkClockHands halfPastNine = zvkGetClockHands(duration_from_string("09:30:00"));
    EXPECT_DOUBLE_EQ(halfPastNine.hour, 9.5 * zvkClockHourStep - pi / 2);
    EXPECT_DOUBLE_EQ(halfPastNine.minute, pi / 2);

    // The seconds move both hands; hours past 12 are not folded.
    const zvkClockHands late = zvkGetClockHands(duration_from_string("15:00:30"));
    EXPECT_DOUBLE_EQ(late.minute, 0.5 * zvkClockMinuteStep - pi / 2);
    EXPECT_GT(late.hour, 2 * pi);
}

TEST(ClockGeometry, PointsAreTruncatedTowardZero)
{
    const wxPoint centre(93, 77);
    EXPECT_EQ(zvkClockPoint(centre, 76, 0.0), wxPoint(169, 77));
    EXPECT_EQ(zvkClockPoint(centre, 76, -1.5707963267948966), wxPoint(93, 1));
    // 93 + 10·cos(2) = 88.8 and 77 + 10·sin(2) = 86.09: both rounded down.
    EXPECT_EQ(zvkClockPoint(centre, 10, 2.0), wxPoint(88, 86));
    // Negative coordinates go up toward zero.
    EXPECT_EQ(zvkClockPoint(wxPoint(0, 0), 2.5, 3.141592653589793), wxPoint(-2, 0));
}
