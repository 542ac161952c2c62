/*
 * Widens a data range to round ends and finds how many equal parts it divides into. The count is
 * chosen last, from the final ends, because rounding and limits change the span.
 */
#include "charts/axis.h"

#include <cmath>

void zvkChooseTickCount(double a, double b, int* ticks)
{
    if (!ticks)
        return;
    const double span = std::fabs(b - a);
    *ticks = 1;
    if (span == 0)
        return;
    // Counting down finds the largest divisor first: a span of 12 leaves a remainder for 10 to 7
    // and gives 6, while 12.5 gives 1.
    for (int n = 10; n >= 2; --n) {
        if (std::fmod(span, n) == 0) {
            *ticks = n;
            return;
        }
    }
}

void zvkAdjustAxisRange(double* min, bool fixMin, double* max, bool fixMax, int* ticks, bool useLower, double lower,
                        bool useUpper, double upper)
{
    if (!min || !max || !ticks)
        return;
    const double span = std::fabs(*max - *min);
    if (span == 0) {
        // For 37 the step is 4, u is 40 and the range becomes 36 to 44. Zero and negative values
        // get step 1.
        double step = std::ceil(*max * 0.1);
        if (step < 1)
            step = 1;
        const double u = step * std::ceil(*max / step);
        *min = u - step;
        if (useLower && lower > *min)
            *min = lower;
        *max = step * (std::floor(u / step) + 1);
        if (useUpper && upper < *max)
            *max = upper;
        *ticks = 1;
        return;
    }
    if (fixMin && fixMax) {
        zvkChooseTickCount(*min, *max, ticks);
        return;
    }
    // Never below 1. The range 3 to 48 has step 5 and becomes 0 to 50; with min fixed it stays 3
    // to 48.
    const double step = std::ceil(span * 0.1);
    if (fixMax) {
        *min = *max - step * std::ceil(span / step);
    } else if (fixMin) {
        *max = *min + step * std::ceil(span / step);
    } else {
        *max = step * std::ceil(*max / step);
        if (useUpper && *max > upper)
            *max = upper;
        *min = step * std::floor(*min / step);
        if (useLower && *min < lower)
            *min = lower;
    }
    zvkChooseTickCount(*min, *max, ticks);
}
