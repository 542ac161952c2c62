#include "foundation/rounding.h"

#include <cmath>
#include <limits>

std::int64_t zvkRound64(double value)
{
    const double shifted = value >= 0 ? value + 0.5 : value - 0.5;
    // -2^63 still fits, 2^63 does not; NaN fails both comparisons.
    constexpr double limit = 9223372036854775808.0;
    if (!(shifted >= -limit && shifted < limit))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(shifted);
}

double zvkRound(double value)
{
    const double shifted = value >= 0 ? value + 0.5 : value - 0.5;
    // Through a 32-bit integer where one holds it (the callers' pixel and
    // count values); beyond that range the cast would be undefined, so the
    // same truncation is done in floating point.
    if (shifted > -2147483649.0 && shifted < 2147483648.0)
        return static_cast<double>(static_cast<std::int32_t>(shifted));
    return std::trunc(shifted);
}
