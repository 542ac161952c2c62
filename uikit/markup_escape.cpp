/*
 * Copies the text byte by byte; UTF-8 stays whole, since '~' is never part of a longer character.
 */
#include "uikit/markup_escape.h"

std::string zvkMarkupEscape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '~')
            escaped += "\u223C";
        else
            escaped += c;
    }
    return escaped;
}
