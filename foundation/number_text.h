#pragma once
#include <string>

// Converts a decimal text that uses "." as its decimal point, whatever the
// current locale. True only when the text is not empty, was used up entirely
// and held a finite number in range (no "nan" or "inf"); the converted value
// is stored in any case.
bool zvkStringToDouble(const std::string& text, double& value);
