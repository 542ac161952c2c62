/*
 * Keeps one start point on the monotonic clock and gives the seconds since then, fractions
 * included.
 */
#include "foundation/stopwatch.h"

zvkStopwatch::zvkStopwatch() : m_start(std::chrono::steady_clock::now())
{
}

bool zvkStopwatch::Restart()
{
    m_start = std::chrono::steady_clock::now();
    return true;
}

double zvkStopwatch::GetElapsedSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}
