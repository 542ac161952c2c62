#pragma once
// The interval of the playback timer of a video.
#include <cstdint>

// The video's frame period in milliseconds; a period that is not above 0
// (a malformed file) plays at 40 ms, since a 0 ms timer would leave the
// event loop no time for anything else.
int zvkGetVideoTimerInterval(std::int32_t framePeriod);
