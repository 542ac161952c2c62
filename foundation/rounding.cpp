#include "foundation/rounding.h"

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
