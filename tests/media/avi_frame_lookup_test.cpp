/*
 * Checks zvkAviFrameLookup against a linear search over flags while frames are marked unreadable
 * one at a time, with a fixed seed so that a failure repeats.
 */
#include "media/avi_frame_lookup.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(AviFrameLookup, FindsTheNearestFrameStillToBeTried)
{
    // Against a plain list of flags, after every mark, in both directions.
    constexpr std::int32_t count = 300;
    std::mt19937 random(7);
    std::vector<bool> tried(count);
    for (std::int32_t i = 0; i < count; ++i)
        tried[i] = random() % 4 != 0;
    zvkAviFrameLookup lookup;
    lookup.Assign(count, [&](std::int32_t i) { return tried[i]; });
    for (int round = 0; round < count; ++round) {
        for (std::int32_t i = -1; i <= count; ++i) {
            // Indices just beyond either end are asked too: at 300 the search backwards starts
            // from 299, and at -1 it finds nothing.
            std::int32_t before = i < count ? i : count - 1;
            while (before >= 0 && !tried[before])
                --before;
            std::int32_t after = i < 0 ? 0 : i;
            while (after < count && !tried[after])
                ++after;
            if (after == count)
                after = -1;
            ASSERT_EQ(lookup.AtOrBefore(i), before) << "round " << round << ", frame " << i;
            ASSERT_EQ(lookup.AtOrAfter(i), after) << "round " << round << ", frame " << i;
        }
        const std::int32_t marked = static_cast<std::int32_t>(random() % count);
        // Only frames still flagged are marked, so MarkUnreadable is called at most once per
        // frame.
        if (tried[marked]) {
            tried[marked] = false;
            lookup.MarkUnreadable(marked);
        }
    }
}
