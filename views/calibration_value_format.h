#pragma once
// The error values of the calibration panel: a percentage with the limit it
// must keep to, and whether it breaks that limit.
#include <string>

// "4.00 %" followed by " (should be less then 5.00 %)"; only the value when
// the limit is not positive.
std::string zvkFormatLimitValue(double value, double limit);
// The same with " (tolerance 5.00 %)".
std::string zvkFormatToleranceValue(double value, double limit);

// A value equal to its limit still passes.
bool zvkIsOverLimit(double value, double limit);
