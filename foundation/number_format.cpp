#include "foundation/number_format.h"

#include <algorithm>

std::string zvkFormatUnsigned(std::uint32_t value, const zvkNumberLayout& layout)
{
    const bool validRadix = layout.radix >= 2 && layout.radix <= 16;
    // A radix below 2 could never bring the value to zero: one "#" stands for it.
    const unsigned radix = layout.radix >= 2 ? layout.radix : 0;
    const char* digits = layout.lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    const bool sign = layout.plusSign && value != 0;

    // Built from the least significant character on.
    std::string reversed;
    unsigned sinceSeparator = 0;
    do {
        reversed += validRadix ? digits[value % radix] : '#';
        value = radix ? value / radix : 0;
        ++sinceSeparator;
        if (layout.groupSize && sinceSeparator == layout.groupSize && value != 0) {
            reversed += layout.groupSeparator;
            sinceSeparator = 0;
        }
    } while (value != 0);

    if (layout.zeroPadding) {
        const std::size_t target = layout.width - (sign && layout.width ? 1 : 0);
        while (reversed.size() < target) {
            if (layout.groupSize && sinceSeparator == layout.groupSize) {
                // A separator in the last free place would stand before nothing.
                if (reversed.size() + 1 == target)
                    break;
                reversed += layout.groupSeparator;
                sinceSeparator = 0;
            }
            reversed += '0';
            ++sinceSeparator;
        }
    }
    if (sign)
        reversed += '+';

    const std::size_t length = std::max<std::size_t>(layout.width, reversed.size());
    const std::size_t spare = length - reversed.size();
    std::size_t offset = 0;
    if (layout.alignment == zvkAlignment::Right)
        offset = spare;
    else if (layout.alignment == zvkAlignment::Centre)
        offset = spare / 2;
    std::string text(length, layout.fill);
    std::copy(reversed.rbegin(), reversed.rend(), text.begin() + offset);
    return text;
}
