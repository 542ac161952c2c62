#pragma once
// What the analysis keeps for one sector of the image's sector scheme.
#include "foundation/frame.h"
#include "imaging/qzr_image_histogram.h"
#include "imaging/qzr_isoline.h"
#include "imaging/qzr_label_set.h"

#include <cstdint>

struct zvkQZRSectorResult {
    // The sector's angles, turned by the image orientation.
    double startAngle = 0.0;
    double endAngle = 0.0;
    // The sector's glow pixels: its area.
    std::uint32_t glowCount = 0;
    // The sector's parameter values, laid out as the image's result frame.
    zvkFrame resultFrame{"Frame"};
    // At the mean isoline's level, over the sector's rays.
    zvkQZRIsoline isoline;
    // The stored values of the sector's glow pixels, before any brightness
    // correction.
    zvkQZRImageHistogram glowHistogram;
    // Labels of the kept fragments that have glow pixels in the sector.
    zvkQZRLabelSet fragmentLabels;
};
