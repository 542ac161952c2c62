#pragma once
#include <cstdint>

// The nearest integer, halves away from zero. A value outside the 64-bit
// range, or NaN, gives INT64_MIN, as the processor's conversion does.
std::int64_t zvkRound64(double value);

// The nearest integer, halves away from zero, as a double.
double zvkRound(double value);
