/*
 * Passes sizes and gaps to the layout function and compares the rectangles it returns. Lists and
 * spin buttons run left to right with 5 pixels between them: 10 + 40 + 5 = 55 for the first spin
 * button.
 */
#include "uikit/time_panel_layout.h"

#include <gtest/gtest.h>

TEST(TimePanelLayout, ListsInARowAndTheClockCentredBelowInsideTheBox)
{
    const wxSize list(40, 24);
    const zvkTimePanelLayout layout = zvkLayOutTimePanel(list, list, wxSize(44, 24), 15, wxSize(186, 154), 15, 5);
    EXPECT_EQ(layout.hourList, wxRect(10, 15, 40, 24));
    EXPECT_EQ(layout.hourSpin, wxRect(55, 15, 15, 24));
    EXPECT_EQ(layout.minuteList, wxRect(75, 15, 40, 24));
    EXPECT_EQ(layout.minuteSpin, wxRect(120, 15, 15, 24));
    EXPECT_EQ(layout.secondList, wxRect(140, 15, 44, 24));
    EXPECT_EQ(layout.secondSpin, wxRect(189, 15, 15, 24));
    // The row is the wider: the box ends 5 pixels after it.
    EXPECT_EQ(layout.box, wxSize(209, 15 + 24 + 5 + 154 + 5));
    // Integer division: (209 - 186) / 2 is 11.
    EXPECT_EQ(layout.clock, wxRect((209 - 186) / 2, 44, 186, 154));
}

TEST(TimePanelLayout, ANarrowRowLeavesTheClockABorderOnBothSides)
{
    const wxSize list(20, 20);
    // This row ends at 140, so the clock sets the width: 186 + 2 * 5 = 196.
    const zvkTimePanelLayout layout = zvkLayOutTimePanel(list, list, list, 15, wxSize(186, 154), 15, 5);
    EXPECT_EQ(layout.box.x, 196);
    EXPECT_EQ(layout.clock.x, 5);
    EXPECT_EQ(layout.clock.y, 15 + 20 + 5);
}
