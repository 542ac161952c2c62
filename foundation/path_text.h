#pragma once
#include <string>

// The path without leading and trailing white space, ending in "/"; the empty
// path stays empty.
std::string zvkAddTrailingBackslash(const std::string& path);
