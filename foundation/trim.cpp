/*
 * Strips white space from both ends of a copy.
 */
#include "foundation/trim.h"

#include <cctype>

namespace {

bool isSpace(char c)
{
    // isspace is undefined for negative values other than EOF, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string zvkTrim(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    // Stops at first, so an all-space text gives an empty string.
    while (last > first && isSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}
