#pragma once
#include "foundation/text_conversion.h"

#include <cstddef>
#include <string>

// UTF-16 form of the first length characters of a narrow text, or of the whole
// text up to its terminator when the length is zvkNoLength.
inline std::u16string zvkToWideString(const char* text, std::ptrdiff_t length = zvkNoLength)
{
    return zvkNarrowToWide(text, length);
}
