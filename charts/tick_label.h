#pragma once
#include <string>

// The text of a tick at value: fixed point with precision digits after the
// point (and "+" before positive values when plusSign), or, when that text is
// longer than precision + 5 characters, five significant digits ("%1.5g").
// The decimal point is always ".".
std::string zvkFormatTickLabel(double value, int precision, bool plusSign);
