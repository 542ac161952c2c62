/*
 * Rounds a position to an int pixel, clamping first so that the final cast stays in range.
 */
#include "charts/pixel_conversion.h"

#include <cmath>

int zvkToPixel(double value, zvkPixelRounding rounding)
{
    // NaN would pass both range checks below, and casting it to int is undefined.
    if (std::isnan(value))
        return 0;
    if (value > zvkPixelLimit)
        return zvkPixelLimit;
    if (value < -zvkPixelLimit)
        return -zvkPixelLimit;
    if (rounding == zvkPixelRounding::HalfAwayFromZero)
        value = value >= 0 ? value + 0.5 : value - 0.5;
    return static_cast<int>(value);
}
