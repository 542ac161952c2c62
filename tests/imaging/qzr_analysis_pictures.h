#pragma once
// Pictures for the analysis tests: blank grey rows with glow drawn into them,
// analysed with a fixed noise level.
#include "imaging/qzr_image.h"
#include "tests/imaging/qzr_test_pictures.h"

#include <optional>

GreyRows blankRows(int width, int height, std::uint8_t value = 0);

// Pixels whose distance from (x, y) lies in inner..outer take the value.
void drawRing(GreyRows& rows, double x, double y, double inner, double outer, std::uint8_t value);

struct Analysis {
    // Glow is above it; fragments of fewer pixels are dropped.
    std::uint32_t noiseLevel = artNoiseLevel;
    std::uint32_t minimalArea = 1;
    int centeringMethod = zvkQZRCenteringMethodCenterOfGravity;
    zvkPoint specifiedPoint{159, 119};
    // Placed by hand before the pass, so that it stays.
    std::optional<zvkPoint> handCentre{};
};

// The settings stored, then the picture converted and analysed.
void analyseRows(zvkQZRImage& image, const GreyRows& rows, const Analysis& analysis);
