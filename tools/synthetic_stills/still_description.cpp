/*
 * Supplies two ready descriptions for the generator, one scaled to the wanted height and one of
 * fixed size.
 */
#include "tools/synthetic_stills/still_description.h"

StillDescription StandardStill(int width, int height)
{
    // Height 480 doubles the lengths, giving a disc radius of 72. Streamer count, gap angles and
    // grain do not scale, and the width alters only the margins.
    const double scale = height / 240.0;
    StillDescription still;
    still.width = width;
    still.height = height;
    still.discRadius = 36.0 * scale;
    still.ringInnerRadius = 38.0 * scale;
    still.ringThickness = 34.0 * scale;
    still.streamerCount = 14;
    still.streamerLength = 22.0 * scale;
    still.streamerWidth = 7.0 * scale;
    still.gaps = {{1.75, 2.2}};
    still.glowGrain = 12;
    still.seed = 20080226;
    return still;
}

StillDescription CalibrationObjectStill()
{
    StillDescription still;
    still.ringInnerRadius = 60.0;
    still.discRadius = 58.0;
    still.ringThickness = 30.0;
    still.glowGrain = 8;
    still.seed = 20080220;
    return still;
}
