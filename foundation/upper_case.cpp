/*
 * Upper-cases ASCII letters in a copy by plain comparison, independent of the locale.
 */
#include "foundation/upper_case.h"

std::string zvkToUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}
