/*
 * Positive periods pass through unchanged, however long; 0 and -5 give 40.
 */
#include "views/video_timer_interval.h"

namespace {

// 25 frames a second.
constexpr int fallbackInterval = 40;

} // namespace

int zvkGetVideoTimerInterval(std::int32_t framePeriod)
{
    return framePeriod > 0 ? framePeriod : fallbackInterval;
}
