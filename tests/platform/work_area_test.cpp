/*
 * Checks the work area reported without a reachable display, then the sizes that tests can set in
 * its place. The fixed-size test comes first, before this file has set any test area.
 */
#include "platform/work_area.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(WorkArea, WithoutDisplayIsTheFixedSize)
{
    // The cast gives both list items one type; null stands for an unset DISPLAY.
    for (const char* display : {static_cast<const char*>(nullptr), ":4321"}) {
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        const WorkAreaSize size = getWorkAreaSize();
        EXPECT_EQ(size.width, 1024);
        EXPECT_EQ(size.height, 738);
        const WorkAreaRect area = getWorkAreaRect();
        EXPECT_EQ(area.x, 0);
        EXPECT_EQ(area.y, 0);
        EXPECT_EQ(area.width, 1024);
        EXPECT_EQ(area.height, 738);
    }
}

TEST(WorkArea, TestSizeWins)
{
    setWorkAreaSizeForTesting(800, 600);
    const WorkAreaSize size = getWorkAreaSize();
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 600);
}

TEST(WorkArea, TestAreaKeepsItsOrigin)
{
    // The origin is not taken off the size: 800 by 576 comes back whole at 10, 24.
    setWorkAreaForTesting(10, 24, 800, 576);
    const WorkAreaRect area = getWorkAreaRect();
    EXPECT_EQ(area.x, 10);
    EXPECT_EQ(area.y, 24);
    EXPECT_EQ(area.width, 800);
    EXPECT_EQ(area.height, 576);
    const WorkAreaSize size = getWorkAreaSize();
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 576);
}
