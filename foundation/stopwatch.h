#pragma once
#include <chrono>

// Measures time on the monotonic clock, which every Linux machine has and
// which does not jump with the system time.
class zvkStopwatch {
public:
    zvkStopwatch();

    // Starts again from now. The clock always exists, so this is always true.
    bool Restart();

    double GetElapsedSeconds() const;

private:
    std::chrono::steady_clock::time_point m_start;
};
