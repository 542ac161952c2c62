#pragma once
// What the analysis keeps for one sector of the image's sector scheme.
#include "imaging/qzr_isoline.h"

struct zvkQZRSectorResult {
    // The sector's angles, turned by the image orientation.
    double startAngle = 0.0;
    double endAngle = 0.0;
    // At the mean isoline's level, over the sector's rays.
    zvkQZRIsoline isoline;
};
