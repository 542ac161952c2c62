/*
 * Builds the text of a 32-bit integer in two stages: digits, separators, zeros and sign are
 * collected from the last character to the first, then copied in reverse into a field of fill
 * characters. Both Format specialisations turn their record into a zvkNumberLayout and end in
 * formatMagnitude, which sees only an unsigned magnitude and the sign chosen for it.
 */
#include "foundation/number_format.h"

#include <algorithm>

namespace {

// sign is '-', '+' or 0 for none.
std::string formatMagnitude(std::uint32_t value, char sign, const zvkNumberLayout& layout)
{
    const bool validRadix = layout.radix >= 2 && layout.radix <= 16;
    // A radix below 2 could never bring the value to zero: one "#" stands for it.
    const unsigned radix = layout.radix >= 2 ? layout.radix : 0;
    const char* digits = layout.lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";

    // Built from the least significant character on.
    std::string reversed;
    unsigned sinceSeparator = 0;
    do {
        reversed += validRadix ? digits[value % radix] : '#';
        // A radix above 16 still divides, so the count of "#" is right: 300 in radix 20 gives
        // "##".
        value = radix ? value / radix : 0;
        ++sinceSeparator;
        // No separator follows the most significant digit: 1000 in groups of 3 gives "1 000",
        // while 100 leaves the counter at 3 for the padding below to go on from.
        if (layout.groupSize && sinceSeparator == layout.groupSize && value != 0) {
            reversed += layout.groupSeparator;
            sinceSeparator = 0;
        }
    } while (value != 0);

    if (layout.zeroPadding) {
        // The sign takes one place of the width. Without the test for width, a width of 0 would
        // wrap round to a huge target.
        const std::size_t target = layout.width - (sign && layout.width ? 1 : 0);
        // With 5, width 8 and groups of 3 this gives "000 005"; the eighth place is left to the
        // fill character.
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
        reversed += sign;

    const std::size_t length = std::max<std::size_t>(layout.width, reversed.size());
    // Text longer than the width is kept whole, with nothing spare. When centred, an odd spare
    // place goes to the right: 3 spare places give an offset of 1.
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

template <typename Value>
zvkNumberLayout layoutOf(const zvkNumberFormatOf<Value>& record)
{
    zvkNumberLayout layout;
    layout.radix = record.radix;
    layout.groupSize = record.groupSize;
    layout.groupSeparator = record.groupSeparator;
    layout.width = record.minimumWidth;
    layout.zeroPadding = (record.flags & record.ZeroPadding) != 0;
    layout.plusSign = (record.flags & record.PlusSign) != 0;
    layout.lowerCase = (record.flags & record.LowerCase) != 0;
    layout.fill = record.fill;
    // Any other alignment places the text as the left one does.
    layout.alignment = record.alignment == 1 ? zvkAlignment::Right
        : record.alignment == 2              ? zvkAlignment::Centre
                                             : zvkAlignment::Left;
    return layout;
}

} // namespace

std::string zvkFormatUnsigned(std::uint32_t value, const zvkNumberLayout& layout)
{
    return formatMagnitude(value, layout.plusSign && value != 0 ? '+' : 0, layout);
}

template <>
std::string zvkNumberFormatOf<std::uint32_t>::Format() const
{
    return zvkFormatUnsigned(value, layoutOf(*this));
}

template <>
std::string zvkNumberFormatOf<std::int32_t>::Format() const
{
    const zvkNumberLayout layout = layoutOf(*this);
    if (value >= 0)
        return zvkFormatUnsigned(static_cast<std::uint32_t>(value), layout);
    // Two's complement: the magnitude of INT32_MIN fits the unsigned type.
    return formatMagnitude(0u - static_cast<std::uint32_t>(value), '-', layout);
}
