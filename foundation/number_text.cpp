#include "foundation/number_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

bool zvkStringToDouble(const std::string& text, double& value)
{
    // strtod follows the C library's locale, so "." is put in the form it expects.
    const char* decimalPoint = std::localeconv()->decimal_point;
    std::string local;
    local.reserve(text.size());
    for (const char c : text) {
        if (c == '.')
            local += decimalPoint;
        else
            local += c;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtod(local.c_str(), &end);
    const bool rangeError = errno == ERANGE;
    // strtod also reads "nan" and "inf"; they would slip through every range
    // check of the callers.
    return !local.empty() && end == local.c_str() + local.size() && !rangeError && std::isfinite(value);
}
