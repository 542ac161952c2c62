/*
 * Checks that Restart sets the elapsed time back, after a sleep that makes the first reading at
 * least 20 ms.
 */
#include "foundation/stopwatch.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Stopwatch, RestartStartsAgain)
{
    zvkStopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double before = stopwatch.GetElapsedSeconds();
    EXPECT_GE(before, 0.02);
    EXPECT_TRUE(stopwatch.Restart());
    EXPECT_LT(stopwatch.GetElapsedSeconds(), before);
}
