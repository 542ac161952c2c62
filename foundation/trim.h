#pragma once
#include <string>

// Copy of the text without leading and trailing white space, white space being
// what the C library's isspace reports for each byte taken as unsigned.
std::string zvkTrim(const std::string& text);
