#pragma once
// Reals shown with a fixed number of decimals: printf's "%.*f" with "." as
// the decimal point, whatever the user's locale.
#include <string>

std::string zvkDecimalText(double value, int decimals);
