#pragma once
// What a synthetic finger still shows: a dark finger disc, a glow ring around
// it with streamers leaving it outwards, gaps without glow and background
// noise. Geometry as the analysis sees it: x from the left, y from the top
// row, angles in radians clockwise from straight up.
#include <cstdint>
#include <vector>

// An angular range without glow: start <= a < end, wrapping through 0 when
// start > end.
struct StillGap {
    double start = 0.0;
    double end = 0.0;
};

struct StillDescription {
    int width = 320;
    int height = 240;
    // The centre is the picture middle ((width - 1) / 2, (height - 1) / 2)
    // moved by this offset.
    int centreOffsetX = 0;
    int centreOffsetY = 0;

    double discRadius = 36.0;
    std::uint8_t discLevel = 6;

    // The ring rises smoothly from nothing at the inner radius to its peak
    // level at peak position × thickness and falls back to nothing at inner
    // radius + thickness.
    double ringInnerRadius = 38.0;
    double ringThickness = 34.0;
    double ringPeakPosition = 0.3;
    std::uint8_t ringPeakLevel = 215;

    // Streamers start at the ring's peak and reach about length beyond its
    // outer edge, evenly spread with some jitter; width and brightness taper
    // outwards.
    int streamerCount = 0;
    double streamerLength = 0.0;
    double streamerWidth = 0.0;

    std::vector<StillGap> gaps;

    // Background and disc pixels vary by up to ± spread around their level
    // (a triangular spread); glow pixels by up to ± grain.
    std::uint8_t noiseLevel = 18;
    std::uint8_t noiseSpread = 7;
    std::uint8_t glowGrain = 0;

    std::uint32_t seed = 1;
};

// A realistic still of the given size: the proportions of a 320 × 240 capture
// scaled by height / 240, with streamers, one gap and grainy glow.
StillDescription StandardStill(int width, int height);

// The calibration test object: a plain grainy ring at 320 × 240.
StillDescription CalibrationObjectStill();
