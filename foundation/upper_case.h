#pragma once
#include <string>
#include <string_view>

// The text with "a" to "z" turned to upper case and every other byte kept:
// keywords, language labels and dictionary names are ASCII.
std::string zvkToUpperAscii(std::string_view text);
