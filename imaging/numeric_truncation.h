#pragma once
#include <cmath>
#include <cstdint>

// The value cut toward zero to a 32-bit integer. NaN and values outside the
// range give INT32_MIN, as the processor's conversion does, where a plain cast
// would be undefined.
inline std::int32_t zvkTruncateToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}
