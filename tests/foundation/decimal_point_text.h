#pragma once
// A number text in the form the user's decimal point gives it.
#include "foundation/language.h"

#include <string>

inline std::string withDecimalPoint(std::string text)
{
    for (char& c : text) {
        if (c == '.')
            c = zvkGetDecimalPoint();
    }
    return text;
}
