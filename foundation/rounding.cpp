#include "foundation/rounding.h"

#include <cmath>
#include <cstdint>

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
